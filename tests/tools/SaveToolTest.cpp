// murkholt-save as a program: dumping and checking each kind of file by its name.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FileTestUtil.h"

namespace {

const std::string kSaveTool = std::string(MURKHOLT_BINARY_DIR) + "/murkholt-save";
const std::filesystem::path kSamples = std::filesystem::path(MURKHOLT_SOURCE_DIR) / "tests/data/saves";

class SaveTool : public filetest::ProgramTest {
  protected:
    // Copies a sample into the test folder under `name`, optionally cut to `keep` bytes.
    std::string copy(const char* sample, const char* name, long keep = -1) {
        std::string bytes = filetest::readAll(kSamples / sample);
        if (keep >= 0)
            bytes.resize(static_cast<size_t>(keep));
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return (dir / name).string();
    }
};

bool hasLine(const std::string& out, const std::string& line) {
    return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

} // namespace

TEST_F(SaveTool, DumpsEachKindWithTheFieldNamesOfTheCode) {
    struct Case {
        const char* sample;
        const char* name; // the kind comes from the file's name
        const char* lines[3];
    } cases[] = {
        {"scha", "scha", {"table=2", "recent=1", "record.2.name=Brannoc the Grey"}},
        {"scha", "scea", {"table=0", "record.0.score=9001", "record.1.skills.0=11"}},
        {"ach",
         "ach",
         {"achievement.1.progress=100", "achievement.67.unlockTime=1700009999",
          "achievement.46.progress=99"}},
        {"cla", "cla", {"class.1.level=6", "class.1.race=2", "class.1.replacements.3=39"}},
        {"scores2", "scores2", {"table.1.record.0.name=Newest", "table.1.recent=0", "table.4.count=1"}},
        {"save", "save", {"version=3", "tile.1.0.kind=1", "name=ABCDEFGHIJKLMNOP"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = copy(c.sample, c.name);
        std::string out;
        EXPECT_EQ(run(kSaveTool, "dump " + path, out), 0) << out;
        for (const char* line : c.lines)
            EXPECT_TRUE(hasLine(out, line)) << line << "\n" << out;
        EXPECT_EQ(run(kSaveTool, "check " + path, out), 0) << out;
    }
}

TEST_F(SaveTool, CheckNamesTheReasonForARejectedFile) {
    struct Case {
        const char* sample;
        const char* name;
        long keep;
        int exitCode;
        const char* says;
    } cases[] = {
        {"cla", "cla", 471, 1, "fewer than 472 bytes"},
        {"ach", "ach", 389, 1, "not exactly 390 bytes"},
        {"scha", "schr", 40, 1, "runs past the end"},
        {"scores2", "scores2", 0, 1, "shorter than its header"},
        {"cla", "save", -1, 1, "rejected: save"},
        {"save", "save", 300, 1, "runs past the end"},
        {"cla", "notes.txt", -1, 2, "not a file of the game"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = copy(c.sample, c.name, c.keep);
        std::string out;
        EXPECT_EQ(run(kSaveTool, "check " + path, out), c.exitCode) << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
    }
    std::string out;
    EXPECT_EQ(run(kSaveTool, "check " + (dir / "cla").string() + "-missing", out), 2);
    EXPECT_NE(out.find("not a file of the game"), std::string::npos) << out;
    // A game's file name in a folder that does not exist: nothing there to read.
    const std::string missing = (dir / "absent" / "ach").string();
    ASSERT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(run(kSaveTool, "check " + missing, out), 1) << "a missing file";
    EXPECT_NE(out.find(missing + ": cannot be read"), std::string::npos) << out;
    EXPECT_EQ(run(kSaveTool, "dump", out), 2);
}

// What the game sets aside at start, check rejects with the rule that applies, and returns at
// once whatever stands under the name.
TEST_F(SaveTool, CheckNamesTheRuleForOddAndImplausibleFiles) {
    // One flipped byte: the saved game's maximum health becomes -16777126 (0xFF00005A). The
    // sample stores base damage 4, shield armour 2, potion health 3, maximum health 90 and
    // health 57 as five ints in a row.
    std::string flipped = filetest::readAll(kSamples / "save");
    const std::string fiveInts("\x04\0\0\0\x02\0\0\0\x03\0\0\0\x5a\0\0\0\x39\0\0\0", 20);
    const size_t at = flipped.find(fiveInts);
    ASSERT_NE(at, std::string::npos);
    flipped[at + 12 + 3] = '\xff';
    struct Case {
        const char* name;
        int exitCode;
        const char* says;
    };
    std::vector<Case> cases;
    std::filesystem::create_directories(dir / "cla" / "inside");
    cases.push_back({"cla", 1, "rejected: cla is not a regular file"});
    ASSERT_EQ(mkfifo((dir / "scea").c_str(), 0644), 0);
    cases.push_back({"scea", 1, "rejected: scea is not a regular file"});
    std::filesystem::create_symlink("/dev/zero", dir / "ach");
    cases.push_back({"ach", 1, "rejected: ach is not a regular file"});
    std::ofstream(dir / "scno", std::ios::binary).seekp((10 << 20) - 1) << 'x';
    cases.push_back({"scno", 1, "rejected: scno is 1024 bytes or more"});
    std::ofstream(dir / "save", std::ios::binary) << flipped;
    cases.push_back({"save", 1, "rejected: save: health or maximum health not positive"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string out;
        EXPECT_EQ(run(kSaveTool, std::string("check ") + (dir / c.name).string(), out), c.exitCode) << out;
        EXPECT_NE(out.find(c.says), std::string::npos) << out;
        EXPECT_NE(out.find("the game sets it aside"), std::string::npos) << out;
    }
}
