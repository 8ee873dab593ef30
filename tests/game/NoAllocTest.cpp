// No heap allocation during play: counts operator new over many frames of bot play after a warm-up.
// Every test in this binary shares the replaced operators; only allocations inside an open window count.
#include <gtest/gtest.h>

#include <algorithm>

#include "gfx/GlShim.h"
#include "gfx/NullBackend.h"
#include "headless/Headless.h"
#include "progression/SkillRules.h"
#include "tests/AllocCounting.h"
#include "tests/ui/UiTestUtil.h"

namespace {

TEST(NoAlloc, TheCounterSeesAnAllocation) {
    long seen;
    {
        CountingWindow w;
        int* p = new int(3);
        seen = w.count();
        delete p;
    }
    EXPECT_EQ(seen, 1);
}

// Tracing, resolving, tokens flying, tiles falling, refills and the end of turn, updated and drawn for
// many turns and thousands of frames, after a warm-up that lets every list and buffer reach its size.
TEST(NoAlloc, PlayAllocatesNothingAfterWarmUp) {
    NullBackend backend;
    glShimAttach(&backend);
    for (int mode : {-1, 0, 1}) {
        SCOPED_TRACE(mode);
        Headless h;
        h.drawing = true;
        h.newGame(99, mode, DifficultyHard);
        for (int i = 0; i < 15; ++i)
            h.playBotTurn();
        // Bars close to full, so the window also holds a level-up and the other bar wraps.
        Player& pl = h.game().player;
        pl.xpBar = pl.goldBar = pl.upgradeBar = 90;
        const PlayCounters before = h.counters;
        auto actions = [&h] {
            long long n = 0;
            for (long long a : h.game().specialTally.acted)
                n += a;
            return n;
        };
        const long long actedBefore = actions();
        // Every blocked point breaks, and the armour is topped up, so attacks break armour.
        pl.armourBreakChance = 101;
        // A special monster comes with the next skull, so the window sees specials act: a Healer,
        // which heals its neighbours every turn (a kind drawn at random may have no action at all).
        h.game().specialCountdown = 0;
        h.game().favouredSpecial = SpecialHealer;
        h.game().favouredPercent = 100;
        // A few turns into the window, an area skill ready in slot 0 over a board of explosive potions: a
        // cast that collects a block and sets off explosions; then a Devourer's bite costs the weapon a step.
        Game& g = h.game();
        const Game::ProgressTally tallyBefore = g.progressTally;
        int weaponBefore = 0, weaponAfter = 0;
        // The weapon's stats summed: the bite takes a step off its first nonzero stat, whichever it is.
        auto weaponTotal = [&pl] {
            int n = 0;
            for (int v : pl.items[kSlotWeapon].stats)
                n += v;
            return n;
        };
        specialrules::Change bite;
        bite.kind = specialrules::ChangeKind::Devour;
        bite.value = kSlotWeapon;
        bite.extra = 0; // the weapon's first nonzero stat
        constexpr int kCastTurn = 5;
        int played = 0, armourBreaks = 0;
        bool fireball = false;
        long allocations;
        {
            CountingWindow w;
            for (int i = 0; i < 60 && h.game().player.health > 0 && h.game().stack.empty();
                 ++i) {
                if (pl.armour == 0)
                    pl.armour = pl.maxArmour = pl.maxArmour > 0 ? pl.maxArmour : 3;
                // Health topped up too, so the hard modes do not end the game before the window is full.
                pl.health = pl.health > 100 ? pl.health : 100;
                if (i == kCastTurn && pl.health > 0 && !g.gameOver) {
                    setUpSkillOffer(pl.skills[0], kSkillFireball, nullptr, g.setup().sprintMode());
                    pl.skillCount = std::max(pl.skillCount, 1);
                    const bool pictured =
                        h.setBoard("Pe Pe Pe Pe Pe Pe  Pe Pe Pe Pe Pe Pe  Pe Pe Pe Pe Pe Pe "
                                   "Pe Pe Pe Pe Pe Pe  Pe Pe Pe Pe Pe Pe  Pe Pe Pe Pe Pe Pe");
                    fireball = pictured && g.castSkill(0);
                    // The potions it collects may fill a bar: the offer screens open and are played.
                    for (int k = 0; k < 8; ++k) {
                        h.advanceUntilIdle();
                        if (!h.playOfferScreen())
                            break;
                    }
                    weaponBefore = weaponTotal();
                    g.applySpecialChange(bite);
                    weaponAfter = weaponTotal();
                }
                const int armour = pl.armour;
                played += h.playBotTurn() ? 1 : 0;
                armourBreaks += pl.armour < armour;
            }
            // And the game ends inside the window (no Last Stand or healing skill cast to stop it):
            // poisoned at 1 health before every turn, since potions and level-ups heal.
            h.botCasts = false;
            g.skillFlags.clear();
            for (int i = 0; i < 40 && !h.game().gameOver && h.game().stack.empty(); ++i) {
                pl.health = std::min(pl.health, 1);
                h.game().poisonOnPlayer = 1000;
                if (!h.playBotTurn())
                    break;
            }
            // The bot stops at 0 health; the frames go on to the end of the turn's death check.
            for (int i = 0; i < 2000 && !h.game().gameOver; ++i)
                h.frame();
            allocations = w.count();
        }
        EXPECT_EQ(allocations, 0);
        EXPECT_TRUE(fireball) << "an area skill cast";
        EXPECT_GT(g.progressTally.cast[kSkillFireball], tallyBefore.cast[kSkillFireball]);
        EXPECT_GT(g.progressTally.explosions, tallyBefore.explosions) << "explosions";
        EXPECT_EQ(g.progressTally.itemBroken[kSlotWeapon], tallyBefore.itemBroken[kSlotWeapon] + 1);
        EXPECT_LT(weaponAfter, weaponBefore) << "an item step lost";
        EXPECT_TRUE(h.game().gameOver) << "a death; modal " << static_cast<int>(h.game().stack.top()) << " health "
                                       << pl.health << " turn " << h.game().turn;
        EXPECT_GT(armourBreaks, 0) << "armour breaks";
        EXPECT_GT(actions(), actedBefore)
            << "special monsters acting; turn " << g.turn << " played " << played << " countdown "
            << g.specialCountdown << " specials " << g.board.specialsOnBoard();
        // The window must cover every kind of play, not just idle frames.
        const PlayCounters& after = h.counters;
        EXPECT_GT(played, 10) << "modal " << static_cast<int>(h.game().stack.top()) << " turn " << h.game().turn;
        EXPECT_GT(after.frames - before.frames, 500);
        EXPECT_GT(after.framesTracing - before.framesTracing, 2 * played) << "paths traced";
        EXPECT_GT(after.turns - before.turns, 10) << "paths resolved";
        EXPECT_GT(after.framesFlying - before.framesFlying, 100) << "reward units flying";
        EXPECT_GT(after.framesFalling - before.framesFalling, 100) << "tiles falling";
        EXPECT_GT(after.tilesRefilled - before.tilesRefilled, 3 * played) << "refills";
        EXPECT_GT(after.framesEnemyAttack - before.framesEnemyAttack, 0) << "enemy attacks";
        EXPECT_GT(after.kills - before.kills, 0) << "kills";
        EXPECT_GT(after.specialTurns - before.specialTurns, 0) << "special monsters";
        EXPECT_GT(after.levelUps - before.levelUps, 0) << "level-ups";
        EXPECT_GT(pl.goldBanked, 0) << "the gold bar wrapped";
    }
    EXPECT_GT(backend.vertices, 0) << "the frames were drawn";
    glShimReset();
}

// The screens over the board with fonts loaded: the game menu opened and resumed, a counter's
// tooltip shown by a resting pointer, a shop with a selection confirmed, the statistics screen, and
// the achievements list opened, wheeled, flung and closed under a banner, all updated and drawn. The sequence runs once to warm up and again inside the window.
TEST(NoAlloc, ScreensAllocateNothing) {
    NullBackend backend;
    glShimAttach(&backend);
    Headless h;
    h.drawing = true;
    h.newGame(77);
    Game& g = h.game();
    const std::string font = writeFontFile("noalloc-screens.fnt", uniformFontText());
    g.loadFonts(font.c_str(), font.c_str(), font.c_str());
    ASSERT_TRUE(g.fontsLoaded);
    auto frames = [&h](int n) {
        for (int i = 0; i < n; ++i)
            h.frame();
    };
    struct Seen {
        bool menu = false, tooltip = false, shopSelected = false, shopChosen = false, stats = false;
        bool list = false, listScrolled = false;
    };
    auto run = [&](Seen& seen) {
        h.shell().back();
        frames(20);
        seen.menu = g.screens.gameMenu.visible() && g.stack.top() == ScreenKind::GameMenu;
        h.tap(g.screens.gameMenu.buttonTapPoint(GameMenuButton::Resume));
        frames(20);
        const Vec2 armour = hudCentre(HudAnchor::Armour);
        g.hoverMoved(armour.x, armour.y / 1.5f);
        frames(60);
        seen.tooltip = g.screens.hud.stripTooltip().visible();
        g.hoverActive = false;
        frames(30);
        const long long bought = g.screens.confirmed[kMenuShop];
        g.raiseOffer(kMenuShop);
        frames(30);
        h.tap(g.screens.foldout.offerTapPoint(0));
        frames(10);
        seen.shopSelected = g.screens.foldout.selection().first == 0;
        h.tap(g.screens.foldout.confirmTapPoint());
        frames(30);
        seen.shopChosen = g.screens.confirmed[kMenuShop] == bought + 1 && g.stack.empty();
        h.tap(hudCentre(HudAnchor::StatsButton));
        frames(20);
        seen.stats = g.screens.stats.visible();
        h.tap({0.5f, 0.05f});
        frames(20);
        h.shell().apply(ScreenKind::None, ScreenAction::open(ScreenKind::Achievements));
        h.shell().notifier.show("Progress copied to the clipboard");
        frames(20);
        seen.list = h.shell().achievementList().visible();
        h.shell().wheel(5.0f);
        frames(2);
        h.shell().touchBegan(0.5f, 1.2f / 1.5f, false); // touches in window heights
        frames(1);
        h.shell().touchMoved(0.5f, 0.9f / 1.5f);
        frames(2);
        h.shell().touchEnded();
        frames(40);
        seen.listScrolled = h.shell().achievementList().offset() > 5.0f * 0.185f + 0.3f;
        h.shell().back();
        frames(150);
    };
    Seen warm, counted;
    run(warm);
    long allocations;
    {
        CountingWindow w;
        run(counted);
        allocations = w.count();
    }
    EXPECT_EQ(allocations, 0);
    EXPECT_TRUE(counted.menu) << "the game menu opened";
    EXPECT_TRUE(counted.tooltip) << "the tooltip showed";
    EXPECT_TRUE(counted.shopSelected) << "a shop offer was selected";
    EXPECT_TRUE(counted.shopChosen) << "the shop closed with its choice";
    EXPECT_TRUE(counted.stats) << "the statistics screen opened";
    EXPECT_TRUE(counted.list) << "the achievements list opened";
    EXPECT_TRUE(counted.listScrolled) << "the list was wheeled and flung";
    EXPECT_TRUE(g.stack.empty());
    glShimReset();
}

} // namespace
