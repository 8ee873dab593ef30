// Item rules: starting and improved items, stat steps, the upgrade-stat draw, item upgrades, names, short
// stat texts and descriptions.
#include "progression/Item.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "game/RandomStreams.h"
#include "progression/ClassRecord.h"
#include "progression/Player.h"

namespace {

// Builds and changes the items a player carries: starting items, restored saved items and improved
// copies of a held item, each finished by rebuilding its name and its two short stat lines. Stat
// steps depend on the player's current totals, and the same step functions size item upgrades,
// improvements and losses. drawUpgradeStat picks among a slot's candidate stats after filtering
// out those the player has capped. Icons, nouns, ranks and improvement rolls are drawn from the
// Items stream; drawUpgradeStat draws from the Upgrades stream.
constexpr int kClimbTiers = 10;                          // an improvement climbs 1 to 10 ranks
// An improvement climbs 1..10 tiers only below this tier, and there t + 10 never exceeds
// kItemAdjectiveCount - 3; at or above it the tier stays and only the adjective is redrawn.
constexpr int kLastClimbTier = kItemAdjectiveCount - 12; // from here the rank stays
constexpr float kMaxBoost = 2.0f;
constexpr int kMaxLifeLeechForGrowth = 25;
constexpr int kMaxPiercing = 95;
constexpr int kMinBreakChanceForDurability = 10;
// Saved tier and adjective bytes use this value for -1, the rank of a starting item.
constexpr int kNoRankByte = 255; // a saved tier or adjective of -1

// Order and formats of the item texts: the short text on the item's two lines and the description line.
struct StatText {
    int stat;
    // Formats take an int, a precision and a double for quarter stats, or nothing for Quicken;
    // printStat passes the matching arguments.
    const char* shortFormat;
    const char* descriptionFormat;
};
// clang-format off
const StatText kStatTexts[] = {
    {kStatArmour, "%d def", "%d Defence"},
    {kStatWeaponDamage, "%d dmg", "%d Damage"},
    {kStatBaseDamage, "%d base dmg", "+%d Base damage"},
    {kStatHealth, "%d hp", "+%d Health"},
    {kStatBoostStrength, "%d str", "+%d Strength"},
    {kStatBoostDexterity, "%d dex", "+%d Dexterity"},
    {kStatBoostVitality, "%d vit", "+%d Vitality"},
    {kStatBoostLuck, "%d luk", "+%d Luck"},
    {kStatLifeLeech, "%d%% leech", "%d%% Life leech"},
    {kStatPoison, "%d poison", "%d Poison damage per turn for 3 turns"},
    {kStatArmourPiercing, "%d%% pierce", "+%d%% Armour piercing"},
    {kStatQuicken, "quick", "Quicken: reduce skills' cooldown by 1"},
    {kStatBoostXp, "%.*f xp", "+%.*f Experience points per skull"},
    {kStatBoostGold, "%.*f gp", "+%.*f Gold per coin"},
    {kStatBoostUp, "%.*f up", "+%.*f Upgrade points per shield"},
    {kStatSpikes, "%d spikes", "%d Spike damage to attacking enemies"},
    {kStatDurability, "%d%% durable", "+%d%% Armour durability"},
    {kStatBlunting, "%d blunt", "%d Blunting damage reduces enemies' attack"},
    {kStatRepair, "%d repair", "+%d Defence per shield"},
    {kStatRegenerate, "%d regen", "+%d Health at the end of each turn"},
};
// clang-format on
static_assert(sizeof(kStatTexts) / sizeof(kStatTexts[0]) == kItemStatCount, "one text row per stat");

bool isQuarter(int stat) {
    return kItemStatTable[stat].format == StatValueFormat::Quarter;
}

// Prints one stat's text; returns what snprintf returns. Quicken's text has no number.
int printStat(char* out, size_t cap, const char* format, int stat, int v) {
    if (stat == kStatQuicken)
        return std::snprintf(out, cap, "%s", format);
    // Quarter stats are stored in quarters, so 6 prints as 1.5, 5 as 1.25 and 8 as 2.
    if (isQuarter(stat))
        return std::snprintf(out, cap, format, quarterDecimals(v), static_cast<double>(v) / 4.0);
    return std::snprintf(out, cap, format, v);
}

// The candidate stat kinds of an item-upgrade offer per slot, ascending.
struct SlotCandidates {
    // Only the first count entries of kinds are used.
    int count;
    int kinds[8];
};
// clang-format off
const SlotCandidates kUpgradeCandidates[] = {
    {8, {kStatWeaponDamage, kStatBaseDamage, kStatLifeLeech, kStatPoison, kStatArmourPiercing, kStatBoostXp,
         kStatBoostStrength, kStatBoostLuck}},                                                  // weapon
    {7, {kStatBoostXp, kStatBoostGold, kStatHealth, kStatArmour, kStatSpikes, kStatBoostUp,
         kStatRegenerate}},                                                                     // helmet
    {8, {kStatHealth, kStatArmour, kStatSpikes, kStatDurability, kStatBlunting, kStatRegenerate,
         kStatBoostDexterity, kStatBoostVitality}},                                             // body armour
    {7, {kStatWeaponDamage, kStatBaseDamage, kStatArmour, kStatSpikes, kStatBoostUp, kStatBlunting,
         kStatRepair}},                                                                         // shield
    {7, {kStatQuicken, kStatBoostStrength, kStatBoostLuck, kStatHealth, kStatRegenerate, kStatBoostDexterity,
         kStatBoostVitality}},                                                                  // accessory
};
// clang-format on
static_assert(sizeof(kUpgradeCandidates) / sizeof(kUpgradeCandidates[0]) == kItemSlots, "one row per slot");

// Whether the helmet's improvement may grow stat k instead of trading it.
bool helmetMayGrow(const Player& p, int k) {
    // The caps test the player's totals, not the helmet's own value, and match the ones
    // drawUpgradeStat applies when offering these stats.
    switch (k) {
    case kStatLifeLeech:
        return p.lifeLeech < kMaxLifeLeechForGrowth;
    case kStatArmourPiercing:
        return p.armourPiercing < kMaxPiercing;
    case kStatBoostXp:
        return p.xpBoost < kMaxBoost;
    case kStatBoostGold:
        return p.goldBoost < kMaxBoost;
    case kStatBoostUp:
        return p.upgradeBoost < kMaxBoost;
    case kStatHealth:
        return !p.rizeredEded();
    case kStatDurability:
        return p.armourBreakChance > kMinBreakChanceForDurability;
    default:
        return true;
    }
}

float itemRoll() {
    return RandomStreams::randomFloat(0.0f, 1.0f, RandomStream::Items);
}

// The icon is drawn first because the noun range depends on the icon drawn.
void drawIconAndNoun(Item& item, int slot) {
    const int lo = itemSlotFirstIcon(slot);
    item.icon = RandomStreams::randomInt(lo, lo + kItemIconsPerSlot - 1, RandomStream::Items);
    item.noun = RandomStreams::randomInt(0, itemNounCount(item.icon) - 1, RandomStream::Items);
}

} // namespace

