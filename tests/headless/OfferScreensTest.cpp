// The offer screens in play, driven through the game's touch entry points: a level-up chosen by
// tapping its rows and the confirm button changes the chosen stats once the screen has slid out;
// offers raised together open one after another; the strip's buttons open the game menu and the
// statistics screen, and the game menu's buttons act.
#include <gtest/gtest.h>

#include "game/LayoutGeometry.h"
#include "headless/Headless.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;

// Swords and a skull: the kill gives the experience unit that fills a bar at 98.
const char* const kKillBoard = "W W K7a1 P S P\n"
                               "P S P S P S\nS P S P S P\nP S P S P S\nS P S P S P\nP S P S P S\n";

// The player value a stat choice raises, and by how much.
int* statOf(Player& p, int choice, int& step) {
    step = 1;
    switch (choice) {
    case kChoiceStrength:
        return &p.strength;
    case kChoiceDexterity:
        return &p.dexterity;
    case kChoiceVitality:
        return &p.vitality;
    case kChoiceLuck:
        return &p.luck;
    case kChoiceDamage:
        step = 2;
        return &p.baseDamage;
    case kChoiceDefence:
        step = 2;
        return &p.shieldArmour;
    case kChoiceHealth:
        step = 10;
        return &p.maxHealth;
    default:
        step = 5;
        return &p.bonusCoinChance;
    }
}

class OfferScreens : public ::testing::Test {
  protected:
    void SetUp() override { h.newGame(4242); }
    Game& g() { return h.game(); }
    // Presses at a point in the screen's logical units, then releases there, through the game's
    // touch entry points, one frame each.
    void tap(Vec2 p) { h.tap(p, kDt); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            h.frame(kDt);
    }
    Headless h;
};

TEST_F(OfferScreens, ALevelUpChosenByTouchRaisesTheChosenStatsWhenTheScreenHasSlidOut) {
    ASSERT_TRUE(h.setBoard(kKillBoard));
    g().player.xpBar = 98;
    const int cells[][2] = {{0, 0}, {1, 0}, {2, 0}};
    ASSERT_TRUE(h.trace(cells, 3));
    ASSERT_EQ(g().stack.top(), ScreenKind::LevelUp);
    FoldoutMenu& menu = g().screens.foldout;
    frames(30);
    ASSERT_TRUE(menu.atRest());

    // The stat choices among the offers (skills come first; a first level-up offers at most two).
    const OfferSet& stock = g().offers();
    ASSERT_EQ(stock.kind, kMenuLevelUp) << "the offers are drawn when the screen opens";
    int picks[2] = {-1, -1}, n = 0;
    for (int j = 0; j < stock.count && n < 2; ++j)
        if (stock.levelUp[j].isStatChoice())
            picks[n++] = j;
    ASSERT_EQ(n, 2) << "a first level-up offers at least two stat choices";
    const int choices[2] = {stock.levelUp[picks[0]].kind - kStatChoiceBase,
                            stock.levelUp[picks[1]].kind - kStatChoiceBase};
    Player& p = g().player;
    int before[2], steps[2];
    for (int k = 0; k < 2; ++k)
        before[k] = *statOf(p, choices[k], steps[k]);

    // Confirm does nothing with one offer selected; a press moved off it keeps the screen open.
    tap(menu.offerTapPoint(picks[0]));
    tap(menu.confirmTapPoint());
    EXPECT_EQ(g().stack.top(), ScreenKind::LevelUp) << "one of two selected: confirm is off";
    tap(menu.offerTapPoint(picks[1]));
    ASSERT_TRUE(menu.confirmOn());
    const Vec2 c = menu.confirmTapPoint();
    g().touchBegan(c.x, c.y / 1.5f, true);
    h.frame(kDt);
    g().touchMoved(0.5f, 1.4f / 1.5f);
    h.frame(kDt);
    g().touchEnded();
    h.frame(kDt);
    frames(30);
    EXPECT_EQ(g().stack.top(), ScreenKind::LevelUp) << "released off the confirm button";
    EXPECT_EQ(menu.selection().first, picks[0]) << "the selection is kept";

    tap(c);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(*statOf(p, choices[k], steps[k]), before[k])
            << "nothing applies while the screen slides out";
    frames(20);
    EXPECT_EQ(g().stack.top(), ScreenKind::None);
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(choices[k]);
        // Two choices may raise the same value (Strength and Damage both raise base damage; only one
        // of them is read here), so each chosen value rose by at least its own step.
        EXPECT_GE(*statOf(p, choices[k], steps[k]),
                  before[k] + (choices[k] == kChoiceCharisma ? 0 : steps[k]));
    }
    EXPECT_EQ(g().screens.confirmed[kMenuLevelUp], 1);
    h.advanceUntilIdle();
    EXPECT_TRUE(h.idle()) << "the turn finishes after the choice";
    EXPECT_EQ(g().turn, 1);
}

