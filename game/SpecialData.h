// The special monster table: per kind its name and description, how it scales
// freshly rolled enemy values, its passive ability and whether it acts at the
// end of the turn; and each race's mortal enemy.
#pragma once

#include "game/Types.h"

// Where a kind's passive ability runs (at most one per kind).
enum class SpecialPassive : int {
    None,
    SpikesPath,         // a path through it costs the player its damage preview
    PoisonsPlayer,      // its attack part poisons the player; it can not be poisoned
    BlocksArmourRepair, // shields never repair armour while it lives
    StopsSkillCharge,   // skill charges do not rise at the end of the turn
    HealsOnAttack,      // heals by its attack when the attack reaches health
    GainsAttackOnKills, // gains the kills of each path as attack
    ArmouredDamageRule, // only a path leaving upward damages it
    BreaksArmour,       // every blocked point of an attack breaks armour
    AbsorbsPathDamage,  // takes the path's damage instead of the other enemies
};

// Colour of a skull's countdown label (kinds without a countdown show none).
enum class CountdownColour : int { None, Black, Yellow };

// How a special kind changes freshly rolled values: attack x attackMul /
// attackDiv (0 sets it to 0), defence x defenceMul or the player's armour,
// health x healthMul / healthDiv, and the countdown it starts with.
struct SpecialScaling {
    int attackMul, attackDiv;
    int defenceMul;
    bool defenceFromArmour;
    int healthMul, healthDiv;
    int countdown;
};

struct SpecialInfo {
    char name[13];         // as shown by the tooltip
    char description[150]; // as shown by the tooltip
    SpecialScaling scaling;
    SpecialPassive passive;
    bool hasAction; // runs an action at the end of every turn
    CountdownColour countdownColour;
};

// Row of a special kind; an out-of-range kind gives the "None" row.
const SpecialInfo& specialInfo(int special);
inline const char* specialName(int special) {
    return specialInfo(special).name;
}

// The text the game shows about mortal enemies in general.
extern const char kMortalEnemyText[];

struct MortalEnemyInfo {
    int special;      // SpecialKind, SpecialNone for none
    char ability[80]; // the extra ability, shown for the race
};

// The mortal enemy of a race (0..9); an out-of-range race has none.
const MortalEnemyInfo& mortalEnemyOf(int race);
