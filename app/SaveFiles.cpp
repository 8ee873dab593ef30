// Which preferences file is which, and loading the achievements and score tables at start-up.
#include "app/SaveFiles.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "app/ByteBuffer.h"
#include "app/FileIO.h"
#include "meta/AchievementState.h"
#include "progression/ClassFile.h"
#include "meta/HighScoreTables.h"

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

namespace {

constexpr int kScratchBytes = kSavedGameReadLimit; // the largest read limit

// Like loadBytes, but also tells a file that exists from one that does not.
enum class Read { Missing, TooLarge, Read };

Read readInto(const char* dir, const char* name, ByteBuffer& buf, int limit) {
    uint8_t scratch[kScratchBytes];
    if (limit > kScratchBytes)
        limit = kScratchBytes;
    int n = fileio::readFile(fileio::joinPath(dir, name), scratch, limit);
    if (n == fileio::kCannotOpen)
        return Read::Missing;
    if (n == fileio::kTooLarge || n > buf.capacity())
        return Read::TooLarge;
    buf.reset();
    buf.pushBytes(scratch, n);
    buf.written = false;
    return Read::Read;
}

} // namespace

bool loadBytes(const char* dir, const char* name, ByteBuffer& buf, int limit) {
    return readInto(dir, name, buf, limit) == Read::Read;
}

bool loadAchievements(const char* dir, AchievementState& state) {
    ByteBuffer buf(readLimit(Kind::Achievements));
    Read r = readInto(dir, kAchievementFile, buf, readLimit(Kind::Achievements));
    if (r == Read::Missing)
        return false;
    if (r == Read::Read && state.readFile(buf))
        return true;
    state.clear();
    std::fprintf(stderr, kDamagedAchievementsMessage, kAchievementFile);
    return false;
}

int loadScoreTables(const char* dir, HighScoreTables& tables) {
    ByteBuffer buf(kScoreFileReadLimit);
    int found = 0;
    for (int t = 0; t < kScoreTableCount; ++t) {
        Read r = readInto(dir, kScoreTableFileNames[t], buf, kScoreFileReadLimit);
        if (r == Read::Missing)
            continue;
        ++found; // found even when it is damaged: the older file is then not read
        if (r == Read::TooLarge || !tables.read(t, buf))
            std::fprintf(stderr, "damaged %s: the table starts empty\n", kScoreTableFileNames[t]);
    }
    if (found == 0) {
        Read r = readInto(dir, kOlderScoresFile, buf, kScoreFileReadLimit);
        if (r != Read::Missing && (r == Read::TooLarge || !tables.readOlder(buf)))
            std::fprintf(stderr, "damaged %s: the older scores are not taken over\n", kOlderScoresFile);
    }
    return found;
}

} // namespace savefiles
