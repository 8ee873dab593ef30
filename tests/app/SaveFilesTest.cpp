// Loading the preferences folder's binary files at start-up, and replacing files safely.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "SaveBytes.h"
#include "app/ByteBuffer.h"
#include "app/FileIO.h"
#include "app/PrefFiles.h"
#include "app/SaveFiles.h"
#include "meta/AchievementState.h"
#include "tools/save/CrashSafety.h"
#include "meta/HighScoreTables.h"

namespace fs = std::filesystem;
using savetest::Bytes;

namespace {

class SaveFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX in place, so the template must be a writable array
        // rather than a string literal; a fresh folder per test keeps the files one test leaves
        // from reaching another.
        char tmpl[] = "/tmp/murkholt-savefiles-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
    }
    // remove_all also takes away whatever a test left behind, such as the .damaged copies of
    // set-aside files.
    void TearDown() override { fs::remove_all(dir); }
    // The temporary ofstream closes at the end of this statement, so the file is complete before
    // the code under test reads it. An empty vector leaves an empty file, which is how a damaged
    // table file is made below.
    void put(const char* name, const std::vector<uint8_t>& v) {
        std::ofstream(fs::path(dir) / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(v.data()), static_cast<std::streamsize>(v.size()));
    }
    std::string dir;
};

// Serialises one recorded game into a buffer sized at the score file read limit. The test below
// writes these bytes as schr and finds the game in kTableHarder, so the file name, not the table
// passed to serialise, decides where a loaded game goes.
std::vector<uint8_t> oneGameTable(const char* name, int score) {
    HighScoreTables h;
    h.record(name, 1, 2, 3, 4, score, kTableEasy, 5);
    ByteBuffer out(kScoreFileReadLimit);
    h.serialise(kTableEasy, out);
    return savetest::contents(out);
}

// A scores2 image built with the test's Bytes helper; the test below shows the loader filing its
// single record in kTableHarder under the name "old".
std::vector<uint8_t> olderFile() {
    return Bytes{}.b(1).b(0).i(1).i(2).i(3).i(4).i(77).bs(0, 5).bs(255, 4).b(kTableHarder).b(0).s("old").v;
}

} // namespace

TEST(SaveFilesKinds, NamesAndReadLimits) {
    struct Case {
        const char* name;
        savefiles::Kind kind;
        int table;
        int limit;
    } cases[] = {
        {"save", savefiles::Kind::SavedGame, -1, 2048},  {"cla", savefiles::Kind::ClassData, -1, 1024},
        {"ach", savefiles::Kind::Achievements, -1, 391}, {"scea", savefiles::Kind::ScoreTable, 0, 1024},
        {"scno", savefiles::Kind::ScoreTable, 1, 1024},  {"scha", savefiles::Kind::ScoreTable, 2, 1024},
        {"schr", savefiles::Kind::ScoreTable, 3, 1024},  {"scds", savefiles::Kind::ScoreTable, 4, 1024},
        {"scph", savefiles::Kind::ScoreTable, 5, 1024},  {"scores2", savefiles::Kind::OlderScores, -1, 1024},
        {"save.tmp", savefiles::Kind::Unknown, -1, 0},   {"settings.ini", savefiles::Kind::Unknown, -1, 0},
        {"", savefiles::Kind::Unknown, -1, 0},
    };
    for (const Case& c : cases) {
        int t = 99;
        // t starts at 99, so a kindOfFile that leaves it untouched fails even for names expected
        // to give -1.
        EXPECT_EQ(savefiles::kindOfFile(c.name, &t), c.kind) << c.name;
        EXPECT_EQ(t, c.table) << c.name;
        EXPECT_EQ(savefiles::readLimit(c.kind), c.limit) << c.name;
    }
}

