// The level-up screen's offers: which skills and stat choices are drawn (stream 3), and the texts and
// amounts of a stat choice.
#pragma once

#include "progression/ClassRecord.h"
#include "progression/Skill.h"

class Player;

constexpr int kLevelUpOffers = 4;
constexpr int kSkillPoolCapacity = kSkillCount;

// The offers of one level-up: skill kinds (0..41) first, then stat choices as kStatChoiceBase + choice.
struct LevelUpOffers {
    int kinds[kLevelUpOffers] = {};
    int skillOffers = 0; // how many of kinds are skills
};

// The set the level-up screen draws skills from for class c, ascending; returns its size. The Adventurer
// draws from every available skill, any other class from its skill list with its replacements.
int levelUpPool(int c, const ClassRecord classes[kClassCount], int out[kSkillPoolCapacity]);

// Draws the four offers for the player's level-up (the level already raised) on stream 3.
LevelUpOffers drawLevelUpOffers(const Player& p, const ClassRecord classes[kClassCount], int currentClass);

// The amounts stat choice 0..7 adds when applied (indexed by StatAmount), before the caps; null for
// any other number.
const int* statChoiceAmounts(int choice);

// Sets up the offer objects of a drawn level-up: a skill offer as a new skill or as the upgrade of the held
// skill of its kind, a stat choice with its lines and amounts. Returns the number of offers set up.
int setUpLevelUpOffers(Skill offers[kLevelUpOffers], const LevelUpOffers& drawn, const Player& p);

// Prepares offer as stat choice 0..7: kind, name, effect lines and amounts, from the player's base values.
void setUpStatChoice(Skill& offer, const Player& p, int choice);
