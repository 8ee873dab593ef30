// The preferences folder's binary files: which file is which, their read limits, and the
// start-up loading of the achievements and the high-score tables.
#pragma once

class ByteBuffer;
class HighScoreTables;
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

// Reads the file `name` of `dir` into buf (emptied first) when it can be read and is
// shorter than `limit` bytes; the buffer's written mark stays clear. False when the file
// is missing, unreadable, too large for the limit or for the buffer.
bool loadBytes(const char* dir, const char* name, ByteBuffer& buf, int limit);

// "ach": a missing file leaves the achievements as they are; a file that fails its checks
// (or is too large) prints "damaged ach: the achievements start empty" and leaves them
// empty; a sound one replaces them. True when a sound file was read.
bool loadAchievements(const char* dir, AchievementState& state);

// The six table files, then "scores2" only when none of them exists. A damaged table file
// leaves its table empty and prints "damaged %s: the table starts empty"; a damaged
// "scores2" is not taken over. Returns the number of table files found.
int loadScoreTables(const char* dir, HighScoreTables& tables);

} // namespace savefiles
