// Trophies: the schedule of special kills on stream 0, the estimate, the reward of a used trophy on
// stream 5 and the texts of its message.
#include <gtest/gtest.h>

#include "game/RandomStreams.h"
#include "progression/Trophies.h"

namespace {

// Holds one record per class, each made by initNew; tests then raise or lower single levels from
// there.
struct Classes {
    ClassRecord r[kClassCount];
    Classes() {
        for (int c = 0; c < kClassCount; ++c)
            r[c].initNew(c);
    }
};

constexpr int kClassicChance = 101; // the countdown always drops
// Used by the Rudazad Ireroz test, where a kill counts toward the countdown only when randomInt(0,
// 100) on stream 0 draws below 50.
constexpr int kSprintChance = 50;

} // namespace

// Each row gives the facts, whether the kill counted and dropped a trophy, the countdown after it,
// the estimate before it and the draws taken from stream 0. A countdown of 0, 1 or -4 drops and
// draws a fresh countdown, and 12 goes to 11. Grind 2 first cuts 25 to 8 and then counts to 7,
// grind 1 cuts 30 to 15 and then to 14, and grind 5 acts as grind 2.
TEST(Trophies, ScheduleAfterASpecialKill) {
    struct Case {
        const char* what;
        TrophyFacts f;
        bool counted;
        bool drop;
        int countdown;   // after the kill; -1: a new countdown drawn between the grind's low and cap
        int estimate;    // before the kill
        int streamDraws; // draws taken from stream 0
    } cases[] = {
        {"Easy: nothing runs", {0, DifficultyEasy, kClassicChance, 0, 0, true}, false, false, 0, -1, 0},
        {"a fresh install drops at the first kill",
         {0, DifficultyNormal, kClassicChance, 0, 0, true},
         true,
         true,
         -1,
         1,
         1},
        {"one kill to go", {0, DifficultyHard, kClassicChance, 1, 0, true}, true, true, -1, 1, 1},
        {"counting down", {0, DifficultyNormal, kClassicChance, 12, 0, true}, true, false, 11, 12, 0},
        {"grind 2 cuts 25 to 8 first",
         {2, DifficultyNormal, kClassicChance, 25, 0, true},
         true,
         false,
         7,
         8,
         0},
        {"grind 1 cuts 30 to 15 first",
         {1, DifficultyNormal, kClassicChance, 30, 0, true},
         true,
         false,
         14,
         15,
         0},
        {"grind 0 keeps 30", {0, DifficultyNormal, kClassicChance, 30, 0, true}, true, false, 29, 30, 0},
        {"grind 5 counts as 2", {5, DifficultyNormal, kClassicChance, 25, 0, true}, true, false, 7, 8, 0},
        {"a negative countdown drops",
         {0, DifficultyNormal, kClassicChance, -4, 0, true},
         true,
         true,
         -1,
         1,
         1},
        {"the third trophy of grind 0 is the last",
         {0, DifficultyNormal, kClassicChance, 0, 3, true},
         true,
         false,
         0,
         0,
         0},
        {"grind 2 allows 36", {2, DifficultyNormal, kClassicChance, 0, 35, true}, true, true, -1, 1, 1},
        {"nothing left to reward", {1, DifficultyNormal, kClassicChance, 0, 0, false}, true, false, 0, 0, 0},
        {"nothing to reward still counts down",
         {1, DifficultyNormal, kClassicChance, 6, 0, false},
         true,
         false,
         5,
         0,
         0},
    };
    // After three trophies, grind 0 stops dropping and leaves the countdown and estimate at 0,
    // while grind 2 still drops after 35. With nothing left to reward, nothing drops and the
    // estimate is 0, yet the countdown still falls.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(trophyEstimate(c.f), c.estimate);
        // Reseeding for each row fixes the starting state, so the number of draws can be checked
        // against it.
        RandomStreams::seedWith(41u);
        const uint32_t before = RandomStreams::getState(0);
        const TrophyStep s = trophyAfterSpecialKill(c.f);
        EXPECT_EQ(s.counted, c.counted);
        EXPECT_EQ(s.drop, c.drop);
        const TrophyRates rates = trophyRates(c.f.grind);
        // A -1 row can only bound the drawn countdown between the grind's low and cap.
        if (c.countdown < 0) {
            EXPECT_GE(s.countdown, rates.low);
            EXPECT_LE(s.countdown, rates.cap);
        } else {
            EXPECT_EQ(s.countdown, c.countdown);
        }
        // Each draw on stream 0 multiplies its state by 16807 in 32-bit unsigned arithmetic, so n
        // draws give before times 16807 to the power n.
        uint32_t expected = before;
        for (int i = 0; i < c.streamDraws; ++i)
            expected *= 16807u;
        EXPECT_EQ(RandomStreams::getState(0), expected) << "draws on stream 0";
        // Rewinding and drawing once more with the same bounds shows the new countdown is exactly
        // that single draw on the Cosmetic stream, whose state reads as stream 0.
        if (c.drop) {
            RandomStreams::setState(0, before);
            EXPECT_EQ(s.countdown, RandomStreams::randomInt(rates.low, rates.cap, RandomStream::Cosmetic));
        }
    }
}