TEST_F(SaveFiles, TablesAreReadAndTheOlderFileOnlyWithoutThem) {
    using savefiles::Found;
    HighScoreTables h;
    put("scores2", olderFile());
    savefiles::TablesFound found = savefiles::loadScoreTables(dir.c_str(), h);
    // With no table file present, the older scores2 file is read and its record lands in the table
    // it names.
    EXPECT_EQ(found.older, Found::Sound);
    EXPECT_TRUE(found.moveOlder) << "no table file: the older file is to be moved into them";
    EXPECT_EQ(h.tables[kTableHarder].count, 1);
    EXPECT_STREQ(h.tables[kTableHarder].records[0].name, "old");
    EXPECT_EQ(h.takeChanged(), -1) << "the move writes the tables, not the usual table writes";

    // An empty (damaged) table file still counts as found: the older file is not read, and
    // the damaged file is moved aside.
    put("schr", {});
    // Each load gets a new HighScoreTables, so games from the previous load cannot hide a table
    // that starts empty.
    HighScoreTables h2;
    testing::internal::CaptureStderr();
    found = savefiles::loadScoreTables(dir.c_str(), h2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "damaged schr: the table starts empty\n");
    EXPECT_EQ(found.tables[kTableHarder], Found::SetAside);
    EXPECT_EQ(found.older, Found::Missing) << "not read";
    EXPECT_FALSE(found.moveOlder);
    EXPECT_FALSE(h2.hasGames());
    // Setting aside is a rename, so only the .damaged copy remains and the next start sees schr as
    // missing.
    EXPECT_FALSE(fs::exists(fs::path(dir) / "schr"));
    EXPECT_TRUE(fs::exists(fs::path(dir) / "schr.damaged"));

    put("schr", oneGameTable("Hx", 9));
    put("scea", oneGameTable("Ex", 8));
    // The limit itself counts as too large, as for the saved game below where 2047 bytes load and
    // 2048 do not.
    put("scph", std::vector<uint8_t>(1024, 0)); // at the read limit: damaged, still found
    HighScoreTables h3;
    testing::internal::CaptureStderr();
    found = savefiles::loadScoreTables(dir.c_str(), h3);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "damaged scph: the table starts empty\n");
    EXPECT_EQ(found.tables[kTableHarder], Found::Sound);
    EXPECT_EQ(found.tables[kTableEasy], Found::Sound);
    EXPECT_EQ(found.tables[kTableRizeredEded], Found::SetAside);
    // No scno file was ever written, so the normal table is the one reported missing.
    EXPECT_EQ(found.tables[kTableNormal], Found::Missing);
    EXPECT_STREQ(h3.tables[kTableHarder].records[0].name, "Hx");
    EXPECT_STREQ(h3.tables[kTableEasy].records[0].name, "Ex");
    EXPECT_EQ(h3.takeChanged(), -1) << "nothing read needs writing back";
}

