// The class record's rules: what each level opens, what is usable, the class screen's edits with
// their refusals, the repairs of normalisation, the level-ups with their achievement events, and the
// texts of the class tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "progression/ClassRules.h"
#include "progression/Skill.h"

namespace {

// Every record comes from initNew, so in a fresh set the Ranger is unlocked by no level, the Elf
// is not usable and no new-game event is reported.
struct Classes {
    ClassRecord r[kClassCount];
    Classes() {
        for (int c = 0; c < kClassCount; ++c)
            r[c].initNew(c);
    }
};

// Only the fields that edits and normalisation act on are compared, not the statistics; sizeof of
// an array member gives its full size, so each memcmp covers the whole array.
bool sameRecord(const ClassRecord& a, const ClassRecord& b) {
    return a.race == b.race && a.level == b.level && std::memcmp(a.perks, b.perks, sizeof a.perks) == 0 &&
           std::memcmp(a.flaws, b.flaws, sizeof a.flaws) == 0 &&
           std::memcmp(a.replacements, b.replacements, sizeof a.replacements) == 0;
}

// The first count ids are copied into a vector so expected lists compare in order with EXPECT_EQ.
std::vector<int> events(const ClassEvents& e) {
    return std::vector<int>(e.ids, e.ids + e.count);
}

} // namespace

