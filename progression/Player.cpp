// Player rules: new-game reset, recomputation from items, crediting of reward units, potions, stat choices.
#include "progression/Player.h"

#include <algorithm>

#include "progression/ClassRecord.h"
#include "progression/LevelUp.h"

namespace {

// A bar holds 0..99; a filled bar banks 100 and keeps the rest, so 98 plus 4 gives 2 on the bar
// and 100 more banked.
constexpr int kBarSize = 100;
// Each boost point on items adds a quarter unit per reward, so eight points reach the 2.0 cap.
constexpr float kBoostPerPoint = 0.25f;
constexpr float kMaxBoost = 2.0f;
constexpr int kMaxChance = 100;
// After items are summed, piercing stays at most 95 and the armour break chance at least 5; stat
// choices keep each bonus chance at most 100.
constexpr int kMaxPiercing = 95;
constexpr int kMinBreakChance = 5;

// Moves the integer part of a carry into a bar. The carry stays in [0, 1).
void carryFraction(float& fraction, int& bar) {
    // Only the whole part moves, so 2.5 adds 2 to the bar and leaves 0.5 to carry.
    if (fraction >= 1.0f) {
        int whole = static_cast<int>(fraction);
        fraction -= static_cast<float>(whole);
        bar += whole;
    }
}

// Wraps a bar that passed 99; returns true when it filled.
bool wrapBar(int& bar, int& banked) {
    if (bar <= 99)
        return false;
    banked = saturatingAdd(banked, kBarSize);
    bar %= kBarSize;
    return true;
}

} // namespace

// Events past kMaxEvents are dropped until the game drains and resets eventCount.
void Player::report(AchievementId id) {
    if (eventCount < kMaxEvents)
        events[eventCount++] = PlayerEvent{id};
}

// specialMode must be set before the starting items are made, since rizeredEded() reads it. Health
// is set to the class maximum before the recomputation, which then adds the items' health bonus on
// top because maxHealthBonus starts at 0.
void Player::reset(const ClassRecord* cls, int mode, int diff, const ModeRates& rates) {
    classRecord = cls;
    modeRates = rates;
    specialMode = mode;
    difficulty = diff;
    // With no class record every perk and flaw test is false, giving the plain start values.
    auto perk = [cls](int p) { return cls && cls->hasPerk(p); };
    auto flaw = [cls](int f) { return cls && cls->hasFlaw(f); };

    strength = dexterity = vitality = luck = 1;
    level = 1;
    baseDamage = perk(kPerkStrong) ? 4 : 3;
    // A class with Tough and Frail starts at rates.startMaxHealth, since the two cancel.
    maxHealth = rates.startMaxHealth;
    if (perk(kPerkTough))
        maxHealth += 10;
    if (flaw(kFlawFrail))
        maxHealth -= 10;
    health = maxHealth;
    xpBar = upgradeBar = goldBar = 0;
    xpBanked = upgradesBanked = goldBanked = 0;
    potionHealth = 1;
    shieldArmour = 1;
    // All four chances start at 20; Frugal makes the coin chance 30 and Reckless the shield chance
    // 10.
    bonusCoinChance = bonusPotionChance = bonusXpChance = bonusShieldChance = 20;
    if (perk(kPerkFrugal))
        bonusCoinChance += 10;
    if (flaw(kFlawReckless))
        bonusShieldChance -= 10;
    eventCount = 0;

    // The first recomputation starts from no armour and no item health, so both are filled to the
    // starting items' values.
    armour = 0;
    maxArmour = 0;
    maxHealthBonus = 0;
    // skillCount is 0 when the recomputation runs, so Quicken on a starting item changes no
    // cooldown here.
    quickenActive = false;
    skillCount = 0;
    for (Skill& s : skills)
        s.clear();
    for (int slot = 0; slot < kItemSlots; ++slot)
        makeStartingItem(items[slot], slot, rizeredEded(), flaw(kFlawSlim));
    recomputeFromItems();
    // The carries are cleared last so a new game never inherits a partial unit.
    xpFraction = upgradeFraction = goldFraction = 0.0f;
}

