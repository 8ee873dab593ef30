// Achievement events the rules raise during a frame; App hands them on at the frame's end.
#pragma once

#include <cstdint>

#include "game/AchievementIds.h"
#include "game/Types.h"
#include "meta/AchievementRules.h"
#include "meta/AchievementState.h"
#include "meta/AchievementTable.h"
#include "progression/Player.h"

// The achievements one frame's events unlocked, in the order they unlocked.
struct AchievementUnlocks {
    AchievementId ids[kAchievementCount] = {};
    int count = 0;
};

struct AchievementQueue {
    // Repeats of a number within a frame share one entry, so a frame never holds more entries
    // than there are achievements and no event is ever dropped for want of room.
    static constexpr int kCapacity = kAchievementCount;
    struct Event {
        AchievementId id;
        float amount; // the frame's total for this number, 0..100
        int raised;   // how many events of this number the frame raised
    };
    Event events[kCapacity] = {};
    int count = 0;

    // The one way a rule reports an achievement event: the event adds the progress the
    // achievement's row gives one occurrence (100 unlocks at once).
    // A number outside 1..77 is dropped.
    void raise(AchievementId id, int difficulty) {
        const int number = static_cast<int>(id);
        if (number >= kFirstAchievement && number <= kLastAchievement)
            push(id, static_cast<float>(achievementInfo(id).amount), difficulty);
    }

    // Queues an event of a game at that difficulty: ids outside the list are dropped, Easy
    // games only count towards finishing a first game, the amount is clamped to 0..100 and
    // added to the entry of an earlier event of the same number in this frame. The total is
    // capped at 100, which unlocks whatever the progress was.
    void push(AchievementId id, float amount, int difficulty) {
        const int number = static_cast<int>(id);
        if (number < kFirstAchievement || number > kLastAchievement)
            return;
        if (difficulty == DifficultyEasy && id != AchievementId::MissionAccomplished)
            return;
        const float a = achievementrules::clampAmount(amount);
        for (int i = 0; i < count; ++i)
            if (events[i].id == id) {
                events[i].amount = achievementrules::clampAmount(events[i].amount + a);
                ++events[i].raised;
                return;
            }
        if (count < kCapacity) // always true: one entry per number
            events[count++] = {id, a, 1};
    }

    // Moves the player's own events (raised in a game of the player's difficulty) behind the
    // others and empties the player's list.
    void takePlayerEvents(Player& player) {
        for (int i = 0; i < player.eventCount; ++i)
            raise(player.events[i].id, player.difficulty);
        player.eventCount = 0;
    }

    // Applies the frame's events to the achievement state in the order they were first raised,
    // the player's own after the others, and empties both queues. Unlocks are stamped with
    // `now` (seconds since 1970) and listed in `unlocked` for the banner.
    void apply(Player& player, AchievementState& state, int64_t now, AchievementUnlocks& unlocked) {
        takePlayerEvents(player);
        unlocked.count = 0;
        for (int i = 0; i < count; ++i) {
            const int number = static_cast<int>(events[i].id);
            if (achievementrules::applyEvent(state, number, events[i].amount, now) ==
                achievementrules::EventResult::Unlocked)
                unlocked.ids[unlocked.count++] = events[i].id;
        }
        count = 0;
    }
};