TEST(Trophies, InRudazadIrerozAboutHalfTheKillsCount) {
    TrophyFacts f{0, DifficultyNormal, kSprintChance, 20, 0, true};
    RandomStreams::seedWith(3u);
    int drops = 0;
    // The draw is peeked by saving, drawing and restoring stream 0, so the call sees the same
    // value. f is never updated, so each call starts from 20 and ends at 19 or 20.
    for (int i = 0; i < 2000; ++i) {
        const uint32_t s = RandomStreams::getState(0);
        const bool expected = RandomStreams::randomInt(0, 100, RandomStream::Cosmetic) < kSprintChance;
        RandomStreams::setState(0, s);
        const TrophyStep step = trophyAfterSpecialKill(f);
        ASSERT_EQ(step.countdown, expected ? 19 : 20);
        drops += expected;
    }
    // About half of 2000 should count; the bounds 850 and 1130 leave room around 1000.
    EXPECT_GT(drops, 850);
    EXPECT_LT(drops, 1130);
    // At 1 with the draw missed, the countdown stays and nothing drops.
    f.countdown = 1;
    RandomStreams::seedWith(3u);
    for (int i = 0; i < 50; ++i) {
        const uint32_t s = RandomStreams::getState(0);
        const bool counts = RandomStreams::randomInt(0, 100, RandomStream::Cosmetic) < kSprintChance;
        RandomStreams::setState(0, s);
        EXPECT_EQ(trophyAfterSpecialKill(f).drop, counts);
    }
}

TEST(Trophies, WhenATrophyCanStillReward) {
    Classes k;
    // trophyCanReward holds while a class is locked or the current class can still level. The
    // Adventurer's own level never counts.
    EXPECT_TRUE(trophyCanReward(k.r, kClassAdventurer)) << "locked classes to unlock";
    for (int c = 1; c < kClassCount; ++c)
        k.r[c].level = 4;
    EXPECT_FALSE(trophyCanReward(k.r, kClassAdventurer)) << "the Adventurer never levels";
    EXPECT_TRUE(trophyCanReward(k.r, kClassRogue));
    k.r[kClassRogue].level = kMaxClassLevel;
    EXPECT_FALSE(trophyCanReward(k.r, kClassRogue));
    // Level 0 makes Mage locked again, which lets even a Rogue at the top level gain something.
    k.r[kClassMage].level = 0;
    EXPECT_TRUE(trophyCanReward(k.r, kClassRogue));
    // With Mage still locked, class 42 reads as the Adventurer and can reward.
    EXPECT_TRUE(trophyCanReward(k.r, 42)) << "a class number out of range reads as the Adventurer";
}

TEST(Trophies, TheAdventurerAlwaysUnlocksALockedClass) {
    int unlockedBy[kClassCount] = {};
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        Classes k;
        k.r[kClassPriest].level = 3;
        RandomStreams::seedWith(seed);
        // Over 400 seeds, an Adventurer always unlocks a locked class, never the level-3 Priest or
        // itself. The class is set to level 1 and one event reports its number.
        const TrophyReward reward = useTrophyReward(k.r, kClassAdventurer, DifficultyNormal);
        ASSERT_EQ(reward.kind, TrophyRewardKind::Unlocked);
        ASSERT_NE(reward.classNumber, kClassPriest) << "only a locked class is unlocked";
        ASSERT_NE(reward.classNumber, kClassAdventurer);
        EXPECT_EQ(k.r[reward.classNumber].level, 1);
        EXPECT_EQ(reward.level, 1);
        ASSERT_EQ(reward.events.count, 1);
        EXPECT_EQ(reward.events.ids[0], reward.classNumber);
        ++unlockedBy[reward.classNumber];
    }
    // More than 20 picks for each other class shows the pick spreads over all locked classes.
    for (int c = 1; c < kClassCount; ++c) {
        if (c != kClassPriest) {
            EXPECT_GT(unlockedBy[c], 20) << "each locked class is picked: " << c;
        }
    }
}