TEST_F(OfferScreens, OffersRaisedTogetherOpenOneAfterAnotherAndEachApplies) {
    g().raiseOffer(kMenuShop);
    g().raiseOffer(kMenuItemUpgrade);
    h.frame(kDt);
    ASSERT_EQ(g().stack.top(), ScreenKind::Shop);
    EXPECT_EQ(g().stack.waitingCount(), 1);
    // The headless player buys the offer of the simulator's preference.
    ASSERT_EQ(g().offers().kind, kMenuShop);
    const int bought = preferredOffer(g().offers(), g().player);
    ASSERT_GE(bought, 0);
    const Item& offer = g().offers().shop[bought];
    const int slot = offer.slot;
    char name[sizeof offer.name];
    std::snprintf(name, sizeof name, "%s", offer.name);
    ASSERT_TRUE(h.playOfferScreen());
    EXPECT_STREQ(g().player.items[slot].name, name) << "the bought item is worn";
    ASSERT_EQ(g().stack.top(), ScreenKind::ItemUpgrade) << "the waiting offer opens next";
    ASSERT_EQ(g().offers().kind, kMenuItemUpgrade) << "drawn when its screen opened";
    const int chosen = preferredOffer(g().offers(), g().player);
    ASSERT_GE(chosen, 0);
    const ItemUpgrade& up = g().offers().upgrades[chosen];
    const int upSlot = up.slot, kind = up.statKind, step = up.step;
    const int value = g().player.items[upSlot].stats[kind];
    ASSERT_TRUE(h.playOfferScreen());
    EXPECT_EQ(g().player.items[upSlot].stats[kind], value + step);
    EXPECT_EQ(g().stack.top(), ScreenKind::None);
    EXPECT_EQ(g().offers().kind, kMenuNone) << "nothing waits once the screens closed";
    EXPECT_EQ(g().screens.opened[kMenuShop], 1);
    EXPECT_EQ(g().screens.confirmed[kMenuItemUpgrade], 1);
}

TEST_F(OfferScreens, TheBoardWaitsUnderAnOfferScreenAndTheMenuKeyDoesNothing) {
    g().raiseOffer(kMenuLevelUp);
    h.frame(kDt);
    ASSERT_EQ(g().stack.top(), ScreenKind::LevelUp);
    frames(30);
    float x, y;
    h.cellToTouch(0, 5, &x, &y);
    g().touchBegan(x, y, true);
    frames(3);
    EXPECT_TRUE(g().trace.path.empty()) << "no path starts under the screen";
    g().touchEnded();
    h.frame(kDt);
    h.shell().back();
    h.frame(kDt);
    EXPECT_EQ(g().stack.top(), ScreenKind::LevelUp);
}

// Clicks heard since the last call.
int clicksHeard(Headless& h) {
    int clicks = 0;
    for (int i = 0; i < h.soundsPlayed.count; ++i)
        clicks += h.soundsPlayed.ids[i] == kSoundClick;
    h.soundsPlayed.clear();
    return clicks;
}

