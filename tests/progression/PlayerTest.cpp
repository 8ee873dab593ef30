// Player rules: crediting with boosts and carries, bars wrapping, potions, item recomputation, class start
// values.
#include <gtest/gtest.h>

#include "tests/progression/ModeRatesFor.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/RandomStreams.h"
#include "progression/ClassRecord.h"
#include "progression/Player.h"

namespace {

// Mode numbers as passed to reset and modeRatesFor: -1 is Classic, which modeRatesFor maps to the
// non-special play mode, while 0 and 1 are special modes. The expectations below show their rates:
// Sprint credits twice the experience, gold and upgrade points of Classic, and mode 1 starts at
// 100 maximum health and gains none from items or Vitality.
constexpr int kClassic = -1, kSprint = 0, kRizered = 1;

// A fresh Classic Adventurer with a fixed seed, with its item stats cleared so tests set exactly what they
// need.
Player freshPlayer(int mode = kClassic, const ClassRecord* cls = nullptr) {
    // Reseeding before each reset makes the generated starting items repeat exactly, which the
    // start tests compare name by name and icon by icon.
    RandomStreams::seedWith(12345);
    Player p;
    // Difficulty 1, and the rates come from the same mode table the game reads, so mode-dependent
    // credit rates here match a real game; a null class gives the Adventurer values checked below.
    p.reset(cls, mode, 1, modeRatesFor(mode));
    return p;
}

// Sets one stat to an absolute value, replacing any earlier value, on an already equipped item.
void setItemStat(Player& p, int slot, int stat, int value) {
    p.items[slot].stats[stat] = value;
    // Derived fields such as maxArmour, maxHealthBonus and the boosts change only on recompute;
    // tests that write several stats by hand call it once themselves after the last write.
    p.recomputeFromItems();
}

// Only the first eventCount entries are live, so the scan stops there; ids are compared as int
// because callers pass plain numbers.
bool hasEvent(const Player& p, int id) {
    for (int i = 0; i < p.eventCount; ++i)
        if (static_cast<int>(p.events[i].id) == id)
            return true;
    return false;
}

// Adventurer start values: base maximum health 40 plus the accessory's 10 gives 50 health, and
// armour starts full at its maximum.
TEST(PlayerStart, AdventurerStartsWithTheStartingItemsApplied) {
    Player p = freshPlayer();
    EXPECT_EQ(p.weaponDamage, 2);
    EXPECT_EQ(p.maxArmour, 4);
    EXPECT_EQ(p.armour, 4);
    EXPECT_EQ(p.maxHealth, 40);
    EXPECT_EQ(p.maxHealthBonus, 10);
    EXPECT_EQ(p.health, 50);
    EXPECT_EQ(p.effectiveBaseDamage(), 3);
    EXPECT_EQ(p.armourPiercing, 50);
    EXPECT_EQ(p.armourBreakChance, 50);
    EXPECT_EQ(p.level, 1);
    EXPECT_EQ(p.skillCount, 0);
    // Each starting item must sit in its own slot, use one of the 80 icons from its slot's first
    // icon, use a valid noun for that icon and carry a name that begins with "Novice" followed by
    // two spaces and continues with more text.
    for (int slot = 0; slot < kItemSlots; ++slot) {
        const Item& it = p.items[slot];
        EXPECT_EQ(it.slot, slot);
        int lo = itemSlotFirstIcon(slot);
        EXPECT_GE(it.icon, lo);
        EXPECT_LE(it.icon, lo + 79);
        EXPECT_GE(it.noun, 0);
        EXPECT_LT(it.noun, itemNounCount(it.icon));
        EXPECT_EQ(std::strncmp(it.name, "Novice  ", 8), 0) << it.name;
        EXPECT_GT(std::strlen(it.name), 8u);
    }
    // The first description line shows the raised stat, so only the weapon's damage and the
    // accessory's health are set at the start.
    EXPECT_STREQ(p.items[kSlotWeapon].lines[0], "2 dmg");
    EXPECT_STREQ(p.items[kSlotAccessory].lines[0], "10 hp");
}

// In mode 1 the accessory carries no Health stat, so the whole 100 is base health and the bonus
// stays 0.
TEST(PlayerStart, RizeredEdedHasBigBaseHealthAndNoItemHealth) {
    Player p = freshPlayer(kRizered);
    EXPECT_EQ(p.maxHealth, 100);
    EXPECT_EQ(p.maxHealthBonus, 0);
    EXPECT_EQ(p.health, 100);
    EXPECT_EQ(p.items[kSlotAccessory].stats[kStatHealth], 0);
}

// Two resets from the same seed must give the same items, and a reset may move no random stream
// except stream 2.
TEST(PlayerStart, SameSeedGivesSameItemsAndItemsDrawOnlyFromTheItemStream) {
    Player a = freshPlayer();
    // Stream 1 is read after the first reset; if reset drew from it, the second fresh player would
    // leave it in a different state.
    uint32_t tileStream = RandomStreams::getState(1);
    Player b = freshPlayer();
    EXPECT_EQ(tileStream, RandomStreams::getState(1));
    for (int s = 0; s < kItemSlots; ++s) {
        EXPECT_EQ(a.items[s].icon, b.items[s].icon);
        EXPECT_STREQ(a.items[s].name, b.items[s].name);
    }
    // Reseeding restores every stream, so the snapshot below shows exactly what one reset draws.
    RandomStreams::seedWith(12345);
    uint32_t before[6];
    for (int s = 0; s < 6; ++s)
        before[s] = RandomStreams::getState(s);
    Player c;
    c.reset(nullptr, kClassic, 1, modeRatesFor(kClassic));
    for (int s = 0; s < 6; ++s) {
        if (s != 2) {
            EXPECT_EQ(before[s], RandomStreams::getState(s)) << "stream " << s;
        }
    }
    // The item stream must advance, or the starting items would not be random at all.
    EXPECT_NE(before[2], RandomStreams::getState(2));
}

// Each class's own perk and flaw change the start values they name.
TEST(PlayerStart, ClassPerksAndFlawsSetStartValues) {
    // Expected start values per class index; each row differs from the Adventurer row only in the
    // values its perk or flaw names.
    struct Case {
        int cls;
        int maxHealth, baseDamage, coinChance, shieldChance, maxArmour, piercing;
    };
    const Case cases[] = {
        {0, 40, 3, 20, 20, 4, 50}, // Adventurer: nothing
        {1, 40, 3, 20, 20, 3, 50}, // Ranger: Slim, -1 armour
        {3, 40, 3, 20, 20, 4, 30}, // Priest: Cautious, -20% piercing
        {4, 40, 4, 20, 10, 4, 50}, // Barbarian: Strong +1 damage, Reckless -10% shield chance
        {5, 30, 3, 20, 20, 4, 50}, // Mage: Frail -10 max health
        {6, 40, 3, 30, 20, 4, 50}, // Rogue: Frugal +10% gold chance
        {8, 50, 3, 20, 20, 4, 50}, // Warrior: Tough +10 max health
    };
    for (const Case& c : cases) {
        ClassRecord rec;
        rec.initNew(c.cls);
        Player p = freshPlayer(kClassic, &rec);
        // Names the failing class by its table entry, not by its index.
        SCOPED_TRACE(kClassTable[c.cls].name);
        EXPECT_EQ(p.maxHealth, c.maxHealth);
        // Health is the class maximum plus the 10 health of the starting accessory.
        EXPECT_EQ(p.health, c.maxHealth + 10);
        EXPECT_EQ(p.baseDamage, c.baseDamage);
        EXPECT_EQ(p.bonusCoinChance, c.coinChance);
        EXPECT_EQ(p.bonusShieldChance, c.shieldChance);
        EXPECT_EQ(p.maxArmour, c.maxArmour);
        EXPECT_EQ(p.armour, c.maxArmour);
        EXPECT_EQ(p.armourPiercing, c.piercing);
    }
}

// Each unit credits (2 + boost) experience, times 2 in Sprint, where every Boost XP point adds
// 0.25 up to a boost of 2.0. Whole points go to the bar and the rest to xpFraction. For example,
// one point in Classic gives 2.25 per unit, so 10 units give 22.5: bar 22, fraction 0.5.
TEST(PlayerCredit, ExperienceWithModeBoostAndCarry) {
    struct Case {
        int mode;
        int boostXpPoints; // Boost XP on the weapon
        int units;
        int bar;
        float fraction;
    };
    const Case cases[] = {
        {kClassic, 0, 10, 20, 0.0f},  {kClassic, 4, 10, 30, 0.0f}, // boost 1.0: one extra point per unit
        {kClassic, 1, 10, 22, 0.5f},                               // boost 0.25: carries 2.5, keeps the half
        {kClassic, 1, 3, 6, 0.75f},                                // not yet a whole point
        {kClassic, 12, 10, 40, 0.0f},                              // boost capped at 2.0
        {kSprint, 0, 10, 40, 0.0f},                                // every unit counts twice
        {kSprint, 1, 10, 45, 0.0f},                                // and the carry grows twice as fast
        {kSprint, 1, 3, 13, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " boost " << c.boostXpPoints << " units " << c.units);
        Player p = freshPlayer(c.mode);
        setItemStat(p, kSlotWeapon, kStatBoostXp, c.boostXpPoints);
        for (int i = 0; i < c.units; ++i)
            EXPECT_EQ(p.creditExperience(), kMenuNone);
        EXPECT_EQ(p.xpBar, c.bar);
        EXPECT_FLOAT_EQ(p.xpFraction, c.fraction);
        EXPECT_GE(p.xpFraction, 0.0f);
        EXPECT_LT(p.xpFraction, 1.0f);
        EXPECT_EQ(p.level, 1);
    }
}

// A bar that passes 99 wraps, banks 100 and asks for its screen; the remainder stays in the bar.
TEST(PlayerCredit, BarsWrapAndAskForTheirScreen) {
    // Per-unit credit without boosts is 2 in Classic and 4 in Sprint for each bar. For example,
    // Sprint experience from 98 reaches 102, banks 100, leaves 2 and raises the level, while
    // Classic from 97 only reaches 99.
    struct Case {
        const char* what;
        int mode;
        int start;
        int expectBar;
        int expectMenu;
    };
    const Case cases[] = {
        {"xp", kSprint, 98, 2, kMenuLevelUp},     {"xp", kClassic, 97, 99, kMenuNone},
        {"xp", kClassic, 98, 0, kMenuLevelUp},    {"gold", kClassic, 98, 0, kMenuShop},
        {"gold", kSprint, 97, 1, kMenuShop},      {"upgrade", kClassic, 99, 1, kMenuItemUpgrade},
        {"upgrade", kClassic, 96, 98, kMenuNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.what << " from " << c.start);
        Player p = freshPlayer(c.mode);
        int menu;
        int* bar;
        int* banked;
        // The case's label picks which bar is primed, which credit call runs and which bank is
        // read.
        if (!std::strcmp(c.what, "xp")) {
            p.xpBar = c.start;
            menu = p.creditExperience();
            bar = &p.xpBar;
            banked = &p.xpBanked;
        } else if (!std::strcmp(c.what, "gold")) {
            p.goldBar = c.start;
            menu = p.creditGold(false);
            bar = &p.goldBar;
            banked = &p.goldBanked;
        } else {
            p.upgradeBar = c.start;
            // With full armour a shield cannot repair, so its 2 points go to the upgrade bar: 99 +
            // 2 wraps to 1.
            menu = p.creditShield(false, false); // armour is full at the start
            bar = &p.upgradeBar;
            banked = &p.upgradesBanked;
        }
        EXPECT_EQ(menu, c.expectMenu);
        EXPECT_EQ(*bar, c.expectBar);
        // One credit can wrap a bar at most once here, so the bank holds exactly 0 or 100.
        EXPECT_EQ(*banked, c.expectMenu == kMenuNone ? 0 : 100);
        if (!std::strcmp(c.what, "xp")) {
            EXPECT_EQ(p.level, c.expectMenu == kMenuNone ? 1 : 2);
        }
    }
}

// The loop counts only the credits that do not level up, so the one that does is added as units +
// 1: 100 / 2 = 50 in Classic, 100 / 4 = 25 in Sprint.
TEST(PlayerCredit, LevelTakesFiftyUnitsInClassicAndTwentyFiveInSprint) {
    for (int mode : {kClassic, kSprint}) {
        Player p = freshPlayer(mode);
        int units = 0;
        while (p.creditExperience() != kMenuLevelUp)
            ++units;
        EXPECT_EQ(units + 1, mode == kSprint ? 25 : 50);
        EXPECT_EQ(p.level, 2);
        // The total after exactly one level is the 100 banked plus an empty bar.
        EXPECT_EQ(p.totalXp(), 100);
    }
}

// Gold is 2 per unit, times 2 in Sprint, and the per-unit amount, boost included, is doubled again
// while the boost flag is on; each Boost Gold point adds 0.25. In Sprint with the boost and 2
// points that is (2 + 0.5) x 2 x 2 = 10 per unit, so 5 units give 50.
TEST(PlayerCredit, GoldDoublesWhileBoostGoldIsActive) {
    struct Case {
        int mode;
        bool boost;
        int boostGoldPoints;
        int units;
        int bar;
    };
    const Case cases[] = {
        {kClassic, false, 0, 5, 10}, {kClassic, true, 0, 5, 20},
        {kClassic, true, 2, 5, 25}, // boost 0.5, doubled: one extra point per unit
        {kSprint, true, 2, 5, 50},  // 8 per unit plus 2 x 0.5 x 2
        {kClassic, false, 1, 4, 9}, // 4 x 0.25 carries one point
    };
    for (const Case& c : cases) {
        Player p = freshPlayer(c.mode);
        setItemStat(p, kSlotAccessory, kStatBoostGold, c.boostGoldPoints);
        for (int i = 0; i < c.units; ++i)
            p.creditGold(c.boost);
        EXPECT_EQ(p.goldBar, c.bar) << "mode " << c.mode << " boost " << c.boost;
    }
}

// An unboosted shield repairs 1 plus the Repair points, and the boost doubles that. Repair stops
// at maxArmour and the excess is lost, not banked (3 + 3 gives 4 and an upgrade bar of 0). Only a
// shield that finds armour already full, or meets a Corrosive monster, becomes 2 upgrade points (4
// when boosted).
TEST(PlayerCredit, ShieldRepairsArmourOrBecomesUpgradePoints) {
    struct Case {
        int armour; // maxArmour is 4
        int repairPoints;
        bool boost;
        bool corrosive;
        int expectArmour;
        int expectUpgradeBar;
    };
    const Case cases[] = {
        {0, 0, false, false, 1, 0}, {0, 0, true, false, 2, 0},
        {0, 2, true, false, 4, 0},                              // (1 + 2) x 2 = 6, capped at 4
        {3, 2, false, false, 4, 0}, {4, 0, false, false, 4, 2}, // full: upgrade points
        {4, 0, true, false, 4, 4},  {0, 0, false, true, 0, 2},  // a Corrosive monster lives
    };
    for (const Case& c : cases) {
        Player p = freshPlayer();
        setItemStat(p, kSlotShield, kStatRepair, c.repairPoints);
        p.armour = c.armour;
        EXPECT_EQ(p.creditShield(c.boost, c.corrosive), kMenuNone);
        EXPECT_EQ(p.armour, c.expectArmour) << "armour " << c.armour << " boost " << c.boost;
        EXPECT_EQ(p.upgradeBar, c.expectUpgradeBar);
    }
}

// Shields beyond full armour become upgrade points, with the Boost UP carry and the doubling of Boost Armour.
TEST(PlayerCredit, UpgradePointsCarryTheirBoostFraction) {
    // Per unit: (2 + 0.25 per Boost UP point, capped at 2.0), times 2 in Sprint and times 2 again
    // with Boost Armour. For example, Sprint with the boost and 2 points gives (2 + 0.5) x 2 x 2 =
    // 10, so 3 units give 30, and 9 points cap at 2.0 for 4 per unit.
    struct Case {
        int mode;
        bool boost; // Boost Armour active
        int boostUpPoints;
        int units;
        int bar;
        float fraction;
    };
    const Case cases[] = {
        {kClassic, false, 0, 5, 10, 0.0f}, {kClassic, false, 1, 5, 11, 0.25f}, // 5 x 0.25
        {kClassic, true, 1, 5, 22, 0.5f},                                      // 4 + 0.5 per unit
        {kSprint, false, 1, 3, 13, 0.5f},                                      // 4 + 0.5 per unit
        {kSprint, true, 2, 3, 30, 0.0f},                                       // 8 + 2 per unit
        {kClassic, false, 9, 2, 8, 0.0f},                                      // boost capped at 2.0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << c.mode << " boost " << c.boost << " points " << c.boostUpPoints);
        Player p = freshPlayer(c.mode);
        setItemStat(p, kSlotHelmet, kStatBoostUp, c.boostUpPoints);
        // Every shield must find armour full, or it would repair instead of crediting upgrade
        // points.
        ASSERT_EQ(p.armour, p.maxArmour);
        for (int i = 0; i < c.units; ++i)
            EXPECT_EQ(p.creditShield(c.boost, false), kMenuNone);
        EXPECT_EQ(p.upgradeBar, c.bar);
        EXPECT_FLOAT_EQ(p.upgradeFraction, c.fraction);
        EXPECT_EQ(p.armour, p.maxArmour);
    }
}

// A long run of units never leaves a bar or a carry outside its range, and the totals add up exactly.
TEST(PlayerCredit, LongRunsKeepBarsAndCarriesInRange) {
    // Runs 1000 units for each mode and boost, checking after every single unit that the bar stays
    // within 0..99 and the carry within [0, 1).
    for (int mode : {kClassic, kSprint}) {
        for (int points : {0, 1, 3, 5, 8}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " boost points " << points);
            Player p = freshPlayer(mode);
            setItemStat(p, kSlotWeapon, kStatBoostXp, points);
            int levelUps = 0;
            for (int i = 0; i < 1000; ++i) {
                levelUps += p.creditExperience() == kMenuLevelUp;
                ASSERT_GE(p.xpBar, 0);
                ASSERT_LE(p.xpBar, 99);
                ASSERT_GE(p.xpFraction, 0.0f);
                ASSERT_LT(p.xpFraction, 1.0f);
            }
            // Quarter steps are exact in single precision: the total is the exact sum.
            const float perUnit = static_cast<float>(mode == kSprint ? 2 : 1) *
                                  (2.0f + std::min(0.25f * static_cast<float>(points), 2.0f));
            // The per-unit amount is built from quarters, so float multiplication is exact; for
            // example, Sprint with 3 points gives 2 x 2.75 = 5.5, so the total must be 5500.
            EXPECT_EQ(p.totalXp(), static_cast<int>(1000.0f * perUnit));
            // Each level-up banks exactly 100 and raises the level by one, so level, bank and
            // level-up count must agree.
            EXPECT_EQ(p.level, 1 + levelUps);
            EXPECT_EQ(p.xpBanked, 100 * levelUps);
        }
    }
}