int quarterDecimals(int x) {
    // Gives just enough decimals for x / 4: 8 gives 0, 6 gives 1, 5 gives 2.
    if (x % 4 == 0)
        return 0;
    return (x % 2 != 0) ? 2 : 1;
}

void rebuildItemName(Item& item) {
    std::snprintf(item.name, sizeof item.name, "%s  %s", itemAdjective(item.adjective),
                  itemNoun(item.icon, item.noun));
}

void rebuildItemTexts(Item& item) {
    int shown = 0;
    int length[2] = {0, 0};
    item.lines[0][0] = item.lines[1][0] = '\0';
    for (const StatText& t : kStatTexts) {
        const int v = item.stats[t.stat];
        item.statLine[t.stat] = item.statStart[t.stat] = item.statEnd[t.stat] = -1;
        if (v == 0)
            continue;
        const int line = shown < 4 ? 0 : 1;
        char* out = item.lines[line];
        const int cap = static_cast<int>(sizeof item.lines[line]);
        int& len = length[line];
        // snprintf returns the length it wanted, not what fitted, so len is clamped to cap - 1
        // after each write; e.g. with cap 32 and len 31, the separator would push len to 33 and
        // the clamp puts it back to 31, so later writes get a size of 1 and add nothing.
        if (len > 0 && len < cap)
            len += std::snprintf(out + len, static_cast<size_t>(cap - len), ", ");
        len = std::min(len, cap - 1);
        const int start = len;
        len += printStat(out + len, static_cast<size_t>(cap - len), t.shortFormat, t.stat, v);
        len = std::min(len, cap - 1);
        item.statLine[t.stat] = line;
        item.statStart[t.stat] = start;
        item.statEnd[t.stat] = len;
        ++shown;
    }
}

