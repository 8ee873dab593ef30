// Headless play: board pictures, tracing through the touch entry points, and the bot's choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/PathRules.h"
#include "headless/Headless.h"

namespace {

// A board with no skulls, so no enemy attacks; row 0 starts with three coins.
const char* const kCalmBoard = "C C C P S W\n"
                               "P S W P S W\n"
                               "S W P S W P\n"
                               "P S W P S W\n"
                               "S W P S W P\n"
                               "P S W P S W\n";

// Renders the board into a 1024-byte buffer; if the picture does not fit, EXPECT_TRUE marks the
// test failed but the test goes on, and callers compare whatever the buffer holds.
std::string picture(const Headless& h) {
    char buf[1024];
    EXPECT_TRUE(h.boardPicture(buf, sizeof buf));
    return buf;
}

// Every test in this fixture starts from a game made with seed 4242; a test that needs another
// seed or a clean start calls newGame again itself.
class HeadlessTest : public ::testing::Test {
  protected:
    void SetUp() override { h.newGame(4242); }
    Headless h;
};

// The tileAt arguments are column then row: "K5a2d1" in column 0 of row 0 reads as health 5,
// attack 2, defence 1; "K1a1d0@3" in column 1 carries special 3; "Pm" in column 2 is a mana
// potion; and "T", the fourth cell of row 1, is a trophy.
TEST_F(HeadlessTest, PicturesRoundTripAndMalformedOnesLeaveTheBoardAlone) {
    const char* rich = "K5a2d1 K1a1d0@3 Pm Px Pe Wr\n"
                       "Wg Sb Kf T X Sn\n"
                       "C C C C C C\nC C C C C C\nC C C C C C\nC C C C C C\n";
    ASSERT_TRUE(h.setBoard(rich));
    const std::string first = picture(h);
    // Feeding the rendered picture back in checks that boardPicture writes only what setBoard
    // accepts, and that nothing is lost on the second pass.
    ASSERT_TRUE(h.setBoard(first.c_str()));
    EXPECT_EQ(picture(h), first);
    EXPECT_EQ(h.game().board.tileAt(0, 0).health, 5);
    EXPECT_EQ(h.game().board.tileAt(0, 0).attack, 2);
    EXPECT_EQ(h.game().board.tileAt(0, 0).defence, 1);
    EXPECT_EQ(h.game().board.tileAt(1, 0).special, 3);
    EXPECT_TRUE(h.game().board.tileAt(2, 0).manaPotion);
    EXPECT_EQ(h.game().board.tileAt(3, 1).specialTileType, Trophy);

    // A board is 6 x 6 = 36 cells, so 3 cells and 37 cells are both refused; each other entry has
    // 36 cells with one bad first cell, and null is refused too.
    const char* bad[] = {
        "C C C",                                                                     // too few cells
        "C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C", // 37 cells
        "Q C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C",   // unknown kind
        "C5 C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C",  // value on a coin
        "Wm C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C",  // mana sword
        "K0 C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C",  // dead skull
        "K@40 C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C",  // no such special
        "Ka C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C C",  // attack without number
        nullptr,
    };
    for (const char* b : bad) {
        SCOPED_TRACE(b ? b : "(null)");
        EXPECT_FALSE(h.setBoard(b));
        // A refused picture must not half-apply: the board still renders exactly like the last
        // accepted one.
        EXPECT_EQ(picture(h), first);
    }
}

TEST_F(HeadlessTest, BoardPictureReportsWhenItDoesNotFit) {
    char small[20];
    // Twenty bytes cannot hold six rows of six cells, so boardPicture reports failure instead of
    // writing a cut-off picture.
    EXPECT_FALSE(h.boardPicture(small, sizeof small));
    EXPECT_FALSE(h.boardPicture(nullptr, 100));
}

// On the calm board no skull can strike back, so the turn's only effect on the bars is the coins:
// three of them leave the gold bar at 6.
TEST_F(HeadlessTest, ThreeCoinsTakeATurnAndFillTheGoldBar) {
    ASSERT_TRUE(h.setBoard(kCalmBoard));
    const int cells[][2] = {{0, 0}, {1, 0}, {2, 0}};
    ASSERT_TRUE(h.trace(cells, 3));
    const Game& g = h.game();
    EXPECT_EQ(g.turn, 1);
    EXPECT_EQ(g.player.goldBar, 6);
    // idle() must hold before the checks, so the traced cells have been refilled by the time
    // collected is tested.
    EXPECT_TRUE(h.idle());
    for (auto& c : cells)
        EXPECT_FALSE(g.board.tileAt(c[0], c[1]).collected);
    char why[128];
    EXPECT_TRUE(h.checkInvariants(why, sizeof why)) << why;
}

// Paths the join rule refuses, or too short, take no turn and change nothing.
TEST_F(HeadlessTest, RefusedAndShortPathsTakeNoTurn) {
    ASSERT_TRUE(h.setBoard(kCalmBoard));
    const std::string before = picture(h);
    const int mixed[][2] = {{0, 0}, {1, 0}, {1, 1}}; // coin, coin, shield
    EXPECT_FALSE(h.trace(mixed, 3));
    const int twoCoins[][2] = {{0, 0}, {1, 0}};
    // trace returns true for a two-coin path because the touches themselves were valid; the turn,
    // gold and picture checks below show that a path of two takes no turn.
    EXPECT_TRUE(h.trace(twoCoins, 2));
    const int gap[][2] = {{0, 0}, {2, 0}, {1, 0}}; // not neighbours
    // Cell (2,0) is two columns from (0,0), so the second step is not a neighbour and the trace is
    // refused.
    EXPECT_FALSE(h.trace(gap, 3));
    EXPECT_EQ(h.game().turn, 0);
    EXPECT_EQ(h.game().player.goldBar, 0);
    EXPECT_EQ(picture(h), before);
    const int offBoard[][2] = {{0, 0}, {6, 0}};
    // Column 6 lies outside columns 0 to 5.
    EXPECT_FALSE(h.trace(offBoard, 2));
}

TEST_F(HeadlessTest, CancelledPathTakesNoTurn) {
    ASSERT_TRUE(h.setBoard(kCalmBoard));
    const int cells[][2] = {{0, 0}, {1, 0}, {2, 0}};
    // The path is fully traced before the cancel, so this checks that a cancel late in the trace
    // still drops the whole path.
    EXPECT_TRUE(h.traceAndCancel(cells, 3));
    h.advanceUntilIdle();
    EXPECT_EQ(h.game().turn, 0);
    // The traced path must be emptied as well, not only left unplayed.
    EXPECT_EQ(h.game().trace.path.count, 0);
    EXPECT_EQ(h.game().player.goldBar, 0);
}

// Damage is 2 + 2 + 3 = 7, equal to the skull's health of 7, and with defence 0 nothing is taken
// off, so one hit kills it; the kill adds 2 to the experience bar.
TEST_F(HeadlessTest, SwordsAndASkullKillIt) {
    // Two swords (2 damage each) plus base damage 3 kill a skull with 7 health and no defence.
    ASSERT_TRUE(h.setBoard("W W K7a1 P S P\n"
                           "P S P S P S\nS P S P S P\nP S P S P S\nS P S P S P\nP S P S P S\n"));
    const int cells[][2] = {{0, 0}, {1, 0}, {2, 0}};
    ASSERT_TRUE(h.trace(cells, 3));
    EXPECT_EQ(h.game().gameKills, 1);
    EXPECT_EQ(h.game().player.xpBar, 2);
}

// A bar that fills during play banks its 100, wraps and opens its offer screen; once the choice is
// made, play goes on.
TEST_F(HeadlessTest, FullBarsWrapOpenTheirScreenAndPlayGoesOn) {
    const char* const killBoard = "W W K7a1 P S P\n"
                                  "P S P S P S\nS P S P S P\nP S P S P S\nS P S P S P\nP S P S P S\n";
    // bar is the bar's value once the offer is settled, banked what it has stored and level the
    // player's level afterwards.
    struct Case {
        const char* what;
        const char* board;
        bool gold; // else experience
        int bar, banked, level;
    };
    // Experience: 98 + 2 = 100 banks 100, leaves 0 and raises the level to 2. Gold: 98 + 6 = 104
    // banks 100 and leaves 4, with the level still 1.
    const Case cases[] = {
        {"one kill: 98 + 2", killBoard, false, 0, 100, 2},
        {"three coins: 98 + 6", kCalmBoard, true, 4, 100, 1},
    };
    const int row0[][2] = {{0, 0}, {1, 0}, {2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(4242);
        ASSERT_TRUE(h.setBoard(c.board));
        Player& p = h.game().player;
        (c.gold ? p.goldBar : p.xpBar) = 98;
        ASSERT_TRUE(h.trace(row0, 3));
        EXPECT_EQ(c.gold ? p.goldBanked : p.xpBanked, c.banked);
        EXPECT_EQ(p.level, c.level);
        EXPECT_EQ(h.game().modal, c.gold ? ModalScreen::Shop : ModalScreen::LevelUp)
            << "the bar's screen opens";
        EXPECT_FALSE(h.idle()) << "the turn waits for the choice";
        // playOfferScreen makes the choice on the open screen; the remaining units are only added
        // once play resumes.
        EXPECT_TRUE(h.playOfferScreen());
        h.advanceUntilIdle();
        EXPECT_EQ(h.game().modal, ModalScreen::None);
        EXPECT_EQ(c.gold ? p.goldBar : p.xpBar, c.bar)
            << "the units after the full bar arrive after the choice";
        EXPECT_EQ(h.game().turn, 1);
        EXPECT_TRUE(h.idle());
        // After the screen closes, the bot must be able to play a normal turn.
        EXPECT_TRUE(h.playBotTurn()) << "the next turn is played";
        EXPECT_EQ(h.game().turn, 2);
    }
}

TEST_F(HeadlessTest, SameSeedSameGame) {
    Headless other;
    other.newGame(4242);
    // Two objects given the same seed must agree on both the hash and the picture; a seed one
    // higher must give a different hash.
    EXPECT_EQ(h.stateHash(), other.stateHash());
    EXPECT_EQ(picture(h), picture(other));
    Headless third;
    third.newGame(4243);
    EXPECT_NE(h.stateHash(), third.stateHash());
}

// The player's start values come from the current class record: its perks, flaws and race.
TEST_F(HeadlessTest, NewGameReadsTheCurrentClass) {
    struct Case {
        int cls;
        int maxHealth, baseDamage, coinChance, shieldChance, maxArmour, piercing;
    };
    // Each row is a class index and the player values a new game should give it; the Adventurer
    // row is the baseline, and each other row differs only where its traits, named in the comment,
    // apply.
    const Case cases[] = {
        {kClassAdventurer, 40, 3, 20, 20, 4, 50},
        {1, 40, 3, 20, 20, 3, 50}, // Ranger: Slim
        {4, 40, 4, 20, 10, 4, 50}, // Barbarian: Strong, Reckless
        {3, 40, 3, 20, 20, 4, 30}, // Priest: Cautious
        {8, 50, 3, 20, 20, 4, 50}, // Warrior: Tough
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        Game& g = h.game();
        // Level 1 is set before the class is chosen; the trophy test below counts a class with
        // level above 0 as unlocked.
        g.classes[c.cls].level = 1;
        g.currentClass = c.cls;
        // newGame runs after currentClass is set, because that is when the player's values are
        // read from the class record; classRecord must point into the game's own class array.
        h.newGame(4242);
        const Player& p = g.player;
        EXPECT_EQ(p.classRecord, &g.classes[c.cls]);
        EXPECT_EQ(p.maxHealth, c.maxHealth);
        EXPECT_EQ(p.baseDamage, c.baseDamage);
        EXPECT_EQ(p.bonusCoinChance, c.coinChance);
        EXPECT_EQ(p.bonusShieldChance, c.shieldChance);
        EXPECT_EQ(p.maxArmour, c.maxArmour);
        EXPECT_EQ(p.armourPiercing, c.piercing);
    }
}

// The frame time changes only how long the animations take, never what the rules decide.
TEST_F(HeadlessTest, FrameTimeDoesNotChangeTheRules) {
    // Frame times from 1/144 s to 0.1 s; each run plays the same 30 seeded bot turns.
    const float dts[] = {1.0f / 144.0f, 1.0f / 60.0f, 1.0f / 30.0f, 0.1f};
    uint64_t hashes[4][30] = {};
    long long frames[4] = {};
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(dts[d]);
        Headless run;
        run.newGame(31);
        for (int t = 0; t < 30; ++t) {
            ASSERT_TRUE(run.playBotTurn(dts[d])) << "turn " << t;
            hashes[d][t] = run.stateHash();
        }
        frames[d] = run.counters.frames;
    }
    for (int d = 1; d < 4; ++d)
        for (int t = 0; t < 30; ++t)
            ASSERT_EQ(hashes[d][t], hashes[0][t]) << "dt " << dts[d] << " turn " << t;
    // At 1/144 s a frame covers less time than at 0.1 s, so the same animations must count more
    // frames.
    EXPECT_GT(frames[0], frames[3]) << "shorter frames take more of them";
}

// Every path the bot offers is legal, three or more long and in descending order of score.
TEST_F(HeadlessTest, BotOffersLegalPathsBestFirst) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        h.newGame(seed);
        BotPath paths[Headless::kBotCandidates];
        // findPaths fills at most kBotCandidates entries and returns how many it filled.
        const int n = h.findPaths(paths, Headless::kBotCandidates);
        ASSERT_GT(n, 0);
        for (int i = 0; i < n; ++i) {
            const BotPath& p = paths[i];
            ASSERT_GE(p.count, 3);
            if (i > 0) {
                // Scores may be equal but never rise down the list.
                EXPECT_GE(paths[i - 1].score, p.score);
            }
            for (int k = 1; k < p.count; ++k) {
                pathrules::Cell a{p.cells[k - 1][0], p.cells[k - 1][1]}, b{p.cells[k][0], p.cells[k][1]};
                // The extra inequality rules out a step onto the same cell, which the test does
                // not rely on neighbours to reject.
                EXPECT_TRUE(pathrules::neighbours(a, b) && !(a == b));
            }
        }
    }
}

