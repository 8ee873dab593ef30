// The skill table: one row per skill, in skill-number order.
#include "progression/SkillData.h"

// Columns: name, base cooldown, description, cast condition, flag, sound, mark, collects, re-arms the
// explosion sound, row order.
// clang-format off
const SkillInfo kSkillTable[] = {
    {"Steal", 13, "Receive gold for every monster you attack this turn",
     SkillNeed::Skull, SkillFlag::Steal, kSoundAbility, kMarkNone, false, false, false}, // 0
    {"Freeze", 16, "Enemies don't attack this turn",
     SkillNeed::Skull, SkillFlag::None, kSoundFreeze, kMarkNone, false, false, false}, // 1
    {"Heal", 15, "Collect all healing  potions",
     SkillNeed::PlainPotion, SkillFlag::None, kSoundAbility, kMarkNone, true, true, false}, // 2
    {"Repair", 16, "Collect all shields",
     SkillNeed::Shield, SkillFlag::None, kSoundAbility, kMarkNone, true, true, false}, // 3
    {"Counterattack", 18, "Enemies attack themselves this turn",
     SkillNeed::Skull, SkillFlag::Counterattack, kSoundAbility, kMarkNone, false, false, false}, // 4
    {"Shatter", 18, "Reduce all enemies' defence & attack to 1",
     SkillNeed::NormalEnemy, SkillFlag::None, kSoundShatter, kMarkNone, false, false, false}, // 5
    {"Golden Touch", 15, "Convert all swords to coins",
     SkillNeed::Sword, SkillFlag::None, kSoundAbility, kMarkNone, false, false, true}, // 6
    {"Teleport", 20, "Get all new tiles, with no skulls",
     SkillNeed::Always, SkillFlag::None, kSoundTeleport, kMarkNone, true, false, false}, // 7
    {"Explosive Potion", 18, "Convert all potions to explosive ones. Match these to destroy nearby tiles",
     SkillNeed::PlainPotion, SkillFlag::None, kSoundExplosive, kMarkNone, false, false, false}, // 8
    {"Skill Elixir", 18, "Collect all healing potions as XP",
     SkillNeed::PlainPotion, SkillFlag::None, kSoundAbility, kMarkNone, true, true, false}, // 9
    {"Enchant", 35, "Instant item upgrade",
     SkillNeed::Always, SkillFlag::None, kSoundAbility, kMarkNone, false, false, false}, // 10
    {"Slash", 12, "Collect a random row of tiles",
     SkillNeed::Always, SkillFlag::None, kSoundSlash, kMarkSlash, true, true, false}, // 11
    {"Treasure", 18, "Collect all coins",
     SkillNeed::Coin, SkillFlag::None, kSoundAbility, kMarkNone, true, true, false}, // 12
    {"Scavenge", 15, "Convert all swords to shields",
     SkillNeed::Sword, SkillFlag::None, kSoundAbility, kMarkNone, false, false, true}, // 13
    {"Disarm", 25, "Convert all enemies to swords",
     SkillNeed::NormalEnemy, SkillFlag::None, kSoundAbility, kMarkNone, false, false, true}, // 14
    {"Dazzle", 15, "Convert all coins to swords",
     SkillNeed::Coin, SkillFlag::None, kSoundAbility, kMarkNone, false, false, true}, // 15
    {"Boost Damage", 14, "Double weapon damage this turn",
     SkillNeed::Always, SkillFlag::BoostDamage, kSoundBoost, kMarkNone, false, false, false}, // 16
    {"Boost Gold", 15, "Double all gold collected this turn",
     SkillNeed::Always, SkillFlag::BoostGold, kSoundBoost, kMarkNone, false, false, false}, // 17
    {"Boost Health", 15, "Double all potions collected this turn",
     SkillNeed::Always, SkillFlag::BoostHealth, kSoundBoost, kMarkNone, false, false, false}, // 18
    {"Boost Armour", 15, "Double all armour collected this turn",
     SkillNeed::Always, SkillFlag::BoostArmour, kSoundBoost, kMarkNone, false, false, false}, // 19
    {"Exorcise", 18, "Convert a random special monster into a normal one, keeping its stats",
     SkillNeed::SpecialMonster, SkillFlag::None, kSoundAbility, kMarkNone, false, false, false}, // 20
    {"Banish", 20, "Kill a random special monster, receiving no reward",
     SkillNeed::SpecialMonster, SkillFlag::None, kSoundAttackMiss, kMarkNone, true, false, false}, // 21
    {"Trap", 18, "New monsters appear with 1 HP this turn",
     SkillNeed::Always, SkillFlag::Trap, kSoundAttackHit, kMarkNone, false, false, false}, // 22
    {"Big Game Hunter", 15, "Convert a random normal monster into a special monster",
     SkillNeed::NormalEnemy, SkillFlag::None, kSoundSkull, kMarkNone, false, false, false}, // 23
    {"Treasure Chamber", 25, "All new tiles appearing this turn are coins",
     SkillNeed::Always, SkillFlag::TreasureChamber, kSoundDoorCreak, kMarkNone, false, false, false}, // 24
    {"Magic Sword", 14, "Convert a random sword into a magic sword that does x5 dmg",
     SkillNeed::PlainSword, SkillFlag::None, kSoundAbility, kMarkNone, false, false, false}, // 25
    {"Earthquake", 12, "Randomly rearrange all tiles",
     SkillNeed::Always, SkillFlag::None, kSoundQuake, kMarkNone, false, false, false}, // 26
    {"Explosive Armour", 16, "Damage all enemies by 2x your armour value",
     SkillNeed::SkullAndArmour, SkillFlag::None, kSoundExplosion, kMarkNone, true, false, false}, // 27
    {"Fireball", 14, "Collect a random 3x3 block of tiles",
     SkillNeed::Always, SkillFlag::None, kSoundExplosion, kMarkFireball, true, true, false}, // 28
    {"Mana Potion", 20, "Convert all potions to mana. Mana potions reduce skill cooldowns",
     SkillNeed::PlainPotion, SkillFlag::None, kSoundExplosive, kMarkNone, false, false, false}, // 29
    {"Hack", 24, "Convert a column to swords. Use with Slash to collect all tiles",
     SkillNeed::Always, SkillFlag::None, kSoundAttackHit, kMarkHack, false, false, false}, // 30
    {"Volley", 15, "Convert all swords to arrows. Arrows can match enemies 1 tile away",
     SkillNeed::PlainSword, SkillFlag::None, kSoundAttackMiss, kMarkNone, false, false, false}, // 31
    {"Masochism", 15, "Convert all coins into skulls",
     SkillNeed::Coin, SkillFlag::None, kSoundSkull, kMarkNone, false, false, true}, // 32
    {"Wish", -1, "Single use skill. Collect all tiles",
     SkillNeed::Always, SkillFlag::None, kSoundAbility, kMarkWish, true, true, false}, // 33
    {"Berserk", 14, "Killing enemies this turn gives health equal to their attack",
     SkillNeed::Skull, SkillFlag::Berserk, kSoundSkull, kMarkNone, false, false, false}, // 34
    {"Rune", 12, "If you trace a closed path this turn, collect all tiles inside it",
     SkillNeed::Always, SkillFlag::Rune, kSoundAbility, kMarkNone, false, false, false}, // 35
    {"Greed", 25, "Kill every enemy positioned next to a coin",
     SkillNeed::NormalEnemyAndCoin, SkillFlag::None, kSoundCoin, kMarkNone, true, true, false}, // 36
    {"Last Stand", 35, "Refill health completely if you are killed this turn",
     SkillNeed::Always, SkillFlag::LastStand, kSoundAbility, kMarkNone, false, false, false}, // 37
    {"Charge", 18, "Collect all tiles around the edge of the board",
     SkillNeed::Always, SkillFlag::None, kSoundAttackHit, kMarkCharge, true, true, false}, // 38
    {"Haste", 16, "Creates a chain tile, which allows you to match 2 different tile types",
     SkillNeed::Always, SkillFlag::None, kSoundBoost, kMarkNone, false, false, false}, // 39
    {"Shock", 14, "Collect all coins & shields in the top half of the board",
     SkillNeed::Always, SkillFlag::None, kSoundExplosion, kMarkShock, true, true, false}, // 40
    {"Awe", 14, "Collect all potions & shields in the bottom half of the board",
     SkillNeed::Always, SkillFlag::None, kSoundExplosion, kMarkAwe, true, true, false}, // 41
};
// clang-format on
static_assert(sizeof(kSkillTable) / sizeof(kSkillTable[0]) == kSkillCount, "one row per skill");

