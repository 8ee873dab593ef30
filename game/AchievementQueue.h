// Achievement events the rules raise during a frame; App hands them on at the frame's end.
#pragma once

#include "game/AchievementIds.h"
#include "game/Types.h"
#include "progression/Player.h"

struct AchievementQueue {
    static constexpr int kCapacity = 64;
    struct Event {
        AchievementId id;
        int amount;
    };
    Event events[kCapacity] = {};
    int count = 0;

    // Queues an event of a game at that difficulty; ids outside the list and events beyond the
    // capacity are dropped, and Easy games only count towards finishing a first game.
    void push(AchievementId id, int amount, int difficulty) {
        const int number = static_cast<int>(id);
        if (number < kFirstAchievement || number > kLastAchievement)
            return;
        if (difficulty == DifficultyEasy && id != AchievementId::MissionAccomplished)
            return;
        if (count >= kCapacity)
            return;
        events[count++] = {id, amount};
    }

    // Hands the frame's events on, with the player's own. Until the achievement list exists they
    // are dropped once per frame.
    void apply(Player& player) {
        count = 0;
        player.eventCount = 0;
    }
};