// The old derived values are kept so that health, armour and cooldowns can follow the difference
// rather than being reset.
void Player::recomputeFromItems() {
    const int oldHealthBonus = maxHealthBonus;
    const int oldMaxArmour = maxArmour;
    const int oldArmour = armour;
    const bool oldQuicken = quickenActive;
    // When items may not raise maximum health, both the Health stat and Vitality's 5 per point are
    // left out.
    const bool noHealthFromItems = !modeRates.itemsAddMaxHealth;

    weaponDamage = 0;
    maxArmour = 0;
    armourBreakChance = 50;
    armourPiercing = (classRecord && classRecord->hasFlaw(kFlawCautious)) ? 30 : 50;
    poisonDamage = lifeLeech = spikes = blunting = regenerate = 0;
    quickenActive = false;
    strengthBonus = dexterityBonus = vitalityBonus = luckBonus = 0;
    maxHealthBonus = 0;
    baseDamageBonus = 0;
    shieldArmourBonus = 0;
    xpBoost = goldBoost = upgradeBoost = 0.0f;

    for (const Item& item : items) {
        const int* s = item.stats;
        weaponDamage += s[kStatWeaponDamage];
        baseDamageBonus += s[kStatBaseDamage];
        lifeLeech += s[kStatLifeLeech];
        poisonDamage += s[kStatPoison];
        armourPiercing += s[kStatArmourPiercing];
        // Quicken is on or off: any item with it turns it on, and more points do not add.
        if (s[kStatQuicken] > 0)
            quickenActive = true;
        // Three Boost XP points give 0.75 extra per experience unit.
        xpBoost += kBoostPerPoint * static_cast<float>(s[kStatBoostXp]);
        goldBoost += kBoostPerPoint * static_cast<float>(s[kStatBoostGold]);
        strengthBonus += s[kStatBoostStrength];
        luckBonus += s[kStatBoostLuck];
        if (!noHealthFromItems)
            maxHealthBonus += s[kStatHealth];
        maxArmour += s[kStatArmour];
        spikes += s[kStatSpikes];
        upgradeBoost += kBoostPerPoint * static_cast<float>(s[kStatBoostUp]);
        // Durability lowers the break chance point for point, e.g. 50 minus 48 is 2, raised back
        // to 5 below.
        armourBreakChance -= s[kStatDurability];
        blunting += s[kStatBlunting];
        shieldArmourBonus += s[kStatRepair];
        regenerate += s[kStatRegenerate];
        dexterityBonus += s[kStatBoostDexterity];
        vitalityBonus += s[kStatBoostVitality];
    }

    xpBoost = std::min(xpBoost, kMaxBoost);
    goldBoost = std::min(goldBoost, kMaxBoost);
    upgradeBoost = std::min(upgradeBoost, kMaxBoost);
    armourPiercing = std::min(armourPiercing, kMaxPiercing);
    armourBreakChance = std::max(armourBreakChance, kMinBreakChance);

    // The boost stats feed the other derived values: Vitality 5 maximum health per point, Strength
    // base damage, Luck potion health, Dexterity shield repair, and each 5 points of its bonus
    // chance per point.
    if (!noHealthFromItems)
        maxHealthBonus += 5 * vitalityBonus;
    baseDamageBonus += strengthBonus;
    potionHealthBonus = luckBonus;
    shieldArmourBonus += dexterityBonus;
    bonusCoinChanceBonus = 5 * luckBonus;
    bonusPotionChanceBonus = 5 * vitalityBonus;
    bonusXpChanceBonus = 5 * strengthBonus;
    bonusShieldChanceBonus = 5 * dexterityBonus;

    // A larger bonus heals by the gain (bonus 10 to 30 adds 20 health); a smaller one only pulls
    // health down to the new maximum.
    if (maxHealthBonus > oldHealthBonus)
        health += maxHealthBonus - oldHealthBonus;
    else if (maxHealthBonus < oldHealthBonus)
        health = std::min(health, effectiveMaxHealth());

    // Armour follows every change of its maximum, and never leaves 0..maxArmour.
    armour = std::clamp(maxArmour + oldArmour - oldMaxArmour, 0, std::max(maxArmour, 0));

    // Gaining Quicken shortens each skill's cooldown by one and losing it lengthens it by one,
    // never below 0. Charge is kept within the new cooldown, so cooldown 5 and charge 5 become 4
    // and 4.
    if (quickenActive != oldQuicken) {
        const int step = quickenActive ? -1 : 1;
        for (int i = 0; i < skillCount; ++i) {
            Skill& sk = skills[i];
            if (sk.cooldown < 0)
                continue; // single use: no cooldown to shorten
            sk.cooldown = std::max(0, sk.cooldown + step);
            sk.charge = std::min(sk.charge, sk.cooldown);
        }
    }
}

