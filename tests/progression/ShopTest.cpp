// Shop and item-upgrade offers: the offered slots, the scroll with its candidates and filter, buying, and
// the four single-stat upgrades.
#include <gtest/gtest.h>

#include "tests/progression/ModeRatesFor.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "game/RandomStreams.h"
#include "progression/ClassRecord.h"
#include "progression/ClassRules.h"
#include "progression/LevelUp.h"
#include "progression/Player.h"
#include "progression/Shop.h"

namespace {

// Mode numbers handed to Player::reset and modeRatesFor through freshPlayer and seasonedPlayer;
// kClassic is the default, and the two other names follow the mode names used in the test cases
// below.
constexpr int kClassic = -1, kSprint = 0, kRizered = 1;
// Seeds per statistical run: at a chance of 0.5 the spread of the observed rate over 2000 seeds is
// about sqrt(0.25 / 2000) ≈ 0.011, so the 0.04 tolerance below is more than three such spreads.
constexpr int kSeeds = 2000;

// One freshly initialised record per class, so the skill checks see every class as newly made
// unless a test raises a level by hand.
struct Classes {
    ClassRecord r[kClassCount];
    Classes() {
        for (int c = 0; c < kClassCount; ++c)
            r[c].initNew(c);
    }
};

// Seeding before reset makes whatever reset draws the same on every call, so players built in
// different tests and cases start from identical items and stats.
Player freshPlayer(const ClassRecord* cls = nullptr, int mode = kClassic) {
    RandomStreams::seedWith(2718);
    Player p;
    p.reset(cls, mode, 1, modeRatesFor(mode));
    return p;
}

// Every board count set to one, so scroll candidates are limited by the held-skill filter and the
// class locks rather than by what the board lacks.
BoardFacts fullBoard() {
    BoardFacts b;
    b.skulls = b.normalEnemies = b.specialMonsters = 1;
    b.plainPotions = b.shields = b.swords = b.plainSwords = b.coins = 1;
    b.playerArmour = 1;
    return b;
}

// Appends a skill of the given kind at the next free slot and bumps skillCount; the caller keeps
// the count within the skills array.
void hold(Player& p, int kind) {
    Skill& s = p.skills[p.skillCount++];
    s.clear();
    s.kind = kind;
    s.cooldown = 10;
}

// Linear search over the first count entries only, since the rest of the candidate buffer is
// unused.
bool contains(const int* list, int count, int k) {
    return std::find(list, list + count, k) != list + count;
}

TEST(ShopOffers, ThreeDifferentSlotsImprovedFromTheHeldItems) {
    const Classes cls;
    const Player p = freshPlayer();
    for (int s = 1; s <= 300; ++s) {
        RandomStreams::seedWith(static_cast<uint32_t>(s));
        // Stream states taken before the draw; the shop must leave streams 5 and 1 exactly as it
        // found them.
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
            // The starting items sit below tier 136, so tier and adjective come from the same
            // single draw and must match.
            EXPECT_EQ(offers[i].tier, offers[i].adjective);
            EXPECT_LE(offers[i].adjective, 9) << "starting items improve to the first ten adjectives";
        }
        // A scroll offer and its kind are set together or not at all, with -1 standing for none in
        // both.
        EXPECT_EQ(o.scrollOffer >= 0, o.scrollKind >= 0);
        EXPECT_EQ(scroll.kind, o.scrollKind);
    }
    // The same streams give the same shop.
    Item a[kShopOffers], b[kShopOffers];
    Skill sa, sb;
    // Reseeding with the same value before each draw must reproduce the names and every stat of
    // all offers.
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
    // No class record gives the base chance of 0.25; a Sauren record gives 0.5, the value
    // expected::shop compares the scroll roll against.
    for (const Case& c : {Case{nullptr, 0.25}, Case{&sauren, 0.5}}) {
        const Player p = freshPlayer(c.cls);
        int scrolls = 0;
        for (int s = 1; s <= kSeeds; ++s) {
            RandomStreams::seedWith(static_cast<uint32_t>(s));
            Item offers[kShopOffers];
            Skill scroll;
            const ShopOffers o = drawShopOffers(p, cls.r, fullBoard(), offers, scroll);
            // Shops without a scroll are counted only in the denominator of the rate check below.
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

// The held Heal and Slash are what the filter flag is expected to strip.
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

    // With the filter on, the two held skills go, so the count drops from 31 to 29.
    n = scrollCandidates(p, cls.r, fullBoard(), true, out);
    EXPECT_EQ(n, 29);
    EXPECT_FALSE(contains(out, n, kSkillHeal));
    EXPECT_FALSE(contains(out, n, kSkillSlash));
    EXPECT_TRUE(scrollFilterKeeps(p, kSkillRepair));
    EXPECT_FALSE(scrollFilterKeeps(p, kSkillSlash));

    // Only skills castable on this board.
    BoardFacts bare;
    // A default BoardFacts gives no board counts, so Treasure must drop out while Teleport, which
    // the test expects to need nothing on the board, stays.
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
    // The same fresh class records, but a player in the Rizered Eded mode.
    const Player rizered = freshPlayer(nullptr, kRizered);
    n = scrollCandidates(rizered, cls.r, fullBoard(), false, out);
    EXPECT_FALSE(contains(out, n, kSkillTreasureChamber));
}

// The shop and item-upgrade draws written out step by step from the rules, draw by draw on the streams, so
// a rule that draws in another order, or one draw more or less, gives other offers for the same seed.
namespace expected {

// One uniform draw on the Items stream; each call advances that stream once, so where a roll sits
// in a branch decides the draw count.
float roll() {
    return RandomStreams::randomFloat(0.0f, 1.0f, RandomStream::Items);
}

// The n-th of the slots not yet taken, removed.
int takeSlot(int (&left)[kItemSlots], int& count, int n) {
    const int slot = left[n];
    for (int i = n; i + 1 < count; ++i)
        left[i] = left[i + 1];
    --count;
    return slot;
}

// The stat kind of an item-upgrade draw: the slot's candidates in ascending order, less the removals, then
// one uniform pick; all on stream 4.
int upgradeStat(const Player& p, int slot, bool allowQuicken) {
    // Indexed by slot number; the order inside each list matters because the final pick is by
    // position.
    static const std::vector<int> kCandidates[kItemSlots] = {
        {kStatWeaponDamage, kStatBaseDamage, kStatLifeLeech, kStatPoison, kStatArmourPiercing, kStatBoostXp,
         kStatBoostStrength, kStatBoostLuck},
        {kStatBoostXp, kStatBoostGold, kStatHealth, kStatArmour, kStatSpikes, kStatBoostUp, kStatRegenerate},
        {kStatHealth, kStatArmour, kStatSpikes, kStatDurability, kStatBlunting, kStatRegenerate,
         kStatBoostDexterity, kStatBoostVitality},
        {kStatWeaponDamage, kStatBaseDamage, kStatArmour, kStatSpikes, kStatBoostUp, kStatBlunting,
         kStatRepair},
        {kStatQuicken, kStatBoostStrength, kStatBoostLuck, kStatHealth, kStatRegenerate, kStatBoostDexterity,
         kStatBoostVitality},
    };
    // A copy, so the removals below never touch the shared table.
    std::vector<int> kinds = kCandidates[slot];
    auto drop = [&kinds](int k) { kinds.erase(std::remove(kinds.begin(), kinds.end(), k), kinds.end()); };
    if (!allowQuicken)
        drop(kStatQuicken);
    // Blunting is checked only when it is a candidate; in special mode 0 it is dropped with no
    // draw, otherwise one draw of 0..blunting keeps it only on 0, e.g. blunting 2 keeps it one
    // time in three.
    if (std::count(kinds.begin(), kinds.end(), kStatBlunting) &&
        (p.specialMode == 0 || RandomStreams::randomInt(0, p.blunting, RandomStream::Upgrades) != 0))
        drop(kStatBlunting);
    if (p.rizeredEded())
        drop(kStatHealth);
    if (p.lifeLeech > 24)
        drop(kStatLifeLeech);
    if (p.xpBoost >= 2.0f)
        drop(kStatBoostXp);
    if (p.upgradeBoost >= 2.0f)
        drop(kStatBoostUp);
    if (p.goldBoost >= 2.0f)
        drop(kStatBoostGold);
    if (p.armourBreakChance <= 10)
        drop(kStatDurability);
    if (p.armourPiercing > 94)
        drop(kStatArmourPiercing);
    // Uniform pick by index among what is left, e.g. seven candidates with one removal gives a
    // draw of 0..5.
    const int n = RandomStreams::randomInt(0, static_cast<int>(kinds.size()) - 1, RandomStream::Upgrades);
    return kinds[static_cast<size_t>(n)];
}

// The inverse of upgradeStat's removals: a stat may grow exactly where upgradeStat would still
// offer it, e.g. life leech 24 may grow but 25 may not.
bool helmetMayGrow(const Player& p, int k) {
    switch (k) {
    case kStatLifeLeech:
        return p.lifeLeech < 25;
    case kStatArmourPiercing:
        return p.armourPiercing < 95;
    case kStatBoostXp:
        return p.xpBoost < 2.0f;
    case kStatBoostGold:
        return p.goldBoost < 2.0f;
    case kStatBoostUp:
        return p.upgradeBoost < 2.0f;
    case kStatHealth:
        return !p.rizeredEded();
    case kStatDurability:
        return p.armourBreakChance > 10;
    default:
        return true;
    }
}

// The item a held item improves to: icon, name, then the slot's stat rule.
struct Improved {
    int slot = 0, icon = 0, tier = 0, adjective = 0, noun = 0;
    int stats[kItemStatCount] = {};
};

// Draw order on the Items stream: icon, then tier and adjective, then noun, then the slot's stat
// rule; the accessory rule also draws on the Upgrades stream through upgradeStat.
Improved improve(const Item& h, const Player& p) {
    Improved n;
    n.slot = h.slot;
    const int lo = itemSlotFirstIcon(h.slot);
    n.icon = RandomStreams::randomInt(lo, lo + 79, RandomStream::Items);
    // Below 136, tier and adjective rise together by 1..10, e.g. tier 40 gives 41..50; from 136 up
    // the tier stays and only the adjective is drawn, e.g. tier 140 gives 140..147.
    if (h.tier < 136) {
        n.tier = n.adjective = RandomStreams::randomInt(h.tier + 1, h.tier + 10, RandomStream::Items);
    } else {
        n.tier = h.tier;
        n.adjective = RandomStreams::randomInt(h.tier, 147, RandomStream::Items);
    }
    n.noun = RandomStreams::randomInt(0, itemNounCount(n.icon) - 1, RandomStream::Items);
    const int* H = h.stats;
    int* N = n.stats;
    auto up = [&p](int k) { return itemStatStepUp(p, k); };
    // A trade lowers a stat by its step-down, floored at zero, and the caller pays for it by
    // raising the main stat.
    auto trade = [&](int k) { N[k] = std::max(0, H[k] - itemStatStepDown(p, k)); };
    // The other stats the held item carries, in ascending stat order, which fixes the order of the
    // per-stat rolls.
    auto others = [&](int mainStat) {
        std::vector<int> kinds;
        for (int k = 0; k < kItemStatCount; ++k)
            if (k != mainStat && H[k] > 0)
                kinds.push_back(k);
        return kinds;
    };
    switch (h.slot) {
    // One extra weapon damage, and each other stat has a 15% chance to be traded for one more.
    case kSlotWeapon:
        N[kStatWeaponDamage] = H[kStatWeaponDamage] + 1;
        for (int k : others(kStatWeaponDamage)) {
            if (roll() < 0.15f) {
                trade(k);
                N[kStatWeaponDamage] += 1;
            } else {
                N[k] = H[k];
            }
        }
        break;
    case kSlotHelmet: {
        N[kStatArmour] = H[kStatArmour] + 1;
        bool grown = false;
        for (int k : others(kStatArmour)) {
            // 80% of the time a stat is kept with no further draw; the rest go on to the growth
            // check.
            if (roll() >= 0.2f) {
                N[k] = H[k];
                continue;
            }
            // The 50% roll is drawn only when the stat may grow and nothing has grown yet, so at
            // most one stat grows per helmet; every other stat reaching here is traded for armour.
            if (helmetMayGrow(p, k) && !grown && roll() < 0.5f) {
                N[k] = H[k] + up(k);
                grown = true;
            } else {
                trade(k);
                N[kStatArmour] += 1;
            }
        }
        break;
    }
    case kSlotBodyArmour: {
        // A 20% roll gives +2 armour instead of +1; when it hits, the per-stat rolls are skipped
        // entirely, so nothing is traded and no further draws are taken.
        const bool b = roll() < 0.2f;
        N[kStatArmour] = H[kStatArmour] + 1 + (b ? 1 : 0);
        for (int k : others(kStatArmour)) {
            if (!b && roll() < 0.1f) {
                trade(k);
                N[kStatArmour] += 1;
            } else {
                N[k] = H[k];
            }
        }
        break;
    }
    case kSlotShield:
        N[kStatArmour] = H[kStatArmour] + 1;
        for (int k : others(kStatArmour)) {
            const float r = roll();
            // Weapon damage on a shield is traded 70% of the time for armour; every other stat is
            // traded 20% of the time, and then a further roll sends the +1 to weapon damage 20% of
            // the time, else to armour.
            if (k == kStatWeaponDamage) {
                if (r < 0.7f) {
                    trade(k);
                    N[kStatArmour] += 1;
                } else {
                    N[k] = H[k];
                }
            } else if (r < 0.2f) {
                trade(k);
                N[roll() < 0.2f ? kStatWeaponDamage : kStatArmour] += 1;
            } else {
                N[k] = H[k];
            }
        }
        break;
    default:
        // Health grows by half its step with integer division, e.g. a step of 5 adds 2.
        N[kStatHealth] = H[kStatHealth] + up(kStatHealth) / 2;
        for (int k : others(kStatHealth)) {
            if (roll() < 0.1f) {
                trade(k);
                // Each trade on an accessory buys one growth of a stat picked by upgradeStat, with
                // Quicken kept out.
                const int j = upgradeStat(p, kSlotAccessory, false);
                N[j] += up(j);
            } else {
                N[k] = H[k];
            }
        }
        // In Rizered Eded the bonus growth always happens and the roll is not drawn; otherwise it
        // is a 50% roll. Quicken is a candidate only while the new item holds none.
        if (p.rizeredEded() || roll() < 0.5f) {
            const int j = upgradeStat(p, kSlotAccessory, N[kStatQuicken] == 0);
            N[j] += up(j);
        }
        break;
    }
    return n;
}

// The expected counterpart of the offers array and ShopOffers, with -1 meaning no scroll.
struct Shop {
    Improved offers[kShopOffers];
    int scrollOffer = -1, scrollKind = -1;
};

Shop shop(const Player& p, const ClassRecord* classes, const BoardFacts& board) {
    Shop s;
    int left[kItemSlots] = {0, 1, 2, 3, 4};
    int count = kItemSlots;
    // Each offer's slot draw is followed at once by that item's improvement draws, so the two
    // interleave on the Items stream.
    for (Improved& o : s.offers) {
        const int slot = takeSlot(left, count, RandomStreams::randomInt(0, count - 1, RandomStream::Items));
        o = improve(p.items[slot], p);
    }
    // Only a player with a class record of the Sauren race gets the doubled scroll chance.
    const bool sauren = p.classRecord && p.classRecord->race == kRaceSauren;
    if (roll() >= (sauren ? 0.5f : 0.25f))
        return s;
    // The shelf position for the scroll is drawn before the filter roll, and the filter applies
    // when that roll is 0.1 or more, i.e. 90% of the time.
    const int offer = RandomStreams::randomInt(0, 2, RandomStream::Items);
    const float d = roll();
    int candidates[kSkillCount];
    const int n = scrollCandidates(p, classes, board, d >= 0.1f, candidates);
    const int pick = RandomStreams::randomInt(0, n - 1, RandomStream::Items);
    // The scroll is set only when some candidate remains.
    if (n > 0) {
        s.scrollOffer = offer;
        s.scrollKind = candidates[pick];
    }
    return s;
}

} // namespace expected

// Players whose items hold more than their main stat, so every slot's rule draws for its other kinds.
Player seasonedPlayer(int mode, const ClassRecord* cls) {
    Player p = freshPlayer(cls, mode);
    // Writes the listed stats into the slot's item and sets tier and adjective alike; tiers 40, 9
    // and 100 use the draw-up branch of improve, 136 and 140 the fixed-tier branch.
    auto give = [&p](int slot, std::initializer_list<std::pair<int, int>> stats, int tier) {
        Item& it = p.items[slot];
        for (auto [k, v] : stats)
            it.stats[k] = v;
        it.tier = it.adjective = tier;
    };
    give(kSlotWeapon, {{kStatWeaponDamage, 5}, {kStatLifeLeech, 10}, {kStatPoison, 2}, {kStatBoostLuck, 1}},
         40);
    give(kSlotHelmet, {{kStatArmour, 3}, {kStatBoostXp, 3}, {kStatSpikes, 1}, {kStatBoostUp, 2}}, 136);
    give(kSlotBodyArmour, {{kStatArmour, 4}, {kStatDurability, 10}, {kStatBlunting, 1}, {kStatRegenerate, 1}},
         140);
    give(kSlotShield, {{kStatArmour, 2}, {kStatWeaponDamage, 1}, {kStatBaseDamage, 1}, {kStatRepair, 2}}, 9);
    give(kSlotAccessory,
         {{kStatQuicken, 1}, {kStatBoostStrength, 1}, {kStatHealth, 20}, {kStatBoostVitality, 2}}, 100);
    // Recomputed only after every item has its stats.
    p.recomputeFromItems();
    return p;
}

TEST(ShopOffers, MatchTheRulesDrawForDrawOnFixedStreams) {
    const Classes cls;
    ClassRecord sauren;
    sauren.initNew(kClassAdventurer);
    sauren.race = kRaceSauren;
    struct Case {
        const char* what;
        Player p;
    };
    // Each case runs the same 400 seeds, so one table covers fresh and seasoned items, the Sauren
    // scroll chance and the Rizered Eded rules.
    const Case cases[] = {
        {"starting items", freshPlayer()},
        {"starting items in Rizered Eded", freshPlayer(nullptr, kRizered)},
        {"seasoned items", seasonedPlayer(kClassic, nullptr)},
        {"seasoned items, Sauren", seasonedPlayer(kClassic, &sauren)},
        {"seasoned items in Rizered Eded", seasonedPlayer(kRizered, nullptr)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int scrolls = 0, traded = 0;
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            RandomStreams::seedWith(seed);
            // The expected shop runs first from the seed; the states of all streams after it
            // become the target the real draw must reach.
            const expected::Shop want = expected::shop(c.p, cls.r, fullBoard());
            uint32_t after[RandomStreams::kStreams];
            for (int i = 0; i < RandomStreams::kStreams; ++i)
                after[i] = RandomStreams::getState(i);

            RandomStreams::seedWith(seed);
            Item offers[kShopOffers];
            Skill scroll;
            const ShopOffers got = drawShopOffers(c.p, cls.r, fullBoard(), offers, scroll);
            // Equal states on every stream mean both sides took the same number of draws on each
            // stream, not merely the same results.
            for (int i = 0; i < RandomStreams::kStreams; ++i)
                ASSERT_EQ(RandomStreams::getState(i), after[i]) << "seed " << seed << ": stream " << i;
            for (int i = 0; i < kShopOffers; ++i) {
                const expected::Improved& w = want.offers[i];
                const Item& o = offers[i];
                ASSERT_EQ(o.slot, w.slot) << "seed " << seed << " offer " << i;
                ASSERT_EQ(o.icon, w.icon) << "seed " << seed << " offer " << i;
                ASSERT_EQ(o.tier, w.tier) << "seed " << seed << " offer " << i;
                ASSERT_EQ(o.adjective, w.adjective) << "seed " << seed << " offer " << i;
                ASSERT_EQ(o.noun, w.noun) << "seed " << seed << " offer " << i;
                for (int k = 0; k < kItemStatCount; ++k)
                    ASSERT_EQ(o.stats[k], w.stats[k]) << "seed " << seed << " offer " << i << " stat " << k;
                for (int k = 0; k < kItemStatCount; ++k)
                    traded += o.stats[k] < c.p.items[o.slot].stats[k];
                ASSERT_LE(o.stats[kStatQuicken], 1)
                    << "seed " << seed << ": an accessory never gets a second Quicken";
            }
            ASSERT_EQ(got.scrollOffer, want.scrollOffer) << "seed " << seed;
            ASSERT_EQ(got.scrollKind, want.scrollKind) << "seed " << seed;
            scrolls += got.scrollOffer >= 0;
        }
        EXPECT_GT(scrolls, 0) << "the scroll draws were compared too";
        // Only the seasoned players carry a weapon poison stat, and only they are required to have
        // shown at least one trade.
        if (c.p.items[kSlotWeapon].stats[kStatPoison] > 0) {
            EXPECT_GT(traded, 0) << "the trade draws were compared too";
        }
    }
}

TEST(ItemUpgradeOffers, MatchTheRulesDrawForDrawOnFixedStreams) {
    Player blunt = seasonedPlayer(kClassic, nullptr);
    // Blunting is kept when a 0..2 draw gives 0.
    blunt.blunting = 2; // Blunting is a candidate once in three
    Player capped = seasonedPlayer(kClassic, nullptr);
    // Each value sits exactly at its removal boundary (2.0 ≥ 2.0, 25 > 24, 95 > 94, 10 ≤ 10), so
    // every stat-threshold removal in upgradeStat fires.
    capped.xpBoost = capped.goldBoost = capped.upgradeBoost = 2.0f;
    capped.lifeLeech = 25;
    capped.armourPiercing = 95;
    capped.armourBreakChance = 10;
    struct Case {
        const char* what;
        Player p;
    };
    const Case cases[] = {
        {"starting items", freshPlayer()},
        {"seasoned items with blunting", blunt},
        {"every removal", capped},
        {"Rudazad Ireroz", seasonedPlayer(kSprint, nullptr)},
        {"Rizered Eded", seasonedPlayer(kRizered, nullptr)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (uint32_t seed = 1; seed <= 400; ++seed) {
            RandomStreams::seedWith(seed);
            int left[kItemSlots] = {0, 1, 2, 3, 4};
            int count = kItemSlots;
            int slots[kItemUpgradeOffers], kinds[kItemUpgradeOffers];
            // Per offer, one slot draw then one stat draw, all on the Upgrades stream; Quicken is
            // allowed only for an item that has none.
            for (int i = 0; i < kItemUpgradeOffers; ++i) {
                slots[i] = expected::takeSlot(left, count,
                                              RandomStreams::randomInt(0, count - 1, RandomStream::Upgrades));
                kinds[i] = expected::upgradeStat(c.p, slots[i], c.p.items[slots[i]].stats[kStatQuicken] == 0);
            }
            // Only stream 4 is compared here, since the expected draws use that stream alone.
            const uint32_t after = RandomStreams::getState(4);

            RandomStreams::seedWith(seed);
            ItemUpgrade offers[kItemUpgradeOffers];
            drawItemUpgradeOffers(c.p, offers);
            ASSERT_EQ(RandomStreams::getState(4), after) << "seed " << seed;
            for (int i = 0; i < kItemUpgradeOffers; ++i) {
                ASSERT_EQ(offers[i].slot, slots[i]) << "seed " << seed << " offer " << i;
                ASSERT_EQ(offers[i].statKind, kinds[i]) << "seed " << seed << " offer " << i;
                ASSERT_EQ(offers[i].step, itemStatStepUp(c.p, kinds[i]));
            }
        }
    }
}

TEST(ShopBuy, TheOfferTakesItsSlotAndTheOldItemGoesBack) {
    Player p = freshPlayer();
    const int armourBefore = p.armour;
    Item offer;
    // The offer is built from the held body armour, so its slot and gain are known before buying.
    makeImprovedItem(offer, p.items[kSlotBodyArmour], p);
    const int gain = offer.stats[kStatArmour] - p.items[kSlotBodyArmour].stats[kStatArmour];
    char oldName[32];
    // The names are copied out first because buying swaps the held item into the offer.
    std::snprintf(oldName, sizeof oldName, "%s", p.items[kSlotBodyArmour].name);
    char newName[32];
    std::snprintf(newName, sizeof newName, "%s", offer.name);
    buyShopOffer(p, offer);
    EXPECT_STREQ(p.items[kSlotBodyArmour].name, newName);
    EXPECT_STREQ(offer.name, oldName);
    // Armour rises by the same gain as the item, and the test expects a fresh player's maximum
    // armour to start at 4.
    EXPECT_EQ(p.armour, armourBefore + gain) << "armour follows the new maximum";
    EXPECT_EQ(p.maxArmour, 4 + gain);
}

TEST(ItemUpgradeOffers, FourDifferentItemsWithTheirStepAndLine) {
    Player p = freshPlayer();
    // With Quicken already on the accessory, no offer may add a second one.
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
            // The expected line is built from the item's current value of the stat and the offered
            // step.
            formatUpgradeValueLine(line, sizeof line, u.statKind, p.items[u.slot].stats[u.statKind], u.step);
            EXPECT_STREQ(u.valueLine, line);
            ASSERT_FALSE(u.slot == kSlotAccessory && u.statKind == kStatQuicken)
                << "an accessory with Quicken is never offered a second";
        }
    }
}

TEST(ItemUpgradeOffers, RizeredEdedNeverOffersHealth) {
    // The check below confirms the accessory has no stats at all, so any health offered would come
    // from the upgrade draw itself.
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
