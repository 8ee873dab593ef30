// Shop and item-upgrade offers: the offered slots, the scroll with its candidates and filter, buying, and
// the four single-stat upgrades.
#include <gtest/gtest.h>

#include "tests/progression/ModeRatesFor.h"

#include <algorithm>
#include <cstdio>

#include "game/RandomStreams.h"
#include "progression/ClassRecord.h"
#include "progression/LevelUp.h"
#include "progression/Player.h"
#include "progression/Shop.h"

namespace {

constexpr int kClassic = -1, kRizered = 1;
constexpr int kSeeds = 2000;

struct Classes {
    ClassRecord r[kClassCount];
    Classes() {
        for (int c = 0; c < kClassCount; ++c)
            r[c].initNew(c);
    }
};

Player freshPlayer(const ClassRecord* cls = nullptr, int mode = kClassic) {
    RandomStreams::seedWith(2718);
    Player p;
    p.reset(cls, mode, 1, modeRatesFor(mode));
    return p;
}

BoardFacts fullBoard() {
    BoardFacts b;
    b.skulls = b.normalEnemies = b.specialMonsters = 1;
    b.plainPotions = b.shields = b.swords = b.plainSwords = b.coins = 1;
    b.playerArmour = 1;
    return b;
}

void hold(Player& p, int kind) {
    Skill& s = p.skills[p.skillCount++];
    s.clear();
    s.kind = kind;
    s.cooldown = 10;
}

bool contains(const int* list, int count, int k) {
    return std::find(list, list + count, k) != list + count;
}

TEST(ShopOffers, ThreeDifferentSlotsImprovedFromTheHeldItems) {
    const Classes cls;
    const Player p = freshPlayer();
    for (int s = 1; s <= 300; ++s) {
        RandomStreams::seedWith(static_cast<uint32_t>(s));
        const uint32_t combat = RandomStreams::getState(5);
        const uint32_t tiles = RandomStreams::getState(1);
        Item offers[kShopOffers];
        Skill scroll;
        const ShopOffers o = drawShopOffers(p, cls.r, fullBoard(), offers, scroll);
        ASSERT_EQ(RandomStreams::getState(5), combat);
        ASSERT_EQ(RandomStreams::getState(1), tiles);
        for (int i = 0; i < kShopOffers; ++i) {
            for (int j = 0; j < i; ++j)
                EXPECT_NE(offers[i].slot, offers[j].slot);
            EXPECT_EQ(offers[i].tier, offers[i].adjective);
            EXPECT_LE(offers[i].adjective, 9) << "starting items improve to the first ten adjectives";
        }
        EXPECT_EQ(o.scrollOffer >= 0, o.scrollKind >= 0);
        EXPECT_EQ(scroll.kind, o.scrollKind);
    }
    // The same streams give the same shop.
    Item a[kShopOffers], b[kShopOffers];
    Skill sa, sb;
    RandomStreams::seedWith(17);
    const ShopOffers oa = drawShopOffers(p, cls.r, fullBoard(), a, sa);
    RandomStreams::seedWith(17);
    const ShopOffers ob = drawShopOffers(p, cls.r, fullBoard(), b, sb);
    EXPECT_EQ(oa.scrollKind, ob.scrollKind);
    for (int i = 0; i < kShopOffers; ++i) {
        EXPECT_STREQ(a[i].name, b[i].name);
        EXPECT_TRUE(std::equal(a[i].stats, a[i].stats + kItemStatCount, b[i].stats));
    }
}

TEST(ShopOffers, ScrollChanceDoublesForTheSauren) {
    const Classes cls;
    ClassRecord sauren;
    sauren.initNew(kClassAdventurer);
    sauren.race = kRaceSauren;
    struct Case {
        const ClassRecord* cls;
        double chance;
    };
    for (const Case& c : {Case{nullptr, 0.25}, Case{&sauren, 0.5}}) {
        const Player p = freshPlayer(c.cls);
        int scrolls = 0;
        for (int s = 1; s <= kSeeds; ++s) {
            RandomStreams::seedWith(static_cast<uint32_t>(s));
            Item offers[kShopOffers];
            Skill scroll;
            const ShopOffers o = drawShopOffers(p, cls.r, fullBoard(), offers, scroll);
            if (o.scrollOffer < 0)
                continue;
            ++scrolls;
            EXPECT_LT(o.scrollOffer, kShopOffers);
            EXPECT_NE(o.scrollKind, kSkillWish);
            EXPECT_TRUE(skillAvailable(o.scrollKind, cls.r));
            EXPECT_TRUE(scroll.ready()) << "a scroll is set up as a new skill";
            EXPECT_EQ(scroll.level, 1);
        }
        EXPECT_NEAR(static_cast<double>(scrolls) / kSeeds, c.chance, 0.04);
    }
}

TEST(ShopScroll, CandidatesAndTheHeldSkillFilter) {
    Classes cls;
    Player p = freshPlayer();
    hold(p, kSkillHeal);
    hold(p, kSkillSlash);
    int out[kSkillCount];

    int n = scrollCandidates(p, cls.r, fullBoard(), false, out);
    EXPECT_EQ(n, 31) << "skills 0..30: the class skills are locked and Shock and Awe are no class's";
    EXPECT_TRUE(contains(out, n, kSkillHeal)) << "unfiltered, held skills stay";
    EXPECT_TRUE(std::is_sorted(out, out + n));

    n = scrollCandidates(p, cls.r, fullBoard(), true, out);
    EXPECT_EQ(n, 29);
    EXPECT_FALSE(contains(out, n, kSkillHeal));
    EXPECT_FALSE(contains(out, n, kSkillSlash));
    EXPECT_TRUE(scrollFilterKeeps(p, kSkillRepair));
    EXPECT_FALSE(scrollFilterKeeps(p, kSkillSlash));

    // Only skills castable on this board.
    BoardFacts bare;
    n = scrollCandidates(p, cls.r, bare, false, out);
    for (int i = 0; i < n; ++i)
        EXPECT_TRUE(skillCastable(out[i], bare)) << out[i];
    EXPECT_FALSE(contains(out, n, kSkillTreasure));
    EXPECT_TRUE(contains(out, n, kSkillTeleport));

    // A class at level 10 opens its class skill; Rizered Eded drops Treasure Chamber; Wish never comes.
    cls.r[3].level = 10; // Priest: Wish
    cls.r[1].level = 10; // Ranger: Volley
    n = scrollCandidates(p, cls.r, fullBoard(), false, out);
    EXPECT_TRUE(contains(out, n, kSkillVolley));
    EXPECT_FALSE(contains(out, n, kSkillWish));
    EXPECT_TRUE(contains(out, n, kSkillTreasureChamber));
    const Player rizered = freshPlayer(nullptr, kRizered);
    n = scrollCandidates(rizered, cls.r, fullBoard(), false, out);
    EXPECT_FALSE(contains(out, n, kSkillTreasureChamber));
}

TEST(ShopBuy, TheOfferTakesItsSlotAndTheOldItemGoesBack) {
    Player p = freshPlayer();
    const int armourBefore = p.armour;
    Item offer;
    makeImprovedItem(offer, p.items[kSlotBodyArmour], p);
    const int gain = offer.stats[kStatArmour] - p.items[kSlotBodyArmour].stats[kStatArmour];
    char oldName[32];
    std::snprintf(oldName, sizeof oldName, "%s", p.items[kSlotBodyArmour].name);
    char newName[32];
    std::snprintf(newName, sizeof newName, "%s", offer.name);
    buyShopOffer(p, offer);
    EXPECT_STREQ(p.items[kSlotBodyArmour].name, newName);
    EXPECT_STREQ(offer.name, oldName);
    EXPECT_EQ(p.armour, armourBefore + gain) << "armour follows the new maximum";
    EXPECT_EQ(p.maxArmour, 4 + gain);
}

TEST(ItemUpgradeOffers, FourDifferentItemsWithTheirStepAndLine) {
    Player p = freshPlayer();
    p.items[kSlotAccessory].stats[kStatQuicken] = 1;
    p.recomputeFromItems();
    for (int s = 1; s <= 500; ++s) {
        RandomStreams::seedWith(static_cast<uint32_t>(s));
        const uint32_t items = RandomStreams::getState(2);
        ItemUpgrade offers[kItemUpgradeOffers];
        drawItemUpgradeOffers(p, offers);
        ASSERT_EQ(RandomStreams::getState(2), items) << "item upgrades draw on stream 4 only";
        for (int i = 0; i < kItemUpgradeOffers; ++i) {
            const ItemUpgrade& u = offers[i];
            for (int j = 0; j < i; ++j)
                EXPECT_NE(u.slot, offers[j].slot);
            EXPECT_EQ(u.step, itemStatStepUp(p, u.statKind));
            EXPECT_STREQ(u.name, kItemStatTable[u.statKind].name);
            char line[32];
            formatUpgradeValueLine(line, sizeof line, u.statKind, p.items[u.slot].stats[u.statKind], u.step);
            EXPECT_STREQ(u.valueLine, line);
            ASSERT_FALSE(u.slot == kSlotAccessory && u.statKind == kStatQuicken)
                << "an accessory with Quicken is never offered a second";
        }
    }
}

TEST(ItemUpgradeOffers, RizeredEdedNeverOffersHealth) {
    const Player p = freshPlayer(nullptr, kRizered);
    int total = 0;
    for (int i = 0; i < kItemStatCount; ++i)
        total += p.items[kSlotAccessory].stats[i];
    EXPECT_EQ(total, 0) << "the accessory starts with no stats";
    for (int s = 1; s <= 500; ++s) {
        RandomStreams::seedWith(static_cast<uint32_t>(s));
        ItemUpgrade offers[kItemUpgradeOffers];
        drawItemUpgradeOffers(p, offers);
        for (const ItemUpgrade& u : offers)
            ASSERT_NE(u.statKind, kStatHealth);
    }
}

} // namespace
