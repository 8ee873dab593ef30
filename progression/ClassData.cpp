// Class, race, perk and flaw tables: one row per entry, by number.
#include "progression/ClassRecord.h"

#include <cstdio>
#include <iterator>

#include "progression/Skill.h"
#include "progression/SkillData.h"

// The Adventurer's row is not used for its skills: its level-up pool is every available skill.
// clang-format off
const ClassInfo kClassTable[] = {
    {"Adventurer", kRaceHuman, kEmptySlot, kEmptySlot,
     {kSkillSteal, kSkillFreeze, kSkillHeal, kSkillRepair, kSkillCounterattack, kSkillShatter, kSkillGoldenTouch,
      kSkillTeleport, kSkillExplosivePotion, kSkillSkillElixir, kSkillEnchant, kSkillSlash, kSkillTreasure,
      kSkillScavenge, kSkillDisarm, kSkillDazzle, kSkillBoostDamage, kSkillBoostGold, kSkillBoostHealth,
      kSkillBoostArmour}}, // 0
    {"Ranger", kRaceElf, kPerkAgile, kFlawSlim,
     {kSkillVolley, kSkillHeal, kSkillRepair, kSkillCounterattack, kSkillShatter, kSkillTeleport,
      kSkillExplosivePotion, kSkillSkillElixir, kSkillEnchant, kSkillTreasure, kSkillScavenge, kSkillDisarm,
      kSkillBoostDamage, kSkillBoostHealth, kSkillBanish, kSkillTrap, kSkillBigGameHunter, kSkillTreasureChamber,
      kSkillMagicSword, kSkillManaPotion}}, // 1
    {"Raider", kRaceHalfling, kPerkDaring, kFlawCocky,
     {kSkillMasochism, kSkillHeal, kSkillRepair, kSkillCounterattack, kSkillGoldenTouch, kSkillExplosivePotion,
      kSkillSkillElixir, kSkillSlash, kSkillTreasure, kSkillDazzle, kSkillBoostDamage, kSkillBoostGold,
      kSkillBoostHealth, kSkillBoostArmour, kSkillExorcise, kSkillTrap, kSkillBigGameHunter,
      kSkillTreasureChamber, kSkillMagicSword, kSkillExplosiveArmour}}, // 2
    {"Priest", kRaceFaun, kPerkFaithful, kFlawCautious,
     {kSkillWish, kSkillFreeze, kSkillHeal, kSkillShatter, kSkillGoldenTouch, kSkillTeleport,
      kSkillExplosivePotion, kSkillSkillElixir, kSkillEnchant, kSkillTreasure, kSkillScavenge, kSkillDazzle,
      kSkillBoostHealth, kSkillBoostArmour, kSkillBanish, kSkillExorcise, kSkillMagicSword, kSkillEarthquake,
      kSkillFireball, kSkillManaPotion}}, // 3
    {"Barbarian", kRaceOrc, kPerkStrong, kFlawReckless,
     {kSkillBerserk, kSkillRepair, kSkillCounterattack, kSkillShatter, kSkillTeleport, kSkillSkillElixir,
      kSkillEnchant, kSkillSlash, kSkillTreasure, kSkillScavenge, kSkillDisarm, kSkillBoostDamage,
      kSkillBoostHealth, kSkillBoostArmour, kSkillBanish, kSkillExorcise, kSkillTrap, kSkillBigGameHunter,
      kSkillMagicSword, kSkillExplosiveArmour}}, // 4
    {"Mage", kRaceChangeling, kPerkGifted, kFlawFrail,
     {kSkillRune, kSkillFreeze, kSkillHeal, kSkillRepair, kSkillGoldenTouch, kSkillTeleport,
      kSkillExplosivePotion, kSkillSkillElixir, kSkillEnchant, kSkillTreasure, kSkillDazzle, kSkillBoostGold,
      kSkillBoostHealth, kSkillBanish, kSkillExorcise, kSkillTreasureChamber, kSkillMagicSword, kSkillEarthquake,
      kSkillFireball, kSkillManaPotion}}, // 5
    {"Rogue", kRaceSauren, kPerkFrugal, kFlawClumsy,
     {kSkillGreed, kSkillSteal, kSkillHeal, kSkillRepair, kSkillCounterattack, kSkillGoldenTouch,
      kSkillExplosivePotion, kSkillSkillElixir, kSkillEnchant, kSkillSlash, kSkillTreasure, kSkillScavenge,
      kSkillDisarm, kSkillDazzle, kSkillBoostGold, kSkillBoostHealth, kSkillTrap, kSkillBigGameHunter,
      kSkillTreasureChamber, kSkillMagicSword}}, // 6
    {"Paladin", kRaceDragonkin, kPerkIntimidating, kFlawZealous,
     {kSkillLastStand, kSkillHeal, kSkillRepair, kSkillCounterattack, kSkillShatter, kSkillExplosivePotion,
      kSkillSkillElixir, kSkillSlash, kSkillTreasure, kSkillScavenge, kSkillDisarm, kSkillBoostDamage,
      kSkillBoostHealth, kSkillBoostArmour, kSkillBanish, kSkillExorcise, kSkillBigGameHunter,
      kSkillTreasureChamber, kSkillMagicSword, kSkillExplosiveArmour}}, // 7
    {"Warrior", kRaceDwarf, kPerkTough, kFlawNoisy,
     {kSkillCharge, kSkillHeal, kSkillRepair, kSkillCounterattack, kSkillShatter, kSkillGoldenTouch,
      kSkillTeleport, kSkillEnchant, kSkillSlash, kSkillTreasure, kSkillScavenge, kSkillDisarm, kSkillDazzle,
      kSkillBoostDamage, kSkillBoostArmour, kSkillBanish, kSkillTrap, kSkillBigGameHunter, kSkillMagicSword,
      kSkillExplosiveArmour}}, // 8
    {"Assassin", kRaceWerewolf, kPerkCunning, kFlawSneaky,
     {kSkillHaste, kSkillSteal, kSkillFreeze, kSkillCounterattack, kSkillShatter, kSkillTeleport,
      kSkillExplosivePotion, kSkillSkillElixir, kSkillTreasure, kSkillDisarm, kSkillDazzle, kSkillBoostDamage,
      kSkillBoostHealth, kSkillBanish, kSkillTrap, kSkillBigGameHunter, kSkillTreasureChamber, kSkillMagicSword,
      kSkillExplosiveArmour, kSkillFireball}}, // 9
};
// clang-format on
static_assert(std::size(kClassTable) == kClassCount, "one row per class");

