// Turn resolution on hand-set boards: what a released path collects, the
// damage it deals, the reward units it launches and what they credit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TraceInput.h"
#include "headless/Headless.h"

namespace {

// Each test starts from a game seeded with 777 and drawn without panels. Looping tests call
// h.newGame(777) again before every case, so turn, kills and live units from one case do not reach
// the next.
class ResolveScenario : public ::testing::Test {
  protected:
    // A fixed seed keeps the random draws the same from run to run, so the bonus rolls and refills
    // in these boards repeat.
    void SetUp() override {
        h.newGame(777);
        g().setPanelLayout(PanelNone);
        // A special killed here leaves a hole, not a trophy: these scenarios count the refill.
        g().trophyCountdown = 30;
    }
    Game& g() { return h.game(); }
    // ASSERT_TRUE inside a void helper leaves only this helper when the picture fails to parse;
    // gtest still marks the test failed, and the test body goes on.
    void board(const std::string& picture) { ASSERT_TRUE(h.setBoard(picture.c_str())); }

    // The :: picks the free traceAndRelease taking the Headless; without it the call would resolve
    // to this member and recurse.
    void traceAndRelease(const Cells& cells) { ::traceAndRelease(h, cells); }
    // Tiles brought in by the refill of the release: one per collected tile.
    int newTiles() {
        int n = 0;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                n += g().board.tileAt(c, r).isNew;
        return n;
    }
    // Counts the active tokens of one unit kind. Kinds are indexed as the Case arrays below list
    // them: 0 potion, 1 experience, 2 gold, 3 shield.
    int liveUnits(int unitKind) {
        int n = 0;
        for (const Token& t : g().effects.tokens)
            n += t.active && t.unitKind == unitKind;
        return n;
    }
    Headless h;
};

// Row 0 holds the tiles under test; the rest is a board without skulls.
std::string withTopRow(const char* row0) {
    // The five fixed rows hold only potions and shields, so the traced tiles of row 0 are the only
    // skulls, swords or coins unless a case puts others there.
    return std::string(row0) + "\nP S P S P S\nS P S P S P\nP S P S P S\nS P S P S P\nP S P S P S\n";
}

} // namespace