// Plain potions heal potionHealth (doubled by the boost), never above maximum health, and clear
// the poison unless it is locked. Mana charges the held skill in the given slot by one and touches
// nothing else, but heals like a plain potion when the slot is not held. Acid takes health down,
// floored at 0, and leaves the poison alone.
TEST(PlayerPotion, PlainManaAndAcid) {
    struct Case {
        int kind;
        int slot;
        bool boost;
        bool locked;
        int health;
        int expectHealth;
        int expectPoison;
        int expectCharge; // charge of skill 0 (cooldown 5, charge 3)
    };
    const Case cases[] = {
        {kPotionPlain, -1, false, false, 30, 31, 0, 3}, {kPotionPlain, -1, true, false, 30, 32, 0, 3},
        {kPotionPlain, -1, false, false, 50, 50, 0, 3}, // at the maximum already
        {kPotionPlain, -1, false, true, 30, 31, 4, 3},  // the poison stays
        {kPotionMana, 0, false, false, 30, 30, 4, 4},   // charges the slot, nothing else
        {kPotionMana, 1, false, false, 30, 31, 0, 3},   // slot no longer held: heals instead
        {kPotionAcid, -1, false, false, 30, 29, 4, 3},  {kPotionAcid, -1, false, false, 1, 0, 4, 3},
        {kPotionAcid, -1, false, false, 0, 0, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " health " << c.health);
        Player p = freshPlayer();
        p.skillCount = 1;
        p.skills[0].kind = kSkillHeal;
        p.skills[0].cooldown = 5;
        p.skills[0].charge = 3;
        p.health = c.health;
        // The poison counter is passed by reference and starts at 4, so clearing it and keeping it
        // are both visible.
        int poison = 4;
        p.drinkPotion(c.kind, c.slot, c.boost, c.locked, poison);
        EXPECT_EQ(p.health, c.expectHealth);
        EXPECT_EQ(poison, c.expectPoison);
        EXPECT_EQ(p.skills[0].charge, c.expectCharge);
    }
}

