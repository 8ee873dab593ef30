// The name=value lines of the class data and the achievements, shared by dump and code decode.
#include "tools/save/Dump.h"

#include <cstdio>

#include "meta/AchievementState.h"

// Prints one block per record in array order, named by the record's own classNumber rather than
// its position in the array.
void dumpClasses(const ClassRecord (&records)[kClassCount]) {
    for (const ClassRecord& r : records) {
        int c = r.classNumber;
        std::printf("class.%d.race=%d\n", c, r.race);
        for (int k = 0; k < 4; ++k)
            std::printf("class.%d.perks.%d=%d\n", c, k, r.perks[k]);
        for (int k = 0; k < 4; ++k)
            std::printf("class.%d.flaws.%d=%d\n", c, k, r.flaws[k]);
        // Replacements start at position 1, so position 0 never appears in the output.
        for (int i = 1; i < kClassSkillListSize; ++i)
            std::printf("class.%d.replacements.%d=%d\n", c, i, r.replacements[i]);
        std::printf("class.%d.level=%d\n", c, r.level);
        std::printf("class.%d.gamesPlayed=%d\n", c, r.gamesPlayed);
        std::printf("class.%d.enemiesKilled=%d\n", c, r.enemiesKilled);
        for (int k = 0; k < 3; ++k)
            std::printf("class.%d.bestScores.%d=%d\n", c, k, r.bestScores[k]);
    }
}

void dumpAchievements(const AchievementState& a) {
    // Achievement numbers run from 1 to kAchievementCount inclusive and index progress and
    // unlockTime directly.
    for (int n = 1; n <= kAchievementCount; ++n) {
        // Both fields are cast to int, so each prints as a plain decimal whatever type it is
        // stored as.
        std::printf("achievement.%d.progress=%d\n", n, static_cast<int>(a.progress[n]));
        std::printf("achievement.%d.unlockTime=%d\n", n, static_cast<int>(a.unlockTime[n]));
    }
}
