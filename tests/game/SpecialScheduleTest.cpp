// The special-monster schedule, the kind roll with the mortal enemy, the
// values a new enemy gets, and the special table's own consistency.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "game/AchievementEvents.h"
#include "game/RandomStreams.h"
#include "game/SpecialData.h"
#include "game/SpecialRules.h"
#include "game/Tile.h"

using namespace specialrules;

namespace {
// The stream index these tests draw from directly when predicting the game's board-stream rolls.
constexpr int kBoardStream = 1;
}

TEST(SpecialSchedule, DueTable) {
    struct Case {
        const char* what;
        // Fields in order: sprint mode, current countdown, turn, earlier specials; the case names
        // follow this order.
        ScheduleFacts facts;
        bool due;
        int countdownAfter;
    };
    const Case cases[] = {
        {"classic at 0", {false, 0, 7, false}, true, 0},
        {"classic at 1", {false, 1, 7, false}, false, 1},
        {"classic ignores the sprint turns", {false, 3, 14, false}, false, 3},
        {"sprint at 0 stays due", {true, 0, 9, false}, true, 0},
        {"sprint waiting at 200 on a special turn", {true, 200, 4, false}, false, 200},
        {"sprint turn 4", {true, 199, 4, false}, true, 0},
        {"sprint turn 14", {true, 190, 14, false}, true, 0},
        {"sprint turn 13", {true, 191, 13, false}, false, 191},
        {"sprint turn 0 is no special turn", {true, 150, 0, false}, false, 150},
        {"earlier: turn 3", {true, 199, 3, true}, true, 0},
        {"earlier: turn 12", {true, 190, 12, true}, true, 0},
        {"earlier: turn 4 is not one", {true, 190, 4, true}, false, 190},
        {"earlier: turn 21", {true, 190, 21, true}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // In these cases a due check from a sprint turn sets the countdown to 0, and a check that
        // is not due leaves it unchanged.
        const ScheduleCheck r = specialDue(c.facts);
        EXPECT_EQ(r.due, c.due);
        EXPECT_EQ(r.countdown, c.countdownAfter);
    }
}

TEST(SpecialSchedule, CountdownsOfANewGameASpecialAndAnEndOfTurn) {
    // Classic starts at 50, or 49 with earlier specials; sprint starts at 200 either way.
    EXPECT_EQ(startingCountdown(false, false), 50);
    EXPECT_EQ(startingCountdown(false, true), 49);
    EXPECT_EQ(startingCountdown(true, false), 200);
    EXPECT_EQ(startingCountdown(true, true), 200);

    const int gaps[][4] = {
        // gap, sprint, earlier, result
        {17, 0, 0, 17}, {17, 0, 1, 16}, {1, 0, 1, 1}, {0, 0, 1, 1}, {17, 1, 0, 200}, {17, 1, 1, 200},
    };
    for (const auto& g : gaps) {
        SCOPED_TRACE(std::to_string(g[0]) + " " + std::to_string(g[1]) + std::to_string(g[2]));
        EXPECT_EQ(countdownAfterSpecial(g[0], g[1] != 0, g[2] != 0), g[3]);
    }
    EXPECT_EQ(countdownAtEndOfTurn(3), 2);
    // The end-of-turn tick counts down by one and stops at 0.
    EXPECT_EQ(countdownAtEndOfTurn(0), 0);
    EXPECT_EQ(countdownAtEndOfTurn(200), 199);
}

TEST(SpecialKindRoll, EveryKindAppearsAndTheAdventurerDrawsOnce) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 2000; ++seed) {
        RandomStreams::seedWith(seed);
        // A draw over the range 0 to 0 is used only for its effect on the stream state: the state
        // after exactly one draw.
        RandomStreams::randomInt(0, 0, kBoardStream); // what a single draw leaves behind
        const uint32_t afterOne = RandomStreams::getState(kBoardStream);
        RandomStreams::seedWith(seed);
        KindFacts f;
        f.adventurer = true;
        f.mortalEnemy = SpecialThief;
        // An adventurer draws once for the kind and never rolls the mortal upgrade, so the stream
        // must match the single-draw state.
        const int kind = rollSpecialKind(f);
        ASSERT_GE(kind, 1);
        ASSERT_LE(kind, 32);
        ASSERT_EQ(RandomStreams::getState(kBoardStream), afterOne) << "class 0 never rolls the upgrade";
        seen.insert(kind);
    }
    // Across 2000 seeds, every kind from 1 to 32 must appear at least once.
    EXPECT_EQ(seen.size(), 32u);
}