// A skill whose charge already equals its cooldown is not charged further by mana.
TEST(PlayerPotion, ManaNeverChargesPastTheCooldownAndAcidDeathIsReported) {
    Player p = freshPlayer();
    p.skillCount = 1;
    p.skills[0].cooldown = 5;
    p.skills[0].charge = 5;
    int poison = 0;
    p.drinkPotion(kPotionMana, 0, false, false, poison);
    EXPECT_EQ(p.skills[0].charge, 5);

    p.health = 1;
    // Luck raises potion health, and acid deals that amount as damage, so 1 health drops to 0
    // rather than below.
    setItemStat(p, kSlotAccessory, kStatBoostLuck, 2); // 3 damage per acid potion
    p.drinkPotion(kPotionAcid, -1, false, false, poison);
    EXPECT_EQ(p.health, 0);
    // The death from acid must raise event 37 in the player's event list.
    EXPECT_TRUE(hasEvent(p, 37));
}

// Armour follows every change of its maximum, in both directions, and never drops below 0.
TEST(PlayerRecompute, ArmourFollowsMaxArmour) {
    // The body armour starts with 2 of the 4 maximum armour. When the maximum changes, armour
    // moves by the same difference and is then clamped to 0..max: 1 becomes 3 when max goes from 4
    // to 6, 2 becomes 1 when max goes to 3, and 1 becomes 0, not -1, when max goes to 2.
    struct Case {
        int armourBefore; // maxArmour 4 before
        int bodyArmour;   // body armour's Armour after (2 before)
        int expectMax;
        int expectArmour;
    };
    const Case cases[] = {
        {4, 4, 6, 6}, {1, 4, 6, 3}, {4, 1, 3, 3}, {2, 1, 3, 1}, {0, 0, 2, 0}, {1, 0, 2, 0},
    };
    for (const Case& c : cases) {
        Player p = freshPlayer();
        p.armour = c.armourBefore;
        setItemStat(p, kSlotBodyArmour, kStatArmour, c.bodyArmour);
        EXPECT_EQ(p.maxArmour, c.expectMax);
        EXPECT_EQ(p.armour, c.expectArmour) << "armour " << c.armourBefore << " body " << c.bodyArmour;
    }
}

