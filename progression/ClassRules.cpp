// ClassRules: the class record's rules by level, its edits with their refusals, its repairs and its
// level-ups with their achievement events.
#include "progression/ClassRules.h"

#include "progression/Skill.h"

namespace {

// Applies the class rules by level: which skills, perks, flaws and races a class may use given all
// records, the checked edits of one record, the repair of a record, and level-ups with the
// achievement events they report. The edit functions test every refusal before writing, so a
// refused edit leaves the record as it was. normaliseClassRecord clears values outside the tables
// before its numbered repairs, so those repairs only see table values. Event functions append to a
// ClassEvents, whose fixed capacity drops any overflow.
constexpr int kLastAlwaysAvailable = 30; // skills 0..30 are every class's

// The level each perk and flaw slot opens at.
constexpr int kSlotOpenLevel[kClassSlots] = {1, 3, 7, 9};

bool validClass(int c) {
    return c >= 0 && c < kClassCount;
}

bool validPerk(int n) {
    return n >= 0 && n < kPerkCount;
}

// The slot rules shared by perks and flaws; row is the record's perk or flaw row.
ClassEdit setSlot(ClassRecord& r, const ClassRecord classes[kClassCount], int (&row)[kClassSlots], int slot,
                  int n) {
    // Refusals are checked in a fixed order, so a call that breaks several rules reports the first
    // one: Adventurer, range, closed slot, usability, duplicate. validPerk also range-checks flaw
    // numbers here.
    if (r.classNumber == kClassAdventurer)
        return ClassEdit::Adventurer;
    if (slot < 0 || slot >= kClassSlots || (n != kEmptySlot && !validPerk(n)))
        return ClassEdit::OutOfRange;
    // Slot 0 holds the class's own perk or flaw and is never edited.
    if (slot == 0 || !slotOpen(r.level, slot))
        return ClassEdit::SlotClosed;
    if (n != kEmptySlot) {
        if (!perkUsable(classes, n))
            return ClassEdit::NotUsable;
        // The slot being written is skipped, so writing the value it already holds succeeds.
        for (int k = 0; k < kClassSlots; ++k)
            if (k != slot && row[k] == n)
                return ClassEdit::AlreadyHeld;
    }
    row[slot] = n;
    return ClassEdit::Done;
}

void addEvent(ClassEvents& out, int id) {
    // Capacity 3 * 9 + 1 = 28 fits three events for each class 1..9 plus event 28; anything past
    // that is dropped.
    if (out.count < ClassEvents::kCapacity)
        out.ids[out.count++] = id;
}

bool allClassesMastered(const ClassRecord classes[kClassCount]) {
    for (int c = kClassAdventurer + 1; c < kClassCount; ++c)
        if (classes[c].level < kMaxClassLevel)
            return false;
    return true;
}

// The class events without event 28.
void addOwnEvents(const ClassRecord& r, ClassEvents& out) {
    const int c = r.classNumber;
    // Locked classes at level 0 and the Adventurer report nothing.
    if (c <= kClassAdventurer || c >= kClassCount || r.level < 1)
        return;
    addEvent(out, kEventClassUnlockBase + c);
    if (r.level >= kRaceChoiceLevel)
        addEvent(out, kEventRaceUnlockBase + kClassTable[c].race);
    if (r.level >= kMaxClassLevel)
        addEvent(out, kEventClassMasterBase + c);
}

void addMasteryEvent(const ClassRecord classes[kClassCount], int difficulty, ClassEvents& out) {
    if (difficulty != DifficultyEasy && allClassesMastered(classes))
        addEvent(out, kEventAllClassesMastered);
}

} // namespace

bool skillAvailable(int k, const ClassRecord classes[kClassCount]) {
    if (k < 0 || k >= kSkillCount)
        return false;
    if (k <= kLastAlwaysAvailable)
        return true;
    // The first class whose class skill is k decides; with a null classes array, no class skill is
    // available.
    for (int c = 1; c < kClassCount; ++c)
        if (kClassTable[c].skills[0] == k)
            return classes && classes[c].level >= 10;
    return false; // no class's skill
}

