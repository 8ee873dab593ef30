// murkholt-shot as a program: help and mistakes write nothing, and a seeded run with a
// script writes the same picture every time.
#include <gtest/gtest.h>

#include "FileTestUtil.h"
#include <stb/stb_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

using filetest::readAll;

namespace {

const std::string kShot = std::string(MURKHOLT_BINARY_DIR) + "/murkholt-shot";

class ShotTool : public filetest::ProgramTest {
  protected:
    // Runs the tool inside the test folder; returns its exit code, its output in out.
    int run(const std::string& args, std::string& out) {
        return ProgramTest::run(kShot, args, out, "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
    }
    bool empty() const { return fs::is_empty(dir); }
};

TEST_F(ShotTool, HelpAndMistakesWriteNothing) {
    std::string out;
    EXPECT_EQ(run("--help", out), 0);
    EXPECT_NE(out.find("usage: murkholt-shot"), std::string::npos) << out;
    EXPECT_TRUE(empty()) << "--help must not become a file";

    EXPECT_EQ(run("--bogus out.png", out), 2);
    EXPECT_NE(out.find("unknown option --bogus"), std::string::npos) << out;
    EXPECT_EQ(run("", out), 2);
    EXPECT_EQ(run("out.png missing-script.txt", out), 2);
    EXPECT_TRUE(empty());
}

TEST_F(ShotTool, SeededScriptedRunsGiveTheSamePicture) {
    {
        std::ofstream script(dir / "trace.txt");
        script << "wait 2\npress 0.5828 0.6020\nwait 2\nmove 0.5828 0.7676\nwait 2\n";
    }
    std::string out;
    ASSERT_EQ(run("--seed 7 --size 270x480 --frames 3 a.png trace.txt", out), 0) << out;
    ASSERT_EQ(run("--seed 7 --size 270x480 --frames 3 b.png trace.txt", out), 0) << out;

    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load((dir / "a.png").c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 270);
    EXPECT_EQ(h, 480);
    // The board is drawn: many different colours, every pixel opaque.
    int opaque = 0, distinct = 0;
    uint32_t last = 0;
    for (int i = 0; i < w * h; ++i) {
        opaque += px[i * 4 + 3] == 255;
        const uint32_t c = px[i * 4] | px[i * 4 + 1] << 8 | px[i * 4 + 2] << 16;
        distinct += c != last;
        last = c;
    }
    stbi_image_free(px);
    EXPECT_EQ(opaque, w * h);
    EXPECT_GT(distinct, 1000);
    EXPECT_EQ(readAll(dir / "a.png"), readAll(dir / "b.png")) << "the same seed and script, another picture";
    EXPECT_FALSE(fs::exists(dir / "a.png.part"));
}

// A given preferences folder is started from and kept, with what the program wrote; the script's
// Escape reaches the game through the host and opens the game menu over the board.
TEST_F(ShotTool, APreferencesFolderIsKeptAndKeysReachTheGame) {
    const fs::path prefs = dir / "prefs";
    fs::create_directories(prefs);
    {
        std::ofstream settings(prefs / "settings.ini");
        settings << "clock=true\n";
        std::ofstream script(dir / "menu.txt");
        script << "wait 5\nkey escape\nwait 20\n";
    }
    std::string out;
    ASSERT_EQ(run("--seed 7 --size 270x480 --frames 2 --panel 2 --prefs prefs menu.png menu.txt", out), 0) << out;
    ASSERT_EQ(run("--seed 7 --size 270x480 --frames 2 --panel 2 --prefs prefs plain.png", out), 0) << out;
    ASSERT_TRUE(fs::is_directory(prefs)) << "the folder stays";
    const std::string settings = readAll(prefs / "settings.ini");
    EXPECT_NE(settings.find("clock=true"), std::string::npos) << settings;
    EXPECT_NE(settings.find("panel=2"), std::string::npos) << settings;
    EXPECT_NE(settings.find("ccla=0"), std::string::npos) << "what the program wrote: " << settings;
    EXPECT_NE(readAll(dir / "menu.png"), readAll(dir / "plain.png")) << "Escape opened the game menu";

    EXPECT_EQ(run("--prefs \"\" out.png", out), 2) << "an empty folder name";
}

} // namespace