// A larger health bonus raises health only by the gain (30 + 10 = 40, not a refill to 60). A
// smaller bonus lowers health only when it is above the new maximum. Vitality adds 5 to the bonus
// per point.
TEST(PlayerRecompute, HealthFollowsItsBonusUpOnlyByTheGainAndDownOnlyToTheMaximum) {
    Player p = freshPlayer();
    p.health = 30;
    setItemStat(p, kSlotAccessory, kStatHealth, 20);
    EXPECT_EQ(p.maxHealthBonus, 20);
    EXPECT_EQ(p.health, 40);
    setItemStat(p, kSlotAccessory, kStatHealth, 0); // max now 40: health 40 stays
    EXPECT_EQ(p.health, 40);
    setItemStat(p, kSlotAccessory, kStatBoostVitality, 1); // +5 health bonus
    EXPECT_EQ(p.health, 45);
    p.items[kSlotAccessory].stats[kStatBoostVitality] = 0;
    // The helmet's Health is cleared as well, so the maximum is surely the base 40.
    p.items[kSlotHelmet].stats[kStatHealth] = 0;
    p.recomputeFromItems(); // max 40
    EXPECT_EQ(p.health, 40);
}

// Each stat below tests a limit or a rate. Piercing is capped at 95 (50 + 46 = 96), the break
// chance is floored at 5, the Boost XP of 9 x 0.25 is capped at 2.0, and Boost UP gives 3 x 0.25 =
// 0.75. Each Strength, Luck and Dexterity boost point adds 5 to its chance bonus: 2 gives 10, 1
// gives 5 and 3 gives 15.
TEST(PlayerRecompute, LimitsAndStatEffects) {
    Player p = freshPlayer();
    Item& w = p.items[kSlotWeapon];
    w.stats[kStatArmourPiercing] = 46; // 96 in all
    w.stats[kStatDurability] = 60;     // would be -10
    w.stats[kStatBoostXp] = 9;         // 2.25
    w.stats[kStatBoostUp] = 3;
    w.stats[kStatBoostStrength] = 2;
    w.stats[kStatBoostLuck] = 1;
    w.stats[kStatBoostDexterity] = 3;
    w.stats[kStatRepair] = 1;
    p.recomputeFromItems();
    EXPECT_EQ(p.armourPiercing, 95);
    EXPECT_EQ(p.armourBreakChance, 5);
    EXPECT_FLOAT_EQ(p.xpBoost, 2.0f);
    EXPECT_FLOAT_EQ(p.upgradeBoost, 0.75f);
    EXPECT_EQ(p.effectiveBaseDamage(), 5);
    EXPECT_EQ(p.bonusXpChanceBonus, 10);
    EXPECT_EQ(p.effectivePotionHealth(), 2);
    EXPECT_EQ(p.bonusCoinChanceBonus, 5);
    EXPECT_EQ(p.effectiveShieldArmour(), 5);
    EXPECT_EQ(p.bonusShieldChanceBonus, 15);
}