// An out-of-range slot becomes the weapon slot; tier and adjective -1 mark an item with no rank.
void makeStartingItem(Item& item, int slot, bool rizeredEded, bool slim) {
    if (slot < 0 || slot >= kItemSlots)
        slot = kSlotWeapon;
    item.slot = slot;
    drawIconAndNoun(item, slot);
    item.tier = -1;
    item.adjective = -1;
    for (int& s : item.stats)
        s = 0;
    switch (slot) {
    case kSlotWeapon:
        item.stats[kStatWeaponDamage] = 2;
        break;
    case kSlotHelmet:
        item.stats[kStatArmour] = 1;
        break;
    case kSlotBodyArmour:
        item.stats[kStatArmour] = slim ? 1 : 2;
        break;
    case kSlotShield:
        item.stats[kStatArmour] = 1;
        break;
    default:
        // A rizeredEded player's starting accessory has no stat at all.
        if (!rizeredEded)
            item.stats[kStatHealth] = 10;
        break;
    }
    rebuildItemName(item);
    rebuildItemTexts(item);
}

bool restoreItem(Item& item, int slot, int iconOffset, int tierByte, int adjectiveByte, int noun,
                 const int stats[kItemStatCount]) {
    auto rank = [](int b) { return b == kNoRankByte ? -1 : b; };
    const int tier = rank(tierByte);
    const int adjective = rank(adjectiveByte);
    // Every value is checked before the item is touched, so a false return leaves it unchanged.
    if (slot < 0 || slot >= kItemSlots || iconOffset < 0 || iconOffset >= kItemIconsPerSlot)
        return false;
    // The noun's range depends on the icon, so the icon is computed before the noun is checked.
    const int icon = itemSlotFirstIcon(slot) + iconOffset;
    if (tier < -1 || tier >= kItemAdjectiveCount || adjective < -1 || adjective >= kItemAdjectiveCount ||
        noun < 0 || noun >= itemNounCount(icon))
        return false;
    for (int k = 0; k < kItemStatCount; ++k)
        if (stats[k] < 0)
            return false;
    item.slot = slot;
    item.icon = icon;
    item.tier = tier;
    item.adjective = adjective;
    item.noun = noun;
    std::copy(stats, stats + kItemStatCount, item.stats);
    rebuildItemName(item);
    rebuildItemTexts(item);
    return true;
}

int itemStatStepUp(const Player& p, int kind) {
    switch (kind) {
    case kStatLifeLeech:
        // Life leech steps 5 below 15, 3 from 15 to 20, and 2 above 20.
        return p.lifeLeech < 15 ? 5 : (p.lifeLeech <= 20 ? 3 : 2);
    case kStatPoison:
        return 2;
    case kStatArmourPiercing:
        return 10;
    case kStatHealth:
        return p.rizeredEded() ? 0 : 10;
    case kStatDurability: {
        const int c = p.armourBreakChance;
        if (c > 100)
            return 10;
        const int left = 100 - c;
        // The step grows as the break chance rises: chance 10 leaves 90 and steps 2, chance 20
        // steps 3, chance 25 steps 5, and chance 40 steps 10.
        return left > 85 ? 2 : left >= 80 ? 3 : left >= 70 ? 5 : 10;
    }
    case kStatRegenerate:
        // Requires classRecord to be set; without it the step is 1.
        return (p.classRecord && p.classRecord->hasPerk(kPerkFaithful)) ? 2 : 1;
    default:
        return 1;
    }
}

