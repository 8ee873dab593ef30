// Which preferences file is which, loading them at start-up with damaged files moved aside,
// and moving the older combined score file into the six table files.
#include "app/SaveFiles.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/ByteBuffer.h"
#include "app/FileIO.h"
#include "app/PrefFiles.h"
#include "game/SavedGame.h"
#include "meta/AchievementState.h"
#include "progression/ClassFile.h"
#include "meta/HighScoreTables.h"
#include "progression/ClassRecord.h"

namespace savefiles {

Kind kindOfFile(const char* name, int* table) {
    if (table)
        *table = -1;
    if (name == nullptr)
        return Kind::Unknown;
    if (std::strcmp(name, kSavedGameFile) == 0)
        return Kind::SavedGame;
    if (std::strcmp(name, kClassFile) == 0)
        return Kind::ClassData;
    if (std::strcmp(name, kAchievementFile) == 0)
        return Kind::Achievements;
    if (std::strcmp(name, kOlderScoresFile) == 0)
        return Kind::OlderScores;
    for (int t = 0; t < kScoreTableCount; ++t)
        if (std::strcmp(name, kScoreTableFileNames[t]) == 0) {
            if (table)
                *table = t;
            return Kind::ScoreTable;
        }
    return Kind::Unknown;
}

int readLimit(Kind kind) {
    switch (kind) {
    case Kind::SavedGame:
        return kSavedGameReadLimit;
    case Kind::ClassData:
        return kClassFileReadLimit;
    case Kind::Achievements:
        return kAchievementFileBytes + 1;
    case Kind::ScoreTable:
    case Kind::OlderScores:
        return kScoreFileReadLimit;
    case Kind::Unknown:
        break;
    }
    return 0;
}

Verdict judge(int readResult, bool accepted) {
    if (readResult == fileio::kMissing)
        return Verdict::Missing;
    return readResult >= 0 && accepted ? Verdict::Sound : Verdict::Damaged;
}

Found setAsideDamaged(const char* dir, const char* name) {
    return fileio::setAside(dir, name) ? Found::SetAside : Found::Stuck;
}

namespace {

constexpr int kScratchBytes = kSavedGameReadLimit; // the largest read limit

// Reads dir/name into buf (emptied first) when it is a regular file shorter than `limit` and
// than the buffer. Returns fileio::readFile's result (the byte count or a code below 0); a
// file too large for the buffer counts as too large.
int readInto(const char* dir, const char* name, ByteBuffer& buf, int limit) {
    uint8_t scratch[kScratchBytes];
    if (limit > kScratchBytes)
        limit = kScratchBytes;
    int n = fileio::readFile(fileio::joinPath(dir, name), scratch, limit);
    if (n >= 0 && n > buf.capacity())
        n = fileio::kTooLarge;
    if (n < 0)
        return n;
    buf.reset();
    buf.pushBytes(scratch, n);
    buf.rewind();
    buf.written = false;
    return n;
}

// The end of loading one file: Sound or Missing as judged; a damaged file prints its line and
// is moved aside.
Found conclude(const char* dir, const char* name, Verdict v, const char* damagedLine) {
    if (v == Verdict::Missing)
        return Found::Missing;
    if (v == Verdict::Sound)
        return Found::Sound;
    std::fprintf(stderr, damagedLine, name);
    return setAsideDamaged(dir, name);
}

constexpr const char* kDamagedTableLine = "damaged %s: the table starts empty\n";
constexpr const char* kDamagedOlderLine = "damaged %s: the older scores are not taken over\n";

// One table file into table t of `tables`.
Found loadTable(const char* dir, int t, HighScoreTables& tables, ByteBuffer& buf) {
    const int r = readInto(dir, kScoreTableFileNames[t], buf, kScoreFileReadLimit);
    const bool accepted = r >= 0 && tables.read(t, buf);
    if (!accepted) {
        tables.tables[t] = ScoreTableRows{};
        tables.changed[t] = false;
    }
    return conclude(dir, kScoreTableFileNames[t], judge(r, accepted), kDamagedTableLine);
}

// The games the tables gained after a move of the older file began: every dated record of
// `onDisk`, recorded into `tables` in the order they were played.
void keepDatedGames(const HighScoreTables& onDisk, HighScoreTables& tables) {
    struct Dated {
        int table, index;
        int32_t date;
    } dated[kScoreTableCount * kScoreTableRows];
    int n = 0;
    for (int t = 0; t < kScoreTableCount; ++t)
        for (int i = 0; i < onDisk.tables[t].count; ++i)
            if (onDisk.tables[t].records[i].date != 0) {
                // Insertion in date order; equal dates keep table order.
                int k = n++;
                const int32_t date = onDisk.tables[t].records[i].date;
                for (; k > 0 && dated[k - 1].date > date; --k)
                    dated[k] = dated[k - 1];
                dated[k] = Dated{t, i, date};
            }
    for (int k = 0; k < n; ++k) {
        const ScoreRecord& r = onDisk.tables[dated[k].table].records[dated[k].index];
        tables.record(r.name, r.turns, r.value1, r.value2, r.value3, r.score, dated[k].table, r.date);
        tables.setSkills(r.skills);
    }
}

} // namespace

bool loadBytes(const char* dir, const char* name, ByteBuffer& buf, int limit) {
    return readInto(dir, name, buf, limit) >= 0;
}

Found loadSavedGame(const char* dir, ByteBuffer& buf) {
    const int r = readInto(dir, kSavedGameFile, buf, kSavedGameReadLimit);
    bool accepted = false;
    if (r >= 0) {
        static SavedGameRecord check; // start-up only; too large for the stack
        accepted = readSavedGame(buf, check);
        buf.rewind();
    }
    if (!accepted)
        buf.reset();
    buf.written = false;
    return conclude(dir, kSavedGameFile, judge(r, accepted), kDamagedSavedGameMessage);
}

Found loadClasses(const char* dir, ByteBuffer& buf) {
    const int r = readInto(dir, kClassFile, buf, kClassFileReadLimit);
    bool accepted = false;
    if (r >= 0) {
        static ClassRecord check[kClassCount]; // start-up only; too large for the stack
        for (int c = 0; c < kClassCount; ++c)
            check[c].initNew(c);
        accepted = readClassFile(buf, check);
        buf.rewind();
    }
    if (!accepted)
        buf.reset();
    buf.written = false;
    return conclude(dir, kClassFile, judge(r, accepted), kDamagedClassesMessage);
}

Verdict readAchievements(const char* dir, AchievementState& state) {
    ByteBuffer buf(readLimit(Kind::Achievements));
    const int r = readInto(dir, kAchievementFile, buf, readLimit(Kind::Achievements));
    if (r == fileio::kMissing)
        return Verdict::Missing;
    const bool accepted = r >= 0 && state.readFile(buf);
    if (!accepted)
        state.clear();
    return judge(r, accepted);
}

Found loadAchievements(const char* dir, AchievementState& state) {
    return conclude(dir, kAchievementFile, readAchievements(dir, state), kDamagedAchievementsMessage);
}

TablesFound loadScoreTables(const char* dir, HighScoreTables& tables) {
    TablesFound out;
    ByteBuffer buf(kScoreFileReadLimit);
    const bool moving = fileio::prefFileExists(dir, kMovingOlderScoresMarker);
    const bool olderThere = fileio::prefFileExists(dir, kOlderScoresFile);
    if (moving && !olderThere)
        fileio::removePrefFile(dir, kMovingOlderScoresMarker); // a finished move's marker

    if (moving && olderThere) {
        // A move that did not finish: the tables are made again from the older file, with
        // the games recorded since it began (the only dated records among them).
        static HighScoreTables onDisk; // start-up only
        onDisk = HighScoreTables{};
        for (int t = 0; t < kScoreTableCount; ++t)
            out.tables[t] = loadTable(dir, t, onDisk, buf);
        const int r = readInto(dir, kOlderScoresFile, buf, kScoreFileReadLimit);
        tables = HighScoreTables{};
        const bool accepted = r >= 0 && tables.readOlder(buf);
        out.older = conclude(dir, kOlderScoresFile, judge(r, accepted), kDamagedOlderLine);
        if (!accepted) {
            tables = onDisk; // nothing to move: the tables are what the files hold
            fileio::removePrefFile(dir, kMovingOlderScoresMarker);
        } else {
            keepDatedGames(onDisk, tables);
            out.moveOlder = true;
        }
        for (bool& c : tables.changed)
            c = false;
        return out;
    }

    int found = 0;
    for (int t = 0; t < kScoreTableCount; ++t) {
        out.tables[t] = loadTable(dir, t, tables, buf);
        found += out.tables[t] != Found::Missing; // a damaged one counts: the older file is not read
    }
    if (found == 0 && olderThere) {
        const int r = readInto(dir, kOlderScoresFile, buf, kScoreFileReadLimit);
        const bool accepted = r >= 0 && tables.readOlder(buf);
        out.older = conclude(dir, kOlderScoresFile, judge(r, accepted), kDamagedOlderLine);
        out.moveOlder = accepted;
        for (bool& c : tables.changed)
            c = false; // the move writes them
    }
    return out;
}

bool moveOlderScores(const char* dir, const HighScoreTables& tables, ByteBuffer& scratch) {
    // The marker tells the next start that table files beside "scores2" are a move's own.
    if (!fileio::writePrefFile(dir, kMovingOlderScoresMarker, "", 0))
        return false;
    for (int t = 0; t < kScoreTableCount; ++t) {
        scratch.reset();
        tables.serialise(t, scratch);
        const bool ok = !scratch.bad && fileio::writePrefFile(dir, kScoreTableFileNames[t], scratch.data(),
                                                             static_cast<size_t>(scratch.length()));
        scratch.written = false;
        if (!ok)
            return false;
    }
    if (!fileio::renamePrefFile(dir, kOlderScoresFile, kMovedOlderScoresFile)) {
        std::fprintf(stderr, "cannot write %s\n", kOlderScoresFile);
        return false;
    }
    // A marker left behind is removed at the next start: "scores2" is gone, the move is done.
    fileio::removePrefFile(dir, kMovingOlderScoresMarker);
    return true;
}

} // namespace savefiles