// In mode 1 item Health and Vitality add no health, but Vitality's potion chance bonus still
// counts: 2 x 5 = 10.
TEST(PlayerRecompute, RizeredEdedIgnoresItemHealthAndVitalityHealth) {
    Player p = freshPlayer(kRizered);
    p.items[kSlotAccessory].stats[kStatHealth] = 20;
    p.items[kSlotAccessory].stats[kStatBoostVitality] = 2;
    p.recomputeFromItems();
    EXPECT_EQ(p.maxHealthBonus, 0);
    EXPECT_EQ(p.health, 100);
    EXPECT_EQ(p.bonusPotionChanceBonus, 10);
}

// The first Quicken cuts every held cooldown by one and cuts charges that exceed the new cooldown.
// Single-use skills (cooldown -1) are untouched.
TEST(PlayerRecompute, QuickenShortensHeldCooldownsAndCutsCharges) {
    Player p = freshPlayer();
    p.skillCount = 2;
    p.skills[0].cooldown = 10;
    p.skills[0].charge = 10;
    p.skills[1].cooldown = -1; // single use
    setItemStat(p, kSlotAccessory, kStatQuicken, 1);
    EXPECT_TRUE(p.quickenActive);
    EXPECT_EQ(p.skills[0].cooldown, 9);
    EXPECT_EQ(p.skills[0].charge, 9);
    EXPECT_EQ(p.skills[1].cooldown, -1);
    // Quicken is a flag, not a count, so a second item changes nothing.
    setItemStat(p, kSlotHelmet, kStatQuicken, 1); // a second Quicken adds nothing
    EXPECT_EQ(p.skills[0].cooldown, 9);
    p.items[kSlotAccessory].stats[kStatQuicken] = 0;
    p.items[kSlotHelmet].stats[kStatQuicken] = 0;
    p.recomputeFromItems();
    EXPECT_EQ(p.skills[0].cooldown, 10);
    // Removing Quicken restores the cooldown, but the charge lost earlier stays lost.
    EXPECT_EQ(p.skills[0].charge, 9);
}

