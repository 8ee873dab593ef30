// The offer screens in play, driven through the game's touch entry points: a level-up chosen by
// tapping its rows and the confirm button changes the chosen stats once the screen has slid out;
// offers raised together open one after another; the strip's buttons open the game menu and the
// statistics screen, and the game menu's buttons act.
#include <gtest/gtest.h>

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
    ASSERT_EQ(g().modal, ModalScreen::LevelUp);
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
    EXPECT_EQ(g().modal, ModalScreen::LevelUp) << "one of two selected: confirm is off";
    tap(menu.offerTapPoint(picks[1]));
    ASSERT_TRUE(menu.confirmEnabled);
    const Vec2 c = menu.confirmTapPoint();
    g().touchBegan(c.x, c.y / 1.5f, true);
    h.frame(kDt);
    g().touchMoved(0.5f, 1.4f / 1.5f);
    h.frame(kDt);
    g().touchEnded();
    h.frame(kDt);
    frames(30);
    EXPECT_EQ(g().modal, ModalScreen::LevelUp) << "released off the confirm button";
    EXPECT_EQ(menu.selection.first, picks[0]) << "the selection is kept";

    tap(c);
    for (int k = 0; k < 2; ++k)
        EXPECT_EQ(*statOf(p, choices[k], steps[k]), before[k])
            << "nothing applies while the screen slides out";
    frames(20);
    EXPECT_EQ(g().modal, ModalScreen::None);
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
    ASSERT_EQ(g().modal, ModalScreen::Shop);
    EXPECT_EQ(g().screens.waitingCount, 1);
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
    ASSERT_EQ(g().modal, ModalScreen::ItemUpgrade) << "the waiting offer opens next";
    ASSERT_EQ(g().offers().kind, kMenuItemUpgrade) << "drawn when its screen opened";
    const int chosen = preferredOffer(g().offers(), g().player);
    ASSERT_GE(chosen, 0);
    const ItemUpgrade& up = g().offers().upgrades[chosen];
    const int upSlot = up.slot, kind = up.statKind, step = up.step;
    const int value = g().player.items[upSlot].stats[kind];
    ASSERT_TRUE(h.playOfferScreen());
    EXPECT_EQ(g().player.items[upSlot].stats[kind], value + step);
    EXPECT_EQ(g().modal, ModalScreen::None);
    EXPECT_EQ(g().offers().kind, kMenuNone) << "nothing waits once the screens closed";
    EXPECT_EQ(g().screens.opened[kMenuShop], 1);
    EXPECT_EQ(g().screens.confirmed[kMenuItemUpgrade], 1);
}

TEST_F(OfferScreens, TheBoardWaitsUnderAnOfferScreenAndTheMenuKeyDoesNothing) {
    g().raiseOffer(kMenuLevelUp);
    h.frame(kDt);
    ASSERT_EQ(g().modal, ModalScreen::LevelUp);
    frames(30);
    float x, y;
    h.cellToTouch(0, 5, &x, &y);
    g().touchBegan(x, y, true);
    frames(3);
    EXPECT_TRUE(g().trace.path.empty()) << "no path starts under the screen";
    g().touchEnded();
    h.frame(kDt);
    g().toggleGameMenu();
    EXPECT_EQ(g().modal, ModalScreen::LevelUp);
}

TEST_F(OfferScreens, StripButtonsOpenTheGameMenuAndStatistics) {
    frames(2);
    tap(hudCentre(HudAnchor::StatsButton));
    ASSERT_EQ(g().modal, ModalScreen::Stats);
    EXPECT_TRUE(g().screens.stats.visible);
    frames(20);
    tap({0.5f, 0.05f}); // above the frame: closes
    frames(20);
    EXPECT_EQ(g().modal, ModalScreen::None);

    tap(hudCentre(HudAnchor::MenuButton));
    ASSERT_EQ(g().modal, ModalScreen::GameMenu);
    frames(20);
    tap(g().screens.gameMenu.buttonTapPoint(GameMenuButton::Resume));
    EXPECT_EQ(g().modal, ModalScreen::GameMenu) << "closing fade";
    frames(20);
    EXPECT_EQ(g().modal, ModalScreen::None);
}

TEST_F(OfferScreens, TheTitleButtonStartsANewGameUntilATitleScreenExists) {
    ASSERT_TRUE(h.setBoard(kKillBoard));
    const int cells[][2] = {{0, 0}, {1, 0}, {2, 0}};
    ASSERT_TRUE(h.trace(cells, 3));
    ASSERT_EQ(g().turn, 1);
    g().toggleGameMenu();
    ASSERT_EQ(g().modal, ModalScreen::GameMenu);
    frames(20);
    tap(g().screens.gameMenu.buttonTapPoint(GameMenuButton::Title));
    EXPECT_EQ(g().modal, ModalScreen::None);
    EXPECT_EQ(g().turn, 0) << "a new game";
    EXPECT_FALSE(g().screens.gameMenu.visible);
}

} // namespace