TEST(Trophies, ARangerAtLevelFourLevelsAboutHalfTheTime) {
    int levelled = 0, unlocked = 0;
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
        Classes k;
        k.r[kClassRanger].level = 4;
        RandomStreams::seedWith(seed);
        // With classes still locked, a Ranger at 4 gets a coin flip: either it levels to 5 with
        // two events, or another class unlocks and the Ranger stays at 4. Both sides must pass 430
        // of 1000 seeds.
        const TrophyReward reward = useTrophyReward(k.r, kClassRanger, DifficultyNormal);
        if (reward.kind == TrophyRewardKind::LevelledUp) {
            ++levelled;
            EXPECT_EQ(reward.classNumber, kClassRanger);
            EXPECT_EQ(k.r[kClassRanger].level, 5);
            EXPECT_EQ(reward.events.count, 2) << "the class and, at 5, its race";
        } else {
            ASSERT_EQ(reward.kind, TrophyRewardKind::Unlocked);
            ++unlocked;
            EXPECT_EQ(k.r[kClassRanger].level, 4);
        }
    }
    EXPECT_GT(levelled, 430);
    EXPECT_GT(unlocked, 430);
}

TEST(Trophies, RewardsWithNothingLockedOrNothingToGain) {
    struct Case {
        const char* what;
        int current;
        int currentLevel;
        TrophyRewardKind kind;
        int levelAfter;
    } cases[] = {
        {"all unlocked: the current class levels", kClassMage, 6, TrophyRewardKind::LevelledUp, 7},
        {"all unlocked at 10: nothing", kClassMage, 10, TrophyRewardKind::None, 10},
        {"all unlocked: the Adventurer gains nothing", kClassAdventurer, 1, TrophyRewardKind::None, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Classes k;
        // Setting every other class to 2 leaves nothing locked, so only the current class can
        // gain. Mage at 6 goes to 7, while Mage at 10 and the Adventurer get None.
        for (int cls = 1; cls < kClassCount; ++cls)
            k.r[cls].level = 2;
        k.r[c.current].level = static_cast<std::uint8_t>(c.currentLevel);
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            // The level is reset before each seed because a level-up raises it.
            k.r[c.current].level = static_cast<std::uint8_t>(c.currentLevel);
            RandomStreams::seedWith(seed);
            const TrophyReward reward = useTrophyReward(k.r, c.current, DifficultyNormal);
            ASSERT_EQ(reward.kind, c.kind);
            EXPECT_EQ(k.r[c.current].level, c.levelAfter);
        }
    }
    // A class at level 10 always unlocks while one is locked, without the coin flip.
    Classes k;
    k.r[kClassRogue].level = 10;
    RandomStreams::seedWith(9u);
    // Stream 5 serves the reward. A class at level 10 skips the coin flip, so only the class pick
    // advances it, by one multiplication by 16807.
    const uint32_t before = RandomStreams::getState(5);
    const TrophyReward reward = useTrophyReward(k.r, kClassRogue, DifficultyNormal);
    EXPECT_EQ(reward.kind, TrophyRewardKind::Unlocked);
    EXPECT_EQ(RandomStreams::getState(5), before * 16807u) << "one draw: the pick";
}

TEST(Trophies, TheMessageOfAReward) {
    // Unlock messages use the class name in the title and a body of their own for each class. A
    // level-up message is built from the name and the level.
    ClassMessage m;
    TrophyReward unlocked;
    unlocked.kind = TrophyRewardKind::Unlocked;
    unlocked.classNumber = kClassBarbarian;
    unlocked.level = 1;
    ASSERT_TRUE(classRewardMessage(unlocked, m));
    EXPECT_STREQ(m.title, "Class unlocked: Barbarian!");
    EXPECT_STREQ(m.body, "Barbarian smash! Play barbarian next game!");

    unlocked.classNumber = kClassMage;
    ASSERT_TRUE(classRewardMessage(unlocked, m));
    EXPECT_STREQ(m.body,
                 "Decades of study and an unhealthy fascination with bubbling blue liquids have helped "
                 "you unlock the Mage class! You can choose this class in the next game you play.");

    TrophyReward levelled;
    levelled.kind = TrophyRewardKind::LevelledUp;
    levelled.classNumber = kClassRanger;
    levelled.level = 5;
    ASSERT_TRUE(classRewardMessage(levelled, m));
    EXPECT_STREQ(m.title, "Ranger level up!");
    EXPECT_STREQ(m.body,
                 "The Ranger class has been upgraded to level 5! New customisation options unlocked.");

    // A default-built reward returns false and empties the title, and class 12 is past the table,
    // so it fails too.
    EXPECT_FALSE(classRewardMessage(TrophyReward{}, m));
    EXPECT_STREQ(m.title, "");
    levelled.classNumber = 12;
    EXPECT_FALSE(classRewardMessage(levelled, m)) << "no class past the table";
}