// The level is raised first, so the switch below sees the new level. A Faun under a quarter of
// effective maximum health is raised to that quarter, truncated: maximum 50 turns health 10 into
// 12.
void Player::onLevelUp() {
    ++level;
    if (classRecord && classRecord->race == kRaceFaun) {
        const float quarter = 0.25f * static_cast<float>(effectiveMaxHealth());
        if (static_cast<float>(health) < quarter) {
            health = static_cast<int>(quarter);
            report(AchievementId::IAintDeadYet);
        }
    }
    switch (level) {
    case 5:
        report(AchievementId::Curious);
        // PieceOfCake needs difficulty 3 and no held skill on reaching level 5.
        if (difficulty == 3 && skillCount == 0)
            report(AchievementId::PieceOfCake);
        break;
    case 10:
        report(AchievementId::Skilled);
        // TragicHero needs difficulty 3 and a class with exactly one perk and four flaws.
        if (difficulty == 3 && classRecord && classRecord->perkCount() == 1 && classRecord->flawCount() == 4)
            report(AchievementId::TragicHero);
        break;
    case 25:
        report(AchievementId::Heroic);
        break;
    case 50:
        report(AchievementId::Legendary);
        break;
    case 100:
        report(AchievementId::Ascendant);
        break;
    default:
        break;
    }
}

int Player::creditExperience() {
    const int m = modeRates.rewardRate;
    xpBar += 2 * m;
    xpFraction += static_cast<float>(m) * xpBoost;
    carryFraction(xpFraction, xpBar);
    if (!wrapBar(xpBar, xpBanked))
        return kMenuNone;
    // The level rises only when the bar wraps, and the caller opens the level-up screen from the
    // returned request.
    onLevelUp();
    return kMenuLevelUp;
}

int Player::creditGold(bool boostGoldActive) {
    const int m = modeRates.rewardRate;
    // Boost Gold doubles both the whole-unit part and the carried part.
    goldBar += (boostGoldActive ? 4 : 2) * m;
    goldFraction += static_cast<float>(m) * goldBoost * (boostGoldActive ? 2.0f : 1.0f);
    carryFraction(goldFraction, goldBar);
    return wrapBar(goldBar, goldBanked) ? kMenuShop : kMenuNone;
}

// Shields refill armour first, capped at maxArmour: armour 8 of 10 with shield armour 3 becomes
// 10. Only full armour or a living Corrosive monster sends the unit to the upgrade bar.
int Player::creditShield(bool boostArmourActive, bool corrosiveOnBoard) {
    if (armour < maxArmour && !corrosiveOnBoard) {
        armour += effectiveShieldArmour() * (boostArmourActive ? 2 : 1);
        armour = std::min(armour, maxArmour);
        return kMenuNone;
    }
    const int m = modeRates.rewardRate;
    upgradeBar += (boostArmourActive ? 4 : 2) * m;
    upgradeFraction += static_cast<float>(m) * upgradeBoost * (boostArmourActive ? 2.0f : 1.0f);
    carryFraction(upgradeFraction, upgradeBar);
    return wrapBar(upgradeBar, upgradesBanked) ? kMenuItemUpgrade : kMenuNone;
}

