// Special monsters through the game on hand-set boards: what their end-of-turn actions do to the real
// tiles, the player and the special schedule, and what a new special does where it appears.
#include <gtest/gtest.h>

#include <string>

#include "game/RandomStreams.h"
#include "headless/Headless.h"
#include "ui/HudLayout.h"

namespace {

// One frame at 60 frames per second; flyUnits advances the game by this step until the flying
// units land.
constexpr float kDt = 1.0f / 60.0f;

// A board without skulls, coins or swords; `special` replaces the cell at (2, 2).
std::string quietBoard(const char* special) {
    // Each row holds six cells. Row 2 begins with "P S ", so the inserted special becomes its
    // third cell, at column 2. Its eight neighbours are four P and four S cells.
    return std::string("P S P S P S\nS P S P S P\nP S ") + special +
           " S P S\nS P S P S P\nP S P S P S\nS P S P S P\n";
}

// Public: the case tables' checks read the game through the fixture.
class SpecialScenario : public ::testing::Test {
  public:
    // Seeds a fresh game for each test. The table-driven tests call SetUp or newGame again, so
    // each case starts from the same state.
    void SetUp() override { h.newGame(4242); }
    Game& g() { return h.game(); }
    Tile& at(int column, int row) { return g().board.tileAt(column, row); }
    // ASSERT_TRUE inside a void helper only ends this helper when setBoard fails, not the calling
    // test body.
    void board(const std::string& picture) { ASSERT_TRUE(h.setBoard(picture.c_str())); }
    // Counts the tiles on the 6 by 6 board that keep accepts; each true result adds 1.
    int count(bool (*keep)(const Tile&)) {
        int n = 0;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                n += keep(at(c, r));
        return n;
    }
    // Counts only active tokens, so units that have landed or finished are left out.
    int liveTokens(int unitKind) {
        int n = 0;
        for (const Token& t : g().effects.tokens)
            n += t.active && t.unitKind == unitKind;
        return n;
    }
    void flyUnits() {
        // Stops once no token is live. The 1200-frame cap (20 seconds at kDt) keeps a token that
        // never lands from hanging the test.
        for (int i = 0; i < 1200 && g().effects.tokensLive(); ++i)
            h.frame(kDt);
    }
    Headless h;
};

TEST_F(SpecialScenario, ARevivedLichRestartsTheSpecialSchedule) {
    struct Case {
        const char* what;
        int mode; // -1 Classic
        bool earlierSpecials;
        bool fresh; // the phylactery formed this turn
    } cases[] = {
        {"Classic: the next special is a new gap away", -1, false, false},
        {"the flaw brings it one turn earlier", -1, true, false},
        {"Rudazad Ireroz waits for its next special turn", ModeRudazadIreroz, false, false},
        {"a phylactery formed this turn only stops being fresh", -1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(4242, c.mode);
        // Flaw slot 0 holds kFlawZealous exactly when the case expects earlier specials; the
        // expected countdown below is computed with the same flag.
        g().classes[g().settings.currentClass].flaws[0] = c.earlierSpecials ? kFlawZealous : kEmptySlot;
        board(quietBoard("K1@32"));
        Tile& lich = at(2, 2);
        // With countdown 1, the cases that are not fresh expect the phylactery to revive during
        // this endTurn.
        lich.countdown = 1; // a phylactery
        lich.attack = lich.defence = 0;
        lich.phylacteryFresh = c.fresh;
        // 37 makes a plain tick (to 36) easy to tell apart from a reset to a freshly rolled gap.
        g().specialCountdown = 37;
        // The revived Lich's values are the first board-stream draws of this end of turn.
        TileFacts f = g().tileFacts(lich);
        // The roll uses the turn number one past the current one, which is the turn the revival's
        // values are rolled for.
        f.turn = g().turn + 1;
        // The preview roll below advances the board stream. Restoring the saved state lets endTurn
        // draw the same values again, so roll.gap matches the game's own gap.
        const uint32_t boardStream = RandomStreams::getState(static_cast<int>(RandomStream::Board));
        const EnemyRoll roll = rollEnemyValues(f.turn, f.difficulty, f.level, f.sprintValues, f.normalColumn);
        RandomStreams::setState(static_cast<int>(RandomStream::Board), boardStream);

        g().endTurn();
        ASSERT_EQ(lich.special, SpecialLich);
        if (c.fresh) {
            EXPECT_TRUE(lich.isPhylactery());
            EXPECT_FALSE(lich.phylacteryFresh);
            EXPECT_EQ(g().specialCountdown, 36) << "the schedule only ticks";
            // A fresh phylactery only loses its freshness this turn, so the revival checks below
            // do not apply.
            continue;
        }
        EXPECT_FALSE(lich.isPhylactery());
        EXPECT_GT(lich.health, 1) << "a Lich's values again";
        const int scheduled =
            specialrules::countdownAfterSpecial(roll.gap, f.sprintSchedule, c.earlierSpecials);
        // For example, a rolled gap of 17 without the flaw schedules 17, and the end-of-turn tick
        // leaves 16.
        EXPECT_EQ(g().specialCountdown, specialrules::countdownAtEndOfTurn(scheduled))
            << "the revival set the countdown to the new gap, then the end of the turn ticked it";
        // Guards against a rolled gap that happens to equal the plain tick, which would hide a
        // missing reset.
        EXPECT_NE(g().specialCountdown, 36);
    }
}

TEST_F(SpecialScenario, ActionsCarriedOutOnTheBoardAndThePlayer) {
    struct Case {
        const char* what;
        // The cell string is passed to quietBoard, so the special always sits at (2, 2).
        const char* cell; // the special at (2, 2)
        int race;
        void (*prepare)(Game&);
        void (*check)(SpecialScenario&);
    };
    const Case cases[] = {
        {"a Kamikaze's blast takes its neighbours with their rewards and half the health", "K9@10",
         kRaceHuman,
         [](Game& g) {
             // A countdown of 1 lets the Kamikaze's timed action fire during this endTurn.
             g.board.tileAt(2, 2).countdown = 1;
             g.player.health = 31;
             // With every bonus chance at zero, the only potion and shield units are the
             // neighbours' own rewards.
             g.player.bonusPotionChance = g.player.bonusShieldChance = 0;
             g.player.bonusPotionChanceBonus = g.player.bonusShieldChanceBonus = 0;
         },
         [](SpecialScenario& s) {
             // 31 is odd; the player keeps 15, which shows the halving rounds the remaining health
             // down.
             EXPECT_EQ(s.g().player.health, 15);
             // Its eight neighbours: four potions and four shields, one unit each; the Kamikaze
             // itself gives nothing.
             EXPECT_EQ(s.liveTokens(kUnitPotion), 4);
             EXPECT_EQ(s.liveTokens(kUnitShield), 4);
             EXPECT_EQ(s.liveTokens(kUnitGold) + s.liveTokens(kUnitExperience), 0);
             EXPECT_EQ(s.count([](const Tile& t) { return t.special == SpecialKamikaze; }), 0);
         }},
        {"a Devourer eats one step of an item and starts its countdown again", "K9@28", kRaceHuman,
         [](Game& g) {
             g.board.tileAt(2, 2).countdown = 1;
             // Health is the only stat left to eat.
             for (Item& item : g.player.items) {
                 for (int& stat : item.stats)
                     stat = 0;
                 // Every item keeps 4 health and no other stat, so whatever the Devourer eats must
                 // come from health.
                 item.stats[kStatHealth] = 4;
             }
             // Brings the player's derived stats back in line with the edited items before the
             // turn ends.
             g.player.recomputeFromItems();
         },
         [](SpecialScenario& s) {
             int health = 0;
             long long broken = 0;
             for (int i = 0; i < kItemSlots; ++i) {
                 health += s.g().player.items[i].stats[kStatHealth];
                 broken += s.g().progressTally.itemBroken[i];
             }
             // Totals the health over every slot: one eaten step leaves less than 4 per slot.
             EXPECT_LT(health, 4 * kItemSlots);
             EXPECT_EQ(broken, 1);
             // 5 is the countdown the special table gives a new Devourer, so the action reset it
             // to its starting value.
             EXPECT_EQ(s.at(2, 2).countdown, 5);
         }},
        {"a Thief with no coins to take takes two coins off the gold display", "K9@13", kRaceHuman,
         [](Game& g) { g.player.goldBar = 5; },
         [](SpecialScenario& s) {
             // With goldBar 5, the display's coins are indices 0 to 4; two are taken, leaving 3.
             EXPECT_EQ(s.g().player.goldBar, 3);
             ASSERT_EQ(s.liveTokens(kUnitGold), 2);
             int n = 0;
             for (const Token& t : s.g().effects.tokens) {
                 if (!t.active || t.unitKind != kUnitGold)
                     continue;
                 EXPECT_EQ(t.destination, &s.at(2, 2)) << "each unit flies to the Thief";
                 // The first gold unit starts at coin 4 and the next at coin 3, taking the top
                 // coins first.
                 const Vec2 from = goldCoinPoint(4 - n++);
                 EXPECT_FLOAT_EQ(t.position.x, from.x) << "from the top coin of the display";
                 EXPECT_FLOAT_EQ(t.position.y, from.y);
             }
             s.flyUnits();
             EXPECT_EQ(s.g().player.goldBar, 3) << "a stolen unit credits nobody";
         }},
        {"a Brute throws a normal enemy worth its health at the player", "K9@26", kRaceHuman,
         [](Game& g) {
             // quietBoard puts a P at (0, 0). This makes it the only plain skull on the board,
             // with 7 health.
             ASSERT_TRUE(g.board.tileAt(0, 0).kind == Potion);
             g.board.tileAt(0, 0).setKind(Skull, g.turn, g.settings.difficulty);
             g.board.tileAt(0, 0).health = 7;
             g.player.health = 30;
         },
         [](SpecialScenario& s) {
             // Zero plain skulls left means the Brute picked up and threw that one.
             EXPECT_EQ(s.count([](const Tile& t) { return t.kind == Skull && t.special == SpecialNone; }), 0);
             EXPECT_EQ(s.g().player.health, 30) << "not before it lands";
             s.flyUnits();
             // 30 minus the thrown enemy's 7 health gives 23.
             EXPECT_EQ(s.g().player.health, 23);
         }},
        {"an Unstable teleports: the refill brings no skulls", "K9@19", kRaceHuman,
         [](Game& g) { g.board.tileAt(2, 2).countdown = 1; },
         [](SpecialScenario& s) {
             EXPECT_EQ(s.count([](const Tile& t) { return t.kind == Skull; }), 0);
             // The no-skulls flag is cleared again once the refill has used it.
             EXPECT_FALSE(s.g().turnState.newTilesNoSkulls) << "for that refill only";
         }},
        {"an Unstable mortal enemy teleports: the refill brings no swords", "K9@19", kRaceChangeling,
         [](Game& g) { g.board.tileAt(2, 2).countdown = 1; },
         [](SpecialScenario& s) {
             EXPECT_EQ(s.count([](const Tile& t) { return t.kind == Sword; }), 0);
             // Skulls still appear: the changeling's flag only blocks swords.
             EXPECT_GT(s.count([](const Tile& t) { return t.kind == Skull; }), 0)
                 << "skulls come as usual (36 new tiles)";
             EXPECT_FALSE(s.g().turnState.newTilesNoSwords);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Resets the game so that one case's board, player and tokens do not carry into the next.
        SetUp();
        // The race is set before the board and the prepare step, so actions that depend on the
        // mortal enemy see it during endTurn.
        g().classes[g().settings.currentClass].race = c.race;
        board(quietBoard(c.cell));
        c.prepare(g());
        g().endTurn();
        EXPECT_FALSE(g().gameOver);
        c.check(*this);
    }
}

TEST_F(SpecialScenario, TheThiefsGoldUnitsDrawOnlyOnTheCosmeticStream) {
    uint32_t before[RandomStreams::kStreams], after[RandomStreams::kStreams];
    // Gold 0 gives the Thief nothing to take from the display, so no unit is created; gold 2
    // creates units.
    for (int gold : {0, 2}) {
        SCOPED_TRACE(gold);
        SetUp();
        board(quietBoard("K9@13"));
        g().player.goldBar = gold;
        for (int s = 0; s < RandomStreams::kStreams; ++s)
            before[s] = RandomStreams::getState(s);
        g().endTurn();
        for (int s = 0; s < RandomStreams::kStreams; ++s)
            after[s] = RandomStreams::getState(s);
        // Stream 0 advances exactly when units were made. Every other stream must stay untouched
        // in both cases.
        EXPECT_EQ(after[0] != before[0], gold > 0) << "each unit's flight and picture";
        for (int s = 1; s < RandomStreams::kStreams; ++s)
            EXPECT_EQ(after[s], before[s]) << "stream " << s;
    }
}

TEST_F(SpecialScenario, ANewFleeingMonsterMovesToTheBottomRowWithAPopupAndNoSound) {
    // In Rudazad Ireroz a due special makes the next new tile a skull; the simulator's favour makes it a
    // Fleeing one.
    struct Case {
        int row;
        bool moves;
    } cases[] = {{0, true}, {3, true}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        h.newGame(4242, ModeRudazadIreroz);
        board(quietBoard("P"));
        // A countdown of 0 makes a special due for this generated tile. The 100 % favour makes
        // that special Fleeing.
        g().specialCountdown = 0;
        g().favouredSpecial = SpecialFleeing;
        g().favouredPercent = 100;
        // A copy taken before generation, so the swap can be checked against what the bottom cell
        // held.
        const Tile below = at(2, 5);
        // Cleared so the counts below see only what this one generateTile call produced.
        g().effects.popups.clear();
        g().soundQueue.clear();
        g().generateTile(at(2, c.row));
        // In every case the Fleeing monster ends in the bottom row.
        ASSERT_EQ(at(2, 5).special, SpecialFleeing);
        if (c.moves) {
            EXPECT_EQ(at(2, c.row).kind, below.kind) << "swapped with the bottom cell";
        }
        // A popup appears only when the monster actually moved.
        ASSERT_EQ(g().effects.popups.count, c.moves ? 1 : 0);
        if (c.moves) {
            EXPECT_FLOAT_EQ(g().effects.popups[0].position.x, g().board.cellCentre[5][2].x);
            EXPECT_FLOAT_EQ(g().effects.popups[0].position.y, g().board.cellCentre[5][2].y);
            // Nothing to count: it shows the Fleeing monster's picture, not a "0".
            EXPECT_TRUE(g().effects.popups[0].hasPicture);
            for (int corner : {0, 2}) {
                // Corners 0 and 2 fix the texture rectangle, so matching them shows the popup uses
                // the Fleeing tile's own picture.
                EXPECT_FLOAT_EQ(g().effects.popups[0].picture.vertices[corner].u, at(2, 5).vertices[corner].u);
                EXPECT_FLOAT_EQ(g().effects.popups[0].picture.vertices[corner].v, at(2, 5).vertices[corner].v);
            }
        }
        for (int i = 0; i < g().soundQueue.count; ++i)
            EXPECT_NE(g().soundQueue.ids[i], kSoundJump) << "the move itself is silent";
    }
}

} // namespace