TEST(ClassRules, WhatEachLevelOpens) {
    // Slot 0 opens at level 1, slot 1 at 3, slot 2 at 7 and slot 3 at 9; the allowance is the
    // level rounded down to an even number.
    struct Case {
        int level;
        bool slots[kClassSlots];
        int allowance;
    } cases[] = {
        {0, {false, false, false, false}, 0}, {1, {true, false, false, false}, 0},
        {2, {true, false, false, false}, 2},  {3, {true, true, false, false}, 2},
        {4, {true, true, false, false}, 4},   {6, {true, true, false, false}, 6},
        {7, {true, true, true, false}, 6},    {8, {true, true, true, false}, 8},
        {9, {true, true, true, true}, 8},     {10, {true, true, true, true}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        for (int s = 0; s < kClassSlots; ++s)
            EXPECT_EQ(slotOpen(c.level, s), c.slots[s]) << "slot " << s;
        EXPECT_EQ(replacementAllowance(c.level), c.allowance);
    }
    // Slot numbers outside 0 to 3 are never open, and the allowance is clamped: 11 gives 10 and -2
    // gives 0.
    EXPECT_FALSE(slotOpen(10, 4));
    EXPECT_FALSE(slotOpen(10, -1));
    EXPECT_EQ(replacementAllowance(11), 10);
    EXPECT_EQ(replacementAllowance(-2), 0);
}

TEST(ClassRules, PerksAndRacesOfUnlockedClassesAreUsable) {
    Classes k;
    EXPECT_TRUE(perkUsable(k.r, kPerkUnexpected)) << "number 0 is always usable";
    // Agile belongs to the Ranger, still locked in a fresh set, which is also why the Ranger is
    // not playable.
    EXPECT_FALSE(perkUsable(k.r, kPerkAgile));
    EXPECT_TRUE(raceUsable(k.r, kRaceHuman));
    EXPECT_FALSE(raceUsable(k.r, kRaceElf));
    EXPECT_EQ(playableClass(k.r, kClassRanger), kClassAdventurer) << "a locked class is not played";

    // Level 4 makes the Ranger's perk usable and the class playable, but not its race.
    k.r[kClassRanger].level = 4;
    EXPECT_TRUE(perkUsable(k.r, kPerkAgile));
    EXPECT_FALSE(raceUsable(k.r, kRaceElf)) << "a race opens at level 5";
    EXPECT_EQ(playableClass(k.r, kClassRanger), kClassRanger);
    k.r[kClassRanger].level = 5;
    EXPECT_TRUE(raceUsable(k.r, kRaceElf));

    // Numbers outside the tables, the empty-slot marker among them, are never usable, and any
    // class number out of range plays as the Adventurer.
    for (int bad : {-1, kPerkCount, kEmptySlot})
        EXPECT_FALSE(perkUsable(k.r, bad)) << bad;
    for (int bad : {-1, kRaceCount, 99})
        EXPECT_FALSE(raceUsable(k.r, bad)) << bad;
    for (int bad : {-3, 10, 99})
        EXPECT_EQ(playableClass(k.r, bad), kClassAdventurer) << bad;
}

// Every edit of the class screen, on a Barbarian (Strong/Reckless) or the Adventurer at the case's level,
// with the Ranger (Agile/Slim) at level 4 and the Priest (Wish, Faun) at 10; a refused edit changes
// nothing.
TEST(ClassRules, EditsAndTheirRefusals) {
    using Edit = std::function<ClassEdit(ClassRecord&, const ClassRecord*)>;
    using Setup = std::function<void(ClassRecord&)>;
    // Each factory captures its arguments and returns a call of one shared signature, so the table
    // can hold every edit as data and pass the whole record array for the usability checks.
    auto perk = [](int slot, int n) -> Edit {
        return [=](ClassRecord& r, const ClassRecord* k) { return setPerkSlot(r, k, slot, n); };
    };
    auto flaw = [](int slot, int n) -> Edit {
        return [=](ClassRecord& r, const ClassRecord* k) { return setFlawSlot(r, k, slot, n); };
    };
    auto replace = [](int position, int skill) -> Edit {
        return [=](ClassRecord& r, const ClassRecord* k) { return setReplacement(r, k, position, skill); };
    };
    auto race = [](int n) -> Edit {
        return [=](ClassRecord& r, const ClassRecord* k) { return setRace(r, k, n); };
    };
    // Two replacements already fill level 3's allowance of 2.
    auto twoReplaced = [](ClassRecord& r) {
        r.replacements[1] = kSkillSteal;
        r.replacements[2] = kSkillFreeze;
    };
    // The Adventurer is refused every edit before anything else; slot 0 and position 0 are refused
    // even at level 10; numbers past the tables give OutOfRange, things not yet unlocked or
    // already in the skill list NotUsable, and repeats AlreadyHeld; swapping a position that is
    // already replaced does not use more allowance.
    struct Case {
        const char* what;
        int cls;
        int level;
        Setup setup;
        Edit edit;
        ClassEdit want;
        // after is only called when want is Done, and a Done case without it fails the ASSERT
        // below.
        std::function<bool(const ClassRecord&)> after = nullptr; // checked when the edit is done
    } cases[] = {
        {"the Adventurer takes no perk", kClassAdventurer, 1, nullptr, perk(1, kPerkAgile),
         ClassEdit::Adventurer},
        {"the Adventurer takes no flaw", kClassAdventurer, 1, nullptr, flaw(1, kFlawSlim),
         ClassEdit::Adventurer},
        {"the Adventurer takes no replacement", kClassAdventurer, 1, nullptr, replace(3, kSkillHack),
         ClassEdit::Adventurer},
        {"the Adventurer stays Human", kClassAdventurer, 1, nullptr, race(kRaceElf), ClassEdit::Adventurer},
        {"slot 0 is the class's own", kClassBarbarian, 10, nullptr, perk(0, kPerkAgile),
         ClassEdit::SlotClosed},
        {"slot 1 opens at level 3", kClassBarbarian, 2, nullptr, perk(1, kPerkAgile), ClassEdit::SlotClosed},
        {"a perk into slot 1 at level 3", kClassBarbarian, 3, nullptr, perk(1, kPerkAgile), ClassEdit::Done,
         [](const ClassRecord& r) { return r.perks[1] == kPerkAgile; }},
        {"a flaw into slot 3 at level 9", kClassBarbarian, 9, nullptr, flaw(3, kFlawConfused),
         ClassEdit::Done, [](const ClassRecord& r) { return r.flaws[3] == kFlawConfused; }},
        {"slot 3 is closed at level 8", kClassBarbarian, 8, nullptr, flaw(3, kFlawConfused),
         ClassEdit::SlotClosed},
        {"the perk of a locked class", kClassBarbarian, 9, nullptr, perk(1, kPerkTough),
         ClassEdit::NotUsable},
        {"a perk held in another slot", kClassBarbarian, 9, nullptr, perk(2, kPerkStrong),
         ClassEdit::AlreadyHeld},
        {"a flaw held in another slot", kClassBarbarian, 9, nullptr, flaw(1, kFlawReckless),
         ClassEdit::AlreadyHeld},
        {"perk 10", kClassBarbarian, 9, nullptr, perk(1, kPerkCount), ClassEdit::OutOfRange},
        {"slot 4", kClassBarbarian, 9, nullptr, perk(4, kPerkAgile), ClassEdit::OutOfRange},
        {"emptying an open slot", kClassBarbarian, 3, [](ClassRecord& r) { r.perks[1] = kPerkAgile; },
         perk(1, kEmptySlot), ClassEdit::Done, [](const ClassRecord& r) { return r.perks[1] == kEmptySlot; }},
        {"the class skill is never replaced", kClassBarbarian, 10, nullptr, replace(0, kSkillHack),
         ClassEdit::ClassSkill},
        {"no replacement at level 1", kClassBarbarian, 1, nullptr, replace(3, kSkillHack),
         ClassEdit::NoAllowance},
        {"a replacement at level 2", kClassBarbarian, 2, nullptr, replace(3, kSkillHack), ClassEdit::Done,
         [](const ClassRecord& r) { return r.replacements[3] == kSkillHack; }},
        {"a third replacement at level 3", kClassBarbarian, 3, twoReplaced, replace(3, kSkillHack),
         ClassEdit::AllowanceFull},
        {"a full allowance still swaps a replaced position", kClassBarbarian, 3, twoReplaced,
         replace(2, kSkillHack), ClassEdit::Done,
         [](const ClassRecord& r) { return r.replacements[2] == kSkillHack && replacementCount(r) == 2; }},
        {"removing a replacement", kClassBarbarian, 3, twoReplaced, replace(2, kEmptySlot), ClassEdit::Done,
         [](const ClassRecord& r) { return r.replacements[2] == kEmptySlot && replacementCount(r) == 1; }},
        {"a skill already in the list", kClassBarbarian, 10, nullptr, replace(3, kSkillRepair),
         ClassEdit::NotUsable},
        {"a skill already replacing another position", kClassBarbarian, 10, twoReplaced,
         replace(3, kSkillFreeze), ClassEdit::AlreadyHeld},
        {"Wish once the Priest is at level 10", kClassBarbarian, 10, nullptr, replace(3, kSkillWish),
         ClassEdit::Done, [](const ClassRecord& r) { return r.replacements[3] == kSkillWish; }},
        {"Volley while the Ranger is below 10", kClassBarbarian, 10, nullptr, replace(3, kSkillVolley),
         ClassEdit::NotUsable},
        {"Shock is no class's skill", kClassBarbarian, 10, nullptr, replace(3, kSkillShock),
         ClassEdit::OutOfRange},
        {"position 20", kClassBarbarian, 10, nullptr, replace(20, kSkillHack), ClassEdit::OutOfRange},
        {"another race before level 5", kClassBarbarian, 4, nullptr, race(kRaceHuman),
         ClassEdit::LevelTooLow},
        {"a race whose class is below 5", kClassBarbarian, 5, nullptr, race(kRaceElf), ClassEdit::NotUsable},
        {"Human from level 5", kClassBarbarian, 5, nullptr, race(kRaceHuman), ClassEdit::Done,
         [](const ClassRecord& r) { return r.race == kRaceHuman; }},
        {"the Priest's race, the Priest at 10", kClassBarbarian, 5, nullptr, race(kRaceFaun), ClassEdit::Done,
         [](const ClassRecord& r) { return r.race == kRaceFaun; }},
        {"race 10", kClassBarbarian, 5, nullptr, race(kRaceCount), ClassEdit::OutOfRange},
    };
    // A fresh set for each case keeps edits from leaking between them; the Ranger at 4 and the
    // Priest at 10 make Agile, Slim, Wish and Faun usable but not the Elf or Volley.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Classes k;
        k.r[kClassRanger].level = 4;
        k.r[kClassPriest].level = 10;
        ClassRecord& r = k.r[c.cls];
        // The level field is a byte, hence the cast.
        r.level = static_cast<std::uint8_t>(c.level);
        if (c.setup)
            c.setup(r);
        // The copy is taken after setup, so a refused edit is compared with the record as the case
        // prepared it.
        const ClassRecord before = r;
        // Both sides are cast to int so a mismatch prints as a number.
        EXPECT_EQ(static_cast<int>(c.edit(r, k.r)), static_cast<int>(c.want));
        if (c.want == ClassEdit::Done) {
            ASSERT_TRUE(c.after);
            EXPECT_TRUE(c.after(r));
        } else {
            EXPECT_TRUE(sameRecord(r, before)) << "a refused edit changes nothing";
        }
    }
}