// Every case traces the three leftmost tiles of row 0 and checks the units launched by kind. "S Sb
// S" gives two shield units because the broken shield launches none. "W K7 W" gives one experience
// unit for the killed skull and none for the swords.
TEST_F(ResolveScenario, RewardsOfEachKind) {
    struct Case {
        const char* what;
        const char* row0;
        int units[4]; // potion, experience, gold, shield units launched
    } cases[] = {
        {"three coins", "C C C P S P", {0, 0, 3, 0}},
        {"three potions", "P P P S C S", {3, 0, 0, 0}},
        {"three shields", "S S S P C P", {0, 0, 0, 3}},
        {"three swords give nothing", "W W W P C P", {0, 0, 0, 0}},
        {"a broken shield gives nothing", "S Sb S P C P", {0, 0, 0, 2}},
        {"two swords kill a skull", "W K7 W P C P", {0, 1, 0, 0}},
        {"acid and mana potions without skills", "Px Pm P S C S", {2, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(777);
        board(withTopRow(c.row0));
        traceAndRelease({{0, 0}, {1, 0}, {2, 0}});
        EXPECT_FALSE(g().turnState.boardIdle);
        EXPECT_TRUE(g().turnState.moveCommitted);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(liveUnits(k), c.units[k]) << "unit kind " << k;
        // All three traced tiles are replaced, even the swords that launch nothing.
        EXPECT_EQ(newTiles(), 3);
    }
}

// The three parts share one game, so the turn count and the bars carry on between them. Worked
// values: three coin units add 6 gold, two each; three potion units raise health from 10 to 13,
// one each; three shield units at full armour add 6 upgrade points.
TEST_F(ResolveScenario, UnitsCreditThePlayerOnArrival) {
    board(withTopRow("C C C P S P"));
    traceAndRelease({{0, 0}, {1, 0}, {2, 0}});
    // Right after the release the units are still on their way, so the gold bar is untouched.
    EXPECT_EQ(g().player.goldBar, 0) << "nothing is credited before the units arrive";
    ASSERT_GE(h.advanceUntilIdle(), 0);
    EXPECT_EQ(g().player.goldBar, 6);
    EXPECT_EQ(g().turn, 1);

    g().player.health = 10;
    board(withTopRow("P P P S C S"));
    traceAndRelease({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_GE(h.advanceUntilIdle(), 0);
    EXPECT_EQ(g().player.health, 13);

    // Full armour makes the shields overflow into the upgrade bar instead of repairing armour.
    g().player.armour = g().player.maxArmour;
    board(withTopRow("S S S P C P"));
    traceAndRelease({{0, 0}, {1, 0}, {2, 0}});
    ASSERT_GE(h.advanceUntilIdle(), 0);
    EXPECT_EQ(g().player.upgradeBar, 6) << "full armour turns shields into upgrade points";
}

// Two coins fall short of three counted tiles. The test takes a board picture before and after and
// checks that nothing changed: selection cleared, path emptied, no tokens. Letting the game run on
// still leaves the turn at 0.
TEST_F(ResolveScenario, ReleaseBelowThreeCountedTilesTakesNoTurn) {
    board(withTopRow("C C P S P S"));
    // Captures the board picture as a string so it can be compared with the one taken after the
    // release.
    const std::string before = [&] {
        char buf[512];
        h.boardPicture(buf, sizeof buf);
        return std::string(buf);
    }();
    traceAndRelease({{0, 0}, {1, 0}});
    EXPECT_TRUE(g().turnState.boardIdle);
    EXPECT_FALSE(g().turnState.moveCommitted);
    EXPECT_EQ(g().effects.tokens.count, 0);
    EXPECT_EQ(g().trace.path.count, 0);
    EXPECT_FALSE(g().board.tileAt(0, 0).selected);
    char after[512];
    h.boardPicture(after, sizeof after);
    EXPECT_EQ(before, after);
    h.advanceUntilIdle();
    EXPECT_EQ(g().turn, 0);
}

// The first two rows are all coins. With chance c, each coin from the fourth on may launch a
// second unit. Worked: six coins at 100% give 6 + 3 (the fourth, fifth and sixth) = 9. Daring at
// 0% gives ten coins plus one unit for the tenth.
TEST_F(ResolveScenario, BonusUnitFromTheFourthTileOfAKind) {
    struct Case {
        const char* what;
        int chance;
        bool daring;
        int coins;
        int expectedUnits;
    } cases[] = {
        {"three coins never roll", 100, false, 3, 3},
        {"fourth coin at 100%", 100, false, 4, 5},
        {"six coins at 100%", 100, false, 6, 9},
        {"never at 0%", 0, false, 6, 6},
        {"daring: the tenth tile always", 0, true, 10, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(777);
        board("C C C C C C\nC C C C C C\nP S P S P S\nS P S P S P\nP S P S P S\nS P S P S P\n");
        g().player.bonusCoinChance = c.chance;
        // The bonus addend is zeroed so bonusCoinChance alone sets the odds.
        g().player.bonusCoinChanceBonus = 0;
        if (c.daring)
            g().classes[g().currentClass].perks[1] = kPerkDaring;
        Cells cells;
        for (int i = 0; i < c.coins; ++i)
            cells.push_back(i < 6 ? std::make_pair(i, 0) : std::make_pair(11 - i, 1));
        traceAndRelease(cells);
        EXPECT_EQ(liveUnits(2), c.expectedUnits);
        // The perk slot is emptied again after the case; the later cases expect no Daring.
        g().classes[g().currentClass].perks[1] = kEmptySlot;
    }
}

// The blast of the potion at (0, 0) reaches (1, 1), the coin, and (0, 1), the Boss. Four new tiles
// means the three potions and the coin were taken while the Boss stayed. It is counted again over
// the whole board, and no kill is recorded.
TEST_F(ResolveScenario, ExplosivePotionSparesSpecials) {
    // The explosive potion at (0, 0) is traced with two potions; around it lie
    // the second potion (1, 0), a Boss (0, 1) and a coin (1, 1).
    board("Pe P P S C S\nK30@1a0 C S P S P\nS P S P S P\nP S P S P S\nS P S P S P\nP S P S P S\n");
    g().player.health = 10;
    traceAndRelease({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(newTiles(), 4) << "three potions and the coin";
    EXPECT_EQ(liveUnits(0), 2) << "the explosive potion itself heals nothing";
    EXPECT_EQ(liveUnits(2), 1) << "the coin blown up still pays";
    int bosses = 0;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            bosses += g().board.tileAt(c, r).special == SpecialBoss;
    EXPECT_EQ(bosses, 1);
    EXPECT_EQ(g().gameKills, 0);
}

// Two swords kill the Kamikaze at (2, 0), health 1, and it explodes. Worked count: the two swords,
// the Kamikaze and three neighbours give 6 new tiles. The Boss at (3, 1) is not taken, and the two
// coins blown up launch at least two gold units.
TEST_F(ResolveScenario, KamikazeKilledInThePathExplodes) {
    // Two swords and the Kamikaze; a coin and a Boss beside it.
    board("W W K1@10 C S P\nP S C K30@1a0 S P\nS P S P S P\nP S P S P S\nS P S P S P\nP S P S P S\n");
    traceAndRelease({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(g().gameKills, 1);
    // Swords, the Kamikaze, and around it (1,1) S, (2,1) C, (3,0) C; (1,0) is a sword already taken.
    EXPECT_EQ(newTiles(), 6);
    EXPECT_GE(liveUnits(2), 2);
    int bosses = 0;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            bosses += g().board.tileAt(c, r).special == SpecialBoss;
    EXPECT_EQ(bosses, 1);
}

// Each case traces the three skulls of row 0 with the given base damage and piercing. In the
// piercing case, defence falls from 5 to 1, the four points a preview of 4 was blocked by, while
// health stays 9. In "a kill among them", K3 dies to 3, K9 drops to 6, and K2d1 also dies.
TEST_F(ResolveScenario, DamageToSkullsInThePath) {
    struct Case {
        const char* what;
        const char* row0;
        int base;      // the player's base damage
        int piercing;  // the player's armour piercing
        int health[3]; // afterwards; -1 killed
        int defence[3];
    } cases[] = {
        {"three skulls and no sword: base damage once, each takes it",
         "K9 K9 K9 P S P",
         3,
         0,
         {6, 6, 6},
         {0, 0, 0}},
        {"defence 5 blocks a preview of 4", "K9d5 K9d5 K9d5 P S P", 4, 0, {9, 9, 9}, {5, 5, 5}},
        {"every blocked point may pierce", "K9d5 K9d5 K9d5 P S P", 4, 200, {9, 9, 9}, {1, 1, 1}},
        {"a kill among them", "K3 K9 K2d1 P S P", 3, 0, {-1, 6, -1}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(777);
        board(withTopRow(c.row0));
        g().player.baseDamage = c.base;
        // The bonus is zeroed so the damage is the case's base alone.
        g().player.baseDamageBonus = 0;
        g().player.armourPiercing = c.piercing;
        traceAndRelease({{0, 0}, {1, 0}, {2, 0}});
        int kills = 0;
        // Killed skulls are checked by isNew, since the refill has replaced them. Survivors are
        // checked by health and defence. The kills must agree with the game's kill count, the
        // turn's kill count and the experience units, one per kill.
        for (int i = 0; i < 3; ++i) {
            const Tile& t = g().board.tileAt(i, 0);
            if (c.health[i] < 0) {
                EXPECT_TRUE(t.isNew) << "skull " << i << " was collected";
                ++kills;
                continue;
            }
            EXPECT_FALSE(t.isNew) << i;
            EXPECT_EQ(t.health, c.health[i]) << i;
            EXPECT_EQ(t.defence, c.defence[i]) << i;
        }
        EXPECT_EQ(g().gameKills, kills);
        EXPECT_EQ(g().turnState.killsThisTurn, kills);
        EXPECT_EQ(liveUnits(1), kills);
    }
}

// The path runs up column 0 from row 2 to row 0. As a Human the 7 damage leaves the 9-health skull
// alive; as a Dwarf the uppercut's 9 kills it. The race is set after the board, before the trace.
TEST_F(ResolveScenario, UppercutForTheDwarf) {
    // Column 0 from the bottom up: sword (row 2), skull (row 1), sword (row 0): 7 damage, 9 as an uppercut.
    const char* picture = "W P S P S P\nK9 S P S P S\nW P S P S P\nP S P S P S\nS P S P S P\nP S P S P S\n";
    for (int race : {int(kRaceHuman), int(kRaceDwarf)}) {
        SCOPED_TRACE(race);
        h.newGame(777);
        board(picture);
        g().classes[g().currentClass].race = race;
        traceAndRelease({{0, 2}, {0, 1}, {0, 0}});
        EXPECT_EQ(g().gameKills, race == kRaceDwarf ? 1 : 0);
    }
}

// A path of three swords deals 6, all of it taken by the Meat Shield at (3, 0), which falls from
// 20 to 14.
TEST_F(ResolveScenario, MeatShieldAbsorbsThePathsDamage) {
    // Three swords and no skull: the Meat Shield elsewhere still takes 6.
    board(withTopRow("W W W K20@30a0 S P"));
    traceAndRelease({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(g().board.tileAt(3, 0).health, 14);

    // A skull in the path is shielded: no damage to it, the shield takes it all.
    h.newGame(777);
    // With a skull in the path the damage is 7. The skull keeps its 5 health and the shield goes
    // from 20 to 13.
    board(withTopRow("W K5 W K20@30a0 S P"));
    traceAndRelease({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_EQ(g().board.tileAt(1, 0).health, 5);
    EXPECT_EQ(g().board.tileAt(3, 0).health, 13);
}

TEST_F(ResolveScenario, CockyFlawTakesTheRewardsOfThreeTilePaths) {
    // Setting the Cocky flaw in the current class's second flaw slot applies it to all three
    // parts, which share one game.
    g().classes[g().currentClass].flaws[1] = kFlawCocky;
    board(withTopRow("C C C C P S"));
    traceAndRelease({{0, 0}, {1, 0}, {2, 0}});
    // A three-tile path with Cocky still collects its tiles but launches no gold.
    EXPECT_EQ(newTiles(), 3) << "the coins are still collected";
    EXPECT_EQ(liveUnits(2), 0);
    // The turn runs to its end before a new board is set.
    h.advanceUntilIdle();

    board(withTopRow("W K5 W C P S"));
    traceAndRelease({{0, 0}, {1, 0}, {2, 0}});
    // Even under Cocky, the killed skull in a three-tile path launches its experience unit.
    EXPECT_EQ(liveUnits(1), 1) << "a killed skull still pays its experience";
    h.advanceUntilIdle();

    board(withTopRow("C C C C P S"));
    // Bonus odds are zeroed so the four units counted are the regular ones only.
    g().player.bonusCoinChance = 0;
    g().player.bonusCoinChanceBonus = 0;
    traceAndRelease({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(liveUnits(2), 4) << "four tiles are rewarded";
}

// The Lich (@32) survives the two swords as a fresh phylactery with health 1 and attack 0. It is
// not counted as a kill.
TEST_F(ResolveScenario, LichBecomesAPhylacteryAndCoinsTakeIt) {
    board(withTopRow("W K2@32 W C P S"));
    traceAndRelease({{0, 0}, {1, 0}, {2, 0}});
    const Tile& lich = g().board.tileAt(1, 0);
    EXPECT_TRUE(lich.isPhylactery());
    EXPECT_TRUE(lich.phylacteryFresh);
    EXPECT_EQ(lich.health, 1);
    EXPECT_EQ(lich.attack, 0);
    EXPECT_EQ(g().gameKills, 0) << "a Lich never counts as a kill";
    h.advanceUntilIdle();

    // Coins around a phylactery collect it.
    board(withTopRow("C K1@32 C S P S"));
    // Countdown 1 makes the newly placed Lich a phylactery, as in the direct-hit test below.
    g().board.tileAt(1, 0).countdown = 1;
    // The Lich tally is read before the trace so the check compares against it rather than a fixed
    // number.
    const long long lichKills = g().specialTally.killed[SpecialLich];
    traceAndRelease({{0, 0}, {1, 0}, {2, 0}});
    EXPECT_TRUE(g().board.tileAt(1, 0).isNew);
    // Taking the phylactery kills the Lich: the two coins and the special's reward (at least 5 of
    // its 15..25 units are gold).
    EXPECT_GE(liveUnits(2), 2 + 5);
    EXPECT_EQ(g().specialTally.killed[SpecialLich], lichKills + 1);
}

// Eight coins ring the potion at (1, 1). Without Rune only the ring is replaced. With Rune the
// enclosed potion also goes and launches one potion unit.
TEST_F(ResolveScenario, RuneCollectsTheEnclosedTiles) {
    const char* ring = "C C C S P S\nC P C P S P\nC C C S P S\nP S P S P S\nS P S P S P\nP S P S P S\n";
    // The path runs clockwise from (0, 0) and ends at (0, 1), next to the start, closing the ring.
    const Cells around{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    board(ring);
    traceAndRelease(around);
    EXPECT_EQ(newTiles(), 8) << "without Rune only the ring";
    h.advanceUntilIdle();

    board(ring);
    g().skillFlags.active[SkillFlag::Rune] = true;
    traceAndRelease(around);
    EXPECT_EQ(newTiles(), 9) << "the potion inside goes too";
    EXPECT_EQ(liveUnits(0), 1);
}

// The two skulls of attack 4 and 6 die in the path, so killHealth is 4 + 6 = 10. With Berserk,
// health goes from 10 to 20. The Vengeful at (4, 0), outside the path, rises from attack 2 to 4,
// one per kill.
TEST_F(ResolveScenario, KillsFeedVengefulAndBerserk) {
    board(withTopRow("W K3a4 K3a6 W K50@21a2 P"));
    g().skillFlags.active[SkillFlag::Berserk] = true;
    g().player.health = 10;
    traceAndRelease({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(g().turnState.killsThisTurn, 2);
    EXPECT_EQ(g().turnState.killHealth, 10);
    EXPECT_EQ(g().player.health, 20) << "Berserk heals the killed enemies' attack";
    EXPECT_EQ(g().board.tileAt(4, 0).attack, 4) << "the Vengeful gains one attack per kill";
}

// Both 30-health skulls survive the hit, yet with Steal each attacked enemy sends one gold unit:
// 2.
TEST_F(ResolveScenario, StealSendsAGoldUnitPerEnemyAttacked) {
    board(withTopRow("W K30 K30 W P S"));
    g().skillFlags.active[SkillFlag::Steal] = true;
    traceAndRelease({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(liveUnits(2), 2);
}

TEST_F(ResolveScenario, RizeredEdedScoresOverlaps) {
    // In this mode the path is driven by hand, frame by frame, so pathBonus can be read before the
    // release.
    h.newGame(777, ModeRizeredEded);
    g().setPanelLayout(PanelNone);
    // Coins in a 2 x 2 block traced as a cross: one overlap.
    board("C C P S P S\nC C S P S P\nS P S P S P\nP S P S P S\nS P S P S P\nP S P S P S\n");
    float x, y;
    // (0, 0) to (1, 1) and (1, 0) to (0, 1) are the two diagonals of the block, which cross once.
    const Cells cross{{0, 0}, {1, 1}, {1, 0}, {0, 1}};
    h.cellToTouch(0, 0, &x, &y);
    g().touchBegan(x, y, false);
    h.frame();
    for (size_t i = 1; i < cross.size(); ++i) {
        h.cellToTouch(cross[i].first, cross[i].second, &x, &y);
        g().touchMoved(x, y);
        h.frame();
    }
    ASSERT_EQ(g().trace.path.count, 4);
    EXPECT_EQ(g().pathBonus, 1);
    // After the release the overlap is scored and recorded, and pathBonus goes back to 0.
    g().touchEnded();
    h.frame();
    EXPECT_EQ(g().pretzelScore, 1);
    EXPECT_EQ(g().overlapPaths, 1);
    EXPECT_EQ(g().overlapRecord, 1);
    EXPECT_EQ(g().overlapAverage, 10);
    EXPECT_EQ(g().pathBonus, 0);
}

TEST_F(ResolveScenario, SprintCountsThePointsOfTheTurnsUnits) {
    // In this mode, during the turn, pathBonus holds the regular coin units and overlapTier holds
    // the bonus units; both clear once the turn ends.
    h.newGame(777, ModeRudazadIreroz);
    g().setPanelLayout(PanelNone);
    board("C C C C P S\nP S P S P S\nS P S P S P\nP S P S P S\nS P S P S P\nP S P S P S\n");
    g().player.bonusCoinChance = 100;
    g().player.bonusCoinChanceBonus = 0;
    traceAndRelease({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    EXPECT_EQ(g().pathBonus, 4) << "four regular coin units";
    EXPECT_EQ(g().overlapTier, 1) << "one bonus unit";
    h.advanceUntilIdle();
    EXPECT_EQ(g().pathBonus, 0);
    EXPECT_EQ(g().overlapTier, 0);
    // Worked: four regular units plus one bonus unit at 100% give five, and at 4 gold each, twice
    // the 2 seen in normal play, that is 20.
    EXPECT_EQ(g().player.goldBar, 20) << "five units, each worth twice in the sprint";
}

// The arrows at (2, 1) and (2, 3) are the counted tiles. The coins at (3, 2) and (1, 2) are passed
// over and not counted, so the path encloses (2, 2) but counts only two tiles.
TEST_F(ResolveScenario, RuneLeavesTheBoardAloneWhenTheReleaseTakesNoTurn) {
    // A diamond of two arrows and two passed-over coins encloses the potion at (2, 2)
    // but counts only two tiles.
    board("P S P S P S\nS P Wr P S P\nP C P C P S\nS P Wr P S P\nP S P S P S\nS P S P S P\n");
    g().skillFlags.active[SkillFlag::Rune] = true;
    float x, y;
    const Cells diamond{{2, 1}, {3, 2}, {2, 3}, {1, 2}};
    h.cellToTouch(2, 1, &x, &y);
    g().touchBegan(x, y, false);
    h.frame();
    for (size_t i = 1; i < diamond.size(); ++i) {
        h.cellToTouch(diamond[i].first, diamond[i].second, &x, &y);
        g().touchMoved(x, y);
        h.frame();
    }
    // The path holds four cells, yet only the two arrows count toward the three a turn needs.
    ASSERT_EQ(g().trace.path.count, 4);
    ASSERT_EQ(g().trace.passedOver.count, 2);
    EXPECT_TRUE(g().trace.closedMarks[2][2]);
    g().touchEnded();
    h.frame();
    // With no turn taken, Rune must not collect the enclosed tile either: nothing on the board is
    // collected and no token is launched.
    EXPECT_TRUE(g().turnState.boardIdle);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            EXPECT_FALSE(g().board.tileAt(c, r).collected) << c << "," << r;
    EXPECT_EQ(g().effects.tokens.count, 0);
}

// Each case traces the first length tiles of row 0 with 30 health. The fire or Spiky cost is
// charged only when the release takes a turn. Worked: a burning coin with burn 5 costs 5 in a
// three-coin path, nothing in a two-coin path, and nothing when the fire is the player's. A Spiky
// skull costs the path's damage, 7 for sword, skull, sword.
TEST_F(ResolveScenario, FireAndSpikesCostHealthOnlyWhenTheReleaseTakesATurn) {
    struct Case {
        const char* what;
        const char* row0;
        int length;   // tiles of row 0 traced from the left
        int fire;     // burn damage on the first tile, 0 none
        bool players; // the fire is the player's own
        int lost;     // health lost once the numbers have landed
        int turn;     // turns taken
    } cases[] = {
        {"two coins, one burning: no turn, no cost", "C C P S P S", 2, 5, false, 0, 0},
        {"three coins, one burning: the fire costs", "C C C P S P", 3, 5, false, 5, 1},
        {"the player's own fire costs nothing", "C C C P S P", 3, 5, true, 0, 1},
        {"a Spiky skull hurts by the path's damage", "W K20a0@2 W P S P", 3, 0, false, 7, 1},
        {"sword and Spiky alone: no turn, no cost", "W K20a0@2 P S P S", 2, 0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(777);
        board(withTopRow(c.row0));
        if (c.fire > 0)
            g().board.tileAt(0, 0).setBurning(true, c.fire, c.players);
        g().player.health = 30;
        Cells cells;
        for (int i = 0; i < c.length; ++i)
            cells.push_back({i, 0});
        traceAndRelease(cells);
        // Right after the release, a preview is non-zero only when a cost is on its way to the
        // player.
        EXPECT_EQ(g().trace.burnPreview > 0 || g().trace.spikyPreview > 0, c.lost > 0)
            << "only a number on its way keeps its value";
        // Enough frames for the cost numbers to land; the flying flags below check that they have.
        for (int i = 0; i < 120; ++i)
            h.frame();
        EXPECT_FALSE(g().effects.previews[kPreviewBurn].flying);
        EXPECT_FALSE(g().effects.previews[kPreviewSpiky].flying);
        EXPECT_EQ(g().player.health, 30 - c.lost);
        EXPECT_EQ(g().turn, c.turn);
        EXPECT_EQ(g().trace.burnPreview, 0);
        EXPECT_EQ(g().trace.spikyPreview, 0);
    }
}

// Two explosive potions blast twice but sound once. Running it in a second game checks that the
// once-per-turn limit begins afresh there and does not stay spent from the first game.
TEST_F(ResolveScenario, TheFirstExplosionOfATurnSoundsAlsoInTheNextGame) {
    for (int game = 0; game < 2; ++game) {
        SCOPED_TRACE(game);
        h.newGame(777);
        // Two explosive potions in the path: two blasts, one sound.
        board(withTopRow("Pe Pe P S C S"));
        g().soundOn = true;
        // The list is cleared after the board is set, so only sounds of the trace and release are
        // counted.
        h.soundsPlayed.clear();
        traceAndRelease({{0, 0}, {1, 0}, {2, 0}});
        int blasts = 0;
        for (int i = 0; i < h.soundsPlayed.count; ++i)
            blasts += h.soundsPlayed.ids[i] == 28; // "explosion"
        EXPECT_EQ(blasts, 1);
    }
}

// Each case lists the sound ids in the order they were requested: one per selected tile, then the
// release's sound if it has one. Coins, shields and the chain add none at release. The explosive
// case ends with 28, the explosion id used above.
TEST_F(ResolveScenario, SelectionAndReleaseSounds) {
    struct Case {
        const char* what;
        const char* row0;
        std::vector<int> sounds; // in request order: one per selected tile, then the release's
    } cases[] = {
        {"coins: no release sound", "C C C P S P", {1, 1, 1}},
        {"potions, one explosive", "P Pe P S C S", {5, 24, 5, 28}},
        {"shields", "S S S P C P", {7, 7, 7}},
        {"swords alone miss", "W W W P C P", {3, 3, 3, 26}},
        {"a skull is hit", "W K9 W P C P", {3, 14, 3, 27}},
        {"a chain plays the special tile's sound", "C X C P S P", {1, 8, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(777);
        board(withTopRow(c.row0));
        g().soundOn = true;
        h.soundsPlayed.clear();
        traceAndRelease({{0, 0}, {1, 0}, {2, 0}});
        std::vector<int> heard(h.soundsPlayed.ids, h.soundsPlayed.ids + h.soundsPlayed.count);
        EXPECT_EQ(heard, c.sounds);
    }
}

// The Fleeing skull (@31, attack 4) sits at (0, 0). Collecting the coins under it pulls it down
// into row 1, and it hurts the player by its 4 attack. Collecting coins in other columns leaves it
// in place at no cost.
TEST_F(ResolveScenario, ARefillThatPullsAFleeingSkullDownHurtsThePlayer) {
    struct Case {
        const char* what;
        Cells path;
        int lost;
    } cases[] = {
        {"coins under it: it is pulled down one row", {{0, 1}, {1, 1}, {2, 1}}, 4},
        {"coins beside it: it stays", {{3, 1}, {4, 1}, {5, 1}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(777);
        board("K9a4@31 P S P S P\nC C C C C C\nS P S P S P\nP S P S P S\nS P S P S P\nP S P S P S\n");
        g().player.health = 30;
        traceAndRelease(c.path);
        EXPECT_EQ(g().player.health, 30 - c.lost);
        // The Fleeing special is looked for at (0, 1) when it was pulled down, at (0, 0)
        // otherwise.
        EXPECT_EQ(g().board.tileAt(0, c.lost > 0 ? 1 : 0).special, SpecialFleeing);
    }
}

// collectTile is called directly on the tile at (1, 1), ringed by eight coins, with each case's
// reason code. Per-kind counts follow the order potion, skull, coin, shield, sword, as "a skull as
// itself" (index 1) and "a sword as itself" (index 4) show. An explosion takes all eight coin
// neighbours, so it launches eight gold units.
TEST_F(ResolveScenario, CollectionReasons) {
    struct Case {
        const char* what;
        const char* tile; // placed at (1, 1), among coins
        int reason;
        int units[4];   // potion, experience, gold, shield units launched
        int counted[5]; // turnState.collectedThisTurn per kind afterwards
        int neighboursTaken;
        bool event73;
    } cases[] = {
        {"a coin as itself", "C", 5, {0, 0, 1, 0}, {0, 0, 1, 0, 0}, 0, false},
        {"a coin without reward", "C", 7, {0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, false},
        {"a skull taken as gold", "K9", 2, {0, 0, 1, 0}, {0, 0, 1, 0, 0}, 0, false},
        {"a skull as itself", "K9", 5, {0, 1, 0, 0}, {0, 1, 0, 0, 0}, 0, false},
        {"a potion as a sword gives nothing", "P", 4, {0, 0, 0, 0}, {0, 0, 0, 0, 1}, 0, false},
        {"a sword as itself gives nothing", "W", 5, {0, 0, 0, 0}, {0, 0, 0, 0, 1}, 0, false},
        {"a broken shield only reports", "Sb", 5, {0, 0, 0, 0}, {0, 0, 0, 1, 0}, 0, true},
        {"a chain gives nothing", "X", 5, {0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, false},
        {"an explosive potion blows its eight neighbours", "Pe", 5, {0, 0, 8, 0}, {1, 0, 8, 0, 0}, 8, false},
        {"without reward it does not go off", "Pe", 7, {0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, false},
        {"a Kamikaze goes off even without reward", "K5@10", 7, {0, 0, 8, 0}, {0, 0, 8, 0, 0}, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(777);
        std::string picture = "C C C P S P\nC ";
        picture += c.tile;
        picture += " C P S P\nC C C P S P\nP S P S P S\nS P S P S P\nP S P S P S\n";
        board(picture);
        // Bonus odds are zeroed so each coin launches exactly one unit.
        g().player.bonusCoinChance = g().player.bonusCoinChanceBonus = 0;
        // The queue and counters are cleared so only this call's effects are checked.
        g().achievementQueue.count = 0;
        for (int& n : g().turnState.collectedThisTurn)
            n = 0;
        g().collectTile(g().board.tileAt(1, 1), c.reason);
        EXPECT_TRUE(g().board.tileAt(1, 1).collected);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(liveUnits(k), c.units[k]) << "unit kind " << k;
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(g().turnState.collectedThisTurn[k], c.counted[k]) << "kind " << k;
        int taken = 0;
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col)
                taken += (r != 1 || col != 1) && g().board.tileAt(col, r).collected;
        EXPECT_EQ(taken, c.neighboursTaken);
        bool event73 = false;
        for (int i = 0; i < g().achievementQueue.count; ++i)
            event73 |= g().achievementQueue.events[i].id == AchievementId::PackRat;
        EXPECT_EQ(event73, c.event73);
    }
}

// damageEnemy is called directly on the skull at (0, 0) with poison damage 2 and Steal on. A
// direct hit fills each poison entry with 2 and steals one gold unit, even when defence 5 blocks
// the 3 damage. An indirect hit does neither. A killed skull is collected and its poison entries
// are left at 0.
TEST_F(ResolveScenario, DirectHitsPoisonAndStealIndirectOnesDoNot) {
    struct Case {
        const char* what;
        const char* skull;
        int amount;
        bool direct;
        bool killed;
        int health;    // afterwards, when it lives
        int poison;    // each poison queue entry afterwards
        int goldUnits; // stolen while Steal is active
    } cases[] = {
        {"a direct hit poisons and steals", "K9", 3, true, false, 6, 2, 1},
        {"absorbed damage neither poisons nor steals", "K9", 3, false, false, 6, 0, 0},
        {"a blocked hit still poisons", "K9d5", 3, true, false, 9, 2, 1},
        {"Poisonous can not be poisoned", "K9@9", 3, true, false, 6, 0, 1},
        {"a phylactery takes nothing", "K1@32", 3, true, false, 1, 0, 0},
        {"a kill is collected", "K3", 3, true, true, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(777);
        board(withTopRow((std::string(c.skull) + " C C P S P").c_str()));
        Tile& t = g().board.tileAt(0, 0);
        // Countdown 1 turns the placed Lich into a phylactery, which takes no damage, poison or
        // theft.
        if (t.special == SpecialLich)
            t.countdown = 1; // a phylactery
        g().player.poisonDamage = 2;
        g().skillFlags.active[SkillFlag::Steal] = true;
        const bool killed = g().damageEnemy(t, c.amount, c.direct);
        EXPECT_EQ(killed, c.killed);
        EXPECT_EQ(t.collected, c.killed);
        if (!c.killed) {
            EXPECT_EQ(t.health, c.health);
        }
        for (int p : t.poisonQueue) {
            EXPECT_EQ(p, c.killed ? 0 : c.poison);
        }
        EXPECT_EQ(liveUnits(2), c.goldUnits);
        EXPECT_EQ(g().gameKills, c.killed ? 1 : 0);
    }
}

// At 100% bonus, the eight ring coins give 8 units plus 5 bonuses, for the fourth to the eighth.
// With Rune, the enclosed coin adds its single unit before the path is counted. It earns no bonus
// and is not part of the eight coins counted for the turn.
TEST_F(ResolveScenario, ResolutionOrderDecidesWhichTileEarnsTheBonus) {
    // Coins around a coin at (1, 1); every coin from the fourth of the path on
    // gives a second unit. The enclosed coin is taken first, by the Rune, and
    // the path's count starts afresh after it.
    const char* ring = "C C C S P S\nC C C P S P\nC C C S P S\nP S P S P S\nS P S P S P\nP S P S P S\n";
    const Cells around{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    struct Case {
        const char* what;
        bool rune;
        int goldUnits;
    } cases[] = {
        {"ring only: eight units and five bonuses", false, 8 + 5},
        {"with Rune: the enclosed coin's unit comes before the path's count", true, 1 + 8 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(777);
        board(ring);
        g().player.bonusCoinChance = 100;
        g().skillFlags.active[SkillFlag::Rune] = c.rune;
        traceAndRelease(around);
        EXPECT_EQ(liveUnits(2), c.goldUnits);
        EXPECT_EQ(g().turnState.collectedThisTurn[Coin], 8) << "the path's own coins";
        // The first bonus popup sits on the fourth tile of the path.
        ASSERT_GE(g().effects.popups.count, 1);
        // cellCentre is indexed by row, then column, so the fourth cell's second element comes
        // first.
        const Vec2 fourth = g().board.cellCentre[around[3].second][around[3].first];
        EXPECT_NEAR(g().effects.popups[0].position.x, fourth.x, 1e-4f);
        // The refill replaces the eight ring coins, plus the enclosed coin when Rune is on.
        EXPECT_EQ(newTiles(), c.rune ? 9 : 8);
    }
}