// clang-format off
const RaceInfo kRaceTable[] = {
    {"Human", "None", "Humans receive no special bonuses",
     SpecialNone, "Humans do not have a special weakness to any monster"}, // 0
    {"Elf", "Slow Poison", "Poisoned enemies do half damage",
     SpecialPoisonous, "Can't remove poison while this enemy's alive"}, // 1
    {"Dwarf", "Uppercut",
     "+Weapon damage to enemies swiped upwards (trace path from tile under them to tile above)",
     SpecialChaotic, "Can only be damaged by uppercuts"}, // 2
    {"Sauren", "Search", "Double chance of getting a scroll in item shop",
     SpecialThief, "Damages you by 2x its attack value when it steals gold from your inventory"}, // 3
    {"Faun", "Rejuvenate", "HP restored to 25% on level up if it's currently lower than 25%",
     SpecialAssassin, "Automatically moves down 1 tile each turn"}, // 4
    {"Orc", "Stun", "10% chance of freezing an attacked enemy (it doesn't attack back this turn)",
     SpecialCorrosive, "Reduces your armour to 0 when it first appears"}, // 5
    {"Halfling", "Guts", "+1 to max armour when you kill at least 15 enemies in one attack",
     SpecialInvisible, "Other monsters appear with double armour while this one's alive"}, // 6
    {"Werewolf", "Cripple", "Enemies with less HP than armour die at the end of turn",
     SpecialVampire, "Can gain health above its starting health"}, // 7
    {"Dragonkin", "Fire Breath",
     "Ignite a random enemy every time you use a skill (deals base damage at end of turn)",
     SpecialFreezing, "Your base damage is halved while this enemy's alive"}, // 8
    {"Changeling", "Shapeshift",
     "Killing a special enemy refills one of your skills (possibly an already full one)",
     SpecialUnstable, "Teleports you into a room with enemies and no swords"}, // 9
};
// clang-format on
static_assert(std::size(kRaceTable) == kRaceCount, "one row per race");