// Class 3 is checked to be a Faun first, because the healing on level-up belongs to that race. A
// Faun below a quarter of its 50 maximum is raised to 50 / 4 rounded down, 12, and event 50 is
// raised.
TEST(PlayerLevelUp, FaunIsHealedToAQuarterAndLevelEventsAreRaised) {
    ClassRecord priest;
    priest.initNew(3);
    ASSERT_EQ(priest.race, kRaceFaun);
    Player p = freshPlayer(kClassic, &priest);
    p.health = 5; // quarter of 50 is 12.5
    p.xpBar = 99;
    EXPECT_EQ(p.creditExperience(), kMenuLevelUp);
    EXPECT_EQ(p.health, 12);
    EXPECT_TRUE(hasEvent(p, 50));

    Player q = freshPlayer(kClassic, &priest);
    // At 20 health the Faun is already above 12, so the level-up neither heals nor raises event
    // 50.
    q.health = 20;
    q.level = 4;
    q.xpBar = 99;
    q.creditExperience();
    EXPECT_EQ(q.health, 20);
    EXPECT_FALSE(hasEvent(q, 50));
    EXPECT_TRUE(hasEvent(q, 29)); // level 5
}

// The level achievements come with the level reached; two of them only on Harder with a given build.
TEST(PlayerLevelUp, LevelEventsFollowTheNewLevel) {
    // Class 1 keeps its perk and flaw in slot 0, and flaws 1 to 3 are filled with 1, 2 and 3,
    // giving the build with one perk and four flaws.
    ClassRecord oneAndFour;
    oneAndFour.initNew(1);
    for (int i = 1; i < 4; ++i)
        oneAndFour.flaws[i] = i; // one perk, four flaws
    struct Case {
        int newLevel;
        int difficulty;
        int skills;
        const ClassRecord* cls;
        int events[3]; // expected ids, 0 for none
    };
    // Levels 5, 10, 25, 50 and 100 raise events 29 to 33. At difficulty 3, level 5 with no skills
    // also raises 71, and level 10 with the one-perk, four-flaw build also raises 70. Levels 2 and
    // 11 raise nothing.
    const Case cases[] = {
        {2, 3, 0, nullptr, {0}},    {5, 1, 0, nullptr, {29}},      {5, 3, 0, nullptr, {29, 71}},
        {5, 3, 1, nullptr, {29}},   {10, 1, 0, &oneAndFour, {30}}, {10, 3, 0, &oneAndFour, {30, 70}},
        {10, 3, 0, nullptr, {30}},  {25, 1, 0, nullptr, {31}},     {50, 1, 0, nullptr, {32}},
        {100, 1, 0, nullptr, {33}}, {11, 3, 0, &oneAndFour, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.newLevel << " difficulty " << c.difficulty);
        RandomStreams::seedWith(3);
        Player p;
        p.reset(c.cls, kClassic, c.difficulty, modeRatesFor(kClassic));
        p.skillCount = c.skills;
        p.level = c.newLevel - 1;
        // Classic credits 2 per unit, so 98 reaches exactly 100 and the level becomes newLevel.
        p.xpBar = 98;
        ASSERT_EQ(p.creditExperience(), kMenuLevelUp);
        EXPECT_EQ(p.level, c.newLevel);
        int expected = 0;
        for (int id : c.events)
            if (id) {
                EXPECT_TRUE(hasEvent(p, id)) << "event " << id;
                ++expected;
            }
        // Reset starts with no events, so the count must equal the expected ids and no extra event
        // is allowed.
        EXPECT_EQ(p.eventCount, expected);
    }
}