// Every legal path of a board by plain enumeration, for checking the bot's pruned search: the best score
// of each distinct cell set (the score does not depend on the order of the cells).
struct PathEnumeration {
    const Headless& h;
    // join is indexed [row][column], the reverse of tileAt's (column, row) order.
    pathrules::JoinTile join[6][6];
    // cells holds the path being grown, column then row, up to the bot's length limit.
    int cells[Headless::kBotMaxLength][2] = {};
    bool used[6][6] = {};
    // Keyed by a 36-bit mask with bit r * 6 + c for each cell; a set reached in several orders is
    // stored once, since its score is the same.
    std::map<uint64_t, float> setScores;

    explicit PathEnumeration(const Headless& headless) : h(headless) {
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c) {
                const Tile& t = h.game().board.tileAt(c, r);
                join[r][c] = {t.kind, t.specialTileType, t.frozen, t.arrow, t.isPhylactery()};
            }
        // A search starts on each tile that canJoin allows as a first cell (no previous tile);
        // special tiles never start or enter a path.
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                if (join[r][c].kind != SpecialTile && pathrules::canJoin(join[r][c], nullptr, nullptr, true))
                    grow(c, r, 0, 0);
    }
    void grow(int c, int r, int count, uint64_t set) {
        used[r][c] = true;
        cells[count][0] = c;
        cells[count][1] = r;
        // For example column 2, row 1 sets bit 1 * 6 + 2 = 8.
        set |= uint64_t{1} << (r * 6 + c);
        ++count;
        if (count >= 3)
            setScores[set] = h.scorePath(cells, count);
        // The loop stops adding cells once the path reaches kBotMaxLength; the current cell itself
        // is skipped because it is marked used.
        for (int nr = r - 1; count < Headless::kBotMaxLength && nr <= r + 1; ++nr)
            for (int nc = c - 1; nc <= c + 1; ++nc) {
                if (nc < 0 || nr < 0 || nc > 5 || nr > 5 || used[nr][nc] || join[nr][nc].kind == SpecialTile)
                    continue;
                // canJoin is given the tile two back as well as the previous one, so rules that
                // look at the last two cells are applied; it is null while the path has one cell.
                const pathrules::JoinTile* before =
                    count >= 2 ? &join[cells[count - 2][1]][cells[count - 2][0]] : nullptr;
                if (pathrules::canJoin(join[nr][nc], &join[r][c], before, true))
                    grow(nc, nr, count, set);
            }
        // The cell is unmarked on the way back so that other branches can use it.
        used[r][c] = false;
    }
};