// Perk names indexed by perk number, as the trailing comments count them. levelReward reads them
// through a class row's perk field, so the row order must match the perk constants the class table
// uses. Each row holds 32 bytes, so a name can be at most 31 characters long; "Intimidating", the
// longest here, uses 12.
const char kPerkNames[][32] = {
    "Unexpected",   // 0
    "Gifted",       // 1
    "Daring",       // 2
    "Cunning",      // 3
    "Strong",       // 4
    "Faithful",     // 5
    "Agile",        // 6
    "Frugal",       // 7
    "Intimidating", // 8
    "Tough",        // 9
};
// The array length comes from its initialiser. Adding a perk constant without adding a name here,
// or the reverse, stops the build instead of letting a lookup read past the last row.
static_assert(std::size(kPerkNames) == kPerkCount, "one name per perk");

// Flaw names use the same numbering as perks, so flaw n sits at index n. Each class row's flaw
// field indexes this table the same way its perk field indexes kPerkNames.
const char kFlawNames[][32] = {
    "Confused", // 0
    "Frail",    // 1
    "Cocky",    // 2
    "Sneaky",   // 3
    "Reckless", // 4
    "Cautious", // 5
    "Slim",     // 6
    "Clumsy",   // 7
    "Zealous",  // 8
    "Noisy",    // 9
};
// Two facts are checked at once: the flaw count is the last flaw constant plus one, and it equals
// kPerkCount. ClassFile's slot check tests perk and flaw bytes against the single bound
// kPerkCount, so that check is only right while the two counts stay equal.
static_assert(std::size(kFlawNames) == kFlawNoisy + 1 && kFlawNoisy + 1 == kPerkCount,
              "one name per flaw, and a flaw for every perk number");

// Descriptions of each perk, in the same order as kPerkNames. Rows are 128 bytes, so any text
// longer than 127 characters fails to compile rather than being cut short.
const char kPerkDescriptions[][128] = {
    "Enemies don't attack the first 5 turns",   // 0
    "5% potions are mana (reduce cooldown)",    // 1
    "100% bonus chance for tracing 10+ tiles",  // 2
    "-1 cooldown for the 4th skill chosen",     // 3
    "+1 base damage",                           // 4
    "Double effect from regeneration upgrades", // 5
    "5% swords are arrows (match 1 tile away)", // 6
    "+10% bonus gold chance",                   // 7
    "Mortal enemy only appears half the time",  // 8
    "+10 max health",                           // 9
};
// This ties the description count to the perk count, as is done for the names.
static_assert(std::size(kPerkDescriptions) == kPerkCount, "one description per perk");

// Descriptions of each flaw, by flaw number, in the same order as kFlawNames.
const char kFlawDescriptions[][128] = {
    "You can't damage enemies the first 5 turns", // 0
    "-10 max health",                             // 1
    "Matching only 3 tiles gives you nothing",    // 2
    "All enemies have +1 health",                 // 3
    "-10% bonus shield chance",                   // 4
    "-20% armour piercing",                       // 5
    "-1 armour",                                  // 6
    "3% shields are broken (give nothing)",       // 7
    "Special monsters appear 1 turn earlier",     // 8
    "Special monsters have +5% health",           // 9
};
// The check is against kPerkCount, not a flaw constant. That holds only because the earlier
// assertion makes the flaw count equal to kPerkCount.
static_assert(std::size(kFlawDescriptions) == kPerkCount, "one description per flaw");

// clang-format off
const char kClassUnlockTexts[][256] = {
    "", // 0
    "By staying at a safe distance whenever possible, you've unlocked the Ranger class! You can choose this "
    "class in the next game you play.", // 1
    "In search for greater challenge and glory you've unlocked the Raider class! You can choose this class in "
    "the next game you play.", // 2
    "Your innermost wish to unlock the Priest class has been granted! You can choose this class in the next "
    "game you play.", // 3
    "Barbarian smash! Play barbarian next game!", // 4
    "Decades of study and an unhealthy fascination with bubbling blue liquids have helped you unlock the Mage "
    "class! You can choose this class in the next game you play.", // 5
    "You've unlocked the Rogue class through less-than-honest means! You can choose this class in the next "
    "game you play.", // 6
    "Your vigilance and impenetrable singlemindedness have unlocked the Paladin class! You can choose this "
    "class in the next game you play.", // 7
    "Square jaw and thankless dedication have helped you unlock the Warrior class! You can choose this class "
    "in the next game you play.", // 8
    "Through homicidal tendencies and brutal efficiency, you've managed to unlock the Assassin class! You can "
    "choose this class in the next game you play.", // 9
};
// clang-format on
static_assert(std::size(kClassUnlockTexts) == kClassCount, "one unlock text per class");

