// Player: the adventurer's state during one game: health, armour, stats, the three progress bars, items,
// skills.
#pragma once

#include "game/AchievementIds.h"
#include "gfx/MathUtil.h"
#include "progression/Item.h"
#include "progression/Skill.h"

struct ClassRecord;

// What an arriving reward asks the game to open; the numbers match the game's pending menu request.
enum MenuRequest : int { kMenuNone = -1, kMenuLevelUp = 0, kMenuShop = 1, kMenuItemUpgrade = 2 };

enum PotionKind : int { kPotionPlain = 0, kPotionMana, kPotionAcid };

// Level-up stat choices 0..7 (skill kind 42 + choice on the level-up screen).
enum StatChoice : int {
    kChoiceStrength = 0,
    kChoiceDexterity,
    kChoiceVitality,
    kChoiceLuck,
    kChoiceDamage,
    kChoiceDefence,
    kChoiceHealth,
    kChoiceCharisma,
    kStatChoiceCount
};

// An achievement event raised by the player's rules, for the game to pass on with the
// achievement's own amount.
struct PlayerEvent {
    AchievementId id;
};

class Player {
  public:
    int health = 0;
    int maxHealth = 40;
    int maxHealthBonus = 0; // derived
    int armour = 0;
    int maxArmour = 0;    // derived
    int weaponDamage = 0; // derived
    int baseDamage = 3;
    int baseDamageBonus = 0;    // derived
    int armourBreakChance = 50; // derived, percent
    int armourPiercing = 50;    // derived, percent
    int poisonDamage = 0;       // derived
    int lifeLeech = 0;          // derived
    int spikes = 0;             // derived
    int blunting = 0;           // derived
    int regenerate = 0;         // derived
    bool quickenActive = false; // derived
    int strength = 1, dexterity = 1, vitality = 1, luck = 1;
    int strengthBonus = 0, dexterityBonus = 0, vitalityBonus = 0, luckBonus = 0; // derived
    int potionHealth = 1;
    int potionHealthBonus = 0; // derived
    int shieldArmour = 1;
    int shieldArmourBonus = 0; // derived
    int bonusCoinChance = 20, bonusPotionChance = 20, bonusXpChance = 20, bonusShieldChance = 20;
    int bonusCoinChanceBonus = 0, bonusPotionChanceBonus = 0, bonusXpChanceBonus = 0,
        bonusShieldChanceBonus = 0;                       // derived
    int xpBar = 0, upgradeBar = 0, goldBar = 0;           // 0..99
    int xpBanked = 0, upgradesBanked = 0, goldBanked = 0; // 100 per filled bar
    int level = 1;
    float xpFraction = 0.0f, upgradeFraction = 0.0f, goldFraction = 0.0f; // carries in [0, 1)
    float xpBoost = 0.0f, upgradeBoost = 0.0f, goldBoost = 0.0f;          // derived, at most 2.0
    Item items[kItemSlots];
    Skill skills[kHeldSkillSlots];
    int skillCount = 0;

    // Game settings the rules read, fixed at reset.
    const ClassRecord* classRecord = nullptr;
    int specialMode = -1; // -1 Classic, 0 Rudazad Ireroz, 1 Rizered Eded
    int difficulty = 1;

    // Achievement events raised since the game last drained them (oldest first; extra ones are dropped).
    static constexpr int kMaxEvents = 8;
    PlayerEvent events[kMaxEvents] = {};
    int eventCount = 0;

    // What the game's mode changes for the player, fixed at reset (the game takes it from its mode table).
    struct ModeRates {
        int rewardRate = 0;             // every reward unit counts this many times
        int startMaxHealth = 0;         // maximum health at the start, before perks and flaws
        bool itemsAddMaxHealth = false; // items, Vitality and a level-up's health choice raise it
    };
    ModeRates modeRates;

    // New-game reset: start values from the class and mode, five starting items (stream 2), recompute,
    // fractions cleared, no skills. specialMode -1 for Classic; cls may be null for a plain Adventurer.
    void reset(const ClassRecord* cls, int specialMode, int difficulty, const ModeRates& rates);
    void recomputeFromItems();

    // One reward unit arrived. Each returns the screen a filled bar asks for, or kMenuNone.
    int creditExperience();
    int creditGold(bool boostGoldActive);
    // corrosiveOnBoard: a Corrosive special monster lives, so shields turn into upgrade points.
    int creditShield(bool boostArmourActive, bool corrosiveOnBoard);
    // One potion unit arrived. skillSlot: the slot a mana potion charges. A plain potion clears
    // poisonOnPlayer unless poisonLocked (the race's mortal enemy is Poisonous and one lives).
    void drinkPotion(int kind, int skillSlot, bool boostHealthActive, bool poisonLocked, int& poisonOnPlayer);
    // After a saved game's values and items were read: the level, bars and banked points from the three
    // totals, the carries cleared, the derived values recomputed, then the saved armour and health set back
    // (kept inside 0..maximum, since the file may be damaged).
    void restoreFromTotals(int xpTotal, int upgradeTotal, int goldTotal, int savedArmour, int savedHealth);
    // Applies a level-up stat choice 0..7.
    void applyStatChoice(int choice);
    // Applies a chosen level-up offer. Stat choices apply their amounts (each chance at most 100; health
    // only outside Rizered Eded; choices 0..3 raise their stat); false for a skill offer, which the skill
    // slots take.
    bool applyChoice(const Skill& offer);

    int effectiveMaxHealth() const { return maxHealth + maxHealthBonus; }
    int effectiveBaseDamage() const { return baseDamage + baseDamageBonus; }
    int effectivePotionHealth() const { return potionHealth + potionHealthBonus; }
    int effectiveShieldArmour() const { return shieldArmour + shieldArmourBonus; }
    bool rizeredEded() const { return specialMode == 1; }
    // Banked plus bar, held at the largest int (a saved game's totals must not wrap negative).
    int totalXp() const { return saturatingAdd(xpBanked, xpBar); }
    int totalGold() const { return saturatingAdd(goldBanked, goldBar); }
    int totalUpgrades() const { return saturatingAdd(upgradesBanked, upgradeBar); }

  private:
    void applyStatAmounts(const int* amounts, int choice);
    void report(AchievementId id);
    void onLevelUp();
};
