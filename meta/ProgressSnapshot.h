// ProgressSnapshot: the long-term progress as the progress code carries it (classes, trophy
// countdown, achievements), built from the game's records or decoded from a code, compared in
// the import dialog and applied back to the records.
#pragma once

#include <cstdint>
#include <string_view>

#include "meta/AchievementState.h"
#include "meta/ProgressCode.h"
#include "progression/ClassFile.h"
#include "progression/ClassRecord.h"

struct ProgressSnapshot {
    // What the dialog compares of one class, read from the class block.
    struct ClassFacts {
        int level = 0;
        int32_t gamesPlayed = 0;
        int32_t enemiesKilled = 0;
        int32_t bestScores[3] = {}; // Normal, Hard, Harder
    };

    uint8_t classBlock[kClassFileBytes] = {}; // as the file "cla" holds it
    int trophyCountdown = 0;                  // 0..30
    ClassFacts classes[kClassCount];
    uint8_t achievementBlock[kAchievementBlockBytes] = {};
    int unlockedAchievements = 0;

    // The current progress: the class records (normalised on a copy, as before every write),
    // the trophy countdown clamped to 0..30 and the achievement state.
    static ProgressSnapshot of(const ClassRecord (&records)[kClassCount], int trophyCountdown,
                               const AchievementState& achievements);

    // The 864-byte block of this progress, sealed with its CRC.
    void writeBlock(ProgressBlock& block) const;
    // The code text of this progress.
    void encode(char (&text)[kProgressCodeBytes]) const;

    // Totals the dialog shows: classes with a level above 0, games and kills summed over the
    // ten classes, and the highest best score of any class and difficulty.
    int classesUnlocked() const;
    int64_t gamesPlayed() const;
    int64_t enemiesKilled() const;
    int32_t bestScore() const;
};

// The result of reading a progress code: an error, or None and the snapshot it holds.
struct ProgressImport {
    ProgressCodeError error = ProgressCodeError::None;
    ProgressSnapshot snapshot;
};

// Decodes and checks untrusted text: the block steps of decodeProgressBlock, then the class
// block (bytes 0 and 1 are 0 and 10; race 0..9; perk and flaw bytes 0..9 or 255; skill bytes
// 0..39 or 255; level 0..10; games and kills not negative), the trophy countdown (at most 30)
// and the achievement block (count 77, progress at most 100, a time exactly on the completed
// ones), each failure InvalidValues. A snapshot read from a code is normalised as the class
// reader would take it: the Adventurer is always at level 1.
ProgressImport decodeProgressCode(std::string_view text);

// What applying a snapshot changed besides the records it was handed.
struct ProgressApplied {
    bool applied = false;           // false: the snapshot could not be read and nothing changed
    bool currentClassReset = false; // the current class was locked by the import: now the Adventurer
};

// Replaces the progress with the snapshot: the class records are read from its class block over
// fresh records (normalised as at start-up), the trophy countdown and the 77 achievement states
// (marked changed) are taken over, and a current class the import leaves locked becomes the
// Adventurer. High scores, the saved game, the name and the other settings are not touched here.
ProgressApplied applyProgress(const ProgressSnapshot& snapshot, ClassRecord (&records)[kClassCount],
                              int& trophyCountdown, int& currentClass, AchievementState& achievements);

// One row of the import dialog: the old value first, the new one second.
enum class ImportRowTone { Plain, Better, Worse }; // new equal, greater, smaller
struct ImportRow {
    const char* label; // a class name, or the name of a total
    char text[48];     // "old -> new"
    ImportRowTone tone;
};
constexpr int kImportClassRows = kClassCount - 1; // classes 1..9; the Adventurer has no row
constexpr int kImportRowCount = kImportClassRows + 5;

// The rows comparing the current progress with an imported one: one per class 1..9 (levels,
// "-" for a locked class), then "Classes unlocked", "Games played", "Enemies killed", "Best score"
// and "Achievements". Every number is printed signed.
void importRows(const ProgressSnapshot& current, const ProgressSnapshot& imported,
                ImportRow (&rows)[kImportRowCount]);
