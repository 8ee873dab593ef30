// AchievementState: progress and unlock time of the 77 achievements, and their file "ach".
#pragma once

#include <cstdint>

class ByteBuffer;

constexpr int kAchievementCount = 77;       // numbered 1..77
constexpr int kAchievementBlockBytes = 386; // count byte + 77 entries of 5 bytes
constexpr int kAchievementFileBytes = 390;  // "ACH", version, then the block
constexpr const char* kAchievementFile = "ach";
constexpr const char* kDamagedAchievementsMessage = "damaged %s: the achievements start empty\n";

struct AchievementState {
    float progress[kAchievementCount + 1] = {};     // by number; 100 means unlocked; [0] unused
    int32_t unlockTime[kAchievementCount + 1] = {}; // seconds since 1970; 0 while locked
    bool changed = false;                           // the file must be written

    // Every achievement locked with progress 0.
    void clear();
    bool isUnlocked(int number) const;
    int unlockedCount() const;

    // The achievement block shared by the file and the progress code: count 77 (byte),
    // then per achievement 1..77 its progress truncated to 0..100 (byte) and its unlock
    // time (int), the time only for completed achievements.
    void serialiseBlock(ByteBuffer& out) const;
    // Reads a block, accepting it only when the count is 77, every progress is at most 100
    // and exactly the completed ones have a time; otherwise every achievement is cleared,
    // false is returned and `why` names the fault.
    bool readBlock(ByteBuffer& in, const char** why = nullptr);

    // The file: "ACH", version 1 (byte), then the block; exactly 390 bytes.
    void serialiseFile(ByteBuffer& out) const;
    // Reads a file from the read position of `in`, which must hold exactly 390 bytes after
    // it; any fault clears every achievement and returns false.
    bool readFile(ByteBuffer& in, const char** why = nullptr);
};