// A resumed game rebuilds level, bars and banked points from the saved totals, then sets back armour and
// health; values a damaged file makes impossible are kept inside their ranges.
TEST(PlayerResume, TotalsSplitIntoLevelBarsAndBankedPoints) {
    struct Case {
        int xp, upgrades, gold, armour, health;
        int level, xpBar, upgradeBar, goldBar;
        int expectArmour, expectHealth;
    };
    // The level is 1 plus each full hundred of experience, and each bar keeps the remainder: 250
    // gives level 3 with 50, and 199 upgrades give 99. Negative experience counts as 0, and armour
    // and health are clamped to 0 and their maximums (9 to 4, 80 to 50, -5 to 0).
    const Case cases[] = {
        {0, 0, 0, 4, 50, 1, 0, 0, 0, 4, 50},
        {250, 199, 100, 2, 17, 3, 50, 99, 0, 2, 17},
        {99, 1, 5, 0, 1, 1, 99, 1, 5, 0, 1},
        {-40, 120, 0, 9, 80, 1, 0, 20, 0, 4, 50}, // damaged: negative total, armour and health too high
        {100, 0, 0, -3, -5, 2, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "xp " << c.xp << " upgrades " << c.upgrades << " gold " << c.gold);
        Player p = freshPlayer();
        // Nonzero carries are planted to show that restoring a game clears them.
        p.xpFraction = p.goldFraction = p.upgradeFraction = 0.5f;
        p.restoreFromTotals(c.xp, c.upgrades, c.gold, c.armour, c.health);
        EXPECT_EQ(p.level, c.level);
        EXPECT_EQ(p.xpBar, c.xpBar);
        EXPECT_EQ(p.upgradeBar, c.upgradeBar);
        EXPECT_EQ(p.goldBar, c.goldBar);
        EXPECT_EQ(p.totalXp(), std::max(c.xp, 0));
        EXPECT_EQ(p.totalUpgrades(), c.upgrades);
        EXPECT_EQ(p.totalGold(), c.gold);
        EXPECT_EQ(p.armour, c.expectArmour);
        EXPECT_EQ(p.health, c.expectHealth);
        EXPECT_EQ(p.xpFraction, 0.0f);
        EXPECT_EQ(p.goldFraction, 0.0f);
        EXPECT_EQ(p.upgradeFraction, 0.0f);
    }
}

TEST(PlayerStatChoice, ChoicesRaiseTheirValuesAndChancesStopAt100) {
    struct Case {
        int mode;
        int choice;
        int maxHealth, potionHealth, shieldArmour, baseDamage, coin, potion, xp, shield;
    };
    // Strength: +1 base damage and +5 experience chance. Dexterity: +1 shield armour and +5 shield
    // chance. Vitality: +5 maximum health (none in mode 1) and +5 potion chance. Luck: +1 potion
    // health and +5 coin chance. Damage and Defence: +2 each. Health: +10 maximum. Charisma: +5 to
    // all four chances.
    const Case cases[] = {
        {kClassic, kChoiceStrength, 40, 1, 1, 4, 20, 20, 25, 20},
        {kClassic, kChoiceDexterity, 40, 1, 2, 3, 20, 20, 20, 25},
        {kClassic, kChoiceVitality, 45, 1, 1, 3, 20, 25, 20, 20},
        {kRizered, kChoiceVitality, 100, 1, 1, 3, 20, 25, 20, 20},
        {kClassic, kChoiceLuck, 40, 2, 1, 3, 25, 20, 20, 20},
        {kClassic, kChoiceDamage, 40, 1, 1, 5, 20, 20, 20, 20},
        {kClassic, kChoiceDefence, 40, 1, 3, 3, 20, 20, 20, 20},
        {kClassic, kChoiceHealth, 50, 1, 1, 3, 20, 20, 20, 20},
        {kClassic, kChoiceCharisma, 40, 1, 1, 3, 25, 25, 25, 25},
    };
    for (const Case& c : cases) {
        Player p = freshPlayer(c.mode);
        const int health = p.health;
        p.applyStatChoice(c.choice);
        SCOPED_TRACE(testing::Message() << "choice " << c.choice << " mode " << c.mode);
        EXPECT_EQ(p.maxHealth, c.maxHealth);
        // Health rises by exactly the gain in maximum health, so a choice never refills the bar.
        EXPECT_EQ(p.health - health, c.maxHealth - (c.mode == kRizered ? 100 : 40));
        EXPECT_EQ(p.potionHealth, c.potionHealth);
        EXPECT_EQ(p.shieldArmour, c.shieldArmour);
        EXPECT_EQ(p.baseDamage, c.baseDamage);
        EXPECT_EQ(p.bonusCoinChance, c.coin);
        EXPECT_EQ(p.bonusPotionChance, c.potion);
        EXPECT_EQ(p.bonusXpChance, c.xp);
        EXPECT_EQ(p.bonusShieldChance, c.shield);
    }
    Player p = freshPlayer();
    // 98 + 5 would be 103; chances stop at 100.
    p.bonusCoinChance = 98;
    p.applyStatChoice(kChoiceCharisma);
    EXPECT_EQ(p.bonusCoinChance, 100);
}

