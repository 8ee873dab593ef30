// The skill table: one row of constant facts per skill (name, cooldown, description, cast condition, flag,
// sound, marks), plus where each skill's icon sits on the "tiles" sheet.
#pragma once

#include <cstdint>

#include "gfx/SoundIds.h"
#include "progression/Skill.h"
#include "progression/SkillFlags.h"

// What the board must hold for a skill to be cast.
enum class SkillNeed : std::uint8_t {
    Always,
    Skull,              // any enemy
    PlainPotion,        // a potion that is neither mana, acid nor explosive
    Shield,             // any shield
    NormalEnemy,        // an enemy that is not a special monster
    Sword,              // any sword
    SpecialMonster,     // a special monster
    PlainSword,         // a sword that is neither magic nor an arrow
    SkullAndArmour,     // an enemy, and the player has armour
    NormalEnemyAndCoin, // a normal enemy and a coin
    Coin,               // any coin
};

// Marks a cast leaves for the rest of the turn (bits of SkillMarks).
enum SkillMark : std::uint8_t {
    kMarkNone = 0,
    kMarkHack = 1u << 0,
    kMarkSlash = 1u << 1,
    kMarkShock = 1u << 2,
    kMarkAwe = 1u << 3,
    kMarkFireball = 1u << 4,
    kMarkCharge = 1u << 5,
    kMarkWish = 1u << 6, // set by every collect-all, including Hack with Slash
};

struct SkillInfo {
    char name[18];
    int baseCooldown; // -1: single use
    char description[120];
    SkillNeed need;
    SkillFlag flag;
    SoundId sound;
    std::uint8_t mark;    // SkillMark set by the cast
    bool collects;        // restarts the per-kind collected counts before collecting
    bool rearmsExplosion; // the first explosion it causes plays its sound again
    bool rowOrder;        // a kind conversion: visits the board row by row instead of column by column
};

// Declared without a bound so the row count comes from the table itself and its static_assert can fail.
extern const SkillInfo kSkillTable[];

// The table row of skill k, or null outside 0..41.
const SkillInfo* skillInfo(int k);

// Cell (column, row) of the skill icon area for a skill 0..41 or a stat choice 42..49; false otherwise.
bool skillIconCell(int kind, int& column, int& row);
// Cell of the icon of an item-upgrade offer for item stat kind t.
void itemUpgradeIconCell(int statKind, int& column, int& row);
// Texture rectangle (0..1) of a cell of the skill icon area in the right half of the "tiles" sheet.
void skillIconTexRect(int column, int row, float& left, float& top, float& right, float& bottom);
// Texture rectangle (0..1) of an item picture 0..399 on the "icons" sheet.
void itemIconTexRect(int icon, float& left, float& top, float& right, float& bottom);