TEST(SpecialKindRoll, MortalUpgradeFollowsTheChanceAndMayGiveANormalEnemy) {
    struct Case {
        const char* what;
        bool halfChance;
        int mortalEnemy;
        int chance; // out of 200
    };
    const Case cases[] = {
        {"5 % to the Thief", false, SpecialThief, 10},
        {"2.5 % with the perk", true, SpecialThief, 5},
        {"race without a mortal enemy: kind 0", false, SpecialNone, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int upgraded = 0;
        for (uint32_t seed = 1; seed <= 3000; ++seed) {
            RandomStreams::seedWith(seed);
            // These two draws predict rollSpecialKind: first the kind from 1 to 32, then an
            // upgrade roll from 1 to 200.
            const int first = RandomStreams::randomInt(1, 32, kBoardStream);
            const int roll = RandomStreams::randomInt(1, 200, kBoardStream);
            // Reseeding lets rollSpecialKind make the same two draws as the prediction.
            RandomStreams::seedWith(seed);
            KindFacts f;
            f.adventurer = false;
            f.halfMortalChance = c.halfChance;
            f.mortalEnemy = c.mortalEnemy;
            const int kind = rollSpecialKind(f);
            // The upgrade wins when the roll is at most the chance. For example, a chance of 10
            // upgrades rolls 1 to 10, which is 5 %.
            if (c.chance >= roll) {
                ASSERT_EQ(kind, c.mortalEnemy) << "seed " << seed;
                ++upgraded;
            } else {
                ASSERT_EQ(kind, first) << "seed " << seed;
            }
        }
        // Makes sure the upgrade branch was actually exercised over the 3000 seeds.
        EXPECT_GT(upgraded, 0);
        // A kind-0 result makes a normal enemy: no schedule reset, so the
        // countdown stays at 0 and the next skull tries again.
        if (c.mortalEnemy == SpecialNone) {
            ValueFacts v;
            v.special = SpecialNone;
            v.attack = 3;
            v.defence = 1;
            v.health = 9;
            v.gap = 20;
            EXPECT_FALSE(enemyValues(v).resetsSchedule);
        }
    }
}

TEST(SpecialValues, MultipliersTable) {
    struct Case {
        int special;
        int attack, defence, health, countdown;
    };
    // Rolled 5 attack, 3 defence, 11 health; the player has 6 armour.
    const Case cases[] = {
        {SpecialNone, 5, 3, 11, 0},      {SpecialBoss, 15, 9, 66, 0},
        {SpecialSpiky, 10, 3, 33, 0},    {SpecialGolden, 0, 18, 66, 5},
        {SpecialHealer, 10, 6, 44, 0},   {SpecialInvisible, 10, 30, 5, 0},
        {SpecialPoisonous, 5, 6, 44, 0}, {SpecialKamikaze, 5, 6, 66, 5},
        {SpecialAssassin, 15, 6, 33, 0}, {SpecialDoppelganger, 10, 6, 44, 0},
        {SpecialUnstable, 20, 3, 55, 5}, {SpecialArmoured, 10, 12, 33, 0},
        {SpecialDevourer, 10, 6, 44, 5}, {SpecialMeatShield, 2, 3, 55, 0},
        {SpecialLich, 10, 6, 44, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(specialName(c.special));
        ValueFacts f;
        f.special = c.special;
        f.attack = 5;
        f.defence = 3;
        f.health = 11;
        f.gap = 9;
        f.playerArmour = 6;
        // The player's armour is 6 for every case; some kinds' defence follows it rather than the
        // rolled 3.
        const EnemyValues v = enemyValues(f);
        EXPECT_EQ(v.attack, c.attack);
        EXPECT_EQ(v.defence, c.defence);
        EXPECT_EQ(v.health, c.health);
        // A new enemy starts at full health, so maxHealth always equals health.
        EXPECT_EQ(v.maxHealth, c.health);
        EXPECT_EQ(v.countdown, c.countdown);
        // Every special kind resets the schedule; a normal enemy does not.
        EXPECT_EQ(v.resetsSchedule, c.special != SpecialNone);
    }
}

TEST(SpecialValues, RulesAroundTheMultipliers) {
    ValueFacts base;
    base.attack = 4;
    base.defence = 0;
    base.health = 10;
    base.gap = 12;

    ValueFacts boss = base;
    boss.special = SpecialBoss;
    // 0 becomes 1, then the Boss's ×3 gives 3.
    EXPECT_EQ(enemyValues(boss).defence, 3) << "a special's defence of 0 becomes 1 before the multiplier";

    ValueFacts normal = base;
    EXPECT_EQ(enemyValues(normal).defence, 0) << "a normal enemy keeps 0";
    normal.extraHealth = true;
    EXPECT_EQ(enemyValues(normal).health, 11) << "+1 health for normal enemies";
    boss.extraHealth = true;
    // 10 × 6 = 60, not 11 × 6.
    EXPECT_EQ(enemyValues(boss).health, 60) << "the +1 is for normal enemies only";

    ValueFacts tough = base;
    tough.special = SpecialHealer;
    tough.tougherSpecials = true;
    tough.health = 9; // x 4 = 36, then x 1.05 = 37.8, truncated
    EXPECT_EQ(enemyValues(tough).health, 37);
    EXPECT_EQ(enemyValues(tough).maxHealth, 37);

    ValueFacts guarded = base;
    guarded.defence = 3;
    guarded.invisibleGuard = true;
    // Doubles the defence: 3 becomes 6.
    EXPECT_EQ(enemyValues(guarded).defence, 6) << "normal enemies too";
    guarded.special = SpecialBoss;
    // 3 doubled and then tripled by the Boss multiplier gives 18; the order does not change the
    // result.
    EXPECT_EQ(enemyValues(guarded).defence, 18);

    ValueFacts schedule = base;
    schedule.special = SpecialBoss;
    // The schedule countdown is the rolled gap, 12; earlier specials take one off, and sprint
    // replaces it with 200.
    EXPECT_EQ(enemyValues(schedule).specialCountdown, 12);
    schedule.earlierSpecials = true;
    EXPECT_EQ(enemyValues(schedule).specialCountdown, 11);
    schedule.sprint = true;
    EXPECT_EQ(enemyValues(schedule).specialCountdown, 200);
    schedule.specialsEnabled = false; // a skill's conversion leaves the schedule alone
    EXPECT_FALSE(enemyValues(schedule).resetsSchedule);
}

// The per-difficulty rolls fed through the special rules: a fixed state gives
// the same Boss at every difficulty as the roll times its multipliers.
TEST(SpecialValues, BossPerDifficultyFromAFixedState) {
    for (int d = DifficultyEasy; d <= DifficultyHarder; ++d) {
        SCOPED_TRACE(d);
        RandomStreams::seedWith(777u);
        // Arguments: turn 300, the difficulty, level 0, no sprint values, no normal column.
        // Reseeding makes each difficulty start from the same state.
        const EnemyRoll roll = rollEnemyValues(300, d, 0, false, false);
        ValueFacts f;
        f.special = SpecialBoss;
        f.attack = roll.attack;
        f.defence = roll.defence;
        f.health = roll.health;
        f.gap = roll.gap;
        const EnemyValues v = enemyValues(f);
        EXPECT_EQ(v.attack, roll.attack * 3);
        EXPECT_EQ(v.defence, (roll.defence == 0 ? 1 : roll.defence) * 3);
        EXPECT_EQ(v.health, roll.health * 6);
        EXPECT_EQ(v.specialCountdown, roll.gap);
        // The Boss's countdown is the raw gap, so a gap of 0 would leave no delay before the next
        // special.
        EXPECT_GT(roll.gap, 0);
    }
}

TEST(SpecialData, TableFacts) {
    std::set<std::string> names;
    int withAction = 0;
    // Kind 0 is the normal enemy and is skipped; the loop checks every special kind.
    for (int special = 1; special < kSpecialKinds; ++special) {
        const SpecialInfo& info = specialInfo(special);
        SCOPED_TRACE(info.name);
        EXPECT_GT(std::strlen(info.name), 0u);
        EXPECT_GT(std::strlen(info.description), 0u);
        EXPECT_TRUE(names.insert(info.name).second) << "names are unique";
        // A countdown label shows exactly for the kinds that start with a countdown.
        EXPECT_EQ(info.countdownColour != CountdownColour::None, info.scaling.countdown > 0);
        withAction += info.hasAction ? 1 : 0;
    }
    // Exactly 21 special kinds have an end-of-turn action.
    EXPECT_EQ(withAction, 21);
    EXPECT_STREQ(specialName(SpecialMeatShield), "Meat Shield");
    EXPECT_STREQ(specialName(-1), "None");
    // Out-of-range kinds on either side give "None" instead of failing.
    EXPECT_STREQ(specialName(33), "None");
    EXPECT_EQ(specialInfo(SpecialGolden).countdownColour, CountdownColour::Black);
    EXPECT_EQ(specialInfo(SpecialKamikaze).countdownColour, CountdownColour::Yellow);

    // Indexed by race: race 0 has no mortal enemy, and races 1 to 9 each have one.
    const int mortal[] = {SpecialNone,     SpecialPoisonous, SpecialChaotic,   SpecialThief,
                          SpecialAssassin, SpecialCorrosive, SpecialInvisible, SpecialVampire,
                          SpecialFreezing, SpecialUnstable};
    for (int race = 0; race < 10; ++race) {
        EXPECT_EQ(mortalEnemyOf(race).special, mortal[race]) << "race " << race;
        EXPECT_GT(std::strlen(mortalEnemyOf(race).ability), 0u);
    }
    EXPECT_EQ(mortalEnemyOf(10).special, SpecialNone);
    // Races outside 0 to 9 have no mortal enemy.
    EXPECT_EQ(mortalEnemyOf(-1).special, SpecialNone);
}

TEST(SpecialSpawn, EffectsOfANewSkull) {
    struct Case {
        const char* what;
        // Fields in order: the new skull's special, the race's mortal enemy, the row it appears
        // in, and whether it is trapped.
        SpawnFacts f;
        bool healthOne, premonition, armourToZero, moveDown;
    };
    const Case cases[] = {
        {"a plain skull", {SpecialNone, SpecialCorrosive, 2, false}, false, false, false, false},
        {"a trapped normal enemy", {SpecialNone, SpecialNone, 2, true}, true, false, false, false},
        {"a trapped special", {SpecialBoss, SpecialNone, 2, true}, true, true, false, false},
        {"the mortal Corrosive breaks the armour",
         {SpecialCorrosive, SpecialCorrosive, 0, false},
         false,
         false,
         true,
         false},
        {"a Corrosive of another race does not",
         {SpecialCorrosive, SpecialThief, 0, false},
         false,
         false,
         false,
         false},
        {"Fleeing drops to the bottom row",
         {SpecialFleeing, SpecialNone, 1, false},
         false,
         false,
         false,
         true},
        {"Fleeing already at the bottom",
         {SpecialFleeing, SpecialNone, 5, false},
         false,
         false,
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The four effects are checked independently; only a trapped special gets both health one
        // and a premonition.
        const SpawnEffects e = spawnEffects(c.f);
        EXPECT_EQ(e.healthOne, c.healthOne);
        EXPECT_EQ(e.premonition, c.premonition);
        EXPECT_EQ(e.armourToZero, c.armourToZero);
        EXPECT_EQ(e.moveToBottomRow, c.moveDown);
    }
    EXPECT_TRUE(becomesPhylactery(SpecialLich, false));
    // A Lich turns into a phylactery only when it is not killed by poison.
    EXPECT_FALSE(becomesPhylactery(SpecialLich, true)) << "poison collects a Lich directly";
    EXPECT_FALSE(becomesPhylactery(SpecialBoss, false));
}

TEST(SpecialKill, RewardUnitsByKind) {
    struct Case {
        int special;
        // gold share range as fractions of what is left after potions or shields
        bool allGold, potions, shields, thief;
    };
    const Case cases[] = {
        {SpecialGolden, true, false, false, false},   {SpecialHealer, false, true, false, false},
        {SpecialArmoured, false, false, true, false}, {SpecialThief, false, false, false, true},
        {SpecialBoss, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(specialName(c.special));
        for (uint32_t seed = 1; seed <= 300; ++seed) {
            RandomStreams::seedWith(seed);
            // The first board-stream draw is the reward's unit count, from 15 to 25; reseeding
            // lets specialKillReward draw the same count.
            const int units = RandomStreams::randomInt(15, 25, kBoardStream);
            RandomStreams::seedWith(seed);
            const KillReward k = specialKillReward(c.special, SpecialNone, 0);
            ASSERT_EQ(k.gold + k.experience + k.potions + k.shields, units);
            if (c.allGold) {
                ASSERT_EQ(k.gold, units);
                continue;
            }
            const int side = c.potions ? k.potions : k.shields;
            // A kind gives potions or shields, never both.
            ASSERT_EQ(c.potions ? k.shields : k.potions, 0);
            if (c.potions || c.shields) {
                // For example, a Healer with 20 units gets 5 or 6 potions, since 20 / 4 = 5 and 20
                // / 3 = 6.
                ASSERT_GE(side, units / 4);
                ASSERT_LE(side, units / 3);
            } else {
                ASSERT_EQ(side, 0);
            }
            const int rest = units - side;
            // Continuing with 20 units and 6 potions, rest is 14: gold must lie between 14 / 4 = 3
            // and 3 × 14 / 4 = 10. A Thief's minimum is rest / 2 instead.
            ASSERT_GE(k.gold, c.thief ? rest / 2 : (c.potions || c.shields ? rest / 4 : rest / 3));
            ASSERT_LE(k.gold, 3 * rest / 4);
        }
    }
}

TEST(SpecialKill, Events) {
    struct Case {
        const char* what;
        int special, mortalEnemy, race;
        std::vector<int> events;
        bool recharge;
    };
    const Case cases[] = {
        {"every special", SpecialBoss, SpecialNone, 0, {kEventBloodlust}, false},
        {"a Golden", SpecialGolden, SpecialNone, 0, {kEventBloodlust, kEventJackpot}, false},
        {"the mortal Chaotic",
         SpecialChaotic,
         SpecialChaotic,
         2,
         {kEventBloodlust, kEventCantTouchThis},
         false},
        {"a Chaotic of another race", SpecialChaotic, SpecialNone, 0, {kEventBloodlust}, false},
        {"race 9 shapeshifts", SpecialBoss, SpecialUnstable, 9, {kEventBloodlust, kEventTearsInRain}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fixed seed keeps any random part of the reward the same from run to run.
        RandomStreams::seedWith(9u);
        const KillReward k = specialKillReward(c.special, c.mortalEnemy, c.race);
        // Compares the whole event list in order, so an extra or reordered event fails the case.
        EXPECT_EQ(std::vector<int>(k.events, k.events + k.eventCount), c.events);
        // Only race 9 killing a special, with its mortal enemy set, recharges a random skill here.
        EXPECT_EQ(k.rechargeRandomSkill, c.recharge);
    }
}
