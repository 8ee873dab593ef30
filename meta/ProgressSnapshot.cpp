// Building, checking, applying and comparing progress snapshots.
#include "meta/ProgressSnapshot.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "app/ByteBuffer.h"
#include "progression/Skill.h"

namespace {

// Fields of one class record inside the class block (the layout of "cla").
constexpr int kClassHeaderBytes = 2; // 0, then the class count 10
// The second header byte must be this value.
constexpr int kClassCountMarker = 10;
constexpr int kRaceAt = 0;
constexpr int kSlotsAt = 1; // perk and flaw of slots 1..3 in pairs
constexpr int kSlotBytes = 6;
constexpr int kSkillsAt = kSlotsAt + kSlotBytes; // replacements of skill-list positions 1..19
constexpr int kSkillBytes = kClassSkillListSize - 1;
// The level follows the short record. After it come games and kills (4 bytes each) and the three
// best scores (4 bytes each).
constexpr int kLevelAt = kShortClassRecordBytes;
constexpr int kGamesAt = kLevelAt + 1;
constexpr int kKillsAt = kGamesAt + 4;
constexpr int kBestAt = kKillsAt + 4;
// These checks tie the offsets to the record sizes from ClassFile.h, so a changed record layout
// stops the build.
static_assert(kSkillsAt + kSkillBytes == kShortClassRecordBytes, "the short record's fields");
static_assert(kBestAt + 12 == kClassFileRecordBytes, "the class record's fields");

// The highest level a class record may hold.
constexpr int kTopClassLevel = 10;
// Shock and Awe are no class's skill, so no class may take them as a replacement.
constexpr int kReplaceableSkills = kSkillShock;

// Reassembles the bytes as a signed value: ff ff ff ff reads as -1, which classBlockValid rejects
// for games and kills.
int32_t readLe32(const uint8_t* p) {
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// Class c starts after the 2-byte header, at byte 2 + c x kClassFileRecordBytes.
const uint8_t* recordOf(const uint8_t (&classBlock)[kClassFileBytes], int c) {
    return classBlock + kClassHeaderBytes + c * kClassFileRecordBytes;
}

// A slot byte is either empty or a perk index below kPerkCount.
bool slotByteValid(int b) {
    return b == kEmptySlot || b < kPerkCount;
}

// Checks the header, then for each class the race, the six slot bytes, the replaced skills, the
// level (0..10) and that games and kills are not negative; the best scores may hold any value.
bool classBlockValid(const uint8_t (&block)[kClassFileBytes]) {
    if (block[0] != 0 || block[1] != kClassCountMarker)
        return false;
    for (int c = 0; c < kClassCount; ++c) {
        const uint8_t* r = recordOf(block, c);
        if (r[kRaceAt] >= kRaceCount)
            return false;
        for (int k = 0; k < kSlotBytes; ++k)
            if (!slotByteValid(r[kSlotsAt + k]))
                return false;
        for (int k = 0; k < kSkillBytes; ++k)
            if (r[kSkillsAt + k] != kEmptySlot && r[kSkillsAt + k] >= kReplaceableSkills)
                return false;
        if (r[kLevelAt] > kTopClassLevel || readLe32(r + kGamesAt) < 0 || readLe32(r + kKillsAt) < 0)
            return false;
    }
    return true;
}

// The achievement block read as the state would take it; false when the state rejects it.
bool readAchievements(const uint8_t (&block)[kAchievementBlockBytes], AchievementState& state) {
    // readBlock reads from a ByteBuffer, so the 386 bytes are first pushed into a buffer of their
    // own size.
    ByteBuffer in(kAchievementBlockBytes);
    in.pushBytes(block, kAchievementBlockBytes);
    return state.readBlock(in);
}

// Fills the facts the dialog compares from the two blocks.
void readFacts(ProgressSnapshot& s, const AchievementState& achievements) {
    // Level, games, kills and the three best scores of every class come straight from the class
    // block; the unlocked count comes from the achievement state passed in.
    for (int c = 0; c < kClassCount; ++c) {
        const uint8_t* r = recordOf(s.classBlock, c);
        ProgressSnapshot::ClassFacts& f = s.classes[c];
        f.level = r[kLevelAt];
        f.gamesPlayed = readLe32(r + kGamesAt);
        f.enemiesKilled = readLe32(r + kKillsAt);
        for (int k = 0; k < 3; ++k)
            f.bestScores[k] = readLe32(r + kBestAt + 4 * k);
    }
    s.unlockedAchievements = achievements.unlockedCount();
}

// Example: before 3 and after 5 is Better, 5 then 3 is Worse, and equal values are Plain.
ImportRowTone toneOf(int64_t before, int64_t after) {
    return after > before   ? ImportRowTone::Better
           : after < before ? ImportRowTone::Worse
                            : ImportRowTone::Plain;
}

} // namespace

ProgressSnapshot ProgressSnapshot::of(const ClassRecord (&records)[kClassCount], int trophyCountdown,
                                      const AchievementState& achievements) {
    ProgressSnapshot s;
    // writeClassFile is handed a copy, so the caller's records stay as they are.
    ClassRecord copy[kClassCount];
    std::copy(std::begin(records), std::end(records), std::begin(copy));
    ByteBuffer classes(kClassFileBytes);
    writeClassFile(copy, classes);
    std::memcpy(s.classBlock, classes.data(), kClassFileBytes);

    // A countdown outside 0..30 is stored clamped: 45 becomes 30 and -2 becomes 0.
    s.trophyCountdown = std::clamp(trophyCountdown, 0, kMaxTrophyCountdown);

    ByteBuffer block(kAchievementBlockBytes);
    achievements.serialiseBlock(block);
    std::memcpy(s.achievementBlock, block.data(), kAchievementBlockBytes);

    // The facts as a decoder would read them back (progress truncated, stamps never 0).
    AchievementState stored;
    readAchievements(s.achievementBlock, stored);
    readFacts(s, stored);
    return s;
}

// The fields are written in the block's order. The seal runs last because the CRC covers
// everything written before it.
void ProgressSnapshot::writeBlock(ProgressBlock& block) const {
    block[kProgressVersionAt] = kProgressVersion;
    std::memcpy(block + kProgressClassesAt, classBlock, kClassFileBytes);
    // Clamped again, so a snapshot whose countdown was changed after `of` still writes a byte in
    // range.
    block[kProgressTrophyAt] = static_cast<uint8_t>(std::clamp(trophyCountdown, 0, kMaxTrophyCountdown));
    std::memcpy(block + kProgressAchievementsAt, achievementBlock, kAchievementBlockBytes);
    sealProgressBlock(block);
}

// The block lives only on the stack; only the text leaves this method.
void ProgressSnapshot::encode(char (&text)[kProgressCodeBytes]) const {
    ProgressBlock block;
    writeBlock(block);
    encodeProgressBlock(block, text);
}

int ProgressSnapshot::classesUnlocked() const {
    int n = 0;
    // A class counts as unlocked when its level is above 0; the bool adds 1.
    for (const ClassFacts& f : classes)
        n += f.level > 0;
    return n;
}

int64_t ProgressSnapshot::gamesPlayed() const {
    // Summed in 64 bits, so adding up the classes' int32 counts cannot overflow.
    int64_t n = 0;
    for (const ClassFacts& f : classes)
        n += f.gamesPlayed;
    return n;
}

int64_t ProgressSnapshot::enemiesKilled() const {
    int64_t n = 0;
    for (const ClassFacts& f : classes)
        n += f.enemiesKilled;
    return n;
}

int32_t ProgressSnapshot::bestScore() const {
    // Starts at INT32_MIN so that any stored score, negative ones too, replaces it. The result is
    // the highest of every class's three best scores.
    int32_t best = INT32_MIN;
    for (const ClassFacts& f : classes)
        for (int32_t s : f.bestScores)
            best = std::max(best, s);
    return best;
}

// Decoding errors pass straight through with a default snapshot. A block that decodes must still
// pass the value checks below.
ProgressImport decodeProgressCode(std::string_view text) {
    ProgressImport result;
    ProgressBlock block;
    result.error = decodeProgressBlock(text, block);
    if (result.error != ProgressCodeError::None)
        return result;

    ProgressSnapshot& s = result.snapshot;
    std::memcpy(s.classBlock, block + kProgressClassesAt, kClassFileBytes);
    std::memcpy(s.achievementBlock, block + kProgressAchievementsAt, kAchievementBlockBytes);
    AchievementState achievements;
    // Invalid class data, a trophy countdown above 30, or an achievement block the state rejects
    // all give InvalidValues. The snapshot is reset, so no partly filled data is returned.
    if (!classBlockValid(s.classBlock) || block[kProgressTrophyAt] > kMaxTrophyCountdown ||
        !readAchievements(s.achievementBlock, achievements)) {
        result.error = ProgressCodeError::InvalidValues;
        result.snapshot = ProgressSnapshot{};
        return result;
    }
    s.trophyCountdown = block[kProgressTrophyAt];
    // The class reader always gives the Adventurer level 1; the dialog shows what will be applied.
    s.classBlock[kClassHeaderBytes + kClassAdventurer * kClassFileRecordBytes + kLevelAt] = 1;
    // The facts are read from the patched class block, so the Adventurer shows level 1.
    readFacts(s, achievements);
    return result;
}

// Returns applied false and changes nothing when the class block, the achievement block or the
// countdown fails.
ProgressApplied applyProgress(const ProgressSnapshot& snapshot, ClassRecord (&records)[kClassCount],
                              int& trophyCountdown, int& currentClass, AchievementState& achievements) {
    ProgressApplied result;
    // Everything is read into copies first, so a block that fails leaves the progress as it was.
    ClassRecord read[kClassCount];
    // Every record starts as a new class before readClassFile fills it.
    for (int c = 0; c < kClassCount; ++c)
        read[c].initNew(c);
    ByteBuffer classes(kClassFileBytes);
    classes.pushBytes(snapshot.classBlock, kClassFileBytes);
    AchievementState stored;
    if (!readClassFile(classes, read) || !readAchievements(snapshot.achievementBlock, stored) ||
        snapshot.trophyCountdown < 0 || snapshot.trophyCountdown > kMaxTrophyCountdown)
        return result;

    // Only now, with all three parts read, is anything written to the caller's state.
    std::copy(std::begin(read), std::end(read), std::begin(records));
    trophyCountdown = snapshot.trophyCountdown;
    // Only the progress and unlock times are taken from the stored state; the rest of
    // `achievements` stays as it was.
    for (int n = 0; n <= kAchievementCount; ++n) {
        achievements.progress[n] = stored.progress[n];
        achievements.unlockTime[n] = stored.unlockTime[n];
    }
    achievements.changed = true;
    // A current class that is out of range or now locked (level 0) falls back to the Adventurer,
    // and the reset is reported.
    if (currentClass < 0 || currentClass >= kClassCount || records[currentClass].level == 0) {
        currentClass = kClassAdventurer;
        result.currentClassReset = true;
    }
    result.applied = true;
    return result;
}

void importRows(const ProgressSnapshot& current, const ProgressSnapshot& imported,
                ImportRow (&rows)[kImportRowCount]) {
    int i = 0;
    // One row per class from index 1 on, in class order; the rows for the totals follow.
    for (int c = 1; c < kClassCount; ++c, ++i) {
        const int before = current.classes[c].level, after = imported.classes[c].level;
        // A level of 0 is shown as "-": 0 then 3 gives "- -> 3", toned Better. Twelve bytes hold
        // any int with its sign and its zero.
        char a[12] = "-", b[12] = "-";
        if (before != 0)
            std::snprintf(a, sizeof a, "%d", before);
        if (after != 0)
            std::snprintf(b, sizeof b, "%d", after);
        rows[i].label = kClassTable[c].name;
        std::snprintf(rows[i].text, sizeof rows[i].text, "%s -> %s", a, b);
        rows[i].tone = toneOf(before, after);
    }
    // Each total compares the current snapshot with the imported one.
    const struct {
        const char* label;
        int64_t before, after;
    } totals[] = {
        {"Classes unlocked", current.classesUnlocked(), imported.classesUnlocked()},
        {"Games played", current.gamesPlayed(), imported.gamesPlayed()},
        {"Enemies killed", current.enemiesKilled(), imported.enemiesKilled()},
        {"Best score", current.bestScore(), imported.bestScore()},
        {"Achievements", current.unlockedAchievements, imported.unlockedAchievements},
    };
    // Ensures the rows array is filled exactly: the class rows plus one row per total.
    static_assert(kImportClassRows + static_cast<int>(std::size(totals)) == kImportRowCount,
                  "one row per total");
    for (const auto& t : totals) {
        rows[i].label = t.label;
        // PRId64 prints the 64-bit totals portably.
        std::snprintf(rows[i].text, sizeof rows[i].text, "%" PRId64 " -> %" PRId64, t.before, t.after);
        rows[i].tone = toneOf(t.before, t.after);
        ++i;
    }
}