TEST_F(OfferScreens, StripButtonsClickOnceOnThePressAndOpenOnTheRelease) {
    const struct {
        HudAnchor button;
        ScreenKind opens;
    } cases[] = {{HudAnchor::MenuButton, ScreenKind::GameMenu}, {HudAnchor::StatsButton, ScreenKind::Stats}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.button));
        h.newGame(4242);
        frames(2);
        clicksHeard(h);
        const Vec2 p = hudCentre(c.button);
        g().touchBegan(p.x, p.y / 1.5f, true); // the game takes y in 1.5 screen heights
        h.frame(kDt);
        EXPECT_EQ(clicksHeard(h), 1) << "the press clicks";
        EXPECT_EQ(g().stack.top(), ScreenKind::None);
        g().touchEnded();
        h.frame(kDt);
        EXPECT_EQ(g().stack.top(), c.opens);
        frames(20);
        EXPECT_EQ(clicksHeard(h), 0) << "the release opens the screen without a second click";
    }
    // The menu key (Back over the board) has no press of its own: opening the menu by it clicks once.
    h.newGame(4242);
    frames(2);
    clicksHeard(h);
    h.shell().back();
    h.frame(kDt);
    EXPECT_EQ(g().stack.top(), ScreenKind::GameMenu);
    EXPECT_EQ(clicksHeard(h), 1);
}

TEST_F(OfferScreens, StripButtonsOpenTheGameMenuAndStatistics) {
    frames(2);
    tap(hudCentre(HudAnchor::StatsButton));
    ASSERT_EQ(g().stack.top(), ScreenKind::Stats);
    EXPECT_TRUE(g().screens.stats.visible());
    frames(20);
    tap({0.5f, 0.05f}); // above the frame: closes
    frames(20);
    EXPECT_EQ(g().stack.top(), ScreenKind::None);

    tap(hudCentre(HudAnchor::MenuButton));
    ASSERT_EQ(g().stack.top(), ScreenKind::GameMenu);
    frames(20);
    tap(g().screens.gameMenu.buttonTapPoint(GameMenuButton::Resume));
    EXPECT_EQ(g().stack.top(), ScreenKind::GameMenu) << "closing fade";
    frames(20);
    EXPECT_EQ(g().stack.top(), ScreenKind::None);
}

TEST_F(OfferScreens, TheTitleButtonStartsANewGameUntilATitleScreenExists) {
    ASSERT_TRUE(h.setBoard(kKillBoard));
    const int cells[][2] = {{0, 0}, {1, 0}, {2, 0}};
    ASSERT_TRUE(h.trace(cells, 3));
    ASSERT_EQ(g().turn, 1);
    h.shell().back();
    h.frame(kDt);
    ASSERT_EQ(g().stack.top(), ScreenKind::GameMenu);
    frames(20);
    tap(g().screens.gameMenu.buttonTapPoint(GameMenuButton::Title));
    EXPECT_EQ(g().stack.top(), ScreenKind::None);
    EXPECT_EQ(g().turn, 0) << "a new game";
    EXPECT_FALSE(g().screens.gameMenu.visible());
}