// On boards small enough to enumerate, the pruned search keeps exactly the best distinct cell sets, each
// scored as scorePath scores it, and never two orders of the same cells.
TEST_F(HeadlessTest, BotSearchKeepsTheBestDistinctPathsOfAFullEnumeration) {
    const char* boards[] = {
        // swords and skulls with an arrow, a frozen skull and armoured ones; coins and potions apart
        "W Wr K3 C C P\n"
        "K2 S K4d1 C P P\n"
        "S S W C P S\n"
        "P C K2a3f W S S\n"
        "P C C W K1 P\n"
        "S P C S P C\n",
        // a threatening skull among coins, a frozen coin, a chain tile and a broken shield
        "C C C Cf P S\n"
        "P S P S P S\n"
        "W W K3a6 Sb P S\n"
        "P S X S P S\n"
        "S P S P S P\n"
        "P S P S Wg K9d2\n",
    };
    for (const char* board : boards) {
        SCOPED_TRACE(board);
        h.newGame(4242);
        ASSERT_TRUE(h.setBoard(board));
        const PathEnumeration all(h);
        std::vector<float> want;
        for (const auto& [set, score] : all.setScores)
            want.push_back(score);
        // want lists every distinct set's score from best down, the order the bot's candidates
        // must follow.
        std::sort(want.begin(), want.end(), std::greater<float>());
        // With more sets than candidates the search has to drop some, which is what this test
        // checks.
        ASSERT_GT(want.size(), static_cast<size_t>(Headless::kBotCandidates)) << "the board offers a choice";

        BotPath paths[Headless::kBotCandidates];
        const int n = h.findPaths(paths, Headless::kBotCandidates);
        ASSERT_EQ(n, Headless::kBotCandidates);
        std::set<uint64_t> seen;
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            uint64_t set = 0;
            for (int k = 0; k < paths[i].count; ++k)
                set |= uint64_t{1} << (paths[i].cells[k][1] * 6 + paths[i].cells[k][0]);
            // Two orders of the same cells produce the same mask, so a repeat shows the search
            // kept both.
            EXPECT_TRUE(seen.insert(set).second) << "the same cells twice";
            ASSERT_EQ(all.setScores.count(set), 1u) << "not a legal path";
            EXPECT_EQ(paths[i].score, all.setScores.at(set));
            // The i-th candidate must score exactly the i-th best set; equal scores compare equal,
            // so ties pass in either order.
            EXPECT_EQ(paths[i].score, want[static_cast<size_t>(i)]);
        }
    }
}

