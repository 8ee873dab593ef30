// The simulator's offer preference on hand-built offers: the Classic order, and the survival order of
// Rudazad Ireroz, where the scroll of a skill that makes the board more dangerous is left in the shop.
#include <gtest/gtest.h>

#include "progression/Offers.h"

namespace {

constexpr int kClassic = -1, kSprint = 0;

Player playerIn(int mode) {
    Player p;
    p.specialMode = mode;
    return p;
}

// The two rows a level-up takes, the second chosen with the first taken.
void levelUpPicks(OfferSet& set, const Player& p, int& first, int& second) {
    first = preferredOffer(set, p);
    ASSERT_GE(first, 0);
    set.taken[first] = true;
    ++set.takenCount;
    second = preferredOffer(set, p);
}

TEST(OfferPreference, LevelUpTakesTwoRowsInTheModesOrder) {
    constexpr int kNew = kSkillSlash; // a skill the player does not hold
    struct Case {
        int mode;
        int offers[kLevelUpOffers]; // skill kinds; stat choices as kStatChoiceBase + choice
        int first, second;          // rows taken
    };
    constexpr int S = kStatChoiceBase;
    const Case cases[] = {
        // A new skill first in both modes; then Health.
        {kClassic, {S + kChoiceLuck, kNew, S + kChoiceHealth, S + kChoiceDamage}, 1, 2},
        {kSprint, {S + kChoiceLuck, kNew, S + kChoiceHealth, S + kChoiceDamage}, 1, 2},
        // Classic grows damage before luck and defence; survival takes Luck (health per potion) early.
        {kClassic, {S + kChoiceStrength, S + kChoiceDamage, S + kChoiceLuck, S + kChoiceDefence}, 1, 0},
        {kSprint, {S + kChoiceStrength, S + kChoiceDamage, S + kChoiceLuck, S + kChoiceDefence}, 1, 2},
        {kClassic, {S + kChoiceVitality, S + kChoiceLuck, S + kChoiceDefence, S + kChoiceCharisma}, 0, 2},
        {kSprint, {S + kChoiceVitality, S + kChoiceLuck, S + kChoiceDefence, S + kChoiceCharisma}, 1, 2},
        // Only stats nobody asks for: the first open rows.
        {kSprint, {S + kChoiceCharisma, S + kChoiceCharisma, S + kChoiceCharisma, S + kChoiceCharisma}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " offers " << c.offers[0] - S << ","
                                        << c.offers[1] << "," << c.offers[2] - S << "," << c.offers[3] - S);
        OfferSet set;
        set.kind = kMenuLevelUp;
        set.count = kLevelUpOffers;
        for (int i = 0; i < kLevelUpOffers; ++i)
            set.levelUp[i].kind = c.offers[i];
        int first = -1, second = -1;
        levelUpPicks(set, playerIn(c.mode), first, second);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST(OfferPreference, ItemUpgradeOrderDependsOnTheMode) {
    struct Case {
        int mode;
        int stats[kItemUpgradeOffers];
        int chosen;
    };
    const Case cases[] = {
        {kClassic, {kStatBoostXp, kStatArmour, kStatWeaponDamage, kStatRegenerate}, 2},
        {kSprint, {kStatBoostXp, kStatArmour, kStatWeaponDamage, kStatRegenerate}, 1},
        {kClassic, {kStatBoostXp, kStatBlunting, kStatQuicken, kStatLifeLeech}, 3},
        {kSprint, {kStatBoostXp, kStatBlunting, kStatQuicken, kStatLifeLeech}, 1},
        // Nothing from either list: the lowest stat kind.
        {kSprint, {kStatBoostUp, kStatBoostGold, kStatQuicken, kStatBoostXp}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " first stat " << c.stats[0]);
        OfferSet set;
        set.kind = kMenuItemUpgrade;
        set.count = kItemUpgradeOffers;
        for (int i = 0; i < kItemUpgradeOffers; ++i)
            set.upgrades[i].statKind = c.stats[i];
        EXPECT_EQ(preferredOffer(set, playerIn(c.mode)), c.chosen);
    }
}

// A shop of three items in different slots, each with one stat raised; the scroll (if any) on row 2.
OfferSet shopOf(const int (&stat)[kShopOffers], const int (&amount)[kShopOffers], int scrollKind) {
    OfferSet set;
    set.kind = kMenuShop;
    set.count = kShopOffers;
    for (int i = 0; i < kShopOffers; ++i) {
        set.shop[i].slot = i;
        set.shop[i].stats[stat[i]] = amount[i];
    }
    if (scrollKind >= 0) {
        set.scrollOffer = 2;
        set.scroll.kind = scrollKind;
    }
    return set;
}

TEST(OfferPreference, ShopInSurvivalWeighsWhatKeepsThePlayerAliveAndLeavesHarmfulScrolls) {
    struct Case {
        const char* what;
        int mode;
        int stat[kShopOffers];
        int amount[kShopOffers];
        int scroll; // skill kind on row 2, or -1
        int chosen;
    };
    const Case cases[] = {
        {"most stat points", kClassic, {kStatBoostXp, kStatArmour, kStatHealth}, {10, 1, 0}, -1, 0},
        {"armour over experience", kSprint, {kStatBoostXp, kStatArmour, kStatHealth}, {10, 1, 0}, -1, 1},
        {"classic buys any scroll",
         kClassic,
         {kStatBoostXp, kStatArmour, kStatHealth},
         {10, 1, 0},
         kSkillMasochism,
         2},
        {"an item that helps before a scroll",
         kSprint,
         {kStatBoostXp, kStatArmour, kStatHealth},
         {10, 1, 0},
         kSkillHeal,
         1},
        {"a useful scroll when no item helps",
         kSprint,
         {kStatBoostXp, kStatBoostGold, kStatHealth},
         {3, 3, 0},
         kSkillHeal,
         2},
        {"never a scroll that hurts",
         kSprint,
         {kStatBoostXp, kStatBoostGold, kStatHealth},
         {3, 3, 0},
         kSkillMasochism,
         0},
        {"never Big Game Hunter",
         kSprint,
         {kStatBoostXp, kStatBoostGold, kStatHealth},
         {3, 3, 0},
         kSkillBigGameHunter,
         0},
        {"never Golden Touch",
         kSprint,
         {kStatBoostXp, kStatBoostGold, kStatHealth},
         {3, 3, 0},
         kSkillGoldenTouch,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(preferredOffer(shopOf(c.stat, c.amount, c.scroll), playerIn(c.mode)), c.chosen);
    }
}

TEST(OfferPreference, ShopInSurvivalStillChoosesWhenOnlyAHarmfulScrollIsOpen) {
    OfferSet set = shopOf({kStatArmour, kStatArmour, kStatHealth}, {1, 1, 0}, kSkillMasochism);
    set.taken[0] = set.taken[1] = true; // the screen must still close with a choice
    set.takenCount = 2;
    EXPECT_EQ(preferredOffer(set, playerIn(kSprint)), 2);
    set.taken[2] = true;
    EXPECT_EQ(preferredOffer(set, playerIn(kSprint)), -1);
}

} // namespace
