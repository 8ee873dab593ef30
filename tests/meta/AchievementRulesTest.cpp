// Achievement events: the table's amounts, one event's effect, the frame's queue and the list order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "app/ByteBuffer.h"
#include "game/AchievementQueue.h"
#include "meta/AchievementRules.h"
#include "meta/AchievementState.h"
#include "meta/AchievementTable.h"

using achievementrules::EventResult;

namespace {

// A fixed clock reading passed as "now"; it comes back unchanged as the expected unlock stamp.
constexpr int64_t kNow = 1700000000;

// A plain cast, so numbers outside the list can also be turned into ids (see the dropped-numbers
// test).
AchievementId id(int n) {
    return static_cast<AchievementId>(n);
}

// The state read back from its own file: what the next start of the game would load.
bool survivesRestart(const AchievementState& a, AchievementState& back) {
    // The buffer is exactly one file long. The state is written and read back into the second one,
    // and the result of that read is returned.
    ByteBuffer buf(kAchievementFileBytes);
    a.serialiseFile(buf);
    return back.readFile(buf);
}

} // namespace

// Duplicate names are caught because std::set::insert returns false in .second for a name already
// seen. An amount must divide 100 so that a whole number of events lands exactly on 100.
TEST(AchievementTable, NamesAreDistinctAndAmountsCountWholeOccurrences) {
    std::set<std::string> names;
    for (int n = kFirstAchievement; n <= kLastAchievement; ++n) {
        const AchievementInfo& a = achievementInfo(id(n));
        SCOPED_TRACE(n);
        EXPECT_TRUE(names.insert(a.name).second) << a.name;
        EXPECT_GT(std::string(a.description).size(), 0u);
        // 100 unlocks at once; 1, 2, 5 and 10 count 100, 50, 20 and 10 occurrences.
        EXPECT_TRUE(a.amount == 1 || a.amount == 2 || a.amount == 5 || a.amount == 10 || a.amount == 100)
            << a.amount;
    }
    // Spot checks of single rows: an exact name, an exact description and the amount 5 that makes
    // IAintDeadYet take 20 events.
    EXPECT_STREQ(achievementInfo(AchievementId::MissionAccomplished).name, "Mission Accomplished");
    EXPECT_STREQ(achievementInfo(AchievementId::PretzelLegend).description,
                 "Trace a path with 15 overlaps in Rizered Eded");
    EXPECT_EQ(achievementInfo(AchievementId::IAintDeadYet).amount, 5);
}

// A rule raises an event without an amount: the queue adds the achievement's own. The counted
// achievements need as many events as their descriptions name (one event per frame here); every
// other one unlocks with its first event.
TEST(AchievementQueue, RaisedEventsCountTheOccurrencesTheDescriptionsName) {
    // Ids with their required event counts; every id not listed here needs one event.
    const struct {
        AchievementId id;
        int occurrences;
    } counted[] = {
        {AchievementId::Bloodlust, 100},       {AchievementId::JustAFleshWound, 50},
        {AchievementId::RightInTheKisser, 50}, {AchievementId::StayAWhile, 50},
        {AchievementId::IAintDeadYet, 20},     {AchievementId::HammerTime, 50},
        {AchievementId::TheBiggerTheyAre, 10}, {AchievementId::AnotherOneBitesTheDust, 50},
        {AchievementId::Burninator, 50},       {AchievementId::TearsInTheRain, 50},
        {AchievementId::BraveSirRobin, 100},   {AchievementId::PackRat, 100},
    };
    for (int n = kFirstAchievement; n <= kLastAchievement; ++n) {
        SCOPED_TRACE(n);
        int needed = 1;
        for (const auto& c : counted)
            if (c.id == id(n))
                needed = c.occurrences;
        // Fresh queue, player and state for each achievement, so no progress carries over from the
        // previous one.
        AchievementQueue q;
        Player player;
        AchievementState a;
        AchievementUnlocks unlocked;
        // needed - 1 frames, each with one raised event, must leave the achievement locked. For
        // IAintDeadYet (amount 5), 19 events reach 95, and the 20th reaches 100.
        for (int k = 1; k < needed; ++k) {
            q.raise(id(n), DifficultyNormal);
            q.apply(player, a, kNow, unlocked);
        }
        EXPECT_FALSE(a.isUnlocked(n)) << "one occurrence short";
        q.raise(id(n), DifficultyNormal);
        q.apply(player, a, kNow, unlocked);
        EXPECT_TRUE(a.isUnlocked(n));
        // Across all of this achievement's frames, exactly one unlock is listed, and it is this
        // id.
        ASSERT_EQ(unlocked.count, 1);
        EXPECT_EQ(unlocked.ids[0], id(n));
    }
}

