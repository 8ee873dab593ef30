// The preferences folder's binary files: which file is which, their read limits, loading them
// at start-up (a file that can not be used is moved aside, never written over), and moving the
// older combined score file into the six table files.
#pragma once

#include "meta/HighScoreTables.h"

class ByteBuffer;
struct AchievementState;

namespace savefiles {

enum class Kind { Unknown, SavedGame, ClassData, Achievements, ScoreTable, OlderScores };

constexpr int kSavedGameReadLimit = 2048; // "save" must be shorter
constexpr const char* kSavedGameFile = "save";

// The kind of a preferences file by its bare name; for a score table also its number.
Kind kindOfFile(const char* name, int* table = nullptr);
// A file of this kind is read only when it is shorter than this many bytes ("ach": it must
// be exactly 390 bytes, so anything longer is damaged).
int readLimit(Kind kind);

// What start-up found under a file's name.
enum class Found {
    Missing,  // no file: the defaults apply
    Sound,    // read and accepted
    SetAside, // damaged, unreadable or not a regular file: moved to its name + ".damaged"
    Stuck,    // the same, but it could not be moved: its name must not be written over
};

// The damaged-file policy: a file that is missing is missing; one that exists is sound only
// when it could be read (fileio::readFile's result) and its reader accepted it. Anything else
// (unreadable, not a regular file, too large, rejected) is damaged and must be set aside.
enum class Verdict { Missing, Sound, Damaged };
Verdict judge(int readResult, bool accepted);

// Moves a damaged file aside: SetAside when it moved, Stuck when it could not.
Found setAsideDamaged(const char* dir, const char* name);

// Reads the file `name` of `dir` into buf (emptied first) when it can be read and is
// shorter than `limit` bytes; the buffer's written mark stays clear. False when the file
// is missing, unreadable, too large for the limit or for the buffer.
bool loadBytes(const char* dir, const char* name, ByteBuffer& buf, int limit);

// The saved game and the class data: a sound file's bytes go into buf (parsed later by the
// game); a damaged one leaves buf empty, prints its "damaged" line and is set aside.
Found loadSavedGame(const char* dir, ByteBuffer& buf);
Found loadClasses(const char* dir, ByteBuffer& buf);

// "ach": a missing file leaves the achievements as they are; a damaged one prints "damaged
// ach: the achievements start empty", leaves them empty and is set aside; a sound one
// replaces them.
Found loadAchievements(const char* dir, AchievementState& state);
// The same without changing the folder or printing anything, for tools that only read it.
Verdict readAchievements(const char* dir, AchievementState& state);

struct TablesFound {
    Found tables[kScoreTableCount] = {};
    Found older = Found::Missing;
    // The tables hold the older file's records, which must still be moved into the six files.
    bool moveOlder = false;
};

// The six table files, then "scores2" only when none of them exists (a damaged table file
// counts as existing). A damaged table file leaves its table empty, prints "damaged %s: the
// table starts empty" and is set aside; a damaged "scores2" is not taken over and is set
// aside. A move of "scores2" that a start began and did not finish (its marker stands beside
// "scores2") is done again from "scores2", keeping the dated games the tables gained since.
TablesFound loadScoreTables(const char* dir, HighScoreTables& tables);

// Moves the older file's records, now in `tables`, into the six table files: the marker first,
// then all six tables (through `scratch`, a buffer of at least kScoreFileReadLimit bytes), and
// only then "scores2" is renamed to "scores2.moved" and the marker removed. A kill or a failure
// at any step leaves "scores2" and the marker in place, so the next start moves it again.
// True once "scores2" is renamed.
bool moveOlderScores(const char* dir, const HighScoreTables& tables, ByteBuffer& scratch);

} // namespace savefiles
