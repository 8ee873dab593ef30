// The waiting offer screen's offers, built from the level-up, shop and item rules, and the simulator's
// preference among them.
#include "progression/Offers.h"

#include <algorithm>

namespace {

// The level-up's order: a new skill, four stat choices, the upgrade of a held skill, the other stats.
constexpr int kUpgradeOfHeldSkill = -1;
constexpr int kLevelUpPreference[] = {
    kChoiceHealth,  kChoiceVitality,  kChoiceDamage, kChoiceStrength, kUpgradeOfHeldSkill,
    kChoiceDefence, kChoiceDexterity, kChoiceLuck,   kChoiceCharisma,
};
constexpr int kUpgradePreference[] = {
    kStatWeaponDamage, kStatArmour,    kStatHealth, kStatBaseDamage,
    kStatRegenerate,   kStatLifeLeech, kStatRepair,
};
constexpr int kUpgradePreferred = sizeof kUpgradePreference / sizeof kUpgradePreference[0];

void startSet(OfferSet& set, MenuRequest kind, int count) {
    set.close();
    set.kind = kind;
    set.count = count;
}

int levelUpPreference(const OfferSet& set, const Player& p) {
    for (int i = 0; i < set.count; ++i) {
        const Skill& s = set.levelUp[i];
        if (set.open(i) && !s.isStatChoice() && heldSkillSlot(p, s.kind) < 0)
            return i;
    }
    for (int want : kLevelUpPreference)
        for (int i = 0; i < set.count; ++i) {
            const Skill& s = set.levelUp[i];
            const bool match =
                want == kUpgradeOfHeldSkill ? !s.isStatChoice() : s.kind == kStatChoiceBase + want;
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

int shopPreference(const OfferSet& set, const Player& p) {
    if (set.open(set.scrollOffer))
        return set.scrollOffer;
    int best = -1, bestGain = 0;
    for (int i = 0; i < set.count; ++i) {
        if (!set.open(i))
            continue;
        const Item& offer = set.shop[i];
        const int slot = std::clamp(offer.slot, 0, kItemSlots - 1);
        const int gain = statPoints(offer) - statPoints(p.items[slot]);
        if (best < 0 || gain > bestGain) {
            best = i;
            bestGain = gain;
        }
    }
    return best;
}

int upgradeRank(int statKind) {
    for (int i = 0; i < kUpgradePreferred; ++i)
        if (kUpgradePreference[i] == statKind)
            return i;
    return kUpgradePreferred + statKind;
}

int upgradePreference(const OfferSet& set) {
    int best = -1;
    for (int i = 0; i < set.count; ++i)
        if (set.open(i) &&
            (best < 0 || upgradeRank(set.upgrades[i].statKind) < upgradeRank(set.upgrades[best].statKind)))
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
        return levelUpPreference(set, p);
    case kMenuShop:
        return shopPreference(set, p);
    case kMenuItemUpgrade:
        return upgradePreference(set);
    case kMenuNone:
        break;
    }
    return -1;
}
