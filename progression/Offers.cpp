// The waiting offer screen's offers, built from the level-up, shop and item rules, and the simulator's
// preference among them.
#include "progression/Offers.h"

#include <algorithm>

namespace {

// The level-up's order: a new skill, four stat choices, the upgrade of a held skill, the other stats.
constexpr int kNewSkill = -2;
constexpr int kUpgradeOfHeldSkill = -1;
constexpr int kLevelUpPreference[] = {
    kNewSkill,           kChoiceHealth,  kChoiceVitality,  kChoiceDamage, kChoiceStrength,
    kUpgradeOfHeldSkill, kChoiceDefence, kChoiceDexterity, kChoiceLuck,   kChoiceCharisma,
};
// Rudazad Ireroz is won by lasting to its last turn while the enemies grow with every turn: health and
// the damage that keeps the board clear come before new skills.
constexpr int kSprintLevelUpPreference[] = {
    kNewSkill,       kChoiceHealth,   kChoiceDamage,       kChoiceLuck,      kChoiceDefence,
    kChoiceVitality, kChoiceStrength, kUpgradeOfHeldSkill, kChoiceDexterity, kChoiceCharisma,
};
constexpr int kUpgradePreference[] = {
    kStatWeaponDamage, kStatArmour,    kStatHealth, kStatBaseDamage,
    kStatRegenerate,   kStatLifeLeech, kStatRepair,
};
constexpr int kSprintUpgradePreference[] = {
    kStatArmour,     kStatHealth, kStatRegenerate, kStatBlunting,  kStatWeaponDamage,
    kStatBaseDamage, kStatRepair, kStatSpikes,     kStatLifeLeech,
};
// What a point of each item stat is worth to the simulator in Rudazad Ireroz (stat-kind order): what
// keeps health up and the board clear counts, experience, gold and upgrade boosts do not.
constexpr int kSprintStatWeight[] = {
    8,  // Weapon Damage
    6,  // Base Damage
    1,  // Life Leech
    2,  // Poison
    0,  // Armour Piercing
    0,  // Quicken
    0,  // Boost XP
    0,  // Boost Gold
    6,  // Boost Strength
    0,  // Boost Luck
    1,  // Health (ten points a step)
    8,  // Armour
    3,  // Spikes
    0,  // Boost UP
    0,  // Durability
    12, // Blunting
    5,  // Repair
    10, // Regenerate
    3,  // Boost Dexterity
    5,  // Boost Vitality
};
static_assert(sizeof kSprintStatWeight / sizeof kSprintStatWeight[0] == kItemStatCount);

void startSet(OfferSet& set, MenuRequest kind, int count) {
    set.close();
    set.kind = kind;
    set.count = count;
}

template <int N> int levelUpPreference(const OfferSet& set, const Player& p, const int (&order)[N]) {
    for (int want : order)
        for (int i = 0; i < set.count; ++i) {
            const Skill& s = set.levelUp[i];
            bool match = false;
            if (want == kNewSkill)
                match = !s.isStatChoice() && heldSkillSlot(p, s.kind) < 0;
            else if (want == kUpgradeOfHeldSkill)
                match = !s.isStatChoice();
            else
                match = s.kind == kStatChoiceBase + want;
            if (set.open(i) && match)
                return i;
        }
    for (int i = 0; i < set.count; ++i)
        if (set.open(i))
            return i;
    return -1;
}

int statPoints(const Item& item) {
    int n = 0;
    for (int s : item.stats)
        n += s;
    return n;
}

int sprintStatPoints(const Item& item) {
    int n = 0;
    for (int k = 0; k < kItemStatCount; ++k)
        n += kSprintStatWeight[k] * item.stats[k];
    return n;
}

// The open item that gains the most over the one it replaces, by points (the first on a tie); -1 when
// none is open. The offer carrying the scroll counts as an item unless skipScroll.
int bestItem(const OfferSet& set, const Player& p, int (*points)(const Item&), bool skipScroll,
             int* gainOut) {
    int best = -1, bestGain = 0;
    for (int i = 0; i < set.count; ++i) {
        if (!set.open(i) || (skipScroll && i == set.scrollOffer))
            continue;
        const Item& offer = set.shop[i];
        const int slot = std::clamp(offer.slot, 0, kItemSlots - 1);
        const int gain = points(offer) - points(p.items[slot]);
        if (best < 0 || gain > bestGain) {
            best = i;
            bestGain = gain;
        }
    }
    *gainOut = bestGain;
    return best;
}

int shopPreference(const OfferSet& set, const Player& p) {
    int gain = 0;
    if (p.specialMode == 0) {
        // The scroll only when no item makes the player stronger, and one that hurts only when nothing
        // else is open.
        const int best = bestItem(set, p, sprintStatPoints, true, &gain);
        const bool scroll = set.open(set.scrollOffer);
        if (best < 0)
            return scroll ? set.scrollOffer : -1;
        return gain <= 0 && scroll && !hurtsSurvival(set.scroll.kind) ? set.scrollOffer : best;
    }
    if (set.open(set.scrollOffer))
        return set.scrollOffer;
    return bestItem(set, p, statPoints, false, &gain);
}

template <int N> int upgradeRank(int statKind, const int (&order)[N]) {
    for (int i = 0; i < N; ++i)
        if (order[i] == statKind)
            return i;
    return N + statKind;
}

template <int N> int upgradePreference(const OfferSet& set, const int (&order)[N]) {
    int best = -1;
    for (int i = 0; i < set.count; ++i)
        if (set.open(i) && (best < 0 || upgradeRank(set.upgrades[i].statKind, order) <
                                            upgradeRank(set.upgrades[best].statKind, order)))
            best = i;
    return best;
}

} // namespace

void buildLevelUpOffers(OfferSet& set, const Player& p, const ClassRecord classes[kClassCount],
                        int currentClass) {
    const LevelUpOffers drawn = drawLevelUpOffers(p, classes, currentClass);
    startSet(set, kMenuLevelUp, 0);
    set.count = std::clamp(setUpLevelUpOffers(set.levelUp, drawn, p), 0, kLevelUpOffers);
}

void buildShopOffers(OfferSet& set, const Player& p, const ClassRecord classes[kClassCount],
                     const BoardFacts& board) {
    startSet(set, kMenuShop, kShopOffers);
    const ShopOffers drawn = drawShopOffers(p, classes, board, set.shop, set.scroll);
    set.scrollOffer = drawn.scrollOffer >= 0 && drawn.scrollOffer < kShopOffers ? drawn.scrollOffer : -1;
}

void buildItemUpgradeOffers(OfferSet& set, const Player& p) {
    startSet(set, kMenuItemUpgrade, kItemUpgradeOffers);
    drawItemUpgradeOffers(p, set.upgrades);
}

int preferredOffer(const OfferSet& set, const Player& p) {
    switch (set.kind) {
    case kMenuLevelUp:
        return p.specialMode == 0 ? levelUpPreference(set, p, kSprintLevelUpPreference)
                                  : levelUpPreference(set, p, kLevelUpPreference);
    case kMenuShop:
        return shopPreference(set, p);
    case kMenuItemUpgrade:
        return p.specialMode == 0 ? upgradePreference(set, kSprintUpgradePreference)
                                  : upgradePreference(set, kUpgradePreference);
    case kMenuNone:
        break;
    }
    return -1;
}

bool hurtsSurvival(int skillKind) {
    return skillKind == kSkillBigGameHunter || skillKind == kSkillMasochism || skillKind == kSkillGoldenTouch;
}
