// The achievement state's block and its file "ach".
#include <gtest/gtest.h>

#include <vector>

#include "SaveBytes.h"
#include "app/ByteBuffer.h"
#include "meta/AchievementState.h"

using savetest::Bytes;

namespace {

// Achievements 1 and 67 are completed with stamps. 46 at 99.5 is just short of completion. 50 and
// 77 hold partial progress.
AchievementState sampleState() {
    AchievementState a;
    a.progress[1] = 100.0f;
    a.unlockTime[1] = 1700000000;
    a.progress[46] = 99.5f; // stored as 99
    a.progress[50] = 20.0f;
    a.progress[67] = 100.0f;
    a.unlockTime[67] = 1700009999;
    a.progress[77] = 3.0f;
    return a;
}

std::vector<uint8_t> fileOf(const AchievementState& a) {
    // 400 bytes is more than one file: a 5-byte header plus 77 entries of 5 bytes makes 390.
    ByteBuffer out(400);
    a.serialiseFile(out);
    return savetest::contents(out);
}

// A sound file: "ACH", 1, 77, then per achievement progress and time.
Bytes goodFile() {
    Bytes b;
    b.b('A').b('C').b('H').b(1).b(77);
    for (int n = 1; n <= 77; ++n) {
        if (n == 5)
            b.b(100).i(123456);
        else
            b.b(n % 100).i(0);
    }
    return b;
}

// Each entry is one progress byte followed by a 4-byte time, after the 5-byte header: entry(1) is
// 5, entry(77) is 385.
size_t entry(int n) {
    return 5 + 5 * static_cast<size_t>(n - 1);
} // offset of achievement n

} // namespace

TEST(AchievementState, FileLayoutAndRoundTrip) {
    AchievementState a = sampleState();
    std::vector<uint8_t> f = fileOf(a);
    ASSERT_EQ(f.size(), static_cast<size_t>(kAchievementFileBytes));
    EXPECT_EQ((std::vector<uint8_t>(f.begin(), f.begin() + 5)), (Bytes{}.b('A').b('C').b('H').b(1).b(77).v));
    EXPECT_EQ((std::vector<uint8_t>(f.begin() + entry(1), f.begin() + entry(2))),
              Bytes{}.b(100).i(1700000000).v);
    // 99.5 is stored as the byte 99, so on reading back, 46 stays locked at 99.
    EXPECT_EQ(f[entry(46)], 99) << "progress is truncated";

    AchievementState b;
    ByteBuffer in(400);
    savetest::load(in, f);
    ASSERT_TRUE(b.readFile(in));
    EXPECT_TRUE(b.isUnlocked(1));
    EXPECT_TRUE(b.isUnlocked(67));
    EXPECT_FALSE(b.isUnlocked(46));
    EXPECT_FLOAT_EQ(b.progress[46], 99.0f);
    EXPECT_EQ(b.unlockTime[67], 1700009999);
    EXPECT_EQ(b.unlockedCount(), 2);
    // Writing the read-back state reproduces the original bytes exactly.
    EXPECT_EQ(fileOf(b), f);

    // Writing keeps every file readable: a stored time only for completed achievements, a
    // completed one never with time 0, progress cut to 0..100.
    AchievementState odd;
    // 150 is written as 100 and, being completed, gets a time whose first stored byte is non-zero.
    // 3 has a time but is locked, so its time is written as 0. -3 is written as 0. The final
    // readFile confirms the writer's clamps keep the file acceptable.
    odd.progress[2] = 150.0f;
    odd.progress[3] = 50.0f;
    odd.unlockTime[3] = 999; // a time on a locked achievement is not written
    odd.progress[4] = -3.0f;
    std::vector<uint8_t> g = fileOf(odd);
    EXPECT_EQ(g[entry(2)], 100);
    EXPECT_NE(g[entry(2) + 1], 0);
    EXPECT_EQ((std::vector<uint8_t>(g.begin() + entry(3), g.begin() + entry(4))), Bytes{}.b(50).i(0).v);
    EXPECT_EQ(g[entry(4)], 0);
    savetest::load(in, g);
    EXPECT_TRUE(b.readFile(in));
}

// Each case starts from the sample state to show that a rejected file clears it entirely rather
// than leaving old values. The buffer is exactly as big as the data, so any read past the end sets
// in.bad.
TEST(AchievementState, DamagedFilesLeaveEveryAchievementEmpty) {
    Bytes good = goodFile();
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"389 bytes", Bytes(good).cut(1).v},
        {"391 bytes", Bytes(good).b(0).v},
        {"empty", {}},
        {"wrong magic", Bytes(good).set(1, 'X').v},
        {"version 2", Bytes(good).set(3, 2).v},
        {"count 76", Bytes(good).set(4, 76).v},
        {"progress 101", Bytes(good).set(entry(9), 101).v},
        {"progress 255", Bytes(good).set(entry(77), 255).v},
        {"completed without a time",
         Bytes(good).set(entry(5) + 1, 0).set(entry(5) + 2, 0).set(entry(5) + 3, 0).v},
        {"locked with a time", Bytes(good).set(entry(6) + 4, 1).v},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AchievementState a = sampleState();
        ByteBuffer in(static_cast<int>(c.bytes.size()));
        savetest::load(in, c.bytes);
        const char* why = nullptr;
        EXPECT_FALSE(a.readFile(in, &why));
        EXPECT_NE(why, nullptr);
        EXPECT_FALSE(in.bad) << "read past the data";
        EXPECT_EQ(a.unlockedCount(), 0);
        for (int n = 1; n <= kAchievementCount; ++n)
            ASSERT_EQ(a.progress[n], 0.0f) << n;
    }
    // The undamaged file reads: 5 is unlocked and 22 holds progress 22.
    AchievementState a;
    ByteBuffer in(400);
    savetest::load(in, good.v);
    EXPECT_TRUE(a.readFile(in));
    EXPECT_TRUE(a.isUnlocked(5));
    EXPECT_FLOAT_EQ(a.progress[22], 22.0f);
}

// When samples are being written, the committed "ach" file is regenerated first. Either way, the
// committed bytes must match the writer's output and survive a read/write round trip unchanged.
TEST(AchievementState, CommittedSampleReadsAndWritesBackIdentical) {
    std::vector<uint8_t> made = fileOf(sampleState());
    if (savetest::writingSamples())
        savetest::writeSample("ach", made);
    std::vector<uint8_t> file = savetest::readSample("ach");
    EXPECT_EQ(file, made) << "the sample is what our writer makes";
    AchievementState a;
    ByteBuffer in(400);
    savetest::load(in, file);
    ASSERT_TRUE(a.readFile(in));
    EXPECT_EQ(fileOf(a), file);
}
