// murkholt-assets as a program: a second run writes byte for byte the assets the build
// wrote, and help or a mistyped option never becomes an asset folder.
#include <gtest/gtest.h>

#include "FileTestUtil.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace fs = std::filesystem;

using filetest::filesUnder;
using filetest::readAll;

namespace {

const std::string kGenerator = std::string(MURKHOLT_BINARY_DIR) + "/murkholt-assets";

class AssetsTool : public filetest::ProgramTest {
  protected:
    // Runs the generator inside the test folder; returns its exit code.
    int run(const std::string& args, std::string& out) { return ProgramTest::run(kGenerator, args, out); }
};

TEST_F(AssetsTool, HelpAndMistakesWriteNothing) {
    std::string out;
    EXPECT_EQ(run("--help", out), 0);
    EXPECT_NE(out.find("usage: murkholt-assets"), std::string::npos) << out;
    EXPECT_EQ(run("-h", out), 0);
    EXPECT_EQ(run("--bogus", out), 2);
    EXPECT_EQ(run("out --app-icon", out), 2);
    EXPECT_EQ(run("out --app-icon --contact-sheet", out), 2);
    EXPECT_EQ(run("--contact-sheet --help-me", out), 2);
    EXPECT_TRUE(fs::is_empty(dir)) << "nothing may be written by a refused command line";
}

TEST_F(AssetsTool, SecondRunWritesTheSameBytes) {
    std::string out;
    ASSERT_EQ(run("again --app-icon icon.png", out), 0) << out;
    const fs::path built = fs::path(MURKHOLT_BINARY_DIR) / "assets";
    const std::set<std::string> names = filesUnder(built);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(filesUnder(dir / "again"), names);
    for (const std::string& name : names)
        EXPECT_TRUE(readAll(dir / "again" / name) == readAll(built / name))
            << name << " differs between runs";
    EXPECT_TRUE(readAll(dir / "icon.png") ==
                readAll(fs::path(MURKHOLT_BINARY_DIR) / "tools/assets/murkholt.png"));
}

} // namespace
