// The name=value lines murkholt-save prints for the class data and the achievements.
#pragma once

#include "progression/ClassRecord.h"

struct AchievementState;

// class.<n>.race, .perks.<slot>, .flaws.<slot>, .replacements.<position>, .level, .gamesPlayed,
// .enemiesKilled and .bestScores.<difficulty> for every class.
void dumpClasses(const ClassRecord (&records)[kClassCount]);
// achievement.<n>.progress and achievement.<n>.unlockTime for 1..77.
void dumpAchievements(const AchievementState& a);