// A number outside the list (a damaged change list, say) is dropped before its row is looked up.
TEST(AchievementQueue, NumbersOutsideTheListAreDropped) {
    AchievementQueue q;
    // Numbering starts at 1, so 0 and -1 are outside the list, as are one past the last number and
    // 1000. None of them takes a queue entry.
    for (int n : {-1, 0, kLastAchievement + 1, 1000})
        q.raise(id(n), DifficultyNormal);
    EXPECT_EQ(q.count, 0);
}

// The player's rules report ids alone; they reach the state with the achievement's own amount and
// the player's difficulty.
TEST(AchievementQueue, ThePlayersEventsTakeTheirAmountFromTheTable) {
    AchievementQueue q;
    Player player;
    player.difficulty = DifficultyHard;
    // Player events carry only an id; the queue supplies the amount when it applies them.
    player.events[player.eventCount++] = {AchievementId::IAintDeadYet};
    player.events[player.eventCount++] = {AchievementId::Disintegrated};
    AchievementState a;
    AchievementUnlocks unlocked;
    // At Hard, IAintDeadYet gains its table amount of 5. Disintegrated unlocks on its single
    // event. Applying also empties the player's event list.
    q.apply(player, a, kNow, unlocked);
    EXPECT_FLOAT_EQ(a.progress[static_cast<int>(AchievementId::IAintDeadYet)], 5.0f);
    EXPECT_TRUE(a.isUnlocked(static_cast<int>(AchievementId::Disintegrated)));
    EXPECT_EQ(player.eventCount, 0);
}

TEST(AchievementRules, BannerNamesTheAchievementInFull) {
    // The loop after this checks that a buffer of kBannerBytes holds the prefix plus every name,
    // without truncation.
    char text[achievementrules::kBannerBytes];
    achievementrules::bannerText(AchievementId::Pretzels, text);
    EXPECT_STREQ(text, "Achievement unlocked: These Pretzels are Making Me Thirsty?!");
    for (int n = kFirstAchievement; n <= kLastAchievement; ++n) {
        achievementrules::bannerText(id(n), text);
        EXPECT_EQ(std::string(text), std::string("Achievement unlocked: ") + achievementInfo(id(n)).name)
            << "cut short: " << n;
    }
}

