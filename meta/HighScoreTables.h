// HighScoreTables: the ten best games of each of the six score tables, and their files.
#pragma once

#include <cstdint>

class ByteBuffer;

enum ScoreTable : int {
    kTableEasy = 0, // Classic games by difficulty
    kTableNormal,
    kTableHard,
    kTableHarder,
    kTableRudazadIreroz,
    kTableRizeredEded,
    kScoreTableCount,
};

constexpr int kScoreTableRows = 10;
constexpr int kScoreNameBytes = 20;    // name field of a record, zero-terminated
constexpr int kScoreNameMaxChars = 16; // characters a record keeps of a name
constexpr int kScoreSkillSlots = 4;
constexpr int kScoreSkillNone = -1;       // an empty skill slot
constexpr int kScoreSkillMax = 41;        // highest skill type a record can name
constexpr int kScoreFileReadLimit = 1024; // table and older combined files must be shorter
constexpr int kScoreTableMaxBytes = 454;  // the largest table file the writer makes

// The file of each table, in table order.
extern const char* const kScoreTableFileNames[kScoreTableCount];
constexpr const char* kOlderScoresFile = "scores2";

struct ScoreRecord {
    char name[kScoreNameBytes] = {}; // at most 16 characters
    int turns = 0;
    int value1 = 0; // experience total; table 5: average overlaps per path x 10
    int value2 = 0; // gold total; table 5: most overlaps in one path
    int value3 = 0; // upgrade-point total; table 5: total pretzels
    int score = 0;  // the sort key, highest first
    int skills[kScoreSkillSlots] = {kScoreSkillNone, kScoreSkillNone, kScoreSkillNone, kScoreSkillNone};
    int32_t date = 0; // seconds since 1970 when recorded; 0: no date
};

struct ScoreTableRows {
    int count = 0; // 0..10
    ScoreRecord records[kScoreTableRows];
};

class HighScoreTables {
  public:
    // Inserts a game into table t (0..5; others are ignored): after every record with an
    // equal or higher score; a full table loses its last record, and a game below all ten
    // replaces the tenth. The new record has no skills and `date` as its date; it becomes
    // the most recent record and its table is marked changed, as is the table that held the
    // most recent record before (its highlight moves away).
    void record(const char* name, int turns, int value1, int value2, int value3, int score, int t,
                int32_t date);
    // Gives the most recent record the four skill types (-1 for an empty slot).
    void setSkills(const int skills[kScoreSkillSlots]);
    bool hasGames() const;
    // Every table empty and marked changed; no record is the most recent.
    void clear();
    // The next table waiting to be written (its changed flag is cleared), or -1.
    int takeChanged();

    // Writes table t as one table file (see the layout in HighScoreTables.cpp).
    void serialise(int t, ByteBuffer& out) const;
    // Reads one table file from `in` (from its read position) into table t. A count above 10
    // reads 10 records, a skill byte above 41 reads as 41, a recent index past the count
    // highlights nothing, the dates are read only when the "DT" block with a date per record
    // follows (else every date is 0), and bytes after that are ignored. A file shorter than
    // its header or whose records run past its end leaves table t empty, returns false and,
    // when `why` is given, names the fault there. The table's changed flag is cleared.
    bool read(int t, ByteBuffer& in, const char** why = nullptr);
    // Reads the older combined file: each record is recorded into its table as a new game
    // with its skills (a skill byte above 41 reads as 41), its stored recent record becomes
    // the most recent one (a position past the records makes none the most recent), and every
    // date is 0; bytes after the last record are ignored. A file shorter than its header,
    // whose records run past its end, with a table number above 5 or a name without its end
    // within 20 bytes changes nothing and returns false.
    bool readOlder(ByteBuffer& in, const char** why = nullptr);

    ScoreTableRows tables[kScoreTableCount];
    bool changed[kScoreTableCount] = {};
    int recentTable = -1; // table and position of the most recent record; -1: none
    int recentIndex = -1;
};
