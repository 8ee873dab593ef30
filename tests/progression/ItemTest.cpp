// Items: kinds by icon, adjectives and names, starting and improved items, stat steps, the upgrade-stat
// draw, value lines, item upgrades and lost steps, the short stat texts and the descriptions.
#include <gtest/gtest.h>

#include "tests/progression/ModeRatesFor.h"

#include <cstring>
#include <string>

#include "game/RandomStreams.h"
#include "progression/ClassRecord.h"
#include "progression/Item.h"
#include "progression/Player.h"

namespace {

// Mode numbers as Player::reset and modeRatesFor take them: -1 is Classic, 0 is the mode the tests
// call Rudazad Ireroz and 1 is Rizered Eded. kSeeds is the number of seeds the frequency tests
// run. With 2000 seeds, an expected share of 0.15 gives about 300 hits, well inside the ±0.03 band
// used below.
constexpr int kClassic = -1, kSprint = 0, kRizered = 1;
constexpr int kSeeds = 2000;

// Every stream is reseeded before reset, so any draws made inside reset repeat from test to test.
// Passing a null cls builds the player without a class record, and the given mode also picks the
// rates that reset receives.
Player freshPlayer(int mode = kClassic, const ClassRecord* cls = nullptr) {
    RandomStreams::seedWith(31337);
    Player p;
    p.reset(cls, mode, 1, modeRatesFor(mode));
    return p;
}

// An item of slot with the given stats and nothing else.
Item itemWith(int slot, std::initializer_list<std::pair<int, int>> stats, int tier = -1) {
    Item it;
    it.slot = slot;
    // The icon is set to the first icon of the slot's range, so kind and noun lookups on this item
    // fall inside the slot.
    it.icon = itemSlotFirstIcon(slot);
    // Tier and adjective share one rank. The default of -1 is the starting-item rank, which names
    // as "Novice".
    it.tier = it.adjective = tier;
    // Only the listed stats are written and the rest keep Item's defaults. The tests that total or
    // count stats expect those defaults to be zero.
    for (auto [k, v] : stats)
        it.stats[k] = v;
    return it;
}

// States of the streams an item rule must not touch.
struct OtherStreams {
    // Holds a snapshot of six stream states. It must be taken after seeding and right before the
    // call under test, because the constructor reads the states at that moment.
    uint32_t s[6];
    explicit OtherStreams() {
        for (int i = 0; i < 6; ++i)
            s[i] = RandomStreams::getState(i);
    }
    // Returns false if any stream other than a or b has moved. When a single stream is allowed, it
    // is passed twice, as in unchangedExcept(2, 2).
    bool unchangedExcept(int a, int b) const {
        for (int i = 0; i < 6; ++i)
            if (i != a && i != b && RandomStreams::getState(i) != s[i])
                return false;
        return true;
    }
};

// Icons fall into blocks that each map to one kind, and the cases sit on block edges: 19 and 20
// split kind 0 from kind 1. Icons -1 and 400 lie outside every block, so they give kind -1 and an
// empty noun.
TEST(ItemKinds, IconsMapToKindsAndNouns) {
    struct Case {
        int icon;
        int kind;
        const char* firstNoun;
    };
    const Case cases[] = {
        {0, 0, "Sword"},     {19, 0, "Sword"},   {20, 1, "Sword"},   {45, 2, "Mace"},    {79, 4, "Axe"},
        {80, 5, "Helm"},     {239, 6, "Shield"}, {240, 7, "Armour"}, {339, 8, "Amulet"}, {365, 10, "Charm"},
        {399, 12, "Potion"}, {-1, -1, ""},       {400, -1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(itemKindOfIcon(c.icon), c.kind) << c.icon;
        // Noun index 0 is the first noun of the kind's list, which is why the two icons 0 and 20
        // both give "Sword" although their kinds differ.
        EXPECT_STREQ(itemNoun(c.icon, 0), c.firstNoun) << c.icon;
    }
    // Every kind's list has its length and ends on its last noun: a noun dropped or added would shift the
    // noun draw of every item of that kind.
    struct List {
        int icon, count;
        const char* last;
    };
    // Each row's icon picks a kind's list, and count must equal itemNounCount for that icon. Index
    // count-1 then checks the last noun, so any shift in the list is caught.
    const List lists[] = {
        {0, 15, "Dirk"},        {20, 12, "Shamshir"}, {40, 13, "Scepter"},  {50, 12, "Smiter"},
        {60, 15, "Francisca"},  {80, 17, "Headgear"}, {160, 16, "Rondel"},  {240, 17, "Shroud"},
        {320, 14, "Medallion"}, {340, 11, "Circlet"}, {360, 14, "Remnant"}, {370, 16, "Stamp"},
        {380, 16, "Solution"},
    };
    for (const List& l : lists) {
        EXPECT_EQ(itemNounCount(l.icon), l.count) << l.icon;
        EXPECT_STREQ(itemNoun(l.icon, l.count - 1), l.last) << l.icon;
    }
    // For icon 240 the list has 17 nouns. Index 17 is one past the end and -1 is below it, and
    // both give an empty string instead of reading outside the list.
    EXPECT_STREQ(itemNoun(240, 17), "");
    EXPECT_STREQ(itemNoun(240, -1), "");
}

TEST(StartingItems, EachSlotGetsItsStatsAndAnIconInItsRange) {
    struct Case {
        int slot;
        bool rizered, slim;
        int stat, value;
        int lo;
    };
    // lo is the first icon of the slot's 80-icon range. The slim flag halves body armour from 2 to
    // 1, and in Rizered Eded the accessory gets 0 Health instead of 10.
    const Case cases[] = {
        {kSlotWeapon, false, false, kStatWeaponDamage, 2, 0},
        {kSlotHelmet, false, false, kStatArmour, 1, 80},
        {kSlotBodyArmour, false, false, kStatArmour, 2, 240},
        {kSlotBodyArmour, false, true, kStatArmour, 1, 240},
        {kSlotShield, false, false, kStatArmour, 1, 160},
        {kSlotAccessory, false, false, kStatHealth, 10, 320},
        {kSlotAccessory, true, false, kStatHealth, 0, 320},
    };
    for (const Case& c : cases) {
        // Each case reseeds the streams, so its icon and noun draws do not depend on the cases
        // before it.
        RandomStreams::seedWith(77);
        Item it;
        makeStartingItem(it, c.slot, c.rizered, c.slim);
        SCOPED_TRACE(testing::Message() << "slot " << c.slot);
        EXPECT_EQ(it.stats[c.stat], c.value);
        // Summing every stat and comparing the sum with the one expected value proves that no
        // other stat is set. For the Rizered Eded accessory, where the value is 0, it proves the
        // item has no stats at all.
        int sum = 0;
        for (int s : it.stats)
            sum += s;
        EXPECT_EQ(sum, c.value) << "no other stat";
        EXPECT_GE(it.icon, c.lo);
        EXPECT_LE(it.icon, c.lo + 79);
        // A tier and adjective of -1 mark a starting item, and that rank produces the "Novice"
        // adjective in the name.
        EXPECT_EQ(it.tier, -1);
        EXPECT_EQ(it.adjective, -1);
        char want[32];
        // Names are built as adjective, two spaces, noun. The noun comes from the item's own drawn
        // noun index, so this check holds for any noun the seed picks.
        std::snprintf(want, sizeof want, "Novice  %s", itemNoun(it.icon, it.noun));
        EXPECT_STREQ(it.name, want);
    }
}

TEST(ItemTexts, FirstFourStatsOnLineOneQuartersAndRanges) {
    Item it;
    it.stats[kStatArmour] = 3;
    it.stats[kStatWeaponDamage] = 2;
    it.stats[kStatBaseDamage] = 1;
    it.stats[kStatHealth] = 10;
    it.stats[kStatBoostStrength] = 1;
    it.stats[kStatBoostXp] = 2;   // 0.5
    it.stats[kStatBoostGold] = 1; // 0.25
    it.stats[kStatBoostUp] = 4;   // 1
    it.stats[kStatLifeLeech] = 5;
    it.stats[kStatQuicken] = 1;
    rebuildItemTexts(it);
    EXPECT_STREQ(it.lines[0], "3 def, 2 dmg, 1 base dmg, 10 hp");
    EXPECT_STREQ(it.lines[1], "1 str, 5% leech, quick, 0.5 xp, 0.25 gp, 1 up");
    // statLine, statStart and statEnd record where each stat's text sits. "3 def, " is 7
    // characters long, so "2 dmg" starts at 7 and its end, which is exclusive, is 12.
    EXPECT_EQ(it.statLine[kStatWeaponDamage], 0);
    EXPECT_EQ(it.statStart[kStatWeaponDamage], 7);
    EXPECT_EQ(it.statEnd[kStatWeaponDamage], 12);
    EXPECT_EQ(it.statLine[kStatBoostGold], 1);
    // This compares exactly end-start characters at the recorded start, so the span must begin
    // with "0.25 gp" and be that long.
    EXPECT_EQ(std::strncmp(it.lines[1] + it.statStart[kStatBoostGold], "0.25 gp",
                           static_cast<size_t>(it.statEnd[kStatBoostGold] - it.statStart[kStatBoostGold])),
              0);
    // A stat that is zero gets no text, and its line and start are both -1.
    EXPECT_EQ(it.statLine[kStatSpikes], -1);
    EXPECT_EQ(it.statStart[kStatSpikes], -1);
}

TEST(ItemTexts, EveryStatAtOnceStaysInsideTheLines) {
    Item it;
    // Setting every stat to one million produces the longest possible texts, which tests the
    // buffer limits.
    for (int& s : it.stats)
        s = 1000000;
    rebuildItemTexts(it);
    // A strlen below the buffer size means the terminator still lies inside the buffer, so
    // overlong text was cut rather than overrun.
    for (const char* line : it.lines)
        EXPECT_LT(std::strlen(line), sizeof it.lines[0]);
    for (int k = 0; k < kItemStatCount; ++k) {
        // For every stat the span must run forward and end inside a line buffer. Stats left out of
        // the text still pass, because their start and end are both -1.
        EXPECT_LE(it.statStart[k], it.statEnd[k]);
        EXPECT_LT(it.statEnd[k], static_cast<int>(sizeof it.lines[0]));
    }
}

TEST(ItemNames, AdjectivesByRankAndEveryNameFitsItsBuffer) {
    struct Case {
        int rank;
        const char* adjective;
    };
    // Rank -1 and rank 148, one past "Ultimate" at 147, both give "Novice", so ranks outside the
    // list fall back to the starting adjective.
    const Case cases[] = {
        {-1, "Novice"},       {0, "Broken"},  {9, "Awful"},      {10, "Poor"},      {73, "Large"},
        {123, "Magnificent"}, {135, "Royal"}, {136, "Imperial"}, {147, "Ultimate"}, {148, "Novice"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(itemAdjective(c.rank), c.adjective) << c.rank;

    // Every adjective with every noun of every kind, the longest combination included, is kept whole.
    size_t longest = 0;
    // This checks every icon, every noun of its kind and every rank from -1 to the last one.
    // ASSERT stops at the first mismatch, so a broken table reports one case instead of thousands.
    for (int icon = 0; icon < kItemIcons; ++icon) {
        for (int noun = 0; noun < itemNounCount(icon); ++noun) {
            for (int rank = -1; rank < kItemAdjectiveCount; ++rank) {
                Item it;
                it.icon = icon;
                it.noun = noun;
                it.adjective = rank;
                rebuildItemName(it);
                const std::string want = std::string(itemAdjective(rank)) + "  " + itemNoun(icon, noun);
                ASSERT_EQ(want, it.name) << icon << " " << noun << " " << rank;
                longest = std::max(longest, want.size());
            }
        }
    }
    // The longest combination, "Magnificent  Battlehammer", is 25 characters. It must stay below
    // the name buffer's size so the terminator still fits.
    EXPECT_EQ(longest, std::strlen("Magnificent  Battlehammer"));
    EXPECT_LT(longest, sizeof Item{}.name);
}

TEST(ItemSteps, UpAndDownFollowThePlayersValues) {
    // This record holds the perk checked by the "perk 5" rows, which build their player on it, and
    // it doubles the Regenerate step from 1 to 2.
    ClassRecord faithful;
    faithful.initNew(kClassAdventurer);
    faithful.perks[0] = kPerkFaithful;
    struct Case {
        const char* what;
        int kind;
        int lifeLeech, breakChance, mode;
        bool perk5;
        int up, down;
    };
    // The steps up and down can differ at the same value. At leech 15 the step up is 3 and the
    // step down is 5, and at 18 both are 3. Durability follows armourBreakChance: at 30 the step
    // up is 5 and the step down 10, and above 100 both stay 10. Health steps are 0 in Rizered
    // Eded.
    const Case cases[] = {
        {"leech 0", kStatLifeLeech, 0, 50, kClassic, false, 5, 5},
        {"leech 15", kStatLifeLeech, 15, 50, kClassic, false, 3, 5},
        {"leech 18", kStatLifeLeech, 18, 50, kClassic, false, 3, 3},
        {"leech 21", kStatLifeLeech, 21, 50, kClassic, false, 2, 3},
        {"leech 23", kStatLifeLeech, 23, 50, kClassic, false, 2, 2},
        {"durability at 50", kStatDurability, 0, 50, kClassic, false, 10, 10},
        {"durability at 30", kStatDurability, 0, 30, kClassic, false, 5, 10},
        {"durability at 25", kStatDurability, 0, 25, kClassic, false, 5, 5},
        {"durability at 20", kStatDurability, 0, 20, kClassic, false, 3, 5},
        {"durability at 17", kStatDurability, 0, 17, kClassic, false, 3, 3},
        {"durability at 14", kStatDurability, 0, 14, kClassic, false, 2, 3},
        {"durability at 12", kStatDurability, 0, 12, kClassic, false, 2, 2},
        {"durability above 100", kStatDurability, 0, 101, kClassic, false, 10, 10},
        {"health", kStatHealth, 0, 50, kClassic, false, 10, 10},
        {"health in Rizered Eded", kStatHealth, 0, 50, kRizered, false, 0, 0},
        {"regenerate", kStatRegenerate, 0, 50, kClassic, false, 1, 1},
        {"regenerate with perk 5", kStatRegenerate, 0, 50, kClassic, true, 2, 2},
        {"poison", kStatPoison, 0, 50, kClassic, false, 2, 2},
        {"piercing", kStatArmourPiercing, 0, 50, kClassic, false, 10, 10},
        {"weapon damage", kStatWeaponDamage, 0, 50, kClassic, false, 1, 1},
    };
    for (const Case& c : cases) {
        Player p = freshPlayer(c.mode, c.perk5 ? &faithful : nullptr);
        // Both fields are written after reset, so they override whatever values reset gave the
        // player.
        p.lifeLeech = c.lifeLeech;
        p.armourBreakChance = c.breakChance;
        EXPECT_EQ(itemStatStepUp(p, c.kind), c.up) << c.what;
        EXPECT_EQ(itemStatStepDown(p, c.kind), c.down) << c.what;
    }
}

TEST(ImprovedItems, WeaponKeepsOrTradesPoisonForDamage) {
    const Player p = freshPlayer();
    // The held weapon has 5 damage and 2 poison. Each improvement either keeps the poison and
    // gives 6 damage, or drops the poison and gives 7.
    const Item held = itemWith(kSlotWeapon, {{kStatWeaponDamage, 5}, {kStatPoison, 2}});
    int traded = 0;
    for (int s = 1; s <= kSeeds; ++s) {
        RandomStreams::seedWith(static_cast<uint32_t>(s));
        const OtherStreams before;
        Item n;
        makeImprovedItem(n, held, p);
        // Improving a weapon may advance only stream 2. Any other stream moving would shift later
        // draws elsewhere in the game.
        ASSERT_TRUE(before.unchangedExcept(2, 2)) << "a weapon draws on stream 2 only";
        const bool keep = n.stats[kStatWeaponDamage] == 6 && n.stats[kStatPoison] == 2;
        const bool trade = n.stats[kStatWeaponDamage] == 7 && n.stats[kStatPoison] == 0;
        ASSERT_TRUE(keep || trade) << "seed " << s << ": " << n.stats[kStatWeaponDamage] << " dmg "
                                   << n.stats[kStatPoison] << " poison";
        traded += trade;
        int others = 0;
        for (int k = 0; k < kItemStatCount; ++k)
            others += (k != kStatWeaponDamage && k != kStatPoison) ? n.stats[k] : 0;
        EXPECT_EQ(others, 0);
        EXPECT_EQ(n.slot, kSlotWeapon);
        // The new weapon's icon stays in the weapon range 0..79.
        EXPECT_GE(n.icon, 0);
        EXPECT_LE(n.icon, 79);
    }
    // About 15% of seeds trade the poison away. Over 2000 seeds that is roughly 300, and the check
    // allows ±0.03.
    EXPECT_NEAR(static_cast<double>(traded) / kSeeds, 0.15, 0.03);
}

TEST(ImprovedItems, AdjectivesClimbOneToTenRanksUntilTheTop) {
    const Player p = freshPlayer();
    struct Case {
        int tier;
        int lowTier, highTier; // the new tier's range
        int lowAdjective, highAdjective;
    };
    // Below rank 136 the tier rises by 1 to 10 and the adjective matches it: -1 becomes 0..9 and
    // 50 becomes 51..60. From 136 on the tier stays where it is, and only the adjective varies,
    // from 136 up to 147.
    const Case cases[] = {
        {-1, 0, 9, 0, 9},          // a starting item: "Broken" .. "Awful"
        {50, 51, 60, 51, 60},      //
        {135, 136, 145, 136, 145}, // the last climb
        {136, 136, 136, 136, 147}, // the rank stays, only the adjective varies
        {147, 147, 147, 147, 147},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        bool sawLow = false, sawHigh = false;
        for (int s = 1; s <= 400; ++s) {
            RandomStreams::seedWith(static_cast<uint32_t>(s));
            Item n;
            makeImprovedItem(n, itemWith(kSlotHelmet, {{kStatArmour, 1}}, c.tier), p);
            ASSERT_GE(n.tier, c.lowTier);
            ASSERT_LE(n.tier, c.highTier);
            ASSERT_GE(n.adjective, c.lowAdjective);
            ASSERT_LE(n.adjective, c.highAdjective);
            if (c.lowTier != c.highTier) {
                // While the tier is still climbing, the adjective is the tier itself. The two part
                // ways only at the top.
                ASSERT_EQ(n.tier, n.adjective);
            }
            sawLow |= n.adjective == c.lowAdjective;
            sawHigh |= n.adjective == c.highAdjective;
            const std::string name = n.name;
            // An rfind at position 0 returning 0 means the name begins with the drawn adjective.
            EXPECT_EQ(name.rfind(itemAdjective(n.adjective), 0), 0u) << name;
        }
        // Over 400 seeds, each case must reach both the lowest and the highest adjective, so
        // neither end of the range is closed off.
        EXPECT_TRUE(sawLow && sawHigh) << "both ends are reached";
    }
    // Repeated purchases climb to the top and stay there.
    Item held = itemWith(kSlotWeapon, {{kStatWeaponDamage, 2}});
    // The streams are seeded only once, so each purchase continues the draws of the one before,
    // and each new item becomes the held item for the next purchase.
    RandomStreams::seedWith(5);
    int previous = held.tier;
    for (int buy = 0; buy < 60; ++buy) {
        Item n;
        makeImprovedItem(n, held, p);
        // Below 136 every purchase lifts the tier by 1 to 10, and from 136 on it stays. Sixty
        // steps of 1 from -1 would reach only 59, so the final check depends on the larger steps
        // that seed 5 draws.
        if (previous < 136) {
            EXPECT_GE(n.tier - previous, 1);
            EXPECT_LE(n.tier - previous, 10);
        } else {
            EXPECT_EQ(n.tier, previous);
        }
        previous = n.tier;
        held = n;
    }
    EXPECT_GE(previous, 136);
}

// The main stat of each slot always improves; the other stats are copied or traded, never below 0.
TEST(ImprovedItems, EachSlotsRule) {
    const Player classic = freshPlayer();
    const Player rizered = freshPlayer(kRizered);
    struct Case {
        const char* what;
        const Player* p;
        Item held;
        int mainStat;
        int mainLow, mainHigh;
    };
    // Each slot raises its main stat within a range. Helmet armour 3 becomes 4..6, body armour 2
    // becomes 3..5, shield 1 becomes 2..4 and accessory Health 10 becomes 15..25. In Rizered Eded
    // the accessory's Health stays 0.
    const Case cases[] = {
        {"helmet", &classic, itemWith(kSlotHelmet, {{kStatArmour, 3}, {kStatSpikes, 1}, {kStatBoostXp, 2}}),
         kStatArmour, 4, 6},
        {"body armour", &classic, itemWith(kSlotBodyArmour, {{kStatArmour, 2}, {kStatBlunting, 1}}),
         kStatArmour, 3, 5},
        {"shield", &classic,
         itemWith(kSlotShield, {{kStatArmour, 1}, {kStatWeaponDamage, 1}, {kStatRepair, 1}}), kStatArmour, 2,
         4},
        {"accessory", &classic, itemWith(kSlotAccessory, {{kStatHealth, 10}}), kStatHealth, 15, 25},
        {"accessory in Rizered Eded", &rizered, itemWith(kSlotAccessory, {}), kStatHealth, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int withOthers = 0; // seeds whose item has a stat besides the main one
        for (int s = 1; s <= 500; ++s) {
            RandomStreams::seedWith(static_cast<uint32_t>(s));
            const OtherStreams before;
            Item n;
            makeImprovedItem(n, c.held, *c.p);
            // Only streams 2 and 4 may move during the improvement. A draw on any other stream
            // would shift unrelated game rolls.
            ASSERT_TRUE(before.unchangedExcept(2, 4)) << "items draw on stream 2, extra kinds on stream 4";
            EXPECT_EQ(n.slot, c.held.slot);
            EXPECT_GE(n.stats[c.mainStat], c.mainLow);
            EXPECT_LE(n.stats[c.mainStat], c.mainHigh);
            int others = 0;
            for (int k = 0; k < kItemStatCount; ++k) {
                // Traded stats may fall to zero but never below it.
                EXPECT_GE(n.stats[k], 0);
                others += k != c.mainStat && n.stats[k] > 0;
            }
            // A Rizered Eded accessory has no Health to improve, so it always gains exactly one
            // other kind.
            if (c.held.slot == kSlotAccessory && c.p->rizeredEded()) {
                EXPECT_EQ(others, 1) << "Rizered Eded always adds one kind, never Health";
            }
            withOthers += others > 0;
        }
        // Across 500 seeds, at least one item in each case must carry a stat besides the main one,
        // so copying and trading are exercised.
        EXPECT_GT(withOthers, 0);
    }
}

TEST(UpgradeStat, RemovalsAndCandidates) {
    struct Case {
        const char* what;
        int mode;
        int slot;
        bool allowQuicken;
        void (*adjust)(Player&);
        int never;     // a kind never drawn
        int sometimes; // a kind drawn at least once, -1 for none
    };
    // Each row changes the player before drawing. never is a kind that must not appear in 500
    // draws, and sometimes must appear at least once. XP, gold and upgrade boosts drop out at 2.0,
    // while an XP boost of 1.75 keeps its kind. Leech drops out at 25, piercing at 95 and
    // Durability at a break chance of 10. Rizered Eded removes Health and Rudazad Ireroz removes
    // Blunting.
    const Case cases[] = {
        {"no Boost XP at 2.0 on a weapon", kClassic, kSlotWeapon, true, [](Player& p) { p.xpBoost = 2.0f; },
         kStatBoostXp, kStatLifeLeech},
        {"no Boost XP at 2.0 on a helmet", kClassic, kSlotHelmet, true, [](Player& p) { p.xpBoost = 2.0f; },
         kStatBoostXp, kStatBoostGold},
        {"Boost XP below 2.0", kClassic, kSlotWeapon, true, [](Player& p) { p.xpBoost = 1.75f; }, kStatArmour,
         kStatBoostXp},
        {"no Quicken when not allowed", kClassic, kSlotAccessory, false, [](Player&) {}, kStatQuicken,
         kStatBoostLuck},
        {"Quicken when allowed", kClassic, kSlotAccessory, true, [](Player&) {}, kStatWeaponDamage,
         kStatQuicken},
        {"no Health in Rizered Eded", kRizered, kSlotBodyArmour, true, [](Player&) {}, kStatHealth,
         kStatArmour},
        {"no Blunting in Rudazad Ireroz", kSprint, kSlotShield, true, [](Player&) {}, kStatBlunting,
         kStatRepair},
        {"Blunting in Classic", kClassic, kSlotShield, true, [](Player&) {}, kStatQuicken, kStatBlunting},
        {"no Life Leech above 24", kClassic, kSlotWeapon, true, [](Player& p) { p.lifeLeech = 25; },
         kStatLifeLeech, kStatPoison},
        {"no piercing above 94", kClassic, kSlotWeapon, true, [](Player& p) { p.armourPiercing = 95; },
         kStatArmourPiercing, kStatPoison},
        {"no Durability at 10", kClassic, kSlotBodyArmour, true, [](Player& p) { p.armourBreakChance = 10; },
         kStatDurability, kStatSpikes},
        {"no Boost UP at 2.0", kClassic, kSlotShield, true, [](Player& p) { p.upgradeBoost = 2.0f; },
         kStatBoostUp, kStatSpikes},
        {"no Boost Gold at 2.0", kClassic, kSlotHelmet, true, [](Player& p) { p.goldBoost = 2.0f; },
         kStatBoostGold, kStatSpikes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player p = freshPlayer(c.mode);
        // The adjustment is applied after freshPlayer, so it is not overwritten by reset.
        c.adjust(p);
        bool seen = false;
        for (int s = 1; s <= 500; ++s) {
            RandomStreams::seedWith(static_cast<uint32_t>(s));
            const OtherStreams before;
            const int k = drawUpgradeStat(p, c.slot, c.allowQuicken);
            // Drawing an upgrade stat advances only stream 4.
            ASSERT_TRUE(before.unchangedExcept(4, 4));
            ASSERT_NE(k, c.never);
            seen |= k == c.sometimes;
        }
        EXPECT_TRUE(seen);
    }
}

TEST(UpgradeStat, BluntingStaysOnceInBluntingPlusOne) {
    Player p = freshPlayer();
    // With Blunting at 3 it survives the candidate filter once in 3+1 draws.
    p.blunting = 3;
    int blunting = 0;
    for (int s = 1; s <= kSeeds; ++s) {
        RandomStreams::seedWith(static_cast<uint32_t>(s));
        // The expected share is 0.25/7, about 0.0357, so roughly 71 of the 2000 seeds should draw
        // Blunting.
        blunting += drawUpgradeStat(p, kSlotShield, true) == kStatBlunting;
    }
    // It stays with probability 1/4 and is then one of seven kinds.
    EXPECT_NEAR(static_cast<double>(blunting) / kSeeds, 0.25 / 7.0, 0.015);
}

TEST(UpgradeValueLines, PlainPercentAndQuarterFormats) {
    struct Case {
        int kind, value, step;
        const char* line;
    };
    // A value of 0 prints the step alone, and any other value prints "value >> value+step". Leech
    // and piercing add a percent sign. The XP, GP and UP boosts print quarters, so 4 becomes 1 and
    // then 1.25, and 7 becomes 1.75 and then 2.
    const Case cases[] = {
        {kStatWeaponDamage, 0, 1, "Dmg: 1"},
        {kStatBaseDamage, 3, 1, "Dmg: 3 >> 4"},
        {kStatLifeLeech, 0, 5, "Leech: 5%"},
        {kStatLifeLeech, 15, 3, "Leech: 15% >> 18%"},
        {kStatArmourPiercing, 10, 10, "+ Pierce: 10% >> 20%"},
        {kStatDurability, 0, 10, "- Armour dmg: 10%"},
        {kStatQuicken, 0, 1, "- Cooldown: 1"},
        {kStatBoostXp, 0, 1, "+ XP: 0.25"},
        {kStatBoostXp, 4, 1, "+ XP: 1 >> 1.25"},
        {kStatBoostGold, 2, 1, "+ GP: 0.5 >> 0.75"},
        {kStatBoostUp, 7, 1, "+ UP: 1.75 >> 2"},
        {kStatHealth, 10, 10, "+ HP: 10 >> 20"},
        {kStatArmour, 4, 1, "Defence: 4 >> 5"},
        {kStatPoison, 2, 2, "Poison dmg: 2 >> 4"},
        {kStatSpikes, 0, 1, "Spike dmg: 1"},
        {kStatBlunting, 1, 1, "Attack dmg: 1 >> 2"},
        {kStatRepair, 0, 1, "+ Repair: 1"},
        {kStatRegenerate, 2, 2, "HP regenerate: 2 >> 4"},
        {kStatBoostStrength, 0, 1, "+ STR: 1"},
        {kStatBoostLuck, 0, 1, "+ LUK: 1"},
        {kStatBoostDexterity, 0, 1, "+ DEX: 1"},
        {kStatBoostVitality, 1, 1, "+ VIT: 1 >> 2"},
    };
    for (const Case& c : cases) {
        char out[32];
        formatUpgradeValueLine(out, sizeof out, c.kind, c.value, c.step);
        EXPECT_STREQ(out, c.line);
    }
    // The buffer of 8 is deliberately too small for a million-point Regenerate line. The output
    // must fill all 7 usable characters and stop there.
    char out[8] = "x";
    formatUpgradeValueLine(out, sizeof out, kStatRegenerate, 1000000, 2);
    EXPECT_EQ(std::strlen(out), sizeof out - 1) << "cut, not overrun";
    // A kind one past the last stat writes an empty string, replacing the leftover text.
    formatUpgradeValueLine(out, sizeof out, kItemStatCount, 1, 1);
    EXPECT_STREQ(out, "");
}

TEST(ItemUpgrades, DurabilityOfferAppliesItsStep) {
    Player p = freshPlayer();
    // A fresh Classic player starts with a break chance of 50, which sets the Durability step to
    // 10.
    ASSERT_EQ(p.armourBreakChance, 50);
    ItemUpgrade u;
    setUpItemUpgrade(u, p, kSlotBodyArmour, kStatDurability);
    EXPECT_EQ(u.step, 10);
    EXPECT_STREQ(u.name, "Durability");
    EXPECT_STREQ(u.description, "Less armour damage");
    EXPECT_STREQ(u.valueLine, "- Armour dmg: 10%");
    applyItemUpgrade(p, u);
    EXPECT_EQ(p.armourBreakChance, 40);
    EXPECT_EQ(p.items[kSlotBodyArmour].stats[kStatDurability], 10);
    EXPECT_NE(std::strstr(p.items[kSlotBodyArmour].lines[0], "10% durable"), nullptr);

    const int armour = p.armour;
    setUpItemUpgrade(u, p, kSlotHelmet, kStatArmour);
    EXPECT_STREQ(u.valueLine, "Defence: 1 >> 2");
    applyItemUpgrade(p, u);
    // Raising maximum armour by 1 also raises current armour by 1.
    EXPECT_EQ(p.armour, armour + 1) << "armour follows its maximum";

    Player r = freshPlayer(kRizered);
    setUpItemUpgrade(u, r, kSlotAccessory, kStatBoostVitality);
    // The Vitality description changes with the mode: Rizered Eded leaves out the HP part and
    // keeps only the potion bonus.
    EXPECT_STREQ(u.description, "(+5% bonus potion)");
    setUpItemUpgrade(u, p, kSlotAccessory, kStatBoostVitality);
    EXPECT_STREQ(u.description, "(+5 HP, +5% potion)");
}

TEST(ItemUpgrades, LosingAStepStopsAtZero) {
    Player p = freshPlayer();
    Item it = itemWith(kSlotBodyArmour, {{kStatArmour, 3}, {kStatPoison, 1}, {kStatDurability, 12}});
    rebuildItemTexts(it);
    p.armourBreakChance = 38; // 100 - 38 = 62: a durability step is 10
    // Durability 12 loses one step of 10 and keeps 2.
    loseItemStatStep(it, kStatDurability, p);
    EXPECT_EQ(it.stats[kStatDurability], 2);
    // Poison at 1 loses its step of 2 but stops at 0 instead of going to -1.
    loseItemStatStep(it, kStatPoison, p);
    EXPECT_EQ(it.stats[kStatPoison], 0);
    loseItemStatStep(it, kStatArmour, p);
    EXPECT_EQ(it.stats[kStatArmour], 2);
    // The texts are rebuilt after the losses. Poison at 0 has vanished from the line, and its line
    // index is -1.
    EXPECT_STREQ(it.lines[0], "2 def, 2% durable");
    EXPECT_EQ(it.statLine[kStatPoison], -1);
    // These two kinds lie outside the stat range. Nothing is checked afterwards, only that the
    // calls return.
    loseItemStatStep(it, -1, p);
    loseItemStatStep(it, kItemStatCount, p);
}

TEST(ItemDescriptions, NameThenOneLinePerStat) {
    Item it = itemWith(kSlotWeapon,
                       {{kStatWeaponDamage, 4},
                        {kStatPoison, 2},
                        {kStatBoostGold, 3},
                        {kStatQuicken, 1},
                        {kStatArmour, 1},
                        {kStatRegenerate, 2}},
                       0);
    it.icon = 60;
    it.noun = 13;
    rebuildItemName(it);
    EXPECT_STREQ(it.name, "Broken  Tomahawk");
    ItemDescription d;
    describeItem(it, d);
    // The first line is the name, followed by one line per nonzero stat in describeItem's own
    // order, not the order the stats were set. Gold at 3 quarters shows as +0.75, and Poison 2
    // lasts 3 turns.
    const char* want[] = {
        "Broken  Tomahawk",
        "1 Defence",
        "4 Damage",
        "2 Poison damage per turn for 3 turns",
        "Quicken: reduce skills' cooldown by 1",
        "+0.75 Gold per coin",
        "+2 Health at the end of each turn",
    };
    ASSERT_EQ(d.lineCount, 7);
    for (int i = 0; i < d.lineCount; ++i)
        EXPECT_STREQ(d.lines[i], want[i]);
    // With every stat at 1 there are more stats than lines, so the count is capped at kMaxLines.
    for (int& s : it.stats)
        s = 1;
    describeItem(it, d);
    EXPECT_EQ(d.lineCount, ItemDescription::kMaxLines);
}

TEST(ItemRestore, SavedFieldsAreCheckedThenNameAndTextsRebuilt) {
    int stats[kItemStatCount] = {};
    stats[kStatArmour] = 3;
    stats[kStatBoostXp] = 2;
    Item it;
    // The arguments after the slot are icon offset, tier, adjective and noun. The shield range
    // starts at 160, so offset 5 gives icon 165, and the name and texts are rebuilt from the
    // restored fields.
    ASSERT_TRUE(restoreItem(it, kSlotShield, 5, 12, 11, 9, stats));
    EXPECT_EQ(it.icon, 165);
    EXPECT_STREQ(it.name, "Languid  Pavise");
    EXPECT_STREQ(it.lines[0], "3 def, 0.5 xp");
    // A saved tier and adjective of 255 come back as -1, the starting rank, which names as
    // "Novice".
    ASSERT_TRUE(restoreItem(it, kSlotWeapon, 0, 255, 255, 0, stats));
    EXPECT_EQ(it.tier, -1);
    EXPECT_STREQ(it.name, "Novice  Sword");

    struct Case {
        const char* what;
        int slot, iconOffset, tier, adjective, noun, badStat;
    };
    // Each row breaks one field: a slot past the last, an icon offset of 80 (one past the slot's
    // 80 icons), tier 148 (one past the last rank), adjective 200, noun 11 for an accessory at
    // offset 20 whose list has 11 nouns, and a stat of -1.
    const Case bad[] = {
        {"slot", kItemSlots, 0, 1, 1, 0, -1},
        {"icon", kSlotHelmet, 80, 1, 1, 0, -1},
        {"tier", kSlotHelmet, 0, 148, 1, 0, -1},
        {"adjective", kSlotHelmet, 0, 1, 200, 0, -1},
        {"noun past the kind's list", kSlotAccessory, 20, 1, 1, 11, -1}, // rings have 11 nouns
        {"negative stat", kSlotHelmet, 0, 1, 1, 0, kStatSpikes},
    };
    for (const Case& c : bad) {
        int s[kItemStatCount] = {};
        if (c.badStat >= 0)
            s[c.badStat] = -1;
        EXPECT_FALSE(restoreItem(it, c.slot, c.iconOffset, c.tier, c.adjective, c.noun, s)) << c.what;
        // A rejected restore writes nothing, so the item still holds the "Novice  Sword" from the
        // last successful call.
        EXPECT_STREQ(it.name, "Novice  Sword") << "left unchanged";
    }
}

} // namespace