bool slotOpen(int level, int slot) {
    return slot >= 0 && slot < kClassSlots && level >= kSlotOpenLevel[slot];
}

int replacementAllowance(int level) {
    if (level < 0)
        return 0;
    if (level > kMaxClassLevel)
        level = kMaxClassLevel;
    // Integer halving rounds odd levels down: level 1 gives 0, 7 gives 6, 10 gives 10, and 14 is
    // first capped to 10.
    return level / 2 * 2;
}

int replacementCount(const ClassRecord& r) {
    int n = 0;
    // Position 0 is skipped because the class skill is never replaced.
    for (int i = 1; i < kClassSkillListSize; ++i)
        n += r.replacements[i] != kEmptySlot;
    return n;
}

bool perkUsable(const ClassRecord classes[kClassCount], int n) {
    if (n == kPerkUnexpected)
        return true;
    if (!validPerk(n))
        return false;
    // The loop starts after the Adventurer, whose perk is kEmptySlot; the first class owning n
    // decides.
    for (int c = kClassAdventurer + 1; c < kClassCount; ++c)
        if (kClassTable[c].perk == n)
            return classes[c].level >= 1;
    return false;
}

bool raceUsable(const ClassRecord classes[kClassCount], int r) {
    if (r == kRaceHuman)
        return true;
    if (r < 0 || r >= kRaceCount)
        return false;
    for (int c = kClassAdventurer + 1; c < kClassCount; ++c)
        if (kClassTable[c].race == r)
            return classes[c].level >= kRaceChoiceLevel;
    return false;
}

int playableClass(const ClassRecord classes[kClassCount], int c) {
    return validClass(c) && classes[c].level >= 1 ? c : kClassAdventurer;
}

ClassEdit setPerkSlot(ClassRecord& r, const ClassRecord classes[kClassCount], int slot, int n) {
    return setSlot(r, classes, r.perks, slot, n);
}

ClassEdit setFlawSlot(ClassRecord& r, const ClassRecord classes[kClassCount], int slot, int n) {
    return setSlot(r, classes, r.flaws, slot, n);
}

ClassEdit setReplacement(ClassRecord& r, const ClassRecord classes[kClassCount], int position, int skill) {
    if (r.classNumber == kClassAdventurer)
        return ClassEdit::Adventurer;
    if (position < 0 || position >= kClassSkillListSize ||
        (skill != kEmptySlot && (skill < 0 || skill > kLastClassSkill)))
        return ClassEdit::OutOfRange;
    if (position == 0)
        return ClassEdit::ClassSkill;
    const int allowance = replacementAllowance(r.level);
    // A class with no allowance is refused before the removal case, so it cannot even clear a
    // replacement.
    if (allowance == 0)
        return ClassEdit::NoAllowance;
    if (skill == kEmptySlot) {
        r.replacements[position] = kEmptySlot;
        return ClassEdit::Done;
    }
    if (!skillAvailable(skill, classes))
        return ClassEdit::NotUsable;
    // A skill already in the class's own list is NotUsable; one held at another position is
    // AlreadyHeld.
    for (int i = 0; i < kClassSkillListSize; ++i) {
        if (r.skillList[i] == skill)
            return ClassEdit::NotUsable;
        if (i != position && r.replacements[i] == skill)
            return ClassEdit::AlreadyHeld;
    }
    // Swapping the skill at an already replaced position keeps the count the same, so only a new
    // position needs room.
    if (r.replacements[position] == kEmptySlot && replacementCount(r) >= allowance)
        return ClassEdit::AllowanceFull;
    r.replacements[position] = skill;
    return ClassEdit::Done;
}