// Each case damages a freshly initialised record at its level, then checks the repair and that a
// second normalisation changes nothing.
TEST(ClassRules, NormaliseRepairsDamagedRecords) {
    struct Case {
        const char* what;
        int cls, level;
        std::function<void(ClassRecord&)> damage;
        std::function<bool(const ClassRecord&)> repaired;
    } cases[] = {
        {"a repeated perk keeps the first", kClassRanger, 9,
         [](ClassRecord& r) {
             r.perks[1] = kPerkTough;
             r.flaws[1] = kFlawNoisy;
             r.perks[3] = kPerkTough;
             r.flaws[3] = kFlawFrail;
         },
         [](const ClassRecord& r) { return r.perks[1] == kPerkTough && r.perks[3] == kEmptySlot; }},
        {"a repeated flaw keeps the first, the perk beside it goes", kClassRanger, 9,
         [](ClassRecord& r) {
             // Slim is a repeat and goes; the perk beside it also goes, so the pairing check sees
             // the flaw already removed.
             r.perks[2] = kPerkTough;
             r.flaws[2] = kFlawSlim; // the class's own flaw in slot 0
         },
         [](const ClassRecord& r) { return r.flaws[2] == kEmptySlot && r.perks[2] == kEmptySlot; }},
        {"a perk without its flaw", kClassRanger, 9, [](ClassRecord& r) { r.perks[1] = kPerkTough; },
         [](const ClassRecord& r) { return r.perks[1] == kEmptySlot; }},
        {"a flaw may stand alone", kClassRanger, 9, [](ClassRecord& r) { r.flaws[1] = kFlawNoisy; },
         [](const ClassRecord& r) { return r.flaws[1] == kFlawNoisy; }},
        {"replacements beyond the allowance, in position order", kClassRanger, 2,
         [](ClassRecord& r) {
             // Position 19 is set first but still dropped: level 2 allows two, and the lowest
             // positions, 4 and 9, are kept.
             r.replacements[19] = kSkillSteal;
             r.replacements[4] = kSkillFreeze;
             r.replacements[9] = kSkillHack;
         },
         [](const ClassRecord& r) {
             return r.replacements[4] == kSkillFreeze && r.replacements[9] == kSkillHack &&
                    r.replacements[19] == kEmptySlot;
         }},
        {"position 0 is never replaced", kClassRanger, 10,
         [](ClassRecord& r) { r.replacements[0] = kSkillHack; },
         [](const ClassRecord& r) { return r.replacements[0] == kEmptySlot; }},
        {"skills 40 and 41 and numbers no table holds", kClassRanger, 10,
         [](ClassRecord& r) {
             // Shock, Awe and the two numbers outside any table are removed, so of these five only
             // Haste stays.
             r.replacements[1] = kSkillShock;
             r.replacements[2] = kSkillAwe;
             r.replacements[3] = -3;
             r.replacements[4] = 300;
             r.replacements[5] = kSkillHaste;
         },
         [](const ClassRecord& r) { return replacementCount(r) == 1 && r.replacements[5] == kSkillHaste; }},
        {"perks and flaws above 9", kClassRanger, 9,
         [](ClassRecord& r) {
             // Perk 10 and flaw 200 lie outside the tables; the flaw -1 empties slot 2's flaw,
             // which takes the Tough perk with it, while slot 0 keeps the Ranger's own Agile.
             r.perks[1] = 10;
             r.flaws[1] = 200;
             r.perks[2] = kPerkTough;
             r.flaws[2] = -1;
         },
         [](const ClassRecord& r) {
             return r.perks[1] == kEmptySlot && r.flaws[1] == kEmptySlot && r.perks[2] == kEmptySlot &&
                    r.flaws[2] == kEmptySlot && r.perks[0] == kPerkAgile;
         }},
        {"a race above 9 plays the native race", kClassRanger, 10, [](ClassRecord& r) { r.race = 12; },
         [](const ClassRecord& r) { return r.race == kRaceElf; }},
        {"a chosen race below level 5 falls back", kClassRanger, 4, [](ClassRecord& r) { r.race = kRaceOrc; },
         [](const ClassRecord& r) { return r.race == kRaceElf; }},
        {"a chosen race stays from level 5", kClassRanger, 5, [](ClassRecord& r) { r.race = kRaceOrc; },
         [](const ClassRecord& r) { return r.race == kRaceOrc; }},
        {"a level above 10", kClassRanger, 200, [](ClassRecord&) {},
         [](const ClassRecord& r) { return r.level == kMaxClassLevel; }},
        {"the Adventurer is always level 1", kClassAdventurer, 0, [](ClassRecord&) {},
         [](const ClassRecord& r) { return r.level == 1 && r.race == kRaceHuman; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClassRecord r;
        r.initNew(c.cls);
        // The byte field holds 200, which normalisation brings down to 10, and the Adventurer's 0
        // is raised to 1.
        r.level = static_cast<std::uint8_t>(c.level);
        c.damage(r);
        normaliseClassRecord(r);
        EXPECT_TRUE(c.repaired(r));
        // Normalising twice must equal normalising once, so a repaired record passes its own
        // checks.
        const ClassRecord once = r;
        normaliseClassRecord(r);
        EXPECT_TRUE(sameRecord(r, once)) << "a normal record stays as it is";
    }
}

// The edit that empties a flaw leaves its perk alone; only the next normalisation removes the now
// lone perk.
TEST(ClassRules, ARemovedFlawTakesItsPerkAtTheNextNormalisation) {
    Classes k;
    // The Ranger at level 1 makes Agile and Slim usable for the Barbarian, whose level 3 opens
    // slot 1.
    k.r[kClassRanger].level = 1;
    ClassRecord& barbarian = k.r[kClassBarbarian];
    barbarian.level = 3;
    ASSERT_EQ(setPerkSlot(barbarian, k.r, 1, kPerkAgile), ClassEdit::Done);
    ASSERT_EQ(setFlawSlot(barbarian, k.r, 1, kFlawSlim), ClassEdit::Done);
    normaliseClassRecord(barbarian);
    EXPECT_EQ(barbarian.perks[1], kPerkAgile) << "a perk beside its flaw stays";
    ASSERT_EQ(setFlawSlot(barbarian, k.r, 1, kEmptySlot), ClassEdit::Done);
    EXPECT_EQ(barbarian.perks[1], kPerkAgile) << "the edit itself only empties the flaw";
    normaliseClassRecord(barbarian);
    EXPECT_EQ(barbarian.perks[1], kEmptySlot);
}

TEST(ClassRules, LevelsReportTheirAchievementEvents) {
    // The Barbarian is an Orc (race 5): unlock 4, race 14, mastery 22.
    struct Case {
        const char* what;
        int levelBefore;
        int difficulty;
        bool othersMastered;
        int levelAfter;
        std::vector<int> events;
    } cases[] = {
        {"unlocked", 0, DifficultyNormal, false, 1, {4}},
        {"level 4", 3, DifficultyNormal, false, 4, {4}},
        {"level 5 opens the race", 4, DifficultyNormal, false, 5, {4, 14}},
        {"level 10 masters the class", 9, DifficultyNormal, false, 10, {4, 14, 22}},
        {"the last class mastered", 9, DifficultyHard, true, 10, {4, 14, 22, 28}},
        {"no event 28 on Easy", 9, DifficultyEasy, true, 10, {4, 14, 22}},
        {"level 10 stays 10", 10, DifficultyNormal, false, 10, {4, 14, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Classes k;
        // Every class but the Adventurer goes to 10, the Barbarian too, whose level the next line
        // overwrites.
        if (c.othersMastered)
            for (int cls = 1; cls < kClassCount; ++cls)
                k.r[cls].level = kMaxClassLevel;
        k.r[kClassBarbarian].level = static_cast<std::uint8_t>(c.levelBefore);
        // A level-up reports every event its new level has reached, not only new ones: 3 to 4
        // still reports 4, 4 to 5 adds 14, 9 to 10 adds 22, and 28 comes only with all other
        // classes at 10, on Hard but not on Easy; at 10 the level stays and the same three are
        // reported.
        const ClassEvents e = levelUpClass(k.r, kClassBarbarian, c.difficulty);
        EXPECT_EQ(k.r[kClassBarbarian].level, c.levelAfter);
        EXPECT_EQ(events(e), c.events);
    }

    Classes k;
    // The Adventurer never levels and class 10 lies outside the range; both report nothing.
    const ClassEvents none = levelUpClass(k.r, kClassAdventurer, DifficultyNormal);
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(k.r[kClassAdventurer].level, 1) << "the Adventurer never levels";
    EXPECT_EQ(levelUpClass(k.r, 10, DifficultyNormal).count, 0);
}

TEST(ClassRules, EveryNewGameReportsTheUnlockedClassesAgain) {
    Classes k;
    EXPECT_EQ(newGameClassEvents(k.r, DifficultyNormal).count, 0) << "a fresh install has nothing to report";
    k.r[kClassRanger].level = 1;
    k.r[kClassMage].level = 5;      // a Changeling
    k.r[kClassAssassin].level = 10; // a Werewolf
    // Events are grouped by class, each class's in level order: the Ranger at 1 gives 1, the Mage
    // at 5 gives 5 and 18, the Assassin at 10 gives 9, 16 and 27.
    EXPECT_EQ(events(newGameClassEvents(k.r, DifficultyNormal)), (std::vector<int>{1, 5, 18, 9, 16, 27}));

    for (int c = 1; c < kClassCount; ++c)
        k.r[c].level = kMaxClassLevel;
    // Nine classes at 10 give 27 events, and 28 once more makes 28, each id from 1 to 28 exactly
    // once; on Easy 28 is left out, leaving 27.
    const std::vector<int> all = events(newGameClassEvents(k.r, DifficultyHarder));
    ASSERT_EQ(all.size(), 28u);
    EXPECT_EQ(std::count(all.begin(), all.end(), 28), 1) << "event 28 once, not once per class";
    std::vector<int> sorted = all;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(sorted[i], i + 1);
    EXPECT_EQ(newGameClassEvents(k.r, DifficultyEasy).count, 27);
}

TEST(ClassRules, LevelRewardTexts) {
    struct Case {
        int cls, level;
        const char* heading;
        const char* text;
    } cases[] = {
        {kClassRanger, 1, "Level 1", "Unlock perk Agile and flaw Slim for use with other classes"},
        {kClassRanger, 2, "Level 2", "Unlock the option to replace 2 skills in the skill list"},
        {kClassMage, 7, "Level 7",
         "Unlock one perk & flaw slot which can be filled with any unlocked perk & flaw"},
        {kClassRogue, 6, "Level 6", "Unlock the option to replace 2 skills in the skill list (6 total)"},
        {kClassWarrior, 5, "Level 5",
         "Unlock the option to change race, and can use the Dwarf race with other classes"},
        {kClassPriest, 10, "Level 10",
         "Unlock class skill \"Wish\" and the option to replace 2 skills in the skill list (10 total)"},
        {kClassAdventurer, 1, "Level 1",
         "Unlocked perk Unexpected and flaw Confused for use with other classes"},
        {kClassAdventurer, 4, "Adventurer",
         "The adventurer class doesn't level up and so doesn't receive any level rewards"},
        {kClassRanger, 0, "", ""},
        {kClassRanger, 11, "", ""},
        {10, 1, "", ""},
    };
    // Levels 0 and 11 and class 10 give an empty heading and text, while the Adventurer at level 4
    // gets its own heading instead of a level.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cls) + " level " + std::to_string(c.level));
        const LevelReward r = levelReward(c.cls, c.level);
        EXPECT_STREQ(r.heading, c.heading);
        EXPECT_STREQ(r.text, c.text);
    }
}
