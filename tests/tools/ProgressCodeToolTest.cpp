// murkholt-save code: decoding, exporting and importing progress codes on a preferences folder.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "FileTestUtil.h"

namespace {

namespace fs = std::filesystem;

// The tool binary built alongside the tests. It is run through filetest::ProgramTest::run, which
// returns the exit code and fills the output string.
const std::string kSaveTool = std::string(MURKHOLT_BINARY_DIR) + "/murkholt-save";
const fs::path kSamples = fs::path(MURKHOLT_SOURCE_DIR) / "tests/data/saves";
// The export of a fixed progress: the Ranger at level 6, the Priest at 10, trophy countdown 17.
const fs::path kCode = kSamples / "progress-code.txt";

// Each test builds its own preferences folder under the fixture's dir, so no test sees another's
// imports.
class CodeTool : public filetest::ProgramTest {
  protected:
    // A folder of an installation with a saved game, a score table, achievements and settings.
    fs::path installation(const std::string& currentClass) {
        const fs::path prefs = dir / "prefs";
        fs::create_directories(prefs);
        // copy_file with default options throws if the target exists, so installation is meant to
        // be called once per test.
        for (const char* name : {"save", "scha", "ach"})
            fs::copy_file(kSamples / name, prefs / name);
        // The settings start with tro=5, which differs from the code's 17, so a test can tell
        // whether tro was imported. The other keys let a test check what the import leaves alone.
        std::ofstream(prefs / "settings.ini") << "ccla=" << currentClass << "\ndiff=2\nname=Brannoc\ntro=5\n";
        return prefs;
    }
    void write(const char* name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
};

// Returns the text after "key=" on the first line that starts with it. Including '=' keeps a key
// from matching a longer key with the same start. "(absent)" is returned when no line matches.
std::string settingOf(const fs::path& prefs, const std::string& key) {
    std::istringstream in(filetest::readAll(prefs / "settings.ini"));
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    return "(absent)";
}

bool hasLine(const std::string& out, const std::string& line) {
    // Wrapping both sides in newlines matches only whole lines, and the leading "\n" lets the
    // first line match too. A last line matches only if out ends with a newline.
    return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}

} // namespace

TEST_F(CodeTool, ApplyImportsProgressAndLeavesTablesSaveAndNameAlone) {
    const fs::path prefs = installation("3"); // the Priest, unlocked before and after
    fs::copy_file(kSamples / "cla", prefs / "cla");
    // These snapshots are taken before the import so the test can show that the save and the score
    // table come through unchanged.
    const std::string save = filetest::readAll(prefs / "save"), scha = filetest::readAll(prefs / "scha");
    std::string out;
    // Here apply reads the code from a file argument. Another test feeds it on standard input
    // through a shell redirect.
    ASSERT_EQ(run(kSaveTool, "code apply " + prefs.string() + " " + kCode.string(), out), 0) << out;
    EXPECT_EQ(out, "Progress imported\n");
    EXPECT_EQ(filetest::readAll(prefs / "save"), save);
    EXPECT_EQ(filetest::readAll(prefs / "scha"), scha);
    // name and diff keep their folder values, tro takes the code's 17, and ccla stays 3 because
    // the Priest is still unlocked after the import.
    EXPECT_EQ(settingOf(prefs, "name"), "Brannoc");
    EXPECT_EQ(settingOf(prefs, "diff"), "2");
    EXPECT_EQ(settingOf(prefs, "tro"), "17");
    EXPECT_EQ(settingOf(prefs, "ccla"), "3");
    // No cla.tmp may be left behind after the import.
    EXPECT_FALSE(fs::exists(prefs / "cla.tmp"));

    // The folder now exports the very code it imported.
    ASSERT_EQ(run(kSaveTool, "code encode " + prefs.string(), out), 0) << out;
    // encode prints the code followed by one newline, so it must match the sample file's text plus
    // "\n".
    EXPECT_EQ(out, filetest::readAll(kCode) + "\n");

    // Decoding prints the lines dump prints for the files the import wrote, under the same names.
    std::string decoded, cla, ach;
    ASSERT_EQ(run(kSaveTool, "code decode " + kCode.string(), decoded), 0) << decoded;
    ASSERT_EQ(run(kSaveTool, "dump " + (prefs / "cla").string(), cla), 0) << cla;
    ASSERT_EQ(run(kSaveTool, "dump " + (prefs / "ach").string(), ach), 0) << ach;
    // The two dumps are read as one stream. Every line except the file= lines must appear whole in
    // the decoded output.
    std::istringstream lines(cla + ach);
    int compared = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("file=", 0) != 0) {
            ASSERT_TRUE(hasLine(decoded, line)) << line;
            ++compared;
        }
    // Requiring more than 300 matched lines keeps a near-empty dump from passing this check.
    EXPECT_GT(compared, 300);
    for (const char* line : {"class.1.level=6", "class.1.perks.1=4", "class.3.gamesPlayed=100",
                             "achievement.67.unlockTime=1700009999", "tro=17", "achievements.unlocked=2"})
        EXPECT_TRUE(hasLine(decoded, line)) << line;
}