TEST_F(SaveFiles, DamagedAchievementsStartEmptyWithTheMessage) {
    using savefiles::Found;
    AchievementState made;
    made.progress[3] = 100.0f;
    made.unlockTime[3] = 42;
    // The serialised file is 390 bytes; the cases below show one byte fewer and one more are both
    // refused.
    ByteBuffer out(400);
    made.serialiseFile(out);
    std::vector<uint8_t> good = savetest::contents(out);

    AchievementState a;
    a.progress[9] = 100.0f;
    testing::internal::CaptureStderr();
    // Achievement 9 was unlocked before the call and stays unlocked, so a missing file leaves the
    // state as it was.
    EXPECT_EQ(savefiles::loadAchievements(dir.c_str(), a), Found::Missing);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_TRUE(a.isUnlocked(9)) << "a missing file changes nothing";

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool ok;
    } cases[] = {
        {"sound", good, true},
        {"389 bytes", Bytes{good}.cut(1).v, false},
        {"391 bytes", Bytes{good}.b(0).v, false},
        {"a whole kilobyte", std::vector<uint8_t>(1024, 'A'), false},
        {"completed without a time", Bytes{good}.set(5 + 2 * 5 + 1, 0).v, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put("ach", c.bytes);
        AchievementState s;
        // Achievement 9 is raised before each load: a sound file gives one unlock, not two, and a
        // damaged one gives none, so the load replaces what the state held either way.
        s.progress[9] = 100.0f;
        testing::internal::CaptureStderr();
        EXPECT_EQ(savefiles::loadAchievements(dir.c_str(), s), c.ok ? Found::Sound : Found::SetAside);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  c.ok ? "" : "damaged ach: the achievements start empty\n");
        EXPECT_EQ(s.unlockedCount(), c.ok ? 1 : 0);
        EXPECT_EQ(s.isUnlocked(3), c.ok);
        EXPECT_EQ(fs::exists(fs::path(dir) / "ach"), c.ok) << "a damaged file is moved aside";
        if (!c.ok) {
            EXPECT_EQ(savetest::fileBytes(fs::path(dir) / "ach.damaged"), c.bytes) << "kept whole";
        }
        // The .damaged copy is cleared so the next case checks a set-aside made by its own load.
        fs::remove(fs::path(dir) / "ach.damaged");
    }
}

TEST_F(SaveFiles, BytesAreLoadedOnlyBelowTheLimit) {
    ByteBuffer buf(2048);
    // No file yet, so the load fails and the buffer is left for the next check.
    EXPECT_FALSE(savefiles::loadBytes(dir.c_str(), "save", buf, 2048));
    put("save", std::vector<uint8_t>(2047, 7));
    ASSERT_TRUE(savefiles::loadBytes(dir.c_str(), "save", buf, 2048));
    EXPECT_EQ(buf.length(), 2047);
    EXPECT_FALSE(buf.written) << "freshly read: nothing to write back";
    put("save", std::vector<uint8_t>(2048, 7));
    EXPECT_FALSE(savefiles::loadBytes(dir.c_str(), "save", buf, 2048));
    // The buffer's own capacity also bounds a load: 17 bytes are refused here although they are
    // far below the 1024 limit.
    ByteBuffer small(16);
    put("cla", std::vector<uint8_t>(17, 1));
    EXPECT_FALSE(savefiles::loadBytes(dir.c_str(), "cla", small, 1024)) << "larger than the buffer";
}

TEST_F(SaveFiles, PrefFileWritesReportFailuresWithTheirMessages) {
    const uint8_t a[] = {1, 2, 3};
    EXPECT_TRUE(fileio::writePrefFile(dir.c_str(), "cla", a, 3));
    EXPECT_EQ(fs::file_size(fs::path(dir) / "cla"), 3u);
    // The write goes through cla.tmp, which must be gone once the rename has put the new file in
    // place.
    EXPECT_FALSE(fs::exists(fs::path(dir) / "cla.tmp"));

    fs::create_directories(fs::path(dir) / "ach" / "inside"); // rename onto a folder fails
    testing::internal::CaptureStderr();
    EXPECT_FALSE(fileio::writePrefFile(dir.c_str(), "ach", a, 3));
    std::string err = testing::internal::GetCapturedStderr();
    // rfind from position 0 tests only for the prefix; the system's error text follows it.
    EXPECT_EQ(err.rfind("cannot write ach: ", 0), 0u) << err;
    EXPECT_GT(err.size(), std::string("cannot write ach: \n").size()) << "with the system's error text";

    testing::internal::CaptureStderr();
    // When the folder is missing, the failure message has no system text after the name, unlike
    // the failed rename above.
    EXPECT_FALSE(fileio::writePrefFile((dir + "/missing").c_str(), "save", a, 3));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "cannot write save\n");

    EXPECT_TRUE(fileio::removePrefFile(dir.c_str(), "cla"));
    EXPECT_FALSE(fs::exists(fs::path(dir) / "cla"));
    EXPECT_TRUE(fileio::removePrefFile(dir.c_str(), "cla")) << "a missing file counts as removed";

    char out[8];
    // "/abc" joined with "defgh" gives "/abc/defgh", ten characters plus the terminator, more than
    // the 8 bytes of out. "/ab/" already ends in a slash, so "/ab/cd" takes 7 bytes and fits.
    EXPECT_FALSE(fileio::joinPath(out, sizeof out, "/abc", "defgh")) << "does not fit";
    EXPECT_TRUE(fileio::joinPath(out, sizeof out, "/ab/", "cd"));
    EXPECT_STREQ(out, "/ab/cd");
}

