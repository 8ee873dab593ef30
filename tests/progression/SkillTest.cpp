// Skills without a board: the table and its texts, icon cells, cast conditions, offers, taking, charging,
// removal, flags and marks, tooltips.
#include <gtest/gtest.h>

#include "tests/progression/ModeRatesFor.h"

#include <cstring>

#include "game/RandomStreams.h"
#include "progression/ClassRecord.h"
#include "progression/Player.h"
#include "progression/SkillRules.h"

namespace {

// Mode that freshPlayer passes to Player::reset and modeRatesFor when a test names no other mode.
// Every skill test here relies on that default.
constexpr int kClassic = -1;

// Seeds the random streams with a fixed value before reset, so every test that builds a player
// starts from the same random state. A null class record is passed on to reset unchanged.
Player freshPlayer(const ClassRecord* cls = nullptr, int mode = kClassic) {
    RandomStreams::seedWith(4242);
    Player p;
    p.reset(cls, mode, 1, modeRatesFor(mode));
    return p;
}

// Gives the player a held skill of kind at a level, cooldown and charge.
void hold(Player& p, int kind, int level, int cooldown, int charge) {
    // Appends at index skillCount and raises the count. clear() runs first, so any field not set
    // below starts from the cleared state rather than from whatever an earlier step left in that
    // slot.
    Skill& s = p.skills[p.skillCount++];
    s.clear();
    s.kind = kind;
    s.level = level;
    s.cooldown = cooldown;
    s.charge = charge;
}

// Pins the exact table texts, including the double space in the Heal description. Any edit to a
// name, base cooldown or description fails here.
TEST(SkillTable, TextsAreExact) {
    struct Case {
        int kind;
        const char* name;
        int cooldown;
        const char* description;
    };
    const Case cases[] = {
        {kSkillSteal, "Steal", 13, "Receive gold for every monster you attack this turn"},
        {kSkillHeal, "Heal", 15, "Collect all healing  potions"},
        {kSkillShatter, "Shatter", 18, "Reduce all enemies' defence & attack to 1"},
        {kSkillExplosivePotion, "Explosive Potion", 18,
         "Convert all potions to explosive ones. Match these to destroy nearby tiles"},
        {kSkillBigGameHunter, "Big Game Hunter", 15,
         "Convert a random normal monster into a special monster"},
        {kSkillHack, "Hack", 24, "Convert a column to swords. Use with Slash to collect all tiles"},
        {kSkillWish, "Wish", -1, "Single use skill. Collect all tiles"},
        {kSkillLastStand, "Last Stand", 35, "Refill health completely if you are killed this turn"},
        {kSkillHaste, "Haste", 16, "Creates a chain tile, which allows you to match 2 different tile types"},
        {kSkillAwe, "Awe", 14, "Collect all potions & shields in the bottom half of the board"},
    };
    for (const Case& c : cases) {
        const SkillInfo* info = skillInfo(c.kind);
        ASSERT_NE(info, nullptr);
        EXPECT_STREQ(info->name, c.name);
        EXPECT_EQ(info->baseCooldown, c.cooldown) << c.name;
        EXPECT_STREQ(info->description, c.description);
    }
    // Kinds outside 0 to kSkillCount - 1, on either side, give null rather than a table row.
    EXPECT_EQ(skillInfo(-1), nullptr);
    EXPECT_EQ(skillInfo(kSkillCount), nullptr);
    for (int k = 0; k < kSkillCount; ++k) {
        EXPECT_GT(std::strlen(kSkillTable[k].name), 0u) << k;
        EXPECT_GT(std::strlen(kSkillTable[k].description), 0u) << k;
        // Wish is the only row allowed a non-positive base cooldown. Its -1 matches the single-use
        // text above and the -1 charge that single-use skills keep in later tests.
        EXPECT_TRUE(kSkillTable[k].baseCooldown > 0 || k == kSkillWish) << k;
    }
}

TEST(SkillTable, FlagsMarksAndCollectingSkills) {
    int flagSkills = 0;
    for (int k = 0; k < kSkillCount; ++k)
        flagSkills += kSkillTable[k].flag != SkillFlag::None;
    // Exactly 11 rows carry a flag other than None, so adding or dropping a flag skill changes
    // this count.
    EXPECT_EQ(flagSkills, 11);
    EXPECT_EQ(kSkillTable[kSkillCounterattack].flag, SkillFlag::Counterattack);
    EXPECT_EQ(kSkillTable[kSkillBoostGold].flag, SkillFlag::BoostGold);
    EXPECT_EQ(kSkillTable[kSkillSlash].mark, kMarkSlash);
    EXPECT_EQ(kSkillTable[kSkillWish].mark, kMarkWish);
    // Banish, Explosive Armour and Teleport collect without re-arming the explosion sound.
    for (int k : {kSkillBanish, kSkillExplosiveArmour, kSkillTeleport}) {
        EXPECT_TRUE(kSkillTable[k].collects) << k;
        EXPECT_FALSE(kSkillTable[k].rearmsExplosion) << k;
    }
    EXPECT_TRUE(kSkillTable[kSkillFireball].rearmsExplosion);
    EXPECT_FALSE(kSkillTable[kSkillFreeze].collects);
    // These five rows are marked rowOrder, while Hack is not.
    for (int k : {kSkillGoldenTouch, kSkillScavenge, kSkillDisarm, kSkillDazzle, kSkillMasochism})
        EXPECT_TRUE(kSkillTable[k].rowOrder) << k;
    EXPECT_FALSE(kSkillTable[kSkillHack].rowOrder);
    EXPECT_EQ(kSkillTable[kSkillEarthquake].sound, kSoundQuake);
    EXPECT_EQ(kSkillTable[kSkillTreasureChamber].sound, kSoundDoorCreak);
}

// One case is kStatChoiceBase + 3, so stat choices go through skillIconCell as skills do and land
// in row 4 of the same grid.
TEST(SkillIcons, CellsAndTextureRectangles) {
    struct Case {
        int kind, column, row;
    };
    const Case cases[] = {
        {kSkillSteal, 0, 0}, {kSkillHack, 0, 3}, {kSkillHaste, 9, 3},
        {kSkillShock, 8, 3}, {kSkillAwe, 6, 2},  {kStatChoiceBase + 3, 3, 4},
    };
    for (const Case& c : cases) {
        int column = -1, row = -1;
        ASSERT_TRUE(skillIconCell(c.kind, column, row)) << c.kind;
        EXPECT_EQ(column, c.column) << c.kind;
        EXPECT_EQ(row, c.row) << c.kind;
    }
    int column = 0, row = 0;
    EXPECT_FALSE(skillIconCell(-1, column, row));
    // Like -1, kStatChoiceBase + 8 is refused with false.
    EXPECT_FALSE(skillIconCell(kStatChoiceBase + 8, column, row));
    // Only the filled column and row are checked here: 14 gives cell (4, 6).
    itemUpgradeIconCell(14, column, row);
    EXPECT_EQ(column, 4);
    EXPECT_EQ(row, 6);

    float l, t, r, b;
    // Skill icons sit 512 pixels into a 1024-pixel texture, one pixel in, at a pitch of 50.03
    // pixels and 49 pixels across. For cell (1, 2), left is (512 + 1 + 50.03) / 1024, about
    // 0.5498, and top is (1 + 100.06) / 1024, about 0.0987.
    skillIconTexRect(1, 2, l, t, r, b);
    EXPECT_FLOAT_EQ(l, (512.0f + 1.0f + 50.03f) / 1024.0f);
    EXPECT_FLOAT_EQ(t, (1.0f + 2.0f * 50.03f) / 1024.0f);
    EXPECT_FLOAT_EQ(r - l, 49.0f / 1024.0f);
    // Item icons use the same one-pixel inset, 50.03 pitch and 49-pixel size, but start at the
    // texture's left edge instead of 512 pixels in.
    itemIconTexRect(45, l, t, r, b); // cell (5, 2)
    EXPECT_FLOAT_EQ(l, (1.0f + 5.0f * 50.03f) / 1024.0f);
    EXPECT_FLOAT_EQ(b - t, 49.0f / 1024.0f);
}

TEST(SkillCast, ConditionsFollowTheBoard) {
    // A default BoardFacts serves as the empty board. Full holds one of each tile fact plus 3
    // armour, and every kind must be castable on it.
    BoardFacts empty;
    BoardFacts full;
    full.skulls = full.normalEnemies = full.specialMonsters = 1;
    full.plainPotions = full.shields = full.swords = full.plainSwords = full.coins = 1;
    full.playerArmour = 3;
    for (int k = 0; k < kSkillCount; ++k)
        EXPECT_TRUE(skillCastable(k, full)) << k;

    // Builds a default board and lets the lambda set only the facts one case needs, so each row
    // shows which facts alone are or are not enough.
    auto with = [](auto set) {
        BoardFacts b;
        set(b);
        return b;
    };
    struct Case {
        int kind;
        BoardFacts board;
        bool castable;
    };
    // Rows show where facts fall short. Skulls with special monsters do not allow Shatter. Plain
    // swords count for Volley, but two swords alone do not allow Magic Sword. Explosive Armour
    // needs armour and Greed also needs coins, while Teleport, Wish and Shock need nothing. Kinds
    // -1 and kSkillCount are refused even on the full board.
    const Case cases[] = {
        {kSkillSteal, with([](BoardFacts& b) { b.skulls = 1; }), true},
        {kSkillFreeze, empty, false},
        {kSkillHeal, with([](BoardFacts& b) { b.plainPotions = 1; }), true},
        {kSkillManaPotion, empty, false},
        {kSkillShatter, with([](BoardFacts& b) { b.skulls = b.specialMonsters = 2; }), false},
        {kSkillGoldenTouch, with([](BoardFacts& b) { b.swords = 1; }), true},
        {kSkillMagicSword, with([](BoardFacts& b) { b.swords = 2; }), false}, // only magic swords or arrows
        {kSkillVolley, with([](BoardFacts& b) { b.swords = b.plainSwords = 1; }), true},
        {kSkillExorcise, with([](BoardFacts& b) { b.skulls = b.normalEnemies = 3; }), false},
        {kSkillBanish, with([](BoardFacts& b) { b.skulls = b.specialMonsters = 1; }), true},
        {kSkillExplosiveArmour, with([](BoardFacts& b) { b.skulls = 1; }), false},
        {kSkillExplosiveArmour, with([](BoardFacts& b) { b.skulls = 1, b.playerArmour = 1; }), true},
        {kSkillGreed, with([](BoardFacts& b) { b.normalEnemies = b.skulls = 1; }), false},
        {kSkillGreed, with([](BoardFacts& b) { b.normalEnemies = b.skulls = b.coins = 1; }), true},
        {kSkillMasochism, with([](BoardFacts& b) { b.coins = 1; }), true},
        {kSkillRepair, with([](BoardFacts& b) { b.coins = 1; }), false},
        {kSkillTeleport, empty, true},
        {kSkillWish, empty, true},
        {kSkillShock, empty, true},
        {-1, full, false},
        {kSkillCount, full, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(skillCastable(c.kind, c.board), c.castable) << "skill " << c.kind;

    // skillButtonCastable needs both a full charge and the board condition. A charge of 14 against
    // cooldown 15 fails on the full board; 15 passes there but fails on the empty board.
    Skill s;
    s.kind = kSkillHeal;
    s.cooldown = 15;
    s.charge = 14;
    EXPECT_FALSE(skillButtonCastable(s, full)) << "not charged";
    s.charge = 15;
    EXPECT_TRUE(skillButtonCastable(s, full));
    EXPECT_FALSE(skillButtonCastable(s, empty)) << "no plain potion";
}

// Each row gives the held skill, if any, then the offer's expected cooldown, level, charge and
// first line. An upgrade line joins the old and new cooldown with >>.
TEST(SkillOffer, NewUpgradedAndSingleUseOffers) {
    struct Case {
        const char* what;
        int kind;
        bool held;
        int heldLevel, heldCooldown, heldCharge;
        bool rudazad;
        int cooldown, level, charge;
        const char* line;
    };
    // Heal held at level 3 with 15/15 becomes level 4 with cooldown 14 and its charge cut to 14,
    // while a charge of 6/15 keeps 6. Slash at level 10 stays at 10 with cooldown 7, and level 9
    // at 8/8 climbs to 10 with cooldown 7 and charge 7. A Rudazad Ireroz Enchant starts at level 5
    // with cooldown 31, and Wish gets -1 for both cooldown and charge.
    const Case cases[] = {
        {"a new skill is ready at once", kSkillHeal, false, 0, 0, 0, false, 15, 1, 15, "Cooldown: 15"},
        {"an upgrade keeps a full charge within the new cooldown", kSkillHeal, true, 3, 15, 15, false, 14, 4,
         14, "Cooldown: 15>>14"},
        {"an upgrade keeps a partial charge", kSkillHeal, true, 1, 15, 6, false, 14, 2, 6,
         "Cooldown: 15>>14"},
        {"a level-10 skill keeps its cooldown", kSkillSlash, true, 10, 7, 2, false, 7, 10, 2,
         "Cooldown: 7>>7"},
        {"level 9 climbs to 10", kSkillSlash, true, 9, 8, 8, false, 7, 10, 7, "Cooldown: 8>>7"},
        {"Rudazad Ireroz: shorter and level 5", kSkillEnchant, false, 0, 0, 0, true, 31, 5, 31,
         "Cooldown: 31"},
        {"a single-use skill has no cooldown line", kSkillWish, false, 0, 0, 0, false, -1, 1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Skill held;
        held.kind = c.kind;
        held.level = c.heldLevel;
        held.cooldown = c.heldCooldown;
        held.charge = c.heldCharge;
        Skill offer;
        // Preset so that the check below shows setUpSkillOffer clears the used mark.
        offer.usedThisTurn = true;
        setUpSkillOffer(offer, c.kind, c.held ? &held : nullptr, c.rudazad);
        EXPECT_EQ(offer.kind, c.kind);
        EXPECT_STREQ(offer.name, kSkillTable[c.kind].name);
        EXPECT_EQ(offer.cooldown, c.cooldown);
        EXPECT_EQ(offer.level, c.level);
        EXPECT_EQ(offer.charge, c.charge);
        EXPECT_STREQ(offer.lines[0], c.line);
        EXPECT_FALSE(offer.usedThisTurn);
        // ready() follows charge == cooldown, which also holds for Wish with -1 and -1.
        EXPECT_EQ(offer.ready(), c.charge == c.cooldown);
    }
    Skill bad;
    // An out-of-range kind leaves the offer with kind -1.
    setUpSkillOffer(bad, kSkillCount, nullptr, false);
    EXPECT_EQ(bad.kind, -1);
}

TEST(SkillTake, NewSkillsFillSlotsAndUpgradesReplaceTheirKind) {
    Player p = freshPlayer();
    Skill offer;
    setUpSkillOffer(offer, kSkillHeal, nullptr, false);
    // takeSkillOffer returns the slot it filled and swaps objects: the offer receives what that
    // slot held, here an empty skill.
    EXPECT_EQ(takeSkillOffer(p, offer), 0);
    EXPECT_EQ(p.skillCount, 1);
    EXPECT_EQ(p.skills[0].kind, kSkillHeal);
    EXPECT_TRUE(p.skills[0].ready());
    EXPECT_EQ(offer.kind, -1) << "the empty slot object went back to the offer";

    setUpSkillOffer(offer, kSkillSlash, nullptr, false);
    EXPECT_EQ(takeSkillOffer(p, offer), 1);
    p.skills[0].charge = 4;
    // The held Heal has a charge of 4, so the upgrade offer keeps 4, and taking it goes back into
    // slot 0 rather than a new slot.
    setUpSkillOffer(offer, kSkillHeal, &p.skills[0], false);
    EXPECT_EQ(takeSkillOffer(p, offer), 0);
    EXPECT_EQ(p.skillCount, 2);
    EXPECT_EQ(p.skills[0].level, 2);
    EXPECT_EQ(p.skills[0].cooldown, 14);
    EXPECT_EQ(p.skills[0].charge, 4);
    EXPECT_EQ(offer.kind, kSkillHeal) << "the old object went back";
    EXPECT_EQ(offer.level, 1);

    // Two more skills make four, so a fifth kind finds no slot. The call returns -1 and leaves
    // both the offer and the count as they were.
    hold(p, kSkillFreeze, 1, 16, 0);
    hold(p, kSkillRepair, 1, 16, 0);
    setUpSkillOffer(offer, kSkillTrap, nullptr, false);
    EXPECT_EQ(takeSkillOffer(p, offer), -1) << "four other skills held";
    EXPECT_EQ(p.skillCount, 4);
    EXPECT_EQ(offer.kind, kSkillTrap);
    // An out-of-range kind is refused in the same way.
    offer.kind = kSkillCount;
    EXPECT_EQ(takeSkillOffer(p, offer), -1);
}

TEST(SkillTake, QuickenAndPerkThreeShortenNewSkills) {
    ClassRecord cunning;
    cunning.initNew(kClassAdventurer);
    cunning.perks[0] = kPerkCunning;
    struct Case {
        const char* what;
        bool perk3;
        bool quicken;
        int alreadyHeld;
        int cooldown;
    };
    // Traced from Heal's base of 15: Quicken takes 1, and perk 3 takes 1 only when the new skill
    // goes into the fourth slot, index 3. Both together give 13.
    const Case cases[] = {
        {"no shortening", false, false, 0, 15},
        {"Quicken", false, true, 0, 14},
        {"perk 3 on a second skill does nothing", true, false, 1, 15},
        {"perk 3 on the fourth skill", true, false, 3, 14},
        {"Quicken and perk 3 on the fourth skill", true, true, 3, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts a fresh player, with the Cunning record only when perk3 is set, so no
        // shortening carries over between rows.
        Player p = freshPlayer(c.perk3 ? &cunning : nullptr);
        if (c.quicken) {
            // recomputeFromItems runs after the stat is set so that Quicken takes effect before
            // the offer is taken.
            p.items[kSlotAccessory].stats[kStatQuicken] = 1;
            p.recomputeFromItems();
        }
        for (int i = 0; i < c.alreadyHeld; ++i)
            hold(p, kSkillTrap + i, 1, 10, 0);
        Skill offer;
        setUpSkillOffer(offer, kSkillHeal, nullptr, false);
        const int slot = takeSkillOffer(p, offer);
        ASSERT_EQ(slot, c.alreadyHeld);
        EXPECT_EQ(p.skills[slot].cooldown, c.cooldown);
        EXPECT_EQ(p.skills[slot].charge, c.cooldown) << "the charge is cut to the new cooldown";
        // Upgrades are not shortened again.
        setUpSkillOffer(offer, kSkillHeal, &p.skills[slot], false);
        takeSkillOffer(p, offer);
        // The upgrade takes only its usual one step, for example 13 to 12, with no second Quicken
        // or perk cut.
        EXPECT_EQ(p.skills[slot].cooldown, c.cooldown - 1);
    }
}

TEST(SkillCharge, TickSpendAndMage) {
    Player p = freshPlayer();
    hold(p, kSkillHeal, 1, 3, 1);
    hold(p, kSkillWish, 1, -1, -1);
    hold(p, kSkillSlash, 1, 2, 2);
    p.skills[2].usedThisTurn = true;

    // chargeSkills returns how many skills became ready on this tick. With the Mage argument true,
    // nothing charges, yet usedThisTurn still clears.
    EXPECT_EQ(chargeSkills(p, true), 0u);
    EXPECT_EQ(p.skills[0].charge, 1) << "a Mage stops charging";
    EXPECT_FALSE(p.skills[2].usedThisTurn) << "but the used marks still clear";

    // Heal goes 1, 2, 3 against cooldown 3, and only the tick that reaches 3 counts. Slash,
    // already full at 2/2, never counts.
    EXPECT_EQ(chargeSkills(p, false), 0u);
    EXPECT_EQ(p.skills[0].charge, 2);
    EXPECT_EQ(chargeSkills(p, false), 1u) << "only the skill that just became ready";
    EXPECT_EQ(p.skills[0].charge, 3);
    EXPECT_EQ(chargeSkills(p, false), 0u);
    EXPECT_EQ(p.skills[0].charge, 3) << "the charge stops at the cooldown";
    EXPECT_EQ(p.skills[1].charge, -1) << "a single-use skill stays ready";
    EXPECT_TRUE(p.skills[1].ready());

    // Spending drops a charged skill to 0 but leaves a single-use skill at -1, so it stays ready.
    spendSkillCharge(p.skills[0]);
    EXPECT_EQ(p.skills[0].charge, 0);
    spendSkillCharge(p.skills[1]);
    EXPECT_EQ(p.skills[1].charge, -1);
    EXPECT_TRUE(p.skills[1].ready());
}

TEST(SkillRemove, WishLeavesAndLaterSkillsMoveUp) {
    Player p = freshPlayer();
    hold(p, kSkillWish, 1, -1, -1);
    hold(p, kSkillHeal, 2, 14, 5);
    hold(p, kSkillSlash, 1, 12, 12);
    // removeSkillAt shifts later skills up with their level and charge, empties the freed last
    // slot and lowers skillCount. An index at or past the count, or below 0, returns false.
    ASSERT_TRUE(removeSkillAt(p, 0));
    EXPECT_EQ(p.skillCount, 2);
    EXPECT_EQ(p.skills[0].kind, kSkillHeal);
    EXPECT_EQ(p.skills[0].charge, 5);
    EXPECT_EQ(p.skills[1].kind, kSkillSlash);
    EXPECT_EQ(p.skills[2].kind, -1) << "the freed slot is empty";
    EXPECT_FALSE(removeSkillAt(p, 2));
    EXPECT_FALSE(removeSkillAt(p, -1));
    ASSERT_TRUE(removeSkillAt(p, 1));
    EXPECT_EQ(p.skillCount, 1);
    EXPECT_EQ(p.skills[0].kind, kSkillHeal);
}

TEST(SkillFlagsAndMarks, CarryOverAndTheFourMarks) {
    SkillFlags f;
    // set takes whether the move was already committed. A flag set after that survives one
    // endTurn, one set before lasts this turn only, and Counterattack never carries over.
    f.set(SkillFlag::BoostGold, /*moveCommitted=*/true);
    f.set(SkillFlag::BoostDamage, false);
    f.set(SkillFlag::Counterattack, true);
    EXPECT_TRUE(f.on(SkillFlag::BoostGold));
    EXPECT_TRUE(f.on(SkillFlag::Counterattack));
    f.endTurn();
    EXPECT_TRUE(f.on(SkillFlag::BoostGold)) << "cast after the release: the next turn too";
    EXPECT_FALSE(f.on(SkillFlag::BoostDamage)) << "cast before the move: this turn only";
    EXPECT_FALSE(f.on(SkillFlag::Counterattack)) << "no carry-over";
    // The carried BoostGold ends at the second endTurn, so carry-over lasts one turn.
    f.endTurn();
    EXPECT_FALSE(f.on(SkillFlag::BoostGold));
    // Setting None leaves every entry of active off after endTurn.
    f.set(SkillFlag::None, true);
    f.endTurn();
    for (bool a : f.active)
        EXPECT_FALSE(a);

    SkillMarks m;
    // set returns true only on the call that completes all four of Slash, Fireball, Charge and
    // Wish. Hack is not one of them, and one call may set two marks at once.
    EXPECT_FALSE(m.set(kMarkHack));
    EXPECT_FALSE(m.set(kMarkSlash | kMarkWish)); // Hack then Slash
    EXPECT_FALSE(m.set(kMarkFireball));
    EXPECT_TRUE(m.set(kMarkCharge)) << "the fourth of Slash, Fireball, Charge and Wish";
    EXPECT_FALSE(m.set(kMarkCharge)) << "reported once";
    m.clear();
    EXPECT_FALSE(m.has(kMarkHack));
}

TEST(SkillTooltipText, HeldSkillAndScroll) {
    Skill s;
    setUpSkillOffer(s, kSkillRepair, nullptr, false);
    // The cooldown line shows charge over cooldown, 3/16 for Repair, and is empty for the
    // single-use Wish.
    s.charge = 3;
    SkillTooltip t;
    skillTooltip(s, t);
    EXPECT_STREQ(t.title, "Repair");
    EXPECT_STREQ(t.text, "Collect all shields");
    EXPECT_STREQ(t.cooldownLine, "Cooldown: 3/16");
    setUpSkillOffer(s, kSkillWish, nullptr, false);
    skillTooltip(s, t);
    EXPECT_STREQ(t.cooldownLine, "");
    // A scroll tooltip puts Scroll of before the name, and joins name and description after
    // Instantly activates.
    scrollTooltip(kSkillHeal, t);
    EXPECT_STREQ(t.title, "Scroll of Heal");
    EXPECT_STREQ(t.text, "Instantly activates Heal: Collect all healing  potions");
    // The longest name and description fit.
    for (int k = 0; k < kSkillCount; ++k) {
        scrollTooltip(k, t);
        // Matching the exact length for every kind shows that no scroll text is cut short.
        EXPECT_EQ(std::strlen(t.text), std::strlen("Instantly activates : ") +
                                           std::strlen(kSkillTable[k].name) +
                                           std::strlen(kSkillTable[k].description));
    }
}

// restoreSkill rebuilds a skill from saved values and keeps them in range. Wish ignores the saved
// 255s and gets -1 cooldown and charge. A charge of 200 is cut to the cooldown of 13, level 0
// rises to 1 and level 99 falls to 10. The saved cooldown of 13 is kept even though Heal's base is
// 15. Bad kinds return false with cooldown -1, charge 0 and level 1.
TEST(SkillRestore, SavedBytesAreKeptInRange) {
    struct Case {
        int kind, cooldown, charge, level;
        bool ok;
        int wantCooldown, wantCharge, wantLevel;
    };
    const Case cases[] = {
        {kSkillHeal, 13, 5, 3, true, 13, 5, 3},
        {kSkillWish, 255, 255, 1, true, -1, -1, 1}, // no cooldown: ready
        {kSkillHeal, 13, 200, 0, true, 13, 13, 1},
        {kSkillHeal, 13, 5, 99, true, 13, 5, 10},
        {kSkillCount, 13, 5, 3, false, -1, 0, 1},
        {-1, 13, 5, 3, false, -1, 0, 1},
    };
    for (const Case& c : cases) {
        Skill s;
        EXPECT_EQ(restoreSkill(s, c.kind, c.cooldown, c.charge, c.level), c.ok) << c.kind;
        EXPECT_EQ(s.cooldown, c.wantCooldown);
        EXPECT_EQ(s.charge, c.wantCharge);
        EXPECT_EQ(s.level, c.wantLevel);
        if (c.ok) {
            EXPECT_STREQ(s.name, kSkillTable[c.kind].name);
        }
    }
}

} // namespace
