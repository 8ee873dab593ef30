// The reward units of this turn in Rudazad Ireroz, counted as they are launched, and the turn's
// points they make (shown as the path bonus and its bonus part until the turn ends).
#pragma once

#include "game/ModeRules.h"

class Player;
struct SkillFlags;

struct SprintTurn {
    int units[2][4] = {};  // [regular, bonus][reward unit kind]
    int shieldsNeeded = 0; // shields that only fill armour, taken first from the regular ones

    void clear();
    // Counts one more unit of that kind and returns the turn's points so far.
    moderules::SprintPoints count(int unitKind, bool bonus, const Player& player, const SkillFlags& flags);
};