TEST_F(HeadlessTest, BotKillsAThreateningEnemyBeforeCollectingCoins) {
    // Four coins in a row, or two swords and a skull with attack 6 that can attack.
    ASSERT_TRUE(h.setBoard("C C C C P S\n"
                           "P S P S P S\n"
                           "W W K3a6 S P S\n"
                           "P S P S P S\nS P S P S P\nP S P S P S\n"));
    BotPath paths[Headless::kBotCandidates];
    ASSERT_GT(h.findPaths(paths, Headless::kBotCandidates), 0);
    bool hasSkull = false;
    for (int i = 0; i < paths[0].count; ++i)
        hasSkull |= h.game().board.tileAt(paths[0].cells[i][0], paths[0].cells[i][1]).kind == Skull;
    EXPECT_TRUE(hasSkull);
}

TEST_F(HeadlessTest, BotGamesKeepTheInvariantsAndRepeat) {
    char why[160] = {};
    // Seed 7, mode -1, normal difficulty, at most 40 turns and no turn hook; the game must end
    // neither on a broken invariant nor for lack of a move.
    const BotEnd end = h.playBotGame(7, -1, DifficultyNormal, 40, nullptr, why, sizeof why);
    EXPECT_NE(end, BotEnd::Invariant) << why;
    EXPECT_NE(end, BotEnd::NoMove);
    const uint64_t first = h.stateHash();
    const int turns = h.game().turn;
    EXPECT_GT(turns, 0);
    // Playing the same game again on the same object must end in the same state hash and on the
    // same turn.
    h.playBotGame(7, -1, DifficultyNormal, 40, nullptr, why, sizeof why);
    EXPECT_EQ(h.stateHash(), first);
    EXPECT_EQ(h.game().turn, turns);
}

