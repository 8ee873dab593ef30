// Shop and item-upgrade offers: slot draws, improved items, the scroll, single-stat upgrades, buying.
#include "progression/Shop.h"

#include <algorithm>
#include <utility>

#include "game/RandomStreams.h"
#include "progression/ClassRules.h"
#include "progression/LevelUp.h"
#include "progression/Player.h"

namespace {

// A scroll comes with a quarter of the shops, or half for a Sauren. A tenth of scrolls skip the
// held-skill filter and so may repeat a held skill.
constexpr float kScrollChance = 0.25f;
constexpr float kSaurenScrollChance = 0.5f;
constexpr float kUnfilteredScrollChance = 0.1f;

// The slots not yet offered, in ascending order; take(n) removes and returns the n-th.
struct SlotSet {
    int slots[kItemSlots] = {kSlotWeapon, kSlotHelmet, kSlotBodyArmour, kSlotShield, kSlotAccessory};
    int count = kItemSlots;

    // n is clamped into the remaining slots. Taking 1 from the full set returns the helmet and
    // shifts the later slots down, so no slot is offered twice.
    int take(int n) {
        n = std::clamp(n, 0, count - 1);
        const int slot = slots[n];
        std::copy(slots + n + 1, slots + count, slots + n);
        --count;
        return slot;
    }
};

} // namespace

bool scrollFilterKeeps(const Player& p, int kind) {
    // Only skills the player does not already hold pass.
    return heldSkillSlot(p, kind) < 0;
}

int scrollCandidates(const Player& p, const ClassRecord classes[kClassCount], const BoardFacts& board,
                     bool filtered, int out[kSkillCount]) {
    int count = 0;
    for (int k = 0; k < kSkillCount; ++k) {
        // Wish is never a scroll, and Treasure Chamber is not one in Rizered Eded.
        if (k == kSkillWish || (k == kSkillTreasureChamber && p.rizeredEded()))
            continue;
        if (!skillAvailable(k, classes) || !skillCastable(k, board))
            continue;
        if (filtered && !scrollFilterKeeps(p, k))
            continue;
        out[count++] = k;
    }
    return count;
}

ShopOffers drawShopOffers(const Player& p, const ClassRecord classes[kClassCount], const BoardFacts& board,
                          Item offers[kShopOffers], Skill& scroll) {
    // The draws on the Items stream come in a fixed order: slots, scroll chance, offer, filter,
    // skill. Adding or dropping one shifts every later draw from that stream.
    ShopOffers result;
    SlotSet free;
    for (int i = 0; i < kShopOffers; ++i) {
        const int slot = free.take(RandomStreams::randomInt(0, free.count - 1, RandomStream::Items));
        makeImprovedItem(offers[i], p.items[slot], p);
    }
    scroll.clear();
    // Three of the five slots are improved from the player's current items.
    const bool sauren = p.classRecord && p.classRecord->race == kRaceSauren;
    if (RandomStreams::randomFloat(0.0f, 1.0f, RandomStream::Items) >=
        (sauren ? kSaurenScrollChance : kScrollChance))
        return result;
    const int offer = RandomStreams::randomInt(0, kShopOffers - 1, RandomStream::Items);
    const float d = RandomStreams::randomFloat(0.0f, 1.0f, RandomStream::Items);
    int candidates[kSkillCount];
    const int count = scrollCandidates(p, classes, board, d >= kUnfilteredScrollChance, candidates);
    const int n = RandomStreams::randomInt(0, count - 1, RandomStream::Items); // drawn even with no candidate
    if (count == 0)
        return result;
    result.scrollOffer = offer;
    result.scrollKind = candidates[std::clamp(n, 0, count - 1)];
    setUpSkillOffer(scroll, result.scrollKind, nullptr, p.specialMode == 0);
    return result;
}

// The swap leaves the player's old item in the offer object, and the derived values follow the new
// item.
void buyShopOffer(Player& p, Item& offer) {
    if (offer.slot < 0 || offer.slot >= kItemSlots)
        return;
    std::swap(p.items[offer.slot], offer);
    p.recomputeFromItems();
}

// Four distinct slots of the five each get one stat upgrade. The draw is told whether that item
// has no Quicken yet.
void drawItemUpgradeOffers(const Player& p, ItemUpgrade offers[kItemUpgradeOffers]) {
    SlotSet free;
    for (int i = 0; i < kItemUpgradeOffers; ++i) {
        const int slot = free.take(RandomStreams::randomInt(0, free.count - 1, RandomStream::Upgrades));
        const Item& item = p.items[slot];
        const int kind = drawUpgradeStat(p, slot, item.stats[kStatQuicken] == 0);
        setUpItemUpgrade(offers[i], p, slot, kind);
    }
}
