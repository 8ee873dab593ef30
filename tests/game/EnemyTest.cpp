// Normal enemy values per difficulty, the single-precision growth factors,
// the special multipliers, and what a skull's roll does with the class.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "app/Shell.h"
#include "game/Game.h"
#include "game/RandomStreams.h"
#include "game/SpecialRules.h"
#include "game/Tile.h"

namespace {

// Both ends are inclusive.
struct Range {
    int lo, hi;
};

// One set of inputs to rollEnemyValues, with the inclusive ranges expected for attack, defence and
// health.
struct RollCase {
    const char* name;
    int turn, difficulty, level;
    bool sprint, rizered;
    Range attack, defence, health;
};

// Ranges worked out by hand from the difficulty table.
const RollCase kRollCases[] = {
    // Easy: A = T = 1000.
    {"easy_t1000", 1000, DifficultyEasy, 0, false, false, {12, 14}, {14, 18}, {40, 50}},
    // Normal at turn 1200: factor 700/700 + 1 = 2, A = 2400.
    {"normal_t1200", 1200, DifficultyNormal, 0, false, false, {36, 43}, {48, 60}, {120, 160}},
    // Hard at turn 1250: factor 2, A = 2500.
    {"hard_t1250", 1250, DifficultyHard, 0, false, false, {50, 62}, {62, 67}, {147, 208}},
    // Harder at turn 1000: factor 2, A = 2000; the defence divisors come in reverse order.
    {"harder_t1000", 1000, DifficultyHarder, 0, false, false, {50, 57}, {57, 66}, {133, 200}},
    // Before turn 500 the factor is clamped to 1: A = T.
    {"normal_t100", 100, DifficultyNormal, 0, false, false, {1, 1}, {2, 2}, {5, 6}},
    // Level 100 doubles A (factor 60/60 + 1): A = 200.
    {"normal_t100_level100", 100, DifficultyNormal, 100, false, false, {3, 3}, {4, 5}, {10, 13}},
    // Level 40 is not above 40: no change.
    {"normal_t100_level40", 100, DifficultyNormal, 40, false, false, {1, 1}, {2, 2}, {5, 6}},
    // Rizered Eded always uses the Normal column, whatever the difficulty.
    {"rizered_harder", 100, DifficultyHarder, 0, false, true, {1, 1}, {2, 2}, {5, 6}},
    // The sprint values are rolled again from the same A = 100.
    {"sprint_t100", 100, DifficultyNormal, 0, true, false, {5, 8}, {10, 16}, {12, 25}},
    // Turn 0: A = 0, every value at its floor.
    {"easy_t0", 0, DifficultyEasy, 0, false, false, {1, 1}, {0, 0}, {3, 3}},
    {"harder_t0", 0, DifficultyHarder, 0, false, false, {1, 1}, {0, 0}, {4, 4}},
};

// Each case is rolled with 400 seeds, spread by a factor of 7919, and every value must stay inside
// its range and reach both of its ends.
TEST(EnemyRoll, ValuesStayInsideTheTableRangesAndReachBothEnds) {
    for (const RollCase& c : kRollCases) {
        SCOPED_TRACE(c.name);
        bool seenLo[3] = {}, seenHi[3] = {};
        const Range ranges[3] = {c.attack, c.defence, c.health};
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            RandomStreams::seedWith(seed * 7919u);
            const EnemyRoll r = rollEnemyValues(c.turn, c.difficulty, c.level, c.sprint, c.rizered);
            const int values[3] = {r.attack, r.defence, r.health};
            for (int k = 0; k < 3; ++k) {
                ASSERT_GE(values[k], ranges[k].lo) << "value " << k << " seed " << seed;
                ASSERT_LE(values[k], ranges[k].hi) << "value " << k << " seed " << seed;
                seenLo[k] |= values[k] == ranges[k].lo;
                seenHi[k] |= values[k] == ranges[k].hi;
            }
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_TRUE(seenLo[k]) << "value " << k << " never at its low end";
            EXPECT_TRUE(seenHi[k]) << "value " << k << " never at its high end";
        }
    }
}

TEST(EnemyRoll, GrowthFactorIsSinglePrecision) {
    // Normal at turn 700: (200 / 700 + 1) x 700 is 900 in single precision
    // but 899.99999 (A = 899) in double precision. With A = 900 the health is
    // r(45, 60); with 899 it would be r(44, 59).
    bool sawHigh = false;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        RandomStreams::seedWith(seed * 104729u);
        const EnemyRoll r = rollEnemyValues(700, DifficultyNormal, 0, false, false);
        ASSERT_GE(r.health, 45);
        ASSERT_LE(r.health, 60);
        sawHigh |= r.health == 60;
    }
    EXPECT_TRUE(sawHigh);
}

// A Hard roll at turn 300 takes 4 draws, or 7 in the sprint mode, all from stream 1; the test
// models each draw as one multiplication of the state by kMultiplier.
TEST(EnemyRoll, DrawsOnlyFromStreamOneInItsOrder) {
    struct Case {
        bool sprint;
        int draws;
    } cases[] = {{false, 4}, {true, 7}};
    for (const Case& c : cases) {
        RandomStreams::seedWith(99);
        uint32_t before[RandomStreams::kStreams];
        for (int s = 0; s < RandomStreams::kStreams; ++s)
            before[s] = RandomStreams::getState(s);
        rollEnemyValues(300, DifficultyHard, 0, c.sprint, false);
        for (int s = 0; s < RandomStreams::kStreams; ++s) {
            uint32_t expected = before[s];
            // Repeated multiplication wraps around in uint32_t, just as the stream state does.
            if (s == 1)
                for (int i = 0; i < c.draws; ++i)
                    expected *= RandomStreams::kMultiplier;
            EXPECT_EQ(RandomStreams::getState(s), expected) << "stream " << s << " sprint " << c.sprint;
        }
    }
}

