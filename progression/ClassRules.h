// ClassRules: what a class may use and how its record changes: slots, replacements and race by
// level, the edits the class screen makes with their refusals, the repairs a record gets after
// every read, and the class levels with the achievement events they report.
#pragma once

#include "progression/ClassRecord.h"

// Achievement numbers the class rules report: the class's unlock (class number), its native
// race's unlock (race + 9) from level 5, the class mastered (class + 18) at level 10, and all nine
// classes mastered.
constexpr int kEventClassUnlockBase = 0;
constexpr int kEventRaceUnlockBase = 9;
constexpr int kEventClassMasterBase = 18;
constexpr int kEventAllClassesMastered = 28;

// Skills 40 and 41 are no class's skill: no skill list or replacement holds them.
constexpr int kLastClassSkill = 39;

// Whether skill k can be offered at all: skills 0..30 always, a class skill once its class is at level 10.
bool skillAvailable(int k, const ClassRecord classes[kClassCount]);

// Slot 0 opens at level 1, slot 1 at 3, slot 2 at 7, slot 3 at 9.
bool slotOpen(int level, int slot);
// How many skill-list positions a class of this level may replace: 0 at levels 0-1, then two more
// every second level, 10 at level 10.
int replacementAllowance(int level);
// The replaced positions of the record.
int replacementCount(const ClassRecord& r);
// Perk or flaw n may be used by any class: n is 0, or the class that owns n is unlocked.
bool perkUsable(const ClassRecord classes[kClassCount], int n);
// Race r may be chosen by any class: Human, or the class of that native race is at level 5.
bool raceUsable(const ClassRecord classes[kClassCount], int r);
// The class a game may be played with: c when it is unlocked, else the Adventurer.
int playableClass(const ClassRecord classes[kClassCount], int c);

// What an edit of a class record did; anything but Done left the record as it was.
enum class ClassEdit : int {
    Done,
    Adventurer,    // the Adventurer is never customised
    OutOfRange,    // a slot, position, perk, flaw, race or skill that does not exist
    SlotClosed,    // the slot is not open at the class's level (slot 0 is the class's own)
    NotUsable,     // a perk, flaw or race not unlocked, or a skill not available or already listed
    AlreadyHeld,   // the perk, flaw or replacement skill already stands in another slot or position
    ClassSkill,    // position 0, the class skill, is never replaced
    NoAllowance,   // the class's level allows no replacement
    AllowanceFull, // a new replacement beyond the allowance
    LevelTooLow,   // another race before level 5
};

// Puts perk (or flaw) n into slot 1..3, or empties the slot with kEmptySlot. A perk whose flaw
// slot is empty stays until the next normalisation removes it.
ClassEdit setPerkSlot(ClassRecord& r, const ClassRecord classes[kClassCount], int slot, int n);
ClassEdit setFlawSlot(ClassRecord& r, const ClassRecord classes[kClassCount], int slot, int n);
// Replaces skill-list position 1..19 with an available skill that is not in the list, or removes
// the replacement with kEmptySlot. A new replacement needs room in the allowance.
ClassEdit setReplacement(ClassRecord& r, const ClassRecord classes[kClassCount], int position, int skill);
// Chooses the race the class plays with (from level 5, among the usable races).
ClassEdit setRace(ClassRecord& r, const ClassRecord classes[kClassCount], int race);

// Repairs a record after every read and before every write. Values no table holds are dropped
// first (perks and flaws outside 0..9, replacements outside 0..39, a race outside 0..9, a level
// outside 0..10; the Adventurer is level 1 with no perks, flaws or replacements); then, in order:
// 1. a perk or flaw repeating an earlier slot's is emptied;
// 2. a perk whose flaw slot is empty is removed (a flaw may stand alone);
// 3. replacements beyond the allowance, counted in position order, are dropped;
// 4. a class other than the Adventurer below level 5 plays its native race.
void normaliseClassRecord(ClassRecord& r);

// Achievement events (numbers 1..28) the class rules report at one moment.
struct ClassEvents {
    static constexpr int kCapacity = 3 * (kClassCount - 1) + 1;
    int ids[kCapacity] = {};
    int count = 0;
};
// The events of class c at its level: its unlock from level 1, its native race from level 5, its
// mastery at 10; and, when every class 1..9 is at 10 and the game is not on Easy, event 28.
// The Adventurer reports none of its own.
void addClassEvents(const ClassRecord classes[kClassCount], int c, int difficulty, ClassEvents& out);
// The events every new game reports again for all unlocked classes (event 28 once).
ClassEvents newGameClassEvents(const ClassRecord classes[kClassCount], int difficulty);
// Raises class c one level (at least to 1, at most 10) and returns the events of its new level.
// The Adventurer stays at level 1 and reports nothing.
ClassEvents levelUpClass(ClassRecord classes[kClassCount], int c, int difficulty);
