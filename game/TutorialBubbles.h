// The one-time tutorial bubbles; the number is the bit of the armed mask.
#pragma once

#include <cstdint>

enum class TutorialBubble : int {
    TracePath = 0,
    BonusTiles = 1,
    Coins = 2,
    Potions = 3,
    SwordsAlone = 4,
    Shields = 5,
    Kills = 6,
    GoldBox = 7,
    DamagePreview = 8,
    BaseDamage = 9,
    WeaponDamage = 10,
    ArmourRepair = 11,
    UpgradeBar = 12,
    ExperienceBar = 13,
    LowHealth = 14,
    Enemies = 15,
    EnemyAttack = 16,
    Armour = 17,
    HealthDamage = 18,
    SkillReady = 19,
    SkillActive = 20,
    SpecialEnemies = 21,
    SpecialKill = 22,
};

constexpr int kTutorialBubbleCount = 23;

// Every bubble armed. A stored mask keeps only these bits: a stray higher bit would keep a mask
// "not empty" after every bubble had been shown, and the help pages could never turn off.
constexpr uint32_t kAllTutorialBubbles = (1u << kTutorialBubbleCount) - 1u;

constexpr uint32_t tutorialBubbleBit(TutorialBubble b) {
    return 1u << unsigned(b);
}