TEST(EnemyRoll, GapAtTurnZeroSaturatesInsteadOfOverflowing) {
    RandomStreams::seedWith(5);
    // At turn 0 the gap comes out as INT_MAX, on Easy and on Normal alike.
    EXPECT_EQ(rollEnemyValues(0, DifficultyEasy, 0, false, false).gap, INT_MAX);
    EXPECT_EQ(rollEnemyValues(0, DifficultyNormal, 0, false, false).gap, INT_MAX);
    // Easy at turn 1000: r(trunc(200 / 31.62), trunc(300 / 31.62)) + 5 = r(6, 9) + 5.
    for (uint32_t seed = 1; seed < 100; ++seed) {
        RandomStreams::seedWith(seed);
        const int gap = rollEnemyValues(1000, DifficultyEasy, 0, false, false).gap;
        // So the gap stays from 6 plus 5 up to 9 plus 5, that is 11 to 14.
        ASSERT_GE(gap, 11);
        ASSERT_LE(gap, 14);
    }
}

// From a base of attack 10, defence 5 and health 20, a Boss gets three times the attack and
// defence and six times the health. Golden drops attack to 0, and Golden, Kamikaze, Unstable and
// Devourer alone start a countdown of 5.
TEST(EnemyRoll, SpecialMultipliers) {
    struct Case {
        int special;
        int attack, defence, health, countdown;
    } cases[] = {
        {SpecialBoss, 30, 15, 120, 0},     {SpecialSpiky, 20, 5, 60, 0},
        {SpecialGolden, 0, 30, 120, 5},    {SpecialInvisible, 20, 50, 10, 0},
        {SpecialPoisonous, 10, 10, 80, 0}, {SpecialKamikaze, 10, 10, 120, 5},
        {SpecialAssassin, 30, 10, 60, 0},  {SpecialDoppelganger, 20, 7, 80, 0},
        {SpecialUnstable, 40, 5, 100, 5},  {SpecialArmoured, 20, 20, 60, 0},
        {SpecialDevourer, 20, 10, 80, 5},  {SpecialMeatShield, 5, 5, 100, 0},
        {SpecialHealer, 20, 10, 80, 0},    {SpecialLich, 20, 10, 80, 0},
    };
    for (const auto& c : cases) {
        specialrules::ValueFacts f;
        f.special = c.special;
        f.attack = 10;
        f.defence = 5;
        f.health = 20;
        // The Doppelganger is the only case whose defence comes out equal to this armour of 7.
        f.playerArmour = 7;
        const specialrules::EnemyValues v = specialrules::enemyValues(f);
        EXPECT_EQ(v.attack, c.attack) << "special " << c.special;
        EXPECT_EQ(v.defence, c.defence) << "special " << c.special;
        EXPECT_EQ(v.health, c.health) << "special " << c.special;
        EXPECT_EQ(v.countdown, c.countdown) << "special " << c.special;
    }
}

// The same setup as the board tests, but with stream seed 4242.
class EnemyOnBoard : public ::testing::Test {
  protected:
    void SetUp() override {
        shell = std::make_unique<Shell>(900, 1600);
        game = &shell->game();
        game->fixedSeed = true;
        shell->useFixedFrameTime = true;
        RandomStreams::seedWith(4242);
        shell->start();
    }
    std::unique_ptr<Shell> shell;
    Game* game = nullptr; // shell's game
};

// Reseeding with 77 before each roll makes both skulls roll the same values, so the extra point of
// health can come only from the Sneaky flaw.
TEST_F(EnemyOnBoard, FlawAddsOneHealthToNormalEnemiesAndLabelsFollow) {
    Tile& t = game->board.tileAt(2, 3);
    RandomStreams::seedWith(77);
    game->makeTile(t, Skull);
    EXPECT_EQ(t.health, 4);
    EXPECT_EQ(t.maxHealth, 4);
    EXPECT_STREQ(t.healthLabel->c_str(), "4");
    EXPECT_STREQ(t.attackLabel->c_str(), "1");

    game->classes[0].flaws[0] = kFlawSneaky;
    RandomStreams::seedWith(77);
    game->makeTile(t, Skull);
    EXPECT_EQ(t.health, 5);
    EXPECT_EQ(t.maxHealth, 5);
    EXPECT_STREQ(t.healthLabel->c_str(), "5");
}

// A countdown of 0 makes the next skull special; the countdown is then set again above 0, the
// special starts at full health, and a sound is queued last while sound is on.
TEST_F(EnemyOnBoard, DueSpecialResetsTheScheduleAndGetsDefenceBeforeMultiplying) {
    game->specialCountdown = 0;
    game->settings.soundOn = true;
    game->soundQueue.clear();
    Tile& t = game->board.tileAt(0, 0);
    game->makeTile(t, Skull);
    ASSERT_NE(t.special, SpecialNone);
    EXPECT_GT(game->specialCountdown, 0);
    EXPECT_EQ(t.maxHealth, t.health);
    if (t.special != SpecialDoppelganger) {
        EXPECT_GE(t.defence, 1); // 0 became 1 before the multiplier
    }
    ASSERT_GE(game->soundQueue.count, 1);
    EXPECT_EQ(game->soundQueue.ids[game->soundQueue.count - 1], 14);
}
} // namespace