// Each corruption of the state must be caught by the per-turn check the simulator runs.
TEST_F(HeadlessTest, InvariantsCatchCorruptState) {
    struct Case {
        const char* what;
        void (*corrupt)(Game&);
    };
    const Case cases[] = {
        {"health above the maximum", [](Game& g) { g.player.health = g.player.effectiveMaxHealth() + 1; }},
        {"negative health", [](Game& g) { g.player.health = -1; }},
        {"armour above its maximum", [](Game& g) { g.player.armour = g.player.maxArmour + 1; }},
        {"negative armour", [](Game& g) { g.player.armour = -1; }},
        {"full experience bar", [](Game& g) { g.player.xpBar = 100; }},
        {"negative gold bar", [](Game& g) { g.player.goldBar = -1; }},
        {"upgrade bar past 99", [](Game& g) { g.player.upgradeBar = 150; }},
        {"NaN fraction", [](Game& g) { g.player.goldFraction = std::nanf(""); }},
        {"whole fraction left", [](Game& g) { g.player.xpFraction = 1.0f; }},
        {"NaN boost", [](Game& g) { g.player.upgradeBoost = std::nanf(""); }},
        {"tile left collected", [](Game& g) { g.board.tileAt(3, 4).collected = true; }},
        {"kind 5", [](Game& g) { g.board.tileAt(0, 0).kind = 5; }},
        {"special tile without a type",
         [](Game& g) {
             g.board.tileAt(1, 1).kind = SpecialTile;
             g.board.tileAt(1, 1).specialTileType = SpecialTileNone;
         }},
        {"NaN tile position", [](Game& g) { g.board.tileAt(5, 5).position.y = std::nanf(""); }},
        {"dead skull on the board",
         [](Game& g) {
             g.board.tileAt(2, 2).kind = Skull;
             g.board.tileAt(2, 2).health = 0;
         }},
    };
    char why[160];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        h.newGame(5);
        // Each case starts from a fresh seed-5 game that passes the check, so the failure below
        // comes only from that case's corruption.
        ASSERT_TRUE(h.checkInvariants(why, sizeof why)) << why;
        c.corrupt(h.game());
        // why is cleared first so the check below shows that the failing call wrote its own
        // reason.
        why[0] = '\0';
        EXPECT_FALSE(h.checkInvariants(why, sizeof why));
        EXPECT_NE(why[0], '\0');
    }
}

} // namespace

TEST_F(HeadlessTest, TheBotUsesATrophyBeforeItsTurn) {
    const char* trophies = "C C C P S W\n"
                           "P T W P S W\n"
                           "S W P S W P\n"
                           "P S W P S T\n"
                           "S W P S W P\n"
                           "P S W P S W\n";
    ASSERT_TRUE(h.setBoard(trophies));
    const int turn = h.game().turn;
    ASSERT_TRUE(h.playBotTurn());
    // Two trophies must be used before the turn, one at a time.
    EXPECT_EQ(h.game().classTally.trophiesUsed, 2) << "both trophies, each released alone";
    EXPECT_EQ(h.game().turn, turn + 1) << "then the turn itself";
    int unlocked = 0;
    // Classes are counted from index 1, and exactly two must now have a level above 0.
    for (int c = 1; c < kClassCount; ++c)
        unlocked += h.game().classes[c].level > 0;
    EXPECT_EQ(unlocked, 2);
    // No trophy may be left anywhere on the board once the turn is played.
    for (int r = 0; r < Game::kBoardSize; ++r)
        for (int c = 0; c < Game::kBoardSize; ++c)
            EXPECT_FALSE(h.game().board.tileAt(c, r).specialTileType == Trophy) << c << ", " << r;
}