// clang-format off
const LevelRewardRow kLevelRewardTable[] = {
    {"Unlock perk %s and flaw %s for use with other classes", RewardNames::PerkAndFlaw}, // 1
    {"Unlock the option to replace 2 skills in the skill list", RewardNames::None}, // 2
    {"Unlock one perk & flaw slot which can be filled with any unlocked perk & flaw", RewardNames::None}, // 3
    {"Unlock the option to replace 2 skills in the skill list (4 total)", RewardNames::None}, // 4
    {"Unlock the option to change race, and can use the %s race with other classes", RewardNames::Race}, // 5
    {"Unlock the option to replace 2 skills in the skill list (6 total)", RewardNames::None}, // 6
    {"Unlock one perk & flaw slot which can be filled with any unlocked perk & flaw", RewardNames::None}, // 7
    {"Unlock the option to replace 2 skills in the skill list (8 total)", RewardNames::None}, // 8
    {"Unlock one perk & flaw slot which can be filled with any unlocked perk & flaw", RewardNames::None}, // 9
    {"Unlock class skill \"%s\" and the option to replace 2 skills in the skill list (10 total)",
     RewardNames::ClassSkill}, // 10
};
// clang-format on
static_assert(std::size(kLevelRewardTable) == kMaxClassLevel, "one reward per class level 1..10");

// Builds the heading and text shown for class c reaching level, formatted into the LevelReward's
// own buffers. For the Adventurer it returns a fixed text. For every other class it fills the row
// for that level with names taken from the class's own row.
LevelReward levelReward(int c, int level) {
    // The value is zero-initialised, so an out-of-range request returns this untouched value and
    // formats nothing.
    LevelReward r{};
    // The table is read at level - 1, so level 0 would index before its first row. c must be a
    // valid row of kClassTable. Both are checked before any lookup.
    if (c < 0 || c >= kClassCount || level < 1 || level > kMaxClassLevel)
        return r;
    // The Adventurer's row holds kEmptySlot where other classes hold a perk and flaw. The generic
    // PerkAndFlaw path would therefore index the name tables with a value that is not a perk
    // number. Level 1 instead names kPerkUnexpected and kFlawConfused directly, in the past tense.
    if (c == kClassAdventurer) {
        if (level == 1) {
            std::snprintf(r.heading, sizeof r.heading, "Level %d", level);
            std::snprintf(r.text, sizeof r.text, "Unlocked perk %s and flaw %s for use with other classes",
                          kPerkNames[kPerkUnexpected], kFlawNames[kFlawConfused]);
        } else {
            // At Adventurer levels 2..10 the heading is the class name, not "Level n", because
            // these levels carry no reward.
            std::snprintf(r.heading, sizeof r.heading, "%s", kClassTable[c].name);
            std::snprintf(r.text, sizeof r.text, "%s",
                          "The adventurer class doesn't level up and so doesn't receive any level rewards");
        }
        return r;
    }
    const ClassInfo& info = kClassTable[c];
    // Row index is level - 1. For example, Barbarian (c = 4) at level 5 reads row 4, whose Race
    // case fills %s with the name in the Barbarian's race row: "…can use the Orc race with other
    // classes".
    const LevelRewardRow& row = kLevelRewardTable[level - 1];
    std::snprintf(r.heading, sizeof r.heading, "Level %d", level);
    // The row's names field decides which arguments the format gets. The row text is used as a
    // format string only in the cases that supply its %s arguments.
    switch (row.names) {
    case RewardNames::None:
        // These rows have no placeholder. They are printed through "%s", so a '%' in their text
        // would appear literally instead of being read as a conversion.
        std::snprintf(r.text, sizeof r.text, "%s", row.text);
        break;
    case RewardNames::PerkAndFlaw:
        // The class's own perk and flaw fill the two placeholders. For example, Ranger at level 1
        // gives "Unlock perk Agile and flaw Slim for use with other classes".
        std::snprintf(r.text, sizeof r.text, row.text, kPerkNames[info.perk], kFlawNames[info.flaw]);
        break;
    case RewardNames::Race:
        std::snprintf(r.text, sizeof r.text, row.text, kRaceTable[info.race].name);
        break;
    case RewardNames::ClassSkill:
        // skills[0] of each class row is the one skill no other row lists, such as Volley for the
        // Ranger or Charge for the Warrior. So level 10 names the class skill, e.g. "Unlock class
        // skill \"Charge\" and the option…".
        std::snprintf(r.text, sizeof r.text, row.text, skillInfo(info.skills[0])->name);
        break;
    }
    return r;
}
