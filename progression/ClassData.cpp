// Class, race, perk and flaw tables: one row per entry.
#include "progression/ClassRecord.h"
#include "progression/Skill.h"

// The Adventurer's row is not used for its skills: its level-up pool is every available skill.
// clang-format off
const ClassInfo kClassTable[kClassCount] = {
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
static_assert(sizeof(kClassTable) / sizeof(kClassTable[0]) == kClassCount, "one row per class");

const char kRaceNames[kRaceCount][32] = {
    "Human",     // 0
    "Elf",       // 1
    "Dwarf",     // 2
    "Sauren",    // 3
    "Faun",      // 4
    "Orc",       // 5
    "Halfling",  // 6
    "Werewolf",  // 7
    "Dragonkin", // 8
    "Changeling" // 9
};

const char kPerkNames[kPerkCount][32] = {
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

const char kFlawNames[kPerkCount][32] = {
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