int itemStatStepDown(const Player& p, int kind) {
    switch (kind) {
    case kStatLifeLeech:
        // The thresholds differ from itemStatStepUp, so a step down can exceed the step up: at
        // life leech 16 a step up adds 3 but a step down removes 5, and at break chance 13 they
        // are 2 and 3.
        return p.lifeLeech < 18 ? 5 : (p.lifeLeech > 22 ? 2 : 3);
    case kStatDurability: {
        const int c = p.armourBreakChance;
        if (c > 100)
            return 10;
        const int left = 100 - c;
        return left > 87 ? 2 : left > 82 ? 3 : left > 74 ? 5 : 10;
    }
    default:
        return itemStatStepUp(p, kind);
    }
}

int drawUpgradeStat(const Player& p, int slot, bool allowQuicken) {
    if (slot < 0 || slot >= kItemSlots)
        slot = kSlotWeapon;
    const SlotCandidates& all = kUpgradeCandidates[slot];
    int kinds[8];
    int count = 0;
    for (int i = 0; i < all.count; ++i) {
        const int k = all.kinds[i];
        if (k == kStatQuicken && !allowQuicken)
            continue;
        // Blunting is offered only when specialMode is non-zero, and then with a chance of 1 in
        // blunting + 1; the Upgrades draw happens only in that mode.
        if (k == kStatBlunting &&
            (p.specialMode == 0 || RandomStreams::randomInt(0, p.blunting, RandomStream::Upgrades) != 0))
            continue;
        // Stats whose player total is at its cap are never offered.
        if ((k == kStatHealth && p.rizeredEded()) || (k == kStatLifeLeech && p.lifeLeech > 24) ||
            (k == kStatBoostXp && p.xpBoost >= kMaxBoost) ||
            (k == kStatBoostUp && p.upgradeBoost >= kMaxBoost) ||
            (k == kStatBoostGold && p.goldBoost >= kMaxBoost) ||
            (k == kStatDurability && p.armourBreakChance <= kMinBreakChanceForDurability) ||
            (k == kStatArmourPiercing && p.armourPiercing > 94))
            continue;
        kinds[count++] = k;
    }
    // Every slot keeps at least three kinds after the removals; the guard only keeps the index inside.
    const int n = RandomStreams::randomInt(0, count - 1, RandomStream::Upgrades);
    return count > 0 ? kinds[std::clamp(n, 0, count - 1)] : all.kinds[0];
}