// A writer killed at any moment leaves the complete old or the complete new file.
TEST_F(SaveFiles, KilledWritersNeverLeaveATornFile) {
    // 300 writes, each killed at some moment, with 12345 as the seed of the kill moments.
    crashsafety::Result r = crashsafety::run(dir, "save", 300, 12345);
    EXPECT_EQ(r.writes, 300);
    EXPECT_EQ(r.torn, 0) << r.firstFault;
    // Each write ends as exactly one of the two whole files, so the two counts add up to the
    // writes.
    EXPECT_EQ(r.sawNew + r.sawOld, r.writes);
    // Both outcomes happen, so the kills really fell before and after the replacement. The kill
    // moments are spread over a write's time measured before the round; when the machine's load
    // changes meanwhile they can all fall on one side, so more rounds, each measuring again, run
    // until both were seen. Every round must leave no torn file.
    int sawNew = r.sawNew, sawOld = r.sawOld;
    // At most four extra rounds of 100 run, each with a new seed (12346 upward), and only while
    // one outcome is still unseen.
    for (uint32_t round = 1; round <= 4 && (sawNew == 0 || sawOld == 0); ++round) {
        crashsafety::Result more = crashsafety::run(dir, "save", 100, 12345 + round);
        EXPECT_EQ(more.torn, 0) << more.firstFault;
        EXPECT_EQ(more.sawNew + more.sawOld, more.writes);
        sawNew += more.sawNew;
        sawOld += more.sawOld;
    }
    EXPECT_GT(sawNew, 0);
    EXPECT_GT(sawOld, 0);
    // The counts go into the test report so the spread of kill moments can be checked after a run.
    RecordProperty("killed_old", sawOld);
    RecordProperty("killed_new", sawNew);
}

// The files' table names each file as the readers do, and says something of its own for each.
TEST(PrefFilesTable, NamesMatchTheReadersAndEveryTextIsItsOwn) {
    // Each score table's file name in the table must equal the name the readers match in
    // kindOfFile.
    for (int t = 0; t < kScoreTableCount; ++t)
        EXPECT_STREQ(prefFileInfo(scoreTableFile(t)).name, kScoreTableFileNames[t]) << t;
    EXPECT_STREQ(prefFileInfo(PrefFile::SavedGame).name, savefiles::kSavedGameFile);
    EXPECT_STREQ(prefFileInfo(PrefFile::OlderScores).name, kOlderScoresFile);
    for (int i = 0; i < kPrefFileCount; ++i) {
        const PrefFileInfo& a = prefFileInfo(static_cast<PrefFile>(i));
        EXPECT_STREQ(kPrefFileNames[i], a.name);
        // The set-aside text names the file it kept.
        EXPECT_NE(std::string(a.setAside).find(std::string(a.name) + ".damaged"), std::string::npos) << a.name;
        // Comparing each row only with the earlier ones checks every pair once, so no two files
        // share a failure or set-aside text.
        for (int j = 0; j < i; ++j) {
            const PrefFileInfo& b = prefFileInfo(static_cast<PrefFile>(j));
            EXPECT_STRNE(a.cannotWrite, b.cannotWrite);
            EXPECT_STRNE(a.setAside, b.setAside);
        }
    }
}