TEST_F(CodeTool, ApplyMovesACurrentClassItLocksToTheAdventurer) {
    // The Ranger (level 6 in the folder's class data) is current; a new player's code locks it.
    const fs::path prefs = installation("1");
    fs::copy_file(kSamples / "cla", prefs / "cla");
    std::string out;
    ASSERT_EQ(run(kSaveTool,
                  "code apply " + prefs.string() + " < " + (kSamples / "progress-code-new.txt").string(),
                  out),
              0)
        << out;
    // After the import message, apply prints the new ccla value when it moves the current class,
    // here to 0.
    EXPECT_EQ(out, "Progress imported\nccla=0\n");
    EXPECT_EQ(settingOf(prefs, "ccla"), "0");
    // The new player's code carries a trophy countdown of 0, which replaces the folder's 5.
    EXPECT_EQ(settingOf(prefs, "tro"), "0");
    ASSERT_EQ(run(kSaveTool, "dump " + (prefs / "cla").string(), out), 0) << out;
    EXPECT_TRUE(hasLine(out, "class.1.level=0")) << out;
    ASSERT_EQ(run(kSaveTool, "dump " + (prefs / "ach").string(), out), 0) << out;
    EXPECT_TRUE(hasLine(out, "achievement.1.progress=0")) << out;
}

TEST_F(CodeTool, RefusedCodesNameTheirErrorAndChangeNothing) {
    const std::string code = filetest::readAll(kCode);
    std::string changed = code;
    // This always changes the character: 'A' becomes 'B' and anything else becomes 'A'.
    changed[700] = changed[700] == 'A' ? 'B' : 'A';
    // Each case has a name for the trace, the text written as code.txt, and the single line every
    // command must print for it.
    struct Case {
        const char* what;
        std::string text;
        const char* line;
    } cases[] = {
        {"empty", "", "error 1: The clipboard is empty"},
        {"lower-case prefix", "mk2-" + code.substr(4), "error 2: The clipboard holds no progress code"},
        {"last character removed", code.substr(0, code.size() - 1),
         "error 3: The progress code is damaged (bad characters)"},
        {"last four removed", code.substr(0, code.size() - 4), "error 4: The progress code is incomplete"},
        {"\"MK3-\"", "MK3-" + code.substr(4), "error 5: The progress code is from another version"},
        {"one changed character", changed, "error 6: The progress code is damaged (checksum)"},
    };
    // This folder has no cla file, so cla appearing after a refused code would mean the import
    // wrote something.
    const fs::path prefs = installation("3");
    const std::string ach = filetest::readAll(prefs / "ach"),
                      settings = filetest::readAll(prefs / "settings.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write("code.txt", c.text);
        const std::string file = (dir / "code.txt").string();
        std::string out;
        // Each refused code is tried three ways: decode from a file, decode from standard input,
        // and apply. All three must exit 1 with the same line and leave ach, settings.ini and cla
        // as they were.
        EXPECT_EQ(run(kSaveTool, "code decode " + file, out), 1);
        EXPECT_EQ(out, std::string(c.line) + "\n");
        EXPECT_EQ(run(kSaveTool, "code decode < " + file, out), 1);
        EXPECT_EQ(out, std::string(c.line) + "\n");
        EXPECT_EQ(run(kSaveTool, "code apply " + prefs.string() + " " + file, out), 1);
        EXPECT_EQ(out, std::string(c.line) + "\n");
        EXPECT_EQ(filetest::readAll(prefs / "ach"), ach);
        EXPECT_EQ(filetest::readAll(prefs / "settings.ini"), settings);
        EXPECT_FALSE(fs::exists(prefs / "cla"));
    }
    std::string out;
    // Missing arguments give exit code 2, while an unreadable code file at 279 gives 1.
    EXPECT_EQ(run(kSaveTool, "code", out), 2);
    EXPECT_EQ(run(kSaveTool, "code encode", out), 2);
    EXPECT_EQ(run(kSaveTool, "code decode " + (dir / "missing").string(), out), 1);
}

// The game holds its folder while it runs and would write its own state over an import: apply
// waits for it to end, and changes nothing meanwhile.
TEST_F(CodeTool, ApplyIsRefusedWhileTheGameHoldsTheFolder) {
    const fs::path prefs = installation("3");
    const std::string settings = filetest::readAll(prefs / "settings.ini");
    // O_CLOEXEC keeps this descriptor out of the shells and tools that run starts, so only this
    // test holds the lock.
    const int held = ::open((prefs / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(held, 0);
    // LOCK_NB makes the assertion fail at once instead of hanging if something already holds the
    // lock.
    ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0); // as the running game holds it
    std::string out;
    EXPECT_EQ(run(kSaveTool, "code apply " + prefs.string() + " " + kCode.string(), out), 1) << out;
    EXPECT_NE(out.find("the game is running on this folder"), std::string::npos) << out;
    EXPECT_EQ(filetest::readAll(prefs / "settings.ini"), settings);
    EXPECT_FALSE(fs::exists(prefs / "cla"));
    ::close(held);
    // After close releases the lock, the same apply succeeds and imports tro=17.
    EXPECT_EQ(run(kSaveTool, "code apply " + prefs.string() + " " + kCode.string(), out), 0) << out;
    EXPECT_EQ(settingOf(prefs, "tro"), "17");
}