// Class 0 starts at level 1 with no perks and 22 other skills. Every other class starts at level 0
// with perk 0 equal to flaw 0, its class skill first and the remaining skills in strictly
// ascending order. Together with the class list, they cover every skill.
TEST(ClassRecordData, NewRecordsFollowTheClassTable) {
    ClassRecord adv;
    adv.initNew(0);
    EXPECT_EQ(adv.level, 1);
    EXPECT_EQ(adv.perkCount(), 0);
    EXPECT_FALSE(adv.hasPerk(kEmptySlot));
    EXPECT_EQ(adv.otherSkillCount, 22);
    for (int c = 1; c < kClassCount; ++c) {
        ClassRecord r;
        r.initNew(c);
        EXPECT_EQ(r.level, 0);
        EXPECT_TRUE(r.hasPerk(r.perks[0]));
        EXPECT_EQ(r.perks[0], r.flaws[0]) << "a class's perk and flaw share a number";
        EXPECT_EQ(r.otherSkillCount + kClassSkillListSize, kSkillCount);
        EXPECT_EQ(r.skillList[0], kSkillVolley + c - 1) << "class skill first";
        for (int i = 1; i < r.otherSkillCount; ++i)
            EXPECT_LT(r.otherSkills[i - 1], r.otherSkills[i]);
    }
}

} // namespace

// Counters stop at the largest int instead of wrapping negative: a wrapped total or count would be
// written into a file its reader rejects, losing the class statistics or the game in progress.
TEST(PlayerCounters, TotalsAndClassCountsStopAtTheLargestInt) {
    // The largest 32-bit int.
    constexpr int kMax = 2147483647;
    struct Case {
        const char* what;
        // Member pointers let one loop run the same overflow check on the experience, gold and
        // upgrade counters.
        int Player::*banked;
        int Player::*bar;
        int (*credit)(Player&);
        int (Player::*total)() const;
    } cases[] = {
        {"experience", &Player::xpBanked, &Player::xpBar, [](Player& p) { return p.creditExperience(); },
         &Player::totalXp},
        {"gold", &Player::goldBanked, &Player::goldBar, [](Player& p) { return p.creditGold(false); },
         &Player::totalGold},
        {"upgrade points", &Player::upgradesBanked, &Player::upgradeBar,
         [](Player& p) {
             // Armour is refilled before every credit, so each shield becomes upgrade points and
             // never repairs.
             p.armour = p.maxArmour; // a full armour turns shields into upgrade points
             return p.creditShield(false, false);
         },
         &Player::totalUpgrades},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Player p = freshPlayer();
        p.*c.banked = kMax - 150;
        p.*c.bar = 99;
        // 2147483497 + 99 still fits, so the total must be the plain sum.
        EXPECT_EQ((p.*c.total)(), kMax - 150 + 99) << "below the limit the sum is exact";
        p.*c.banked = kMax - 20;
        // kMax - 20 + 99 would overflow, so the total must stop at kMax.
        EXPECT_EQ((p.*c.total)(), kMax);
        // Crediting wraps the bar into a bank that is already nearly full.
        for (int i = 0; i < 3; ++i)
            c.credit(p);
        // The bar starts at 99 and wraps on the first credit; adding 100 to kMax - 20 must stop at
        // kMax rather than turn negative.
        EXPECT_EQ(p.*c.banked, kMax);
        EXPECT_GE(p.*c.bar, 0);
        EXPECT_EQ((p.*c.total)(), kMax);
    }

    ClassRecord r;
    r.initNew(2);
    r.gamesPlayed = kMax - 1;
    r.enemiesKilled = kMax - 5;
    // Adds one game and 3 kills: gamesPlayed reaches exactly kMax, and kills reach kMax - 2.
    r.countFinishedGame(3, true, 1, 100);
    EXPECT_EQ(r.gamesPlayed, kMax);
    EXPECT_EQ(r.enemiesKilled, kMax - 2);
    // A huge kill count and one more game must both stop at kMax.
    r.countFinishedGame(kMax, true, 1, 100);
    EXPECT_EQ(r.gamesPlayed, kMax);
    EXPECT_EQ(r.enemiesKilled, kMax);
}