void makeImprovedItem(Item& n, const Item& h, const Player& p) {
    const int slot = (h.slot >= 0 && h.slot < kItemSlots) ? h.slot : kSlotWeapon;
    n.slot = slot;
    const int lo = itemSlotFirstIcon(slot);
    n.icon = RandomStreams::randomInt(lo, lo + kItemIconsPerSlot - 1, RandomStream::Items);
    // A held starting item (tier -1) gives a new tier of 0..9; below the top range, tier and
    // adjective take the same drawn value.
    const int t = std::clamp(h.tier, -1, kItemAdjectiveCount - 1);
    if (t < kLastClimbTier) {
        n.tier = n.adjective = RandomStreams::randomInt(t + 1, t + kClimbTiers, RandomStream::Items);
    } else {
        n.tier = t;
        // In the top range the tier stays and only the adjective may rise.
        n.adjective = RandomStreams::randomInt(t, kItemAdjectiveCount - 1, RandomStream::Items);
    }
    n.noun = RandomStreams::randomInt(0, itemNounCount(n.icon) - 1, RandomStream::Items);

    // The new item starts from zero, so stats the held item lacks stay zero unless a case below
    // adds them.
    int* N = n.stats;
    const int* H = h.stats;
    for (int k = 0; k < kItemStatCount; ++k)
        N[k] = 0;
    auto copy = [&](int k) { N[k] = H[k]; };
    // A trade lowers a stat by one step down, never below 0, and the caller then adds to a main
    // stat in exchange.
    auto trade = [&](int k) { N[k] = std::max(0, H[k] - itemStatStepDown(p, k)); };
    auto held = [&](int k) { return H[k] > 0; };

    switch (slot) {
    case kSlotWeapon:
        N[kStatWeaponDamage] = H[kStatWeaponDamage] + 1;
        for (int k = 0; k < kItemStatCount; ++k) {
            if (k == kStatWeaponDamage || !held(k))
                continue;
            // Each other held stat has a 15% chance to be traded for one more weapon damage.
            if (itemRoll() < 0.15f) {
                trade(k);
                N[kStatWeaponDamage] += 1;
            } else {
                copy(k);
            }
        }
        break;
    case kSlotHelmet: {
        N[kStatArmour] = H[kStatArmour] + 1;
        bool grown = false;
        for (int k = 0; k < kItemStatCount; ++k) {
            if (k == kStatArmour || !held(k))
                continue;
            // 80% of stats are copied. Of the rest, the first stat allowed to grow does so with a
            // 50% chance, taking a step up, and every other one is traded for one armour, so at
            // most one stat grows per improvement. The second roll happens only when growth is
            // allowed.
            if (itemRoll() >= 0.2f) {
                copy(k);
            } else if (helmetMayGrow(p, k) && !grown && itemRoll() < 0.5f) {
                N[k] = H[k] + itemStatStepUp(p, k);
                grown = true;
            } else {
                trade(k);
                N[kStatArmour] += 1;
            }
        }
        break;
    }
    case kSlotBodyArmour: {
        // With the 20% bonus the armour gains 2 and every other stat is copied unchanged;
        // otherwise each one has a 10% trade chance.
        const bool bonus = itemRoll() < 0.2f;
        N[kStatArmour] = H[kStatArmour] + 1 + (bonus ? 1 : 0);
        for (int k = 0; k < kItemStatCount; ++k) {
            if (k == kStatArmour || !held(k))
                continue;
            if (!bonus && itemRoll() < 0.1f) {
                trade(k);
                N[kStatArmour] += 1;
            } else {
                copy(k);
            }
        }
        break;
    }
    case kSlotShield:
        N[kStatArmour] = H[kStatArmour] + 1;
        for (int k = 0; k < kItemStatCount; ++k) {
            if (k == kStatArmour || !held(k))
                continue;
            const float r = itemRoll();
            // Weapon damage on a shield is traded for armour with a 70% chance. Any other stat has
            // a 20% trade chance and is paid back with one weapon damage (20%) or one armour,
            // which can put weapon damage on a shield that had none.
            if (k == kStatWeaponDamage) {
                if (r < 0.7f) {
                    trade(k);
                    N[kStatArmour] += 1;
                } else {
                    copy(k);
                }
            } else if (r < 0.2f) {
                trade(k);
                if (itemRoll() < 0.2f)
                    N[kStatWeaponDamage] += 1;
                else
                    N[kStatArmour] += 1;
            } else {
                copy(k);
            }
        }
        break;
    default: // accessory
        // Health gains half a step: 5, or 0 for a rizeredEded player.
        N[kStatHealth] = H[kStatHealth] + itemStatStepUp(p, kStatHealth) / 2;
        for (int k = 0; k < kItemStatCount; ++k) {
            if (k == kStatHealth || !held(k))
                continue;
            if (itemRoll() < 0.1f) {
                trade(k);
                // A traded accessory stat is paid back with one step of a drawn accessory stat,
                // never Quicken.
                const int j = drawUpgradeStat(p, kSlotAccessory, false);
                N[j] += itemStatStepUp(p, j);
            } else {
                copy(k);
            }
        }
        // A rizeredEded player always gets one extra drawn stat and others get one with a 50%
        // chance; Quicken is drawn only when the new item has none yet.
        if (p.rizeredEded() || itemRoll() < 0.5f) {
            const int j = drawUpgradeStat(p, kSlotAccessory, N[kStatQuicken] == 0);
            N[j] += itemStatStepUp(p, j);
        }
        break;
    }
    rebuildItemName(n);
    rebuildItemTexts(n);
}

