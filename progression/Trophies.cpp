// Trophies: the schedule of special kills, the estimate, the reward of a used trophy and its message.
#include "progression/Trophies.h"

#include <cstdio>
#include <iterator>

#include "game/RandomStreams.h"

namespace {

// clang-format off
const TrophyRates kTrophyRates[] = {
    {30, 20, 3},  // 0 "Original"
    {15, 10, 5},  // 1 "Fast"
    {8, 5, 36},   // 2 "Faster"
};
// clang-format on
constexpr int kGrindSettings = 3;
// clampGrind indexes rows 0 to kGrindSettings - 1, so a missing row fails to compile here instead
// of reading past the array.
static_assert(std::size(kTrophyRates) == kGrindSettings, "one row per grind setting");

constexpr int kAlwaysDrops = 101; // a chance out of 101 at or above this needs no draw

int clampGrind(int grind) {
    // Out-of-range settings take the nearest row, for example -3 gives 0 and 7 gives 2.
    return grind < 0 ? 0 : (grind >= kGrindSettings ? kGrindSettings - 1 : grind);
}

// The countdown as the schedule reads it: cut to the cap unless the grind is the original one.
int cutCountdown(const TrophyFacts& f) {
    const int g = clampGrind(f.grind);
    const int cap = kTrophyRates[g].cap;
    // For example, with grind 1 (cap 15) a countdown of 40 reads as 15, while with grind 0 it
    // stays 40.
    return g != 0 && f.countdown > cap ? cap : f.countdown;
}

} // namespace

TrophyRates trophyRates(int grind) {
    return kTrophyRates[clampGrind(grind)];
}

bool trophyCanReward(const ClassRecord classes[kClassCount], int currentClass) {
    // The current class counts only when it lies above the Adventurer and inside the table;
    // otherwise only the locked scan below decides.
    if (currentClass > kClassAdventurer && currentClass < kClassCount &&
        classes[currentClass].level < kMaxClassLevel)
        return true;
    for (int c = kClassAdventurer + 1; c < kClassCount; ++c)
        if (classes[c].level == 0)
            return true;
    return false;
}

TrophyStep trophyAfterSpecialKill(const TrophyFacts& f) {
    TrophyStep s;
    // On Easy and below, the default step is returned with counted false, so the caller stores no
    // countdown.
    if (f.difficulty <= DifficultyEasy)
        return s;
    s.counted = true;
    const TrophyRates rates = trophyRates(f.grind);
    s.countdown = cutCountdown(f);
    // At 101 or more the draw is skipped, which leaves the Cosmetic stream where it was.
    if (f.countdownDropOutOf101 >= kAlwaysDrops ||
        RandomStreams::randomInt(0, 100, RandomStream::Cosmetic) < f.countdownDropOutOf101)
        --s.countdown;
    if (s.countdown > 0)
        return s;
    // The new countdown lies in low to cap, so grind 1 gives 10 to 15.
    if (f.dropped < rates.most && f.canReward) {
        s.drop = true;
        s.countdown = RandomStreams::randomInt(rates.low, rates.cap, RandomStream::Cosmetic);
    } else {
        // Held at 0, so each later kill in the same state lands here again.
        s.countdown = 0;
    }
    return s;
}

int trophyEstimate(const TrophyFacts& f) {
    if (f.difficulty <= DifficultyEasy)
        return -1;
    if (f.dropped >= trophyRates(f.grind).most || !f.canReward)
        return 0;
    const int k = cutCountdown(f);
    // A countdown of 0 or below reads as 1, the next special kill.
    return k < 1 ? 1 : k;
}

TrophyReward useTrophyReward(ClassRecord classes[kClassCount], int currentClass, int difficulty) {
    TrophyReward reward;
    const bool currentValid = currentClass >= 0 && currentClass < kClassCount;
    // A current class outside the table is handled as the Adventurer, so the only possible reward
    // is an unlock.
    const bool adventurer = !currentValid || currentClass == kClassAdventurer;
    const bool mastered = currentValid && classes[currentClass].level >= kMaxClassLevel;
    // Because of short-circuiting, the Rules coin is drawn only when the current class could still
    // level.
    if (mastered || adventurer || RandomStreams::randomInt(0, 1, RandomStream::Rules) == 0) {
        int locked[kClassCount];
        int n = 0;
        for (int c = kClassAdventurer + 1; c < kClassCount; ++c)
            if (classes[c].level == 0)
                locked[n++] = c;
        if (n > 0) {
            // The pick is uniform over the n locked classes, so with 3 locked classes it draws 0
            // to 2.
            const int c = locked[RandomStreams::randomInt(0, n - 1, RandomStream::Rules)];
            reward.kind = TrophyRewardKind::Unlocked;
            reward.classNumber = c;
            reward.events = levelUpClass(classes, c, difficulty);
            reward.level = classes[c].level;
            return reward;
        }
    }
    // The Adventurer never levels; a class at 10 has nothing left to gain.
    if (adventurer || mastered)
        return reward;
    // This is reached when the coin gave 1 or no class was locked; the current class is then valid
    // and below the maximum level.
    reward.kind = TrophyRewardKind::LevelledUp;
    reward.classNumber = currentClass;
    reward.events = levelUpClass(classes, currentClass, difficulty);
    reward.level = classes[currentClass].level;
    return reward;
}

bool classRewardMessage(const TrophyReward& reward, ClassMessage& out) {
    // Both texts are emptied first, so a false return leaves them empty.
    out.title[0] = out.body[0] = '\0';
    const int c = reward.classNumber;
    // This check keeps c inside kClassTable and kClassUnlockTexts.
    if (reward.kind == TrophyRewardKind::None || c < 0 || c >= kClassCount)
        return false;
    const char* name = kClassTable[c].name;
    if (reward.kind == TrophyRewardKind::Unlocked) {
        // snprintf cuts any longer text to the buffer size.
        std::snprintf(out.title, sizeof out.title, "Class unlocked: %s!", name);
        std::snprintf(out.body, sizeof out.body, "%s", kClassUnlockTexts[c]);
    } else {
        std::snprintf(out.title, sizeof out.title, "%s level up!", name);
        std::snprintf(out.body, sizeof out.body,
                      "The %s class has been upgraded to level %d! New customisation options unlocked.", name,
                      reward.level);
    }
    return true;
}
