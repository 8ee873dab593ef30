// Trophies: the schedule that lets a special kill leave a trophy (cosmetic stream 0), the estimate of
// kills until the next one, and what a used trophy does to the classes (rules stream 5), with the
// texts of the message that announces it.
#pragma once

#include "progression/ClassRules.h"

// The rates of one "grind" setting: the countdown's cap, the low end of a new countdown, and the
// most trophies one game may drop.
struct TrophyRates {
    int cap;
    int low;
    int most;
};
// The rates of grind 0, 1, 2 (other values are clamped).
TrophyRates trophyRates(int grind);

// A trophy can still change a class: the current class is not the Adventurer and below level 10, or
// some class 1..9 is locked.
bool trophyCanReward(const ClassRecord classes[kClassCount], int currentClass);

// What the schedule reads at a special kill.
struct TrophyFacts {
    int grind = 0;
    int difficulty = DifficultyNormal;
    int countdownDropOutOf101 = 101; // the countdown drops when random int 0..100 is below this
    int countdown = 0;               // kills until the next trophy (persists between games)
    int dropped = 0;                 // trophies dropped in this game
    bool canReward = true;           // trophyCanReward
};

// The schedule after one special kill.
struct TrophyStep {
    bool counted = false; // the schedule ran (not on Easy); the countdown is to be stored
    int countdown = 0;    // the new countdown
    bool drop = false;    // the killed monster leaves a trophy
};
// Above Easy: the countdown is cut to the cap (grind above 0), drops by one (in Rudazad Ireroz only
// when random int 0..100 on stream 0 is below the mode's chance), and at 0 or below a trophy drops
// while the game has dropped fewer than `most` and a trophy can reward; the countdown then starts
// again at random int (low, cap) on stream 0. Otherwise it stays at 0.
TrophyStep trophyAfterSpecialKill(const TrophyFacts& f);

// Special kills until the next trophy may drop: -1 on Easy, 0 when no more can drop this game,
// otherwise the countdown (cut to the cap when grind is above 0), at least 1.
int trophyEstimate(const TrophyFacts& f);

enum class TrophyRewardKind : int { None, Unlocked, LevelledUp };

struct TrophyReward {
    TrophyRewardKind kind = TrophyRewardKind::None;
    int classNumber = kClassAdventurer; // the class unlocked or levelled
    int level = 0;                      // its new level
    ClassEvents events;                 // the achievement events of its new level
};
// Uses a trophy: when the current class is at level 10 or is the Adventurer, or random int (0, 1) on
// stream 5 is 0, a locked class picked uniformly (stream 5) is unlocked; when none was, the current
// class below level 10 levels up. Otherwise nothing changes.
TrophyReward useTrophyReward(ClassRecord classes[kClassCount], int currentClass, int difficulty);

// The unlock message of a reward: "Class unlocked: %s!" with the class's unlock text, or "%s level up!"
// with the level-up text.
struct ClassMessage {
    char title[128];
    char body[256];
};
// False (and empty texts) for a reward that changed nothing.
bool classRewardMessage(const TrophyReward& reward, ClassMessage& out);