// Each row gives the number, the progress before, the amount, the clock, and the expected result,
// progress and stamp. Numbers 0 and 78 fall outside 1..kAchievementCount and are Ignored. Amounts
// are capped at 100, and negative or NaN amounts add nothing but still count as Progressed. A
// negative stored progress is treated as 0, so -8 plus 2 gives 2. A clock at 0 or failed (-1)
// stamps 1 rather than 0, and a clock past the 32-bit range stamps INT32_MAX.
TEST(AchievementRules, OneEvent) {
    const float nan = std::nanf("");
    struct Case {
        const char* what;
        int number;
        float before;
        float amount;
        int64_t now;
        EventResult result;
        float after;
        int32_t stamp;
    } cases[] = {
        {"number 0", 0, 0, 100, kNow, EventResult::Ignored, 0, 0},
        {"number 78", 78, 0, 100, kNow, EventResult::Ignored, 0, 0},
        {"99 then 1 unlocks", 46, 99, 1, kNow, EventResult::Unlocked, 100, 1700000000},
        {"98 then 1 stays locked", 46, 98, 1, kNow, EventResult::Progressed, 99, 0},
        {"an amount above 100 counts as 100", 12, 0, 250, kNow, EventResult::Unlocked, 100, 1700000000},
        {"a negative amount adds nothing", 47, 40, -30, kNow, EventResult::Progressed, 40, 0},
        {"a NaN amount adds nothing", 47, 40, nan, kNow, EventResult::Progressed, 40, 0},
        {"a negative progress is mended", 47, -8, 2, kNow, EventResult::Progressed, 2, 0},
        {"clock at 0", 67, 0, 100, 0, EventResult::Unlocked, 100, 1},
        {"clock failed", 67, 0, 100, -1, EventResult::Unlocked, 100, 1},
        {"clock past 2038", 67, 0, 100, int64_t{1} << 40, EventResult::Unlocked, 100, INT32_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AchievementState a;
        // Progress is seeded only for valid numbers, so the out-of-range rows never index outside
        // the array.
        if (c.number >= 1 && c.number <= kAchievementCount)
            a.progress[c.number] = c.before;
        EXPECT_EQ(achievementrules::applyEvent(a, c.number, c.amount, c.now), c.result);
        // changed is set exactly when the event is not Ignored, including the Progressed rows that
        // add nothing.
        EXPECT_EQ(a.changed, c.result != EventResult::Ignored);
        if (c.number < 1 || c.number > kAchievementCount)
            continue;
        EXPECT_FLOAT_EQ(a.progress[c.number], c.after);
        EXPECT_EQ(a.unlockTime[c.number], c.stamp);
    }

    // An unlocked achievement keeps its progress and first stamp.
    AchievementState a;
    // Unlock at time 1000, then clear changed, so the next check sees only the second event's
    // effect.
    achievementrules::applyEvent(a, 5, 100, 1000);
    a.changed = false;
    // A repeat event on an unlocked achievement is Ignored: the first stamp stays 1000 and nothing
    // is marked changed.
    EXPECT_EQ(achievementrules::applyEvent(a, 5, 100, 2000), EventResult::Ignored);
    EXPECT_EQ(a.unlockTime[5], 1000);
    EXPECT_FALSE(a.changed);
}

// With the clock at 0 the stamp becomes 1 (see the clock rows above). Because the file reader
// rejects a completed achievement with time 0, this keeps the file loadable. Progress on another
// achievement surviving the restart shows the whole file was accepted.
TEST(AchievementRules, AnUnlockStampedByAStoppedClockStillLoadsAtTheNextStart) {
    AchievementState a;
    a.progress[40] = 55.0f;
    achievementrules::applyEvent(a, 30, 100, 0);
    AchievementState back;
    ASSERT_TRUE(survivesRestart(a, back)) << "a 0 stamp would make the whole file be rejected";
    EXPECT_TRUE(back.isUnlocked(30));
    EXPECT_FLOAT_EQ(back.progress[40], 55.0f);
}

TEST(AchievementQueue, EasyKeepsOnlyTheFirstFinishedGame) {
    // Every achievement is queued at full amount, and the player adds Curious. On Easy the only
    // unlock kept is MissionAccomplished, so the count is 1. Harder difficulties unlock all
    // kAchievementCount. In every case both the queue and the player's events are emptied.
    for (int difficulty : {DifficultyEasy, DifficultyNormal, DifficultyHarder}) {
        SCOPED_TRACE(difficulty);
        AchievementQueue q;
        Player player;
        player.difficulty = difficulty;
        for (int n = kFirstAchievement; n <= kLastAchievement; ++n)
            q.push(id(n), 100, difficulty);
        player.events[player.eventCount++] = {AchievementId::Curious}; // a level-up's
        AchievementState a;
        AchievementUnlocks unlocked;
        q.apply(player, a, kNow, unlocked);
        EXPECT_EQ(a.unlockedCount(), difficulty == DifficultyEasy ? 1 : kAchievementCount);
        EXPECT_TRUE(a.isUnlocked(static_cast<int>(AchievementId::MissionAccomplished)));
        EXPECT_EQ(q.count, 0);
        EXPECT_EQ(player.eventCount, 0);
    }
}

TEST(AchievementQueue, AFrameFullOfEventsLosesNoProgress) {
    // Every achievement once, then a burst of repeats: more events than the queue has entries.
    AchievementQueue q;
    for (int n = kFirstAchievement; n <= kLastAchievement; ++n)
        q.push(id(n), 1, DifficultyNormal);
    for (int k = 0; k < 40; ++k) {
        q.push(AchievementId::Bloodlust, 1, DifficultyNormal);
        q.push(AchievementId::HammerTime, 2, DifficultyNormal);
    }
    for (int k = 0; k < 150; ++k)
        q.push(AchievementId::PackRat, 1, DifficultyNormal);
    EXPECT_LE(q.count, AchievementQueue::kCapacity);

    Player player;
    AchievementState a;
    // Bloodlust starts at 50, so the expected 91 is 50 stored + 1 from the first loop + 40
    // repeats. HammerTime expects 1 + 40 x 2 = 81. PackRat expects 1 + 150, which passes 100 and
    // makes it the frame's only unlock.
    a.progress[static_cast<int>(AchievementId::Bloodlust)] = 50.0f;
    AchievementUnlocks unlocked;
    q.apply(player, a, kNow, unlocked);
    EXPECT_FLOAT_EQ(a.progress[1], 1.0f);
    EXPECT_FLOAT_EQ(a.progress[77], 1.0f) << "the last number still found room";
    EXPECT_FLOAT_EQ(a.progress[static_cast<int>(AchievementId::Bloodlust)], 91.0f);
    EXPECT_FLOAT_EQ(a.progress[static_cast<int>(AchievementId::HammerTime)], 81.0f);
    EXPECT_TRUE(a.isUnlocked(static_cast<int>(AchievementId::PackRat)));
    ASSERT_EQ(unlocked.count, 1);
    EXPECT_EQ(unlocked.ids[0], AchievementId::PackRat);
    EXPECT_TRUE(a.changed);
}

// Bloodlust's table amount is 1 per kill. After 99 frames nothing is listed, and the saved file
// holds exactly 99.
TEST(AchievementQueue, BloodlustShowsNinetyNineThenUnlocksOnTheHundredthKill) {
    AchievementQueue q;
    Player player;
    AchievementState a;
    AchievementUnlocks unlocked;
    const int n = static_cast<int>(AchievementId::Bloodlust);
    for (int kill = 1; kill <= 99; ++kill) {
        q.push(AchievementId::Bloodlust, achievementInfo(AchievementId::Bloodlust).amount, DifficultyHard);
        q.apply(player, a, kNow + kill, unlocked);
        ASSERT_EQ(unlocked.count, 0) << kill;
    }
    AchievementState stored;
    ASSERT_TRUE(survivesRestart(a, stored));
    EXPECT_FLOAT_EQ(stored.progress[n], 99.0f);
    // The hundredth kill unlocks it, stamped with that frame's clock, kNow + 100.
    q.push(AchievementId::Bloodlust, 1, DifficultyHard);
    q.apply(player, a, kNow + 100, unlocked);
    ASSERT_EQ(unlocked.count, 1);
    EXPECT_TRUE(a.isUnlocked(n));
    EXPECT_EQ(a.unlockTime[n], kNow + 100);
}

// Queued events are listed in push order, and the player's Curious comes after them. Jackpot at 40
// only progresses. The second Impaled adds no second unlock.
TEST(AchievementQueue, TwoUnlocksInAFrameAreListedInTheOrderRaised) {
    AchievementQueue q;
    Player player;
    player.difficulty = DifficultyNormal;
    player.events[player.eventCount++] = {AchievementId::Curious};
    q.push(AchievementId::Impaled, 100, DifficultyNormal);
    q.push(AchievementId::Jackpot, 40, DifficultyNormal);
    q.push(AchievementId::MissionAccomplished, 100, DifficultyNormal);
    q.push(AchievementId::Impaled, 100, DifficultyNormal); // repeat: one unlock
    AchievementState a;
    AchievementUnlocks unlocked;
    q.apply(player, a, kNow, unlocked);
    const std::vector<AchievementId> got(unlocked.ids, unlocked.ids + unlocked.count);
    EXPECT_EQ(got, (std::vector<AchievementId>{AchievementId::Impaled, AchievementId::MissionAccomplished,
                                               AchievementId::Curious}));
    EXPECT_FLOAT_EQ(a.progress[static_cast<int>(AchievementId::Jackpot)], 40.0f);
}

TEST(AchievementRules, ListShowsNewestUnlockFirstThenLockedByNumber) {
    AchievementState a;
    const struct {
        int number;
        int32_t stamp;
    } unlocks[] = {{5, 100}, {9, 300}, {2, 300}, {40, 50}, {77, 200}};
    for (const auto& u : unlocks) {
        a.progress[u.number] = 100.0f;
        a.unlockTime[u.number] = u.stamp;
    }
    a.progress[3] = 60.0f; // progress alone does not move a row
    a.unlockTime[4] = 999; // nor does a stray time on a locked one
    int order[kAchievementCount];
    achievementrules::listOrder(a, order);
    std::vector<int> expected = {2, 9, 77, 5, 40};
    for (int n = 1; n <= kAchievementCount; ++n)
        if (!a.isUnlocked(n))
            expected.push_back(n);
    EXPECT_EQ(std::vector<int>(order, order + kAchievementCount), expected);

    // A new unlock goes to the top.
    achievementrules::applyEvent(a, 60, 100, 400);
    achievementrules::listOrder(a, order);
    EXPECT_EQ(order[0], 60);
    EXPECT_EQ(order[6], 1);
}
