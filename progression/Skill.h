// Skill: one held or offered player ability, and Upgrade, the base of everything an offer screen shows.
#pragma once

#include "gfx/Quad.h"
#include "gfx/TextLabel.h"

// The base of skills, items and item upgrades: what an offer screen draws for one offer.
class Upgrade {
  public:
    virtual ~Upgrade() = default;
    // Drawn after the icon; skills use it for their level number.
    virtual void drawExtras() {}

    Quad iconQuad;      // the offer's picture
    float iconX = 0.0f; // centre of the icon
    float iconY = 0.0f;
    char name[32] = {};
};

// Skill numbers 0..41; 42..49 mark a stat choice of the level-up screen.
enum SkillKind : int {
    kSkillSteal = 0,
    kSkillFreeze,
    kSkillHeal,
    kSkillRepair,
    kSkillCounterattack,
    kSkillShatter,
    kSkillGoldenTouch,
    kSkillTeleport,
    kSkillExplosivePotion,
    kSkillSkillElixir,
    kSkillEnchant, // 10
    kSkillSlash,
    kSkillTreasure,
    kSkillScavenge,
    kSkillDisarm,
    kSkillDazzle,
    kSkillBoostDamage,
    kSkillBoostGold,
    kSkillBoostHealth,
    kSkillBoostArmour,
    kSkillExorcise, // 20
    kSkillBanish,
    kSkillTrap,
    kSkillBigGameHunter,
    kSkillTreasureChamber,
    kSkillMagicSword,
    kSkillEarthquake,
    kSkillExplosiveArmour,
    kSkillFireball,
    kSkillManaPotion,
    kSkillHack, // 30
    kSkillVolley,
    kSkillMasochism,
    kSkillWish,
    kSkillBerserk,
    kSkillRune,
    kSkillGreed,
    kSkillLastStand,
    kSkillCharge,
    kSkillHaste,
    kSkillShock, // 40
    kSkillAwe,
    kSkillCount,         // 42 skills
    kStatChoiceBase = 42 // stat choice s of the level-up screen has kind 42 + s
};

constexpr int kMaxSkillLevel = 10;
constexpr int kHeldSkillSlots = 4;

class Skill : public Upgrade {
  public:
    bool usedThisTurn = false; // a flag skill was cast this turn
    int kind = -1;             // SkillKind; -1 for an empty slot
    int level = 1;             // 1..10
    int cooldown = -1;         // turns to charge; negative: single use, no cooldown
    int charge = 0;            // 0..cooldown; ready when charge == cooldown
    NumberLabel levelLabel;    // the level, drawn at the icon's corner
    int lineCount = 0;         // used entries of lines
    char lines[4][64] = {};    // offer text: a skill's cooldown line, or a stat choice's effect lines
    int statAmounts[8] = {};   // a stat choice's amounts, in the order of StatAmount

    bool isStatChoice() const { return kind >= kStatChoiceBase; }
    // A skill without cooldown keeps its charge equal to its negative cooldown, so it stays ready.
    bool ready() const { return kind >= 0 && kind < kSkillCount && charge >= cooldown; }
    // Back to an empty slot, keeping the object.
    void clear();
};

// Index into Skill::statAmounts.
enum StatAmount : int {
    kAmountMaxHealth = 0,
    kAmountPotionHealth,
    kAmountShieldArmour,
    kAmountBaseDamage,
    kAmountCoinChance,
    kAmountPotionChance,
    kAmountXpChance,
    kAmountShieldChance,
};

inline void Skill::clear() {
    usedThisTurn = false;
    kind = -1;
    level = 1;
    cooldown = -1;
    charge = 0;
    lineCount = 0;
    for (auto& l : lines)
        l[0] = '\0';
    for (int& a : statAmounts)
        a = 0;
    name[0] = '\0';
}