namespace {

// Sizes are in pixels; both coordinates of a texture point are divided by kSheet, so the sheet is
// treated as 1024 pixels each way.
constexpr float kSheet = 1024.0f;
// Cells repeat every kCellPitch pixels while a rectangle spans only kCellSpan of them, so each
// rectangle ends before the next cell begins.
constexpr float kCellPitch = 50.03f;
constexpr float kCellSpan = 49.0f;
// The skill icon area starts half way across the sheet; item pictures are measured from the left
// edge instead (origin 0).
constexpr float kSkillAreaLeft = 512.0f;
// Skill icons wrap after ten columns and item pictures after twenty, which fixes how kinds and
// picture numbers map to cells.
constexpr int kSkillIconColumns = 10;
constexpr int kItemIconColumns = 20;
// Rows below the skill rows: stat choices use row 4, and item-upgrade icons start at row 5.
constexpr int kStatChoiceIconRow = 4;
constexpr int kItemUpgradeIconFirstRow = 5;

// Turns a cell into a 0..1 rectangle: one pixel of margin, then kCellPitch per column or row.
// Example in the skill area, column 2, row 1: left = (512 + 1 + 100.06) / 1024 ≈ 0.5987, top =
// 51.03 / 1024 ≈ 0.0498, right ≈ 0.6466, bottom ≈ 0.0977.
void cellRect(float originX, int column, int row, float& left, float& top, float& right, float& bottom) {
    left = (originX + 1.0f + kCellPitch * static_cast<float>(column)) / kSheet;
    top = (1.0f + kCellPitch * static_cast<float>(row)) / kSheet;
    right = left + kCellSpan / kSheet;
    bottom = top + kCellSpan / kSheet;
}

} // namespace