ClassEdit setRace(ClassRecord& r, const ClassRecord classes[kClassCount], int race) {
    if (r.classNumber == kClassAdventurer)
        return ClassEdit::Adventurer;
    if (race < 0 || race >= kRaceCount)
        return ClassEdit::OutOfRange;
    if (r.level < kRaceChoiceLevel)
        return ClassEdit::LevelTooLow;
    if (!raceUsable(classes, race))
        return ClassEdit::NotUsable;
    r.race = race;
    return ClassEdit::Done;
}

// The level is an unsigned byte, so only values above 10 need clamping.
void normaliseClassRecord(ClassRecord& r) {
    // Values no table holds, so that nothing reads past a table.
    if (r.level > kMaxClassLevel)
        r.level = kMaxClassLevel;
    if (r.classNumber == kClassAdventurer)
        r.level = 1;
    for (int i = 0; i < kClassSlots; ++i) {
        if (!validPerk(r.perks[i]))
            r.perks[i] = kEmptySlot;
        if (!validPerk(r.flaws[i]))
            r.flaws[i] = kEmptySlot;
    }
    for (int& k : r.replacements)
        if (k < 0 || k > kLastClassSkill)
            k = kEmptySlot;
    if (r.race < 0 || r.race >= kRaceCount)
        r.race = r.nativeRace >= 0 && r.nativeRace < kRaceCount ? r.nativeRace : kRaceHuman;

    // 1. No perk or flaw in two slots: the later one goes.
    for (int i = 1; i < kClassSlots; ++i)
        for (int j = 0; j < i; ++j) {
            // Only the later slot is cleared, because j runs below i; e.g. perks {4, 4, 6, 4}
            // become {4, 255, 6, 255}.
            if (r.perks[i] != kEmptySlot && r.perks[i] == r.perks[j])
                r.perks[i] = kEmptySlot;
            if (r.flaws[i] != kEmptySlot && r.flaws[i] == r.flaws[j])
                r.flaws[i] = kEmptySlot;
        }
    // 2. A perk needs the flaw of its slot.
    for (int i = 0; i < kClassSlots; ++i)
        if (r.flaws[i] == kEmptySlot)
            r.perks[i] = kEmptySlot;
    // 3. Replacements within the allowance, in position order; position 0 is never replaced.
    r.replacements[0] = kEmptySlot;
    const int allowed = replacementAllowance(r.level);
    int used = 0;
    // used keeps counting past the limit, so every replacement after the allowance is spent goes;
    // e.g. at level 4 (allowance 4), with replacements at positions 2, 5, 9, 11 and 15, position
    // 15 is dropped.
    for (int i = 1; i < kClassSkillListSize; ++i)
        if (r.replacements[i] != kEmptySlot && ++used > allowed)
            r.replacements[i] = kEmptySlot;
    // 4. Another race only from level 5.
    if (r.classNumber != kClassAdventurer && r.level < kRaceChoiceLevel)
        r.race = r.nativeRace;
}

void addClassEvents(const ClassRecord classes[kClassCount], int c, int difficulty, ClassEvents& out) {
    if (!validClass(c))
        return;
    addOwnEvents(classes[c], out);
    if (c != kClassAdventurer)
        addMasteryEvent(classes, difficulty, out);
}

ClassEvents newGameClassEvents(const ClassRecord classes[kClassCount], int difficulty) {
    ClassEvents out;
    // Starts after the Adventurer, and adds event 28 only once, after the loop.
    for (int c = kClassAdventurer + 1; c < kClassCount; ++c)
        addOwnEvents(classes[c], out);
    addMasteryEvent(classes, difficulty, out);
    return out;
}

ClassEvents levelUpClass(ClassRecord classes[kClassCount], int c, int difficulty) {
    ClassEvents out;
    if (!validClass(c) || c == kClassAdventurer)
        return out;
    ClassRecord& r = classes[c];
    const int next = r.level + 1;
    // The level never leaves 1..10: a class at 10 stays at 10 and reports its level-10 events
    // again.
    r.level = static_cast<std::uint8_t>(next > kMaxClassLevel ? kMaxClassLevel : (next < 1 ? 1 : next));
    addClassEvents(classes, c, difficulty, out);
    return out;
}