// Escape and the platform's Back reach the game, during play, as the menu key.
TEST_F(OfferScreens, TheBackKeyActsOnTheScreenOnTop) {
    // A point of the strip in App's units (y divided by 1.5).
    const auto app = [](Vec2 p) { return Vec2{p.x, p.y / 1.5f}; };
    struct Case {
        const char* what;
        void (*setup)(Headless&);
        ScreenKind topAfterBack; // after the key's frame
        ScreenKind topAfterFade; // once any fade it started has ended
        bool clicks;
        int backs = 1;
    };
    const Case cases[] = {
        {"a waiting board opens the menu", [](Headless&) {}, ScreenKind::GameMenu, ScreenKind::GameMenu,
         true},
        {"a press held on a tile",
         [](Headless& hl) {
             float x, y;
             hl.cellToTouch(2, 2, &x, &y);
             hl.game().touchBegan(x, y, true);
             hl.frame(kDt);
         },
         ScreenKind::None, ScreenKind::None, false},
        {"the enemies attacking",
         [](Headless& hl) {
             hl.game().turnState.boardIdle = false;
             hl.game().turnState.enemyPhase = EnemyPhase::Darken;
         },
         ScreenKind::None, ScreenKind::None, false},
        {"the menu open closes it with its fade",
         [](Headless& hl) {
             hl.shell().back();
             hl.frame(kDt);
             for (int i = 0; i < 20; ++i)
                 hl.frame(kDt);
         },
         ScreenKind::GameMenu, ScreenKind::None, true},
        {"the menu still fading in",
         [](Headless& hl) {
             hl.shell().back();
             hl.frame(kDt);
             hl.frame(kDt);
             hl.frame(kDt);
         },
         ScreenKind::GameMenu, ScreenKind::None, true},
        {"twice on the open menu: the second key meets it closing",
         [](Headless& hl) {
             hl.shell().back();
             hl.frame(kDt);
             for (int i = 0; i < 20; ++i)
                 hl.frame(kDt);
         },
         ScreenKind::GameMenu, ScreenKind::None, true, 2},
        {"the statistics screen",
         [](Headless& hl) {
             hl.tap(hudCentre(HudAnchor::StatsButton), kDt);
             for (int i = 0; i < 20; ++i)
                 hl.frame(kDt);
         },
         ScreenKind::Stats, ScreenKind::None, true},
        {"a level-up with a row selected",
         [](Headless& hl) {
             hl.game().raiseOffer(kMenuLevelUp);
             for (int i = 0; i < 30; ++i)
                 hl.frame(kDt);
             hl.tap(hl.game().screens.foldout.offerTapPoint(0), kDt);
         },
         ScreenKind::LevelUp, ScreenKind::LevelUp, false},
        {"a shop with a row selected",
         [](Headless& hl) {
             hl.game().raiseOffer(kMenuShop);
             for (int i = 0; i < 30; ++i)
                 hl.frame(kDt);
             hl.tap(hl.game().screens.foldout.offerTapPoint(0), kDt);
         },
         ScreenKind::Shop, ScreenKind::Shop, false},
        {"an item upgrade sliding in",
         [](Headless& hl) {
             hl.game().raiseOffer(kMenuItemUpgrade);
             hl.frame(kDt);
         },
         ScreenKind::ItemUpgrade, ScreenKind::ItemUpgrade, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(4242);
        frames(2);
        c.setup(h);
        const OfferSelection selection = g().screens.foldout.selection();
        const int pathLength = g().trace.path.count;
        h.soundsPlayed.clear();
        for (int i = 0; i < c.backs; ++i)
            h.shell().back();
        h.frame(kDt);
        EXPECT_EQ(g().stack.top(), c.topAfterBack);
        int clicks = 0;
        for (int i = 0; i < h.soundsPlayed.count; ++i)
            clicks += h.soundsPlayed.ids[i] == kSoundClick;
        EXPECT_EQ(clicks, c.clicks ? 1 : 0);
        for (int i = 0; i < 20; ++i)
            h.frame(kDt);
        EXPECT_EQ(g().stack.top(), c.topAfterFade);
        EXPECT_EQ(g().screens.gameMenu.visible(), c.topAfterFade == ScreenKind::GameMenu);
        EXPECT_EQ(g().screens.stats.visible(), c.topAfterFade == ScreenKind::Stats);
        EXPECT_TRUE(g().screens.foldout.selection() == selection) << "an offer screen keeps its selection";
        EXPECT_EQ(g().trace.path.count, pathLength) << "a traced path is left alone";
    }

    // A tooltip shown under a resting pointer: the key closes it and opens nothing; the tooltip stays
    // closed while the pointer rests, and the next key opens the menu.
    h.newGame(4242);
    frames(2);
    const Vec2 health = app(hudCentre(HudAnchor::Health));
    g().hoverMoved(health.x, health.y);
    frames(40);
    ASSERT_TRUE(g().screens.hud.stripTooltip().visible());
    h.shell().back();
    h.frame(kDt);
    EXPECT_EQ(g().stack.top(), ScreenKind::None);
    EXPECT_TRUE(g().screens.hud.stripTooltip().closing());
    frames(60);
    EXPECT_FALSE(g().screens.hud.stripTooltip().visible()) << "not shown again while the pointer rests";
    h.shell().back();
    h.frame(kDt);
    EXPECT_EQ(g().stack.top(), ScreenKind::GameMenu);
}

// In the horizontal layout the skill row and the strip sit right of the board while tooltips are drawn
// over the whole window: a resting pointer's tooltip opens below a skill button and above a counter,
// over the pointer's column, and inside the window.
TEST_F(OfferScreens, HorizontalLayoutTooltipsOpenAtTheirButtonsInsideTheWindow) {
    using namespace layout;
    h.shell().desktopWindow = true;
    h.shell().setPanelLayout(PanelHorizontal);
    g().resize(1280, 650);
    g().player.skillCount = 1;
    setUpSkillOffer(g().player.skills[0], kSkillHeal, nullptr, false);
    // App's units of a strip point: the right half of the wide box, the skill row in its top band,
    // the strip in the band below.
    const auto appPoint = [](Vec2 strip) {
        const float u = strip.x + kHorizontalHalf + kHorizontalMargin;
        const float v = strip.y <= 1.0f ? strip.y + kHorizontalMargin : strip.y - kStripViewTop + kStripTop;
        return Vec2{u / kHorizontalWidth, v / (kHorizontalWidth * 1.5f)};
    };
    struct Case {
        HudAnchor target;
        const char* title;
        bool below;
    } cases[] = {{HudAnchor::Skill1, "Heal", true}, {HudAnchor::Health, "Health", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const Vec2 a = appPoint(hudCentre(c.target));
        g().hoverMoved(a.x, a.y);
        ASSERT_TRUE(hudHit(c.target, {g().hoverX, g().hoverY})) << "the pointer rests on the target";
        frames(45);
        const auto& tip = g().screens.hud.stripTooltip();
        ASSERT_TRUE(tip.visible());
        EXPECT_STREQ(tip.title.c_str(), c.title);
        // The pointer in the units the tooltip is drawn in.
        const Vec2 p = g().layout.mapTouch(a.x, a.y, PanelHorizontal, TouchSpace::Screen);
        if (c.below)
            EXPECT_GT(tip.box().y, p.y);
        else
            EXPECT_LT(tip.box().y + tip.boxSize().y, p.y);
        EXPECT_LE(tip.box().x, p.x);
        EXPECT_GE(tip.box().x + tip.boxSize().x, p.x) << "over the pointer's column";
        EXPECT_GE(tip.box().x, -kScreenOffsetX - 1e-4f);
        EXPECT_LE(tip.box().x + tip.boxSize().x, kScreenScaleX - kScreenOffsetX + 1.0f / 320.0f);
        EXPECT_GE(tip.box().y, 0.0f);
        EXPECT_LE(tip.box().y + tip.boxSize().y, 1.5f + 1.0f / 320.0f);
        g().hoverActive = false;
        frames(30);
    }
}

// Bad input on an offer screen at rest, through the game's touch entry points: two presses in one
// frame count as one press at the later point, and a release without a press selects nothing.
TEST_F(OfferScreens, AnOfferScreenTakesOnePressPerFrameAndNoBareRelease) {
    const auto app = [](Vec2 p) { return Vec2{p.x, p.y / 1.5f}; };
    g().raiseOffer(kMenuLevelUp);
    frames(40);
    const FoldoutMenu& f = g().screens.foldout;
    ASSERT_TRUE(f.atRest());
    const Vec2 row0 = app(f.offerTapPoint(0)), row2 = app(f.offerTapPoint(2));

    g().touchEnded();
    h.frame(kDt);
    EXPECT_EQ(f.selection().first, -1) << "a release without a press";

    g().touchBegan(row0.x, row0.y, true);
    g().touchBegan(row2.x, row2.y, true);
    h.frame(kDt);
    g().touchEnded();
    h.frame(kDt);
    EXPECT_EQ(f.selection().first, 2) << "the later press of the frame";
    EXPECT_EQ(f.selection().second, -1) << "one press, one selection";

    const Vec2 ok = app(f.confirmTapPoint());
    g().touchBegan(ok.x, ok.y, true);
    h.frame(kDt);
    g().touchEnded();
    frames(40);
    EXPECT_EQ(g().stack.top(), ScreenKind::LevelUp) << "confirm stays disabled with one of two choices";
}

// A press and its release that reach the game within one frame (a trackpad's tap-to-click) act as a
// tap on every button that takes taps: the strip's skill, menu and statistics buttons, the game
// menu's buttons, offer rows and the confirm button.
TEST_F(OfferScreens, APressReleasedWithinOneFrameActsAsATap) {
    const auto quickTap = [this](Vec2 p) {
        g().touchBegan(p.x, p.y / 1.5f, true);
        g().touchEnded();
        h.frame(kDt);
    };
    frames(2);
    quickTap(hudCentre(HudAnchor::StatsButton));
    ASSERT_EQ(g().stack.top(), ScreenKind::Stats) << "statistics button";
    frames(20);
    quickTap({0.5f, 0.05f});
    frames(20);
    ASSERT_EQ(g().stack.top(), ScreenKind::None) << "a tap above the statistics frame closes it";

    quickTap(hudCentre(HudAnchor::MenuButton));
    ASSERT_EQ(g().stack.top(), ScreenKind::GameMenu) << "menu button";
    frames(20);
    quickTap(g().screens.gameMenu.buttonTapPoint(GameMenuButton::Resume));
    frames(20);
    ASSERT_EQ(g().stack.top(), ScreenKind::None) << "the game menu's Resume";

    Player& p = g().player;
    p.skillCount = 1;
    setUpSkillOffer(p.skills[0], kSkillHeal, nullptr, false);
    p.skills[0].charge = p.skills[0].cooldown;
    p.health = 10;
    frames(2);
    quickTap(hudCentre(skillAnchor(0)));
    EXPECT_EQ(p.skills[0].charge, 0) << "the skill button casts (Heal collects the potions)";
    EXPECT_EQ(g().screens.hud.pressedSkill(), -1) << "no press is left behind";
    h.advanceUntilIdle();
    EXPECT_GT(p.health, 10) << "the potions healed";

    g().raiseOffer(kMenuLevelUp);
    frames(40);
    const FoldoutMenu& f = g().screens.foldout;
    ASSERT_TRUE(f.atRest());
    int picks[2] = {-1, -1}, n = 0;
    for (int j = 0; j < g().offers().count && n < 2; ++j)
        if (g().offers().levelUp[j].isStatChoice())
            picks[n++] = j;
    ASSERT_EQ(n, 2);
    quickTap(f.offerTapPoint(picks[0]));
    quickTap(f.offerTapPoint(picks[1]));
    EXPECT_EQ(f.selection().first, picks[0]);
    EXPECT_EQ(f.selection().second, picks[1]);
    ASSERT_TRUE(f.confirmOn());
    quickTap(f.confirmTapPoint());
    frames(30);
    EXPECT_EQ(g().stack.top(), ScreenKind::None) << "confirm";
    EXPECT_EQ(g().screens.confirmed[kMenuLevelUp], 1);
}

// A quick tap that comes in the same frame as the release of the press before it waits for that
// release to be taken, then still acts as a tap of its own; a bare release stays nothing.
TEST_F(OfferScreens, AQuickTapBehindAReleaseStillActs) {
    const auto app = [](Vec2 p) { return Vec2{p.x, p.y / 1.5f}; };
    g().raiseOffer(kMenuLevelUp);
    frames(40);
    const FoldoutMenu& f = g().screens.foldout;
    ASSERT_TRUE(f.atRest());
    int picks[2] = {-1, -1}, n = 0;
    for (int j = 0; j < g().offers().count && n < 2; ++j)
        if (g().offers().levelUp[j].isStatChoice())
            picks[n++] = j;
    ASSERT_EQ(n, 2);
    const Vec2 a = app(f.offerTapPoint(picks[0])), b = app(f.offerTapPoint(picks[1]));
    g().touchBegan(a.x, a.y, true);
    h.frame(kDt);
    g().touchEnded();
    g().touchBegan(b.x, b.y, true);
    g().touchEnded();
    frames(3);
    EXPECT_EQ(f.selection().first, picks[0]);
    EXPECT_EQ(f.selection().second, picks[1]) << "the quick tap behind the release";

    g().touchEnded();
    frames(2);
    EXPECT_EQ(f.selection().first, picks[0]) << "a bare release after a tap is no tap";
    EXPECT_EQ(f.selection().second, picks[1]);
}

} // namespace
