// Items: kinds by icon, starting items per slot, and the short stat texts with their character ranges.
#include <gtest/gtest.h>

#include <cstring>

#include "game/RandomStreams.h"
#include "progression/Item.h"

namespace {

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
        EXPECT_STREQ(itemNoun(c.icon, 0), c.firstNoun) << c.icon;
    }
    EXPECT_EQ(itemNounCount(240), 17);
    EXPECT_STREQ(itemNoun(240, 16), "Shroud");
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
        RandomStreams::seedWith(77);
        Item it;
        makeStartingItem(it, c.slot, c.rizered, c.slim);
        SCOPED_TRACE(testing::Message() << "slot " << c.slot);
        EXPECT_EQ(it.stats[c.stat], c.value);
        int sum = 0;
        for (int s : it.stats)
            sum += s;
        EXPECT_EQ(sum, c.value) << "no other stat";
        EXPECT_GE(it.icon, c.lo);
        EXPECT_LE(it.icon, c.lo + 79);
        EXPECT_EQ(it.tier, -1);
        EXPECT_EQ(it.adjective, -1);
        char want[32];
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
    EXPECT_EQ(it.statLine[kStatWeaponDamage], 0);
    EXPECT_EQ(it.statStart[kStatWeaponDamage], 7);
    EXPECT_EQ(it.statEnd[kStatWeaponDamage], 12);
    EXPECT_EQ(it.statLine[kStatBoostGold], 1);
    EXPECT_EQ(std::strncmp(it.lines[1] + it.statStart[kStatBoostGold], "0.25 gp",
                           static_cast<size_t>(it.statEnd[kStatBoostGold] - it.statStart[kStatBoostGold])),
              0);
    EXPECT_EQ(it.statLine[kStatSpikes], -1);
    EXPECT_EQ(it.statStart[kStatSpikes], -1);
}

TEST(ItemTexts, EveryStatAtOnceStaysInsideTheLines) {
    Item it;
    for (int& s : it.stats)
        s = 1000000;
    rebuildItemTexts(it);
    for (const char* line : it.lines)
        EXPECT_LT(std::strlen(line), sizeof it.lines[0]);
    for (int k = 0; k < kItemStatCount; ++k) {
        EXPECT_LE(it.statStart[k], it.statEnd[k]);
        EXPECT_LT(it.statEnd[k], static_cast<int>(sizeof it.lines[0]));
    }
}

} // namespace