// A mana potion on a held slot adds one charge (none to a single-use skill) and does not heal. An
// acid potion subtracts potion health and never takes health below 0. Any other potion heals,
// doubled by the boost, up to the effective maximum.
void Player::drinkPotion(int kind, int skillSlot, bool boostHealthActive, bool poisonLocked,
                         int& poisonOnPlayer) {
    if (kind == kPotionMana) {
        if (skillSlot >= 0 && skillSlot < skillCount) {
            Skill& sk = skills[skillSlot];
            if (sk.cooldown >= 0)
                sk.charge = std::min(sk.charge + 1, sk.cooldown);
            return;
        }
        kind = kPotionPlain; // the slot left meanwhile: the unit heals instead
    }
    if (kind == kPotionAcid) {
        const int damage = effectivePotionHealth();
        // The achievement is checked before the floor at 0, so it fires only when the damage
        // exceeds the health left.
        if (health - damage < 0)
            report(AchievementId::Disintegrated);
        health = std::max(0, health - damage);
        return;
    }
    health += effectivePotionHealth() * (boostHealthActive ? 2 : 1);
    health = std::min(health, effectiveMaxHealth());
    if (!poisonLocked)
        poisonOnPlayer = 0;
}

void Player::restoreFromTotals(int xpTotal, int upgradeTotal, int goldTotal, int savedArmour,
                               int savedHealth) {
    // A total of 257 splits into bar 57 and 200 banked, giving level 3; a negative total counts as
    // 0.
    auto split = [](int total, int& bar, int& banked) {
        total = std::max(total, 0);
        bar = total % kBarSize;
        banked = total - bar;
    };
    split(xpTotal, xpBar, xpBanked);
    split(upgradeTotal, upgradeBar, upgradesBanked);
    split(goldTotal, goldBar, goldBanked);
    level = xpBanked / kBarSize + 1;
    xpFraction = upgradeFraction = goldFraction = 0.0f;
    // The saved cooldowns already hold the shortening of the saved items' Quicken: the recomputation
    // starts from the items' own Quicken so that it does not shorten them a second time.
    quickenActive = false;
    for (const Item& item : items)
        quickenActive = quickenActive || item.stats[kStatQuicken] > 0;
    recomputeFromItems();
    // Armour and health are set after the recomputation, which would otherwise shift them by the
    // change in their maximums.
    armour = std::clamp(savedArmour, 0, std::max(maxArmour, 0));
    health = std::clamp(savedHealth, 0, std::max(effectiveMaxHealth(), 0));
}

void Player::applyStatChoice(int choice) {
    // A choice outside 0..7 gets no amounts and changes nothing.
    if (const int* amounts = statChoiceAmounts(choice))
        applyStatAmounts(amounts, choice);
}

bool Player::applyChoice(const Skill& offer) {
    if (!offer.isStatChoice() || offer.kind >= int(kStatChoiceBase) + int(kStatChoiceCount))
        return false;
    // The amounts stored on the offer are applied, not ones worked out again from the player.
    applyStatAmounts(offer.statAmounts, offer.kind - kStatChoiceBase);
    return true;
}

void Player::applyStatAmounts(const int* a, int choice) {
    // Only the four chances are capped; potion health, shield armour and base damage grow without
    // a limit here.
    auto raiseChance = [](int& chance, int by) { chance = std::min(chance + by, kMaxChance); };
    potionHealth += a[kAmountPotionHealth];
    shieldArmour += a[kAmountShieldArmour];
    baseDamage += a[kAmountBaseDamage];
    raiseChance(bonusCoinChance, a[kAmountCoinChance]);
    raiseChance(bonusPotionChance, a[kAmountPotionChance]);
    raiseChance(bonusXpChance, a[kAmountXpChance]);
    raiseChance(bonusShieldChance, a[kAmountShieldChance]);
    // Health rises with the maximum, so damage already taken stays the same.
    if (a[kAmountMaxHealth] > 0 && modeRates.itemsAddMaxHealth) {
        maxHealth += a[kAmountMaxHealth];
        health += a[kAmountMaxHealth];
    }
    // Only choices 0..3 also count a point of their stat; the others act through their amounts
    // alone.
    switch (choice) {
    case kChoiceStrength:
        ++strength;
        break;
    case kChoiceDexterity:
        ++dexterity;
        break;
    case kChoiceVitality:
        ++vitality;
        break;
    case kChoiceLuck:
        ++luck;
        break;
    default:
        break;
    }
}
