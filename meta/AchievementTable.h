// AchievementTable: the name, description and per-event amount of every achievement 1..77.
#pragma once

#include "game/AchievementIds.h"

struct AchievementInfo {
    const char* name;        // shown in the list and after "Achievement unlocked: "
    const char* description; // shown under the name in the list
    int amount;              // progress one event adds: 100 unlocks at once, 1/2/5/10 count occurrences
};

// One row per achievement, row n - 1 for number n; number 0 has no row.
extern const AchievementInfo kAchievementTable[];

// The row of achievement `id`, which must be one of 1..77.
const AchievementInfo& achievementInfo(AchievementId id);