// Writes "label: value >> value + step" when the stat is held, otherwise just the step; e.g. a
// quarter stat at 6 with step 1 reads 1.5 >> 1.75. An out-of-range kind leaves an empty string.
void formatUpgradeValueLine(char* out, int capacity, int kind, int value, int step) {
    if (!out || capacity <= 0)
        return;
    out[0] = '\0';
    if (kind < 0 || kind >= kItemStatCount)
        return;
    const ItemStatInfo& info = kItemStatTable[kind];
    const size_t cap = static_cast<size_t>(capacity);
    const int after = value + step;
    switch (info.format) {
    case StatValueFormat::Plain:
        if (value > 0)
            std::snprintf(out, cap, "%s: %d >> %d", info.valueLabel, value, after);
        else
            std::snprintf(out, cap, "%s: %d", info.valueLabel, step);
        break;
    case StatValueFormat::Percent:
        if (value > 0)
            std::snprintf(out, cap, "%s: %d%% >> %d%%", info.valueLabel, value, after);
        else
            std::snprintf(out, cap, "%s: %d%%", info.valueLabel, step);
        break;
    case StatValueFormat::Quarter:
        if (value > 0)
            std::snprintf(out, cap, "%s: %.*f >> %.*f", info.valueLabel, quarterDecimals(value),
                          static_cast<double>(value) / 4.0, quarterDecimals(after),
                          static_cast<double>(after) / 4.0);
        else
            std::snprintf(out, cap, "%s: %.*f", info.valueLabel, quarterDecimals(step),
                          static_cast<double>(step) / 4.0);
        break;
    }
}

void setUpItemUpgrade(ItemUpgrade& offer, const Player& p, int slot, int kind) {
    // An out-of-range slot or kind is clamped rather than refused.
    slot = std::clamp(slot, 0, kItemSlots - 1);
    kind = std::clamp(kind, 0, kItemStatCount - 1);
    const ItemStatInfo& info = kItemStatTable[kind];
    offer.slot = slot;
    offer.statKind = kind;
    offer.step = itemStatStepUp(p, kind);
    std::snprintf(offer.name, sizeof offer.name, "%s", info.name);
    const char* description =
        (kind == kStatBoostVitality && p.rizeredEded()) ? "(+5% bonus potion)" : info.offerDescription;
    std::snprintf(offer.description, sizeof offer.description, "%s", description);
    // The value line reads the stat from the item currently in the slot.
    formatUpgradeValueLine(offer.valueLine, static_cast<int>(sizeof offer.valueLine), kind,
                           p.items[slot].stats[kind], offer.step);
}

void applyItemUpgrade(Player& p, const ItemUpgrade& upgrade) {
    if (upgrade.slot < 0 || upgrade.slot >= kItemSlots || upgrade.statKind < 0 ||
        upgrade.statKind >= kItemStatCount)
        return;
    Item& item = p.items[upgrade.slot];
    item.stats[upgrade.statKind] += upgrade.step;
    rebuildItemTexts(item);
    // After the item's texts are rebuilt, the player is recomputed from its items.
    p.recomputeFromItems();
}

void loseItemStatStep(Item& item, int kind, const Player& p) {
    if (kind < 0 || kind >= kItemStatCount)
        return;
    // Floors the stat at 0 and rebuilds only the texts; it does not call recomputeFromItems.
    item.stats[kind] = std::max(0, item.stats[kind] - itemStatStepDown(p, kind));
    rebuildItemTexts(item);
}

void describeItem(const Item& item, ItemDescription& out) {
    out.lineCount = 0;
    std::snprintf(out.lines[out.lineCount++], sizeof out.lines[0], "%s", item.name);
    for (const StatText& t : kStatTexts) {
        const int v = item.stats[t.stat];
        if (v == 0 || out.lineCount >= ItemDescription::kMaxLines)
            continue;
        printStat(out.lines[out.lineCount++], sizeof out.lines[0], t.descriptionFormat, t.stat, v);
    }
}
