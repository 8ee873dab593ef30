// Class, race, perk and flaw tables: one row per entry, by number.
#include "progression/ClassRecord.h"

#include <iterator>

#include "progression/Skill.h"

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
static_assert(std::size(kPerkNames) == kPerkCount, "one name per perk");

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
static_assert(std::size(kFlawNames) == kFlawNoisy + 1 && kFlawNoisy + 1 == kPerkCount,
              "one name per flaw, and a flaw for every perk number");