// Indexes the table only inside 0..kSkillCount-1, so callers test the pointer for null instead of
// the range; the static_assert above checks the row count, and row k being skill k rests on the
// table's order.
const SkillInfo* skillInfo(int k) {
    return (k >= 0 && k < kSkillCount) ? &kSkillTable[k] : nullptr;
}

bool skillIconCell(int kind, int& column, int& row) {
    // Shock and Awe are tested before the general range, which contains 40 and 41: by k % 10 and k
    // / 10 they would land at (0, 4) and (1, 4), the cells of stat choices 42 and 43. Instead they
    // take (8, 3) and (6, 2), the cells the formula gives Charge (38) and Earthquake (26).
    if (kind == kSkillShock) {
        column = 8;
        row = 3;
    } else if (kind == kSkillAwe) {
        column = 6;
        row = 2;
    } else if (kind >= 0 && kind < kSkillCount) {
        // Example: Treasure Chamber (24) is column 4, row 2.
        column = kind % kSkillIconColumns;
        row = kind / kSkillIconColumns;
    } else if (kind >= kStatChoiceBase && kind < kStatChoiceBase + 8) {
        column = kind - kStatChoiceBase;
        row = kStatChoiceIconRow;
    } else {
        // Negative kinds and kinds from 50 up have no icon; column and row are then left
        // unchanged.
        return false;
    }
    return true;
}

void itemUpgradeIconCell(int statKind, int& column, int& row) {
    // Same ten-column wrap as skills, shifted down five rows: stat kind 13 gives column 3, row 6.
    column = statKind % kSkillIconColumns;
    row = statKind / kSkillIconColumns + kItemUpgradeIconFirstRow;
}

void skillIconTexRect(int column, int row, float& left, float& top, float& right, float& bottom) {
    // The row is passed unchanged: stat-choice and item-upgrade rows already carry their offset
    // from their cell functions.
    cellRect(kSkillAreaLeft, column, row, left, top, right, bottom);
}

void itemIconTexRect(int icon, float& left, float& top, float& right, float& bottom) {
    // Example: picture 47 is column 7, row 2, measured from the sheet's left edge: left = (1 +
    // 350.21) / 1024 ≈ 0.3430, top = (1 + 100.06) / 1024 ≈ 0.0987.
    cellRect(0.0f, icon % kItemIconColumns, icon / kItemIconColumns, left, top, right, bottom);
}
