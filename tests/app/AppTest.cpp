// The application object over a recording platform: start-up from stored settings,
// end-of-frame requests, input conversion.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FileHooks.h"
#include "app/App.h"
#include "app/Shell.h"
#include "app/ByteBuffer.h"
#include "app/FileIO.h"
#include "game/Game.h"
#include "game/RandomStreams.h"
#include "host/Platform.h"
#include "progression/SkillRules.h"
#include "meta/HighScoreTables.h"

namespace fs = std::filesystem;

namespace {

// Records what the application asks of the platform; loads succeed unless the path
// contains one of the `failing` fragments.
class RecordingPlatform : public host::Platform {
  public:
    // Path fragments that make a load fail: any texture or sound path containing one of them is
    // reported as not loaded.
    std::vector<std::string> failing;
    // Every texture request as (slot, path), failed ones included, because loadTexture records
    // before it checks for failure.
    std::vector<std::pair<int, std::string>> textures;
    // Only the sounds that loaded, so a returned handle is also the index of its path here.
    std::vector<std::string> soundPaths;
    // Handles passed to playSound, in the order they were played.
    std::vector<int> played;
    // Every gain the application set; back() is the current volume.
    std::vector<float> gains;
    // Clipboard contents, replaced only while clipboardWorks is true.
    std::string clipboard;
    bool clipboardWorks = true;
    // Counts getClipboardText calls, so an import can be checked to read the clipboard exactly
    // once.
    int clipboardReads = 0;

    // The request is recorded first and fails afterwards, so a run with a missing sheet still
    // shows all six attempts.
    bool loadTexture(int slot, const std::string& path) override {
        textures.emplace_back(slot, path);
        return !fails(path);
    }
    // A failing path returns -1 and is not stored. Handles stay dense: with coin2 failing, coin1
    // and coin3 get consecutive handles n and n+1.
    int loadSound(const std::string& path) override {
        if (fails(path))
            return -1;
        soundPaths.push_back(path);
        return static_cast<int>(soundPaths.size()) - 1;
    }
    void playSound(int index) override { played.push_back(index); }
    void setVolume(float gain) override { gains.push_back(gain); }
    // A refusing clipboard keeps its old text and returns false.
    bool setClipboardText(const std::string& text) override {
        if (clipboardWorks)
            clipboard = text;
        return clipboardWorks;
    }
    std::string getClipboardText() override {
        ++clipboardReads;
        return clipboard;
    }

  private:
    // Substring match, so "heartbeat" fails all four heartbeat variants and "icons.png" matches
    // "/assets/textures/icons.png".
    bool fails(const std::string& path) const {
        for (const std::string& f : failing)
            if (path.find(f) != std::string::npos)
                return true;
        return false;
    }
};

// Gives each test a fresh temporary preferences folder. The App is rebuilt on demand, so a test
// can restart over the files a previous App left.
class AppFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so the template has to be a writable array and not
        // a string literal.
        char tmpl[] = "/tmp/murkholt-app-XXXXXX";
        dir = mkdtemp(tmpl);
    }
    void TearDown() override {
        // The App is destroyed before the folder goes because destruction can still write
        // settings.ini (see DestructionSavesPendingSettingsOnlyAfterAGameExisted).
        app.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Replaces settings.ini whole, so each case starts only from its own text.
    void writeSettings(const std::string& text) {
        std::ofstream(fileio::joinPath(dir, "settings.ini"), std::ios::binary) << text;
    }
    // Reads a stored sample from the source tree; a missing sample yields an empty string.
    static std::string readPrefSample(const char* name) {
        std::ifstream in(std::string(MURKHOLT_SOURCE_DIR) + "/tests/data/saves/" + name, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Returns an empty string when the file does not exist, which lets absent and empty files
    // compare the same.
    std::string readPref(const char* name) {
        std::ifstream in(fileio::joinPath(dir, name), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The App is kept even when init fails, so callers can inspect it afterwards (game() is then
    // null).
    bool start(bool desktop = true, StartWindow window = StartWindow::Stored) {
        AppConfig c;
        c.startWindow = window;
        c.assetDir = "/assets";
        c.prefDir = dir;
        c.hasMouse = true;
        c.desktopWindow = desktop;
        c.backQuits = true;
        app = std::make_unique<App>(&platform, c);
        return app->init(540, 960);
    }

    std::string dir;
    RecordingPlatform platform;
    std::unique_ptr<App> app;
};

} // namespace

// Defaults are not written out: after the first frame only the current class is stored.
TEST_F(AppFixture, FirstRunStartsWithDefaultsAndStoresOnlyTheClass) {
    ASSERT_TRUE(start());
    Game& g = *app->game();
    EXPECT_EQ(g.settings.panelLayout, 1);
    EXPECT_TRUE(g.settings.soundOn);
    EXPECT_EQ(g.settings.volume, 100);
    EXPECT_FALSE(g.settings.clockOn);
    EXPECT_TRUE(g.settings.dimming);
    EXPECT_EQ(g.settings.difficulty, 1);
    EXPECT_EQ(g.settings.mode, 0);
    EXPECT_FALSE(g.settings.debugMode);
    EXPECT_FALSE(g.settings.altSelect);
    EXPECT_FALSE(g.settings.fullscreen);
    EXPECT_TRUE(app->shell()->hasMouse);
    EXPECT_TRUE(app->shell()->desktopWindow);
    ASSERT_FALSE(platform.gains.empty());
    // Gain is the square of volume/100, so volume 100 gives 1.0.
    EXPECT_FLOAT_EQ(platform.gains.back(), 1.0f);
    app->frame();
    // The end of the frame is what stores the settings; before it the file does not exist.
    EXPECT_EQ(readPref("settings.ini"), "ccla=0\n");
}

TEST_F(AppFixture, LoadsSixSheetsAndEverySoundVariant) {
    // coin2 removes one coin variant; "heartbeat" removes all four heartbeat variants.
    platform.failing = {"coin2", "heartbeat"};
    testing::internal::CaptureStderr();
    ASSERT_TRUE(start());
    const std::string err = testing::internal::GetCapturedStderr();
    // One line per missing file, each naming its path; nothing else is reported.
    std::string expected = "missing sound /assets/sounds/coin2.ogg\n";
    // Each missing variant is reported on its own line, heartbeat1 through heartbeat4 in order.
    for (int n = 1; n <= 4; ++n)
        expected += "missing sound /assets/sounds/heartbeat" + std::to_string(n) + ".ogg\n";
    EXPECT_EQ(err, expected);
    // Six sheets go to slots 1 to 6, in the order of names.
    ASSERT_EQ(platform.textures.size(), 6u);
    const char* names[] = {"tiles", "font", "icons", "menus", "font_menu", "font_score"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(platform.textures[i].first, i + 1);
        EXPECT_EQ(platform.textures[i].second, std::string("/assets/textures/") + names[i] + ".png");
    }
    EXPECT_EQ(platform.soundPaths.front(), "/assets/sounds/click1.ogg");
    EXPECT_EQ(app->variantCount(0), 1);
    // Sound 2 has three variants, and only coin1 and coin3 loaded.
    EXPECT_EQ(app->variantCount(2), 2) << "coin2 is missing";
    EXPECT_EQ(app->variantCount(32), 0) << "every heartbeat variant is missing";
    EXPECT_EQ(app->variantCount(38), 0);

    // Queued sounds draw one of the table's variants and play it when it loaded; a missing one is
    // silent but its draw still happens, so the cosmetic stream does not depend on the files.
    Game& g = *app->game();
    platform.played.clear();
    g.soundQueue.clear();
    // One heartbeat with no loaded variant, then twenty coins, so both the all-missing case and
    // the partly missing case are drawn.
    g.soundQueue.push(32);
    for (int i = 0; i < 20; ++i)
        g.soundQueue.push(2);
    // The variant is drawn on the cosmetic stream 0 only: replaying its draws from the same
    // state gives the same choices, and the rule streams are left alone.
    RandomStreams::seedWith(4242);
    uint32_t before[RandomStreams::kStreams];
    for (int s = 0; s < RandomStreams::kStreams; ++s)
        before[s] = RandomStreams::getState(s);
    // Plays and empties the sound queue at the end of the frame.
    app->flushRequests();
    for (int s = 1; s < RandomStreams::kStreams; ++s)
        EXPECT_EQ(RandomStreams::getState(s), before[s]) << "stream " << s;
    const uint32_t after = RandomStreams::getState(0);
    // Rewinds stream 0 to its state before the flush so the same draws can be redone by hand.
    RandomStreams::setState(0, before[0]);
    // The heartbeat still takes a draw in 0..3 although none of its variants loaded.
    RandomStreams::randomInt(0, 3, 0); // the heartbeat: four variants, none loaded
    std::vector<std::string> expectedPlays;
    bool sawSilent = false;
    for (int i = 0; i < 20; ++i) {
        // Index 0 is coin1, 1 is the missing coin2 (silent), and 2 is coin3.
        const int pick = RandomStreams::randomInt(0, 2, 0);
        if (pick == 1)
            sawSilent = true;
        else
            expectedPlays.push_back(pick == 0 ? "/assets/sounds/coin1.ogg" : "/assets/sounds/coin3.ogg");
    }
    EXPECT_EQ(RandomStreams::getState(0), after) << "one draw per queued sound, loaded or not";
    std::vector<std::string> plays;
    for (int index : platform.played)
        plays.push_back(platform.soundPaths[static_cast<size_t>(index)]);
    EXPECT_EQ(plays, expectedPlays);
    // Stream 0 is seeded with a fixed value, so the twenty picks, and whether index 1 comes up,
    // are the same on every run.
    EXPECT_TRUE(sawSilent) << "twenty draws over three variants hit the missing one";
    EXPECT_EQ(g.soundQueue.count, 0);
}

TEST_F(AppFixture, MissingSheetFailsStartUpAfterTryingAllSix) {
    platform.failing = {"icons.png"};
    testing::internal::CaptureStderr();
    EXPECT_FALSE(start());
    std::string err = testing::internal::GetCapturedStderr();
    // The third sheet fails, yet all six are still requested before start-up gives up.
    EXPECT_EQ(platform.textures.size(), 6u);
    EXPECT_NE(err.find("cannot load texture /assets/textures/icons.png\n"), std::string::npos) << err;
    // A failed start-up leaves no game.
    EXPECT_EQ(app->game(), nullptr);
}

// Older keys decide the layout: horizontal gives 3 on a desktop and is ignored elsewhere (1),
// panelbottom gives 2 either way, an explicit panel= wins over both, and nothing stored gives 1.
TEST_F(AppFixture, PanelLayoutMigration) {
    struct Case {
        const char* settings;
        bool desktop;
        int layout;
    } cases[] = {
        {"horizontal=true\n", true, 3},          {"horizontal=true\n", false, 1},
        {"panelbottom=true\n", true, 2},         {"horizontal=true\npanelbottom=true\n", false, 2},
        {"panel=0\nhorizontal=true\n", true, 0}, {"", false, 1},
    };
    for (const Case& c : cases) {
        writeSettings(c.settings);
        ASSERT_TRUE(start(c.desktop));
        EXPECT_EQ(app->shell()->settings.panelLayout, c.layout) << c.settings << c.desktop;
        // Migration sets the value without marking it changed, so the old keys are not replaced in
        // the file.
        EXPECT_FALSE(app->shell()->settings.panelLayoutChanged) << "the migrated value is not written back";
        // A fresh App per case, so each one reads only its own rewritten settings.ini.
        app.reset();
    }
}

// Out-of-range or unparsable numbers fall back to defaults or are limited: volume 0, 250 or abc
// becomes 100, diff 7 becomes 3, mode 9 becomes 1, grind 5 becomes 2, and negatives become 0.
// sound=false forces volume 0.
TEST_F(AppFixture, StoredValuesAreParsedAndClamped) {
    struct Case {
        const char* settings;
        int volume, difficulty, mode, grind;
    } cases[] = {
        {"volume=0\n", 100, 1, 0, 0},
        {"volume=250\n", 100, 1, 0, 0},
        {"volume=abc\n", 100, 1, 0, 0},
        {"volume=40\n", 40, 1, 0, 0},
        {"volume=40\nsound=false\n", 0, 1, 0, 0},
        {"diff=7\nmode=9\ngrind=5\n", 100, 3, 1, 2},
        {"diff=-2\nmode=-1\ngrind=-3\n", 100, 0, 0, 0},
        {"diff=x\n", 100, 1, 0, 0},
    };
    for (const Case& c : cases) {
        writeSettings(c.settings);
        ASSERT_TRUE(start());
        Game& g = *app->game();
        EXPECT_EQ(g.settings.volume, c.volume) << c.settings;
        EXPECT_EQ(g.settings.difficulty, c.difficulty) << c.settings;
        EXPECT_EQ(g.settings.mode, c.mode) << c.settings;
        EXPECT_EQ(g.settings.grind, c.grind) << c.settings;
        // The gain follows the squared fraction: volume 40 gives 0.4 * 0.4 = 0.16, and a muted 0
        // gives 0.
        float v = c.volume / 100.0f;
        EXPECT_FLOAT_EQ(platform.gains.back(), v * v) << c.settings;
        app.reset();
    }
}

TEST_F(AppFixture, NameDimmingClockAndClassFromSettings) {
    // Twenty letters for the name, a dim value other than "true", a class of 57 outside 0..9, and
    // a trophy countdown of 99.
    writeSettings("name=ABCDEFGHIJKLMNOPQRST\ndim=yes\nclock=true\nccla=57\ntro=99\naltsel=true\n");
    ASSERT_TRUE(start());
    Game& g = *app->game();
    // The name is cut to 16 bytes and marked changed, so the shortened form will be written back.
    EXPECT_STREQ(g.settings.playerName, "ABCDEFGHIJKLMNOP") << "cut to 16 bytes";
    EXPECT_TRUE(g.settings.nameChanged);
    EXPECT_FALSE(g.settings.dimming) << "only the value \"true\" keeps dimming on";
    EXPECT_TRUE(g.settings.clockOn);
    EXPECT_EQ(g.settings.currentClass, 0) << "a class outside 0..9 falls back to the first";
    // A stored 99 comes back as 30.
    EXPECT_EQ(g.settings.trophyCountdown, 30);
    EXPECT_TRUE(g.settings.altSelect);
    // altsel=true also turns on sticky selection in the App.
    EXPECT_TRUE(app->stickySelection());
}

TEST_F(AppFixture, ChangedSettingsAreStoredAtTheEndOfTheFrame) {
    writeSettings("volume=70\n");
    ASSERT_TRUE(start());
    Game& g = *app->game();
    // The first flush clears whatever start-up left pending, so only the changes below are
    // written.
    app->flushRequests();

    // Turning the volume to 0 (sound off) leaves the stored volume alone but mutes.
    g.settings.volume = 0;
    g.settings.volumeChanged = true;
    g.settings.difficulty = 3;
    g.settings.difficultyChanged = true;
    // A line break inside the name is stored as a space, so the name stays on its single key=value
    // line.
    std::strcpy(g.settings.playerName, "Line\nBreak");
    g.settings.nameChanged = true;
    app->flushRequests();
    EXPECT_FLOAT_EQ(platform.gains.back(), 0.0f);
    std::string text = readPref("settings.ini");
    EXPECT_NE(text.find("volume=70\n"), std::string::npos) << text;
    EXPECT_NE(text.find("diff=3\n"), std::string::npos) << text;
    EXPECT_NE(text.find("name=Line Break\n"), std::string::npos) << text;
    // Every changed flag is cleared once its value has been handled.
    EXPECT_FALSE(g.settings.volumeChanged || g.settings.difficultyChanged || g.settings.nameChanged);

    g.settings.volume = 50;
    g.settings.volumeChanged = true;
    app->flushRequests();
    // Volume 50 gives 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(platform.gains.back(), 0.25f);
    EXPECT_NE(readPref("settings.ini").find("volume=50\n"), std::string::npos);
}

TEST_F(AppFixture, GameFilesAreWrittenAndRemovedWhenMarked) {
    ASSERT_TRUE(start());
    Game& g = *app->game();
    app->flushRequests();
    std::string savePath = fileio::joinPath(dir, "save");

    g.saveBuffer.reset();
    // pushInt stores the low byte first, so 0x04030201 becomes the bytes 01 02 03 04 in the file.
    g.saveBuffer.pushInt(0x04030201);
    g.settings.trophyCountdown = 12;
    g.settings.trophyCountdownChanged = true;
    app->flushRequests();
    EXPECT_EQ(readPref("save"), std::string("\x01\x02\x03\x04", 4));
    // written is cleared once the file has been stored.
    EXPECT_FALSE(g.saveBuffer.written);
    // The pending trophy countdown is stored together with the game file.
    EXPECT_NE(readPref("settings.ini").find("tro=12\n"), std::string::npos);

    // A changed countdown waits for the next game file; the class data carries it as well.
    g.settings.trophyCountdown = 5;
    g.settings.trophyCountdownChanged = true;
    // With no game file in this frame, the changed countdown stays pending and the stored value is
    // still 12.
    app->flushRequests();
    EXPECT_NE(readPref("settings.ini").find("tro=12\n"), std::string::npos);
    g.classBuffer.reset();
    g.classBuffer.pushByte(0);
    g.classBuffer.pushByte(10);
    app->flushRequests();
    // Two bytes pushed into the class buffer go to "cla" as they are.
    EXPECT_EQ(readPref("cla"), std::string("\x00\x0a", 2));
    // The class data carries the pending countdown, so tro=5 is stored with it.
    EXPECT_NE(readPref("settings.ini").find("tro=5\n"), std::string::npos);

    // Game over: the buffer is emptied and marked, and the file goes.
    g.saveBuffer.reset();
    // An empty buffer marked written means removal: the save file is deleted rather than
    // truncated.
    g.saveBuffer.written = true;
    app->flushRequests();
    EXPECT_FALSE(fs::exists(savePath));
    EXPECT_FALSE(g.saveBuffer.written);
}

TEST_F(AppFixture, StoredSaveAndClassFilesAreReadBack) {
    const std::string save = readPrefSample("save");
    std::ofstream(fileio::joinPath(dir, "save"), std::ios::binary) << save;
    // 1024 zero bytes reach the read limit for "cla", so the file is ignored and the class buffer
    // stays empty.
    std::ofstream(fileio::joinPath(dir, "cla"), std::ios::binary) << std::string(1024, '\0'); // too large
    ASSERT_TRUE(start());
    Game& g = *app->game();
    ASSERT_EQ(g.saveBuffer.length(), static_cast<int>(save.size()));
    EXPECT_EQ(g.saveBuffer.data()[1], 3);
    // The loaded save is positioned at its start so the game can parse it from the first byte.
    EXPECT_EQ(g.saveBuffer.readPos, 0);
    EXPECT_FALSE(g.saveBuffer.written) << "a file just read is not written back";
    EXPECT_TRUE(g.classBuffer.empty()) << "a file at the read limit is ignored";
}

TEST_F(AppFixture, ClipboardExportAndImport) {
    ASSERT_TRUE(start());
    std::strcpy(app->shell()->exportText, "MK2-abc");
    app->shell()->exportRequested = true;
    app->flushRequests();
    EXPECT_EQ(platform.clipboard, "MK2-abc");
    // The export text is emptied and the request taken, whether or not the clipboard accepts it.
    EXPECT_EQ(app->shell()->exportText[0], 0) << "the export text is emptied";
    EXPECT_FALSE(app->shell()->exportRequested);
    EXPECT_STREQ(app->shell()->notifier.text(), "Progress copied to the clipboard");

    // A text that fills the buffer without its zero is cut at the buffer's end.
    std::memset(app->shell()->exportText, 'A', sizeof app->shell()->exportText);
    app->shell()->exportRequested = true;
    app->flushRequests();
    EXPECT_EQ(platform.clipboard.size(), size_t(Shell::kExportTextBytes - 1));
    EXPECT_EQ(platform.clipboard.find_first_not_of('A'), std::string::npos);

    // A clipboard that refuses the text: the request is still taken and the text emptied.
    platform.clipboard = "MK2-abc";
    platform.clipboardWorks = false;
    std::strcpy(app->shell()->exportText, "MK2-x");
    app->shell()->exportRequested = true;
    app->flushRequests();
    EXPECT_EQ(app->shell()->exportText[0], 0);
    EXPECT_FALSE(app->shell()->exportRequested);
    // The refused write leaves the clipboard's earlier text unchanged.
    EXPECT_EQ(platform.clipboard, "MK2-abc");
    // The failure notice replaces the earlier success notice in the same flush.
    EXPECT_STREQ(app->shell()->notifier.text(), "Cannot use the clipboard") << "shown at once";

    // An import reads the clipboard once, at the frame's end that follows the request.
    const int reads = platform.clipboardReads;
    // A flush with no import request does not read the clipboard.
    app->flushRequests();
    EXPECT_EQ(platform.clipboardReads, reads) << "nothing asked for an import";
    app->shell()->importRequested = true;
    app->flushRequests();
    EXPECT_FALSE(app->shell()->importRequested);
    EXPECT_EQ(platform.clipboardReads, reads + 1);
    app->flushRequests();
    // The request flag is cleared when it is taken, so later flushes do not read again.
    EXPECT_EQ(platform.clipboardReads, reads + 1) << "the request was taken once";
}

// toLogical maps drawable pixels to viewport fractions: lx = (x - vx) / vw and ly = (y - vy) / vh,
// with no clamping. For example y = 10 with vy = 50 and vh = 900 gives -40 / 900, and x = 880 with
// vx = 130 and vw = 640 gives 750 / 640.
TEST(AppInput, ConversionThroughTheViewport) {
    // A 600 x 1000 drawable with a 600 x 900 viewport letterboxed 50 pixels down, and a
    // 900 x 960 drawable with a 640 x 960 viewport pillarboxed 130 pixels in.
    struct Case {
        int vx, vy, vw, vh;
        float x, y, lx, ly;
    } cases[] = {
        {0, 50, 600, 900, 0, 50, 0.0f, 0.0f},
        {0, 50, 600, 900, 600, 950, 1.0f, 1.0f},
        {0, 50, 600, 900, 300, 500, 0.5f, 0.5f},
        {0, 50, 600, 900, 300, 10, 0.5f, -40.0f / 900.0f},
        {130, 0, 640, 960, 130, 480, 0.0f, 0.5f},
        {130, 0, 640, 960, 20, 0, -110.0f / 640.0f, 0.0f},
        {130, 0, 640, 960, 880, 0, 750.0f / 640.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // 99 marks outputs that were never written.
        float lx = 99, ly = 99;
        ASSERT_TRUE(App::toLogical(c.vx, c.vy, c.vw, c.vh, c.x, c.y, lx, ly));
        EXPECT_NEAR(lx, c.lx, 1e-5f) << c.x << "," << c.y;
        EXPECT_NEAR(ly, c.ly, 1e-5f) << c.x << "," << c.y;
    }
    float lx, ly;
    // A zero width or height is refused instead of dividing by zero.
    EXPECT_FALSE(App::toLogical(0, 0, 0, 900, 10, 10, lx, ly));
    EXPECT_FALSE(App::toLogical(0, 0, 600, 0, 10, 10, lx, ly));
}

TEST_F(AppFixture, PressesOutsideTheViewportStillReachTheGame) {
    ASSERT_TRUE(start());
    Game& g = *app->game();
    // A 900 x 960 drawable is wider than the portrait box, so the viewport is pillarboxed with
    // bars on both sides.
    app->resize(900, 960); // wider than the portrait box: bars left and right
    ASSERT_GT(g.layout.viewportX, 0);
    // x = 1 lies in the left bar; the press is still delivered as held, coming out as a negative
    // fraction.
    app->touchBegan(1.0f, 100.0f, true); // in the left bar
    EXPECT_EQ(g.turnState.touchPhase, TouchPhase::Held);
    EXPECT_TRUE(g.touchFromMouse);
    app->touchEnded();
    EXPECT_EQ(g.turnState.touchPhase, TouchPhase::Released);
    app->touchCancelled();
    EXPECT_EQ(g.turnState.touchPhase, TouchPhase::Cancelled);

    g.hoverActive = true;
    // The pointer leaving the window ends the hover state.
    app->mouseLeft();
    EXPECT_FALSE(g.hoverActive);
}

TEST_F(AppFixture, AReleaseAndANewPressInOneFrameResolveThePathFirst) {
    ASSERT_TRUE(start());
    Game& g = *app->game();
    // A fixed seed and a fixed frame time make the whole game and its frame count repeat exactly
    // from run to run.
    g.fixedSeed = true;
    app->shell()->useFixedFrameTime = true;
    RandomStreams::seedWith(4242);
    g.newClassicGame();
    // With no panel, the board fills the portrait layout, which is 1.5 widths tall (see the layout
    // 0 aspect at 690).
    app->shell()->setPanelLayout(PanelNone);
    // Three coins in a row let a three-cell path be traced along row 0.
    for (int c = 0; c < 3; ++c)
        g.board.tileAt(c, 0).setKind(Coin, 0, DifficultyNormal);
    // App's drawable pixels of a cell centre in the portrait layout without a panel.
    auto pixelX = [&](int column) {
        // cellX is a fraction of the viewport width, so it scales by the width in pixels and is
        // offset by the viewport origin.
        return static_cast<float>(g.layout.viewportX) + g.board.cellX(column) * g.layout.viewportWidth;
    };
    auto pixelY = [&](int row) {
        // cellY is measured in board widths; dividing by 1.5 turns it into a fraction of the
        // height, which is 1.5 widths.
        return static_cast<float>(g.layout.viewportY) +
               g.board.cellY(row) / 1.5f * static_cast<float>(g.layout.viewportHeight);
    };

    app->touchBegan(pixelX(0), pixelY(0), true);
    app->frame();
    for (int c = 1; c < 3; ++c) {
        app->touchMoved(pixelX(c), pixelY(0));
        app->frame();
    }
    // One press and two moves, one per frame, trace the three coins.
    ASSERT_EQ(g.trace.path.count, 3);

    // The release and the next press arrive before the same frame.
    app->touchEnded();
    app->touchBegan(pixelX(4), pixelY(4), true);
    // Until the frame resolves the release, the new press is queued behind it.
    EXPECT_EQ(g.turnState.touchPhase, TouchPhase::Released) << "the press waits behind the release";
    // A move that arrives while the press is queued updates that queued press, so it ends up at
    // row 5, not row 4.
    app->touchMoved(pixelX(4), pixelY(5)); // a move while it waits belongs to it
    app->frame();
    EXPECT_TRUE(g.turnState.moveCommitted) << "the traced path resolved";
    EXPECT_TRUE(g.trace.path.empty());
    // The release is handled in this frame and the queued press in the following one, so the path
    // resolves before any new input.
    EXPECT_EQ(g.turnState.touchPhase, TouchPhase::Held) << "the waiting press starts on the next frame";
    int column = -1, row = -1;
    ASSERT_TRUE(g.board.cellAt(g.touchX, g.touchY, &column, &row));
    EXPECT_EQ(column, 4);
    EXPECT_EQ(row, 5);

    // Once the turn is over, the held press starts the next path where it is.
    for (int i = 0; i < 2000 && g.trace.path.empty(); ++i)
        app->frame();
    ASSERT_EQ(g.trace.path.count, 1);
    EXPECT_EQ(g.trace.path[0]->column, 4);
    EXPECT_EQ(g.trace.path[0]->row, 5);

    // A press and its own release behind a waiting release: one frame each, the tap changes nothing.
    app->touchEnded();
    app->touchBegan(pixelX(0), pixelY(0), true);
    // A press together with its own release, both queued behind a pending release.
    app->touchEnded();
    app->frame();
    // Each queued event takes a frame of its own: first the old release, then the press with its
    // release.
    EXPECT_EQ(g.turnState.touchPhase, TouchPhase::Released) << "the waiting press brought its release";
    app->frame();
    // The tap starts no path, so nothing is left in the trace.
    EXPECT_EQ(g.turnState.touchPhase, TouchPhase::None);
    EXPECT_TRUE(g.trace.path.empty());
}

TEST_F(AppFixture, PreferredAspectFollowsTheLayoutAndFullscreenNeedsADesktop) {
    float w, h;
    // An App that was never initialised has no game. It reports the 16:9 portrait aspect and
    // treats back() as consumed.
    App bare(&platform, AppConfig{});
    bare.preferredAspect(w, h);
    EXPECT_FLOAT_EQ(w, 1.0f);
    EXPECT_FLOAT_EQ(h, 1.7777778f);
    EXPECT_TRUE(bare.back()) << "no game: consumed";

    ASSERT_TRUE(start());
    Game& g = *app->game();
    struct Case {
        int layout;
        float w, h;
    } cases[] = {{0, 1.0f, 1.5f}, {1, 1.0f, 1.7777778f}, {2, 1.0f, 1.7777778f}, {3, 2.175f, 1.103125f}};
    for (const Case& c : cases) {
        g.settings.panelLayout = c.layout;
        app->preferredAspect(w, h);
        EXPECT_FLOAT_EQ(w, c.w) << c.layout;
        EXPECT_FLOAT_EQ(h, c.h) << c.layout;
    }

    app->setFullscreen(true);
    EXPECT_TRUE(app->isFullscreen());
    // Toggling marks the setting changed, so the next flush writes fullscreen=true.
    EXPECT_TRUE(g.settings.fullscreenChanged);
    app->flushRequests();
    EXPECT_NE(readPref("settings.ini").find("fullscreen=true\n"), std::string::npos);

    app.reset();
    ASSERT_TRUE(start(false));
    app->setFullscreen(true);
    // Without a desktop window the request is ignored and nothing turns fullscreen.
    EXPECT_FALSE(app->isFullscreen()) << "only a desktop window goes fullscreen";
}

TEST_F(AppFixture, AStartWindowModeHoldsForThisRunAndLeavesTheStoredOneAlone) {
    struct Case {
        const char* stored; // settings.ini before the run
        StartWindow window;
        bool desktop;
        bool fullscreen; // the mode the run starts in
    } cases[] = {
        {"", StartWindow::Stored, true, false},
        {"fullscreen=true\n", StartWindow::Stored, true, true},
        {"", StartWindow::Fullscreen, true, true},
        {"fullscreen=false\n", StartWindow::Fullscreen, true, true},
        {"fullscreen=true\n", StartWindow::Windowed, true, false},
        {"fullscreen=true\n", StartWindow::Fullscreen, true, true},
        // Only a desktop window has a window mode to choose.
        {"", StartWindow::Fullscreen, false, false},
    };
    for (const Case& c : cases) {
        // The trace names the stored text, the start mode and the window kind of each case.
        SCOPED_TRACE(std::string(c.stored) + " start " + std::to_string(static_cast<int>(c.window)) +
                     (c.desktop ? " desktop" : " no desktop"));
        // ccla=0 is in the file from the start because a run always writes it (see the first-run
        // case); that leaves the file byte-for-byte unchanged when the mode is handled correctly.
        writeSettings(std::string("ccla=0\n") + c.stored);
        ASSERT_TRUE(start(c.desktop, c.window));
        EXPECT_EQ(app->isFullscreen(), c.fullscreen);
        app->frame();
        // Destroying the App stores pending settings, so this checks that a start mode forced for
        // the run was not stored.
        app.reset(); // saves the settings
        EXPECT_EQ(readPref("settings.ini"), std::string("ccla=0\n") + c.stored) << "the stored mode changed";
    }

    // A toggle during such a run is the player's choice, and is stored.
    writeSettings("ccla=0\nfullscreen=false\n");
    ASSERT_TRUE(start(true, StartWindow::Fullscreen));
    app->setFullscreen(false);
    // A toggle made during the run is the player's own choice and is stored, even though the run
    // began fullscreen.
    app->setFullscreen(true);
    app->frame();
    app.reset();
    EXPECT_EQ(readPref("settings.ini"), "ccla=0\nfullscreen=true\n");
}

// Cut-off files, junk and numbers out of range still start: a value that parses is kept and every
// other key falls back. For example, "diff=2\nvolu" keeps diff 2, "diff=3\r\nvolume=6" reads both
// values across the CR, and 99999999999 or 1e9 fall back to the defaults.
TEST_F(AppFixture, DamagedSettingsFilesStartWithDefaults) {
    // Files cut off while being written, junk and numbers that do not parse: every read
    // falls back to its default and start-up goes on.
    struct Case {
        std::string settings;
        int volume, difficulty;
    } cases[] = {
        {"volume=", 100, 1},
        {"vol", 100, 1},
        {"diff=2\nvolu", 100, 2},
        {"diff=3\r\nvolume=6", 6, 3},
        {"volume=99999999999\ndiff=1e9\n", 100, 1},
        {"volume=--5\ndiff= +\n", 100, 1},
        {std::string("\xff\xfe\0v\0o\0l\0=\0", 12), 100, 1},
        {std::string(64, '='), 100, 1},
    };
    for (const Case& c : cases) {
        writeSettings(c.settings);
        ASSERT_TRUE(start());
        EXPECT_EQ(app->shell()->settings.volume, c.volume);
        EXPECT_EQ(app->shell()->settings.difficulty, c.difficulty);
        // A frame and an orderly shutdown over each damaged file must also get through.
        app->frame();
        app.reset();
    }
}

TEST_F(AppFixture, UnwritablePreferencesFailSilentlyAndAreRetried) {
    // A plain file where the preferences folder should be: nothing can be written there
    // (unlike a read-only mode, this also holds when the tests run as root).
    filetest::HookedFiles clock;
    std::string blocked = fileio::joinPath(dir, "prefs");
    // A plain file where the folder should be makes every write inside it fail.
    std::ofstream(blocked) << "not a folder";
    AppConfig c;
    c.assetDir = "/assets";
    c.prefDir = blocked;
    c.desktopWindow = true;
    app = std::make_unique<App>(&platform, c);
    ASSERT_TRUE(app->init(540, 960));
    Game& g = *app->game();

    testing::internal::CaptureStderr();
    app->frame();
    app->frame();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "") << "a failed settings save is silent on standard error";
    // The settings that failed to save stay dirty, so later frames try again.
    EXPECT_TRUE(app->settingsStore().isDirty()) << "kept for a later frame";
    // Two failed frames give one notice, not one per attempt.
    ASSERT_EQ(app->toldCount(), 1) << "the player is told once";
    EXPECT_STREQ(app->told(0), "Cannot write the settings");
    EXPECT_STREQ(app->shell()->notifier.text(), "Cannot write the settings") << "in the banner";

    // Game files report the failure and the game goes on.
    g.saveBuffer.reset();
    g.saveBuffer.pushInt(7);
    testing::internal::CaptureStderr();
    app->frame();
    err = testing::internal::GetCapturedStderr();
    // Unlike the settings, a failed game-file write is reported on standard error.
    EXPECT_NE(err.find("cannot write save"), std::string::npos) << err;
    // The pending flag is cleared even though the write failed, so the same buffer is not retried
    // in every frame.
    EXPECT_FALSE(g.saveBuffer.written);

    // Once the folder can be written, the next attempt (5 s after the failure) stores the
    // settings.
    fs::remove(blocked);
    fs::create_directory(blocked);
    app->frame();
    // Even with the folder now writable, no retry happens within 5000 ms of the failure.
    EXPECT_TRUE(app->settingsStore().isDirty()) << "held back";
    clock.advance(5000);
    // Once the clock has moved past the delay, the retry succeeds and the settings are no longer
    // dirty.
    app->frame();
    EXPECT_FALSE(app->settingsStore().isDirty());
    std::ifstream in(fileio::joinPath(blocked, "settings.ini"), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "ccla=0\n");
}

TEST_F(AppFixture, UnreadableSettingsGiveDefaultsAndAreKeptAside) {
    // A folder named like the settings file can not be read; it is moved aside whole before
    // the first write, which then succeeds.
    fs::create_directories(fileio::joinPath(dir, "settings.ini") + "/inside");
    ASSERT_TRUE(start());
    EXPECT_EQ(app->shell()->settings.volume, 100);
    EXPECT_EQ(app->shell()->settings.panelLayout, 1);
    for (int i = 0; i < 3; ++i)
        app->frame();
    // The folder is moved aside whole, contents and all, under the .damaged name, freeing the name
    // for the new file.
    EXPECT_TRUE(fs::is_directory(fileio::joinPath(dir, "settings.ini.damaged") + "/inside"));
    EXPECT_EQ(readPref("settings.ini"), "ccla=0\n");
    EXPECT_FALSE(app->settingsStore().isDirty());
}

TEST_F(AppFixture, DestructionSavesPendingSettingsOnlyAfterAGameExisted) {
    ASSERT_TRUE(start());
    app->frame();
    // A change made after the last frame is pending only until destruction writes it.
    app->settingsStore().setInt("spg", 4);
    app.reset();
    EXPECT_EQ(readPref("settings.ini"), "ccla=0\nspg=4\n");

    // Start-up failed (no game): nothing is written on the way out.
    fs::remove(fileio::joinPath(dir, "settings.ini"));
    // tiles.png is the first sheet, so init fails and no game is created.
    platform.failing = {"tiles.png"};
    EXPECT_FALSE(start());
    app->settingsStore().setInt("spg", 5);
    app.reset();
    // With no game ever created, destruction writes no settings.
    EXPECT_FALSE(fs::exists(fileio::joinPath(dir, "settings.ini")));
}

// The frame's achievement events, the player's own included, reach "ach" at the end of the same
// frame; an unlock carries the clock's stamp, which the next start accepts.
TEST_F(AppFixture, AchievementEventsAreAppliedAndStoredAtTheEndOfTheFrame) {
    ASSERT_TRUE(start());
    Game& g = *app->game();
    // Lower bound for the unlock stamp, read before the events are raised.
    const int64_t before = static_cast<int64_t>(std::time(nullptr));
    g.achievementQueue.raise(AchievementId::Jackpot, DifficultyNormal);
    g.achievementQueue.raise(AchievementId::Bloodlust, DifficultyNormal);
    g.player.difficulty = DifficultyNormal;
    // An event the player holds is applied in the same flush as those in the achievement queue.
    g.player.events[g.player.eventCount++] = {AchievementId::IAintDeadYet};
    app->flushRequests();
    EXPECT_EQ(g.achievementQueue.count, 0);
    // Both the queue and the player's own event list are emptied by the flush.
    EXPECT_EQ(g.player.eventCount, 0);
    const std::string ach = readPref("ach");
    ASSERT_EQ(ach.size(), 390u);
    // Each entry is 5 bytes starting at 5 + 5 * (id - 1): one value byte, then a 4-byte stamp with
    // the low byte first. The id with value 1 starts at byte 5, and its stamp is in bytes 6 to 9.
    auto entry = [&ach](AchievementId id, int32_t& stamp) {
        const size_t at = 5 + 5 * (static_cast<size_t>(id) - 1);
        uint32_t v = 0;
        for (int k = 3; k >= 0; --k)
            v = v << 8 | static_cast<unsigned char>(ach[at + 1 + static_cast<size_t>(k)]);
        stamp = static_cast<int32_t>(v);
        return static_cast<unsigned char>(ach[at]);
    };
    int32_t stamp = 0;
    // Jackpot's entry holds 100 and a stamp within this run's time window; after a restart it is
    // the only unlocked achievement (see 886).
    EXPECT_EQ(entry(AchievementId::Jackpot, stamp), 100u);
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, static_cast<int64_t>(std::time(nullptr)));
    EXPECT_EQ(entry(AchievementId::Bloodlust, stamp), 1u);
    // Bloodlust holds 1 with no stamp.
    EXPECT_EQ(stamp, 0);
    EXPECT_EQ(entry(AchievementId::IAintDeadYet, stamp), 5u);

    // The next start reads the file back whole.
    app.reset();
    ASSERT_TRUE(start());
    EXPECT_TRUE(app->shell()->achievements.isUnlocked(static_cast<int>(AchievementId::Jackpot)));
    EXPECT_EQ(app->shell()->achievements.unlockedCount(), 1);
}

TEST_F(AppFixture, StoredRecordsAreLoadedAndChangedTablesWrittenInOrder) {
    // Sample files for achievements, class data, the hard score table and the older combined score
    // file.
    for (const char* name : {"ach", "cla", "scha", "scores2"})
        std::ofstream(fileio::joinPath(dir, name), std::ios::binary) << readPrefSample(name);
    ASSERT_TRUE(start());
    Game& g = *app->game();
    EXPECT_GT(app->shell()->achievements.unlockedCount(), 0);
    EXPECT_GT(app->shell()->scoreTables.tables[kTableHard].count, 0);
    int others = 0;
    for (int t = 0; t < kScoreTableCount; ++t)
        others += t == kTableHard ? 0 : app->shell()->scoreTables.tables[t].count;
    // Because a table file exists, the older scores2 is not read, and only the hard table has
    // entries.
    EXPECT_EQ(others, 0) << "scores2 is not read while a table file exists";
    EXPECT_EQ(g.classBuffer.length(), 472);
    app->frame();
    // A table that was loaded but not changed is not written.
    EXPECT_FALSE(fs::exists(fileio::joinPath(dir, "scea"))) << "nothing changed, nothing written";

    // A recorded game marks its table; the end of the frame writes exactly that file, and
    // the file reads back to the same table.
    app->shell()->scoreTables.record("Ann", 12, 300, 40, 20, 999, kTableEasy, 1700000000);
    app->frame();
    ByteBuffer buf(1024);
    std::string scea = readPref("scea");
    buf.pushBytes(reinterpret_cast<const uint8_t*>(scea.data()), static_cast<int>(scea.size()));
    HighScoreTables back;
    ASSERT_TRUE(back.read(kTableEasy, buf));
    ASSERT_EQ(back.tables[kTableEasy].count, 1);
    EXPECT_STREQ(back.tables[kTableEasy].records[0].name, "Ann");
    EXPECT_EQ(back.tables[kTableEasy].records[0].date, 1700000000);
    // Only the marked table is written; other table files stay absent.
    EXPECT_FALSE(fs::exists(fileio::joinPath(dir, "scno")));
}

TEST_F(AppFixture, OlderScoresAreTakenOverIntoTableFiles) {
    std::ofstream(fileio::joinPath(dir, "scores2"), std::ios::binary) << readPrefSample("scores2");
    ASSERT_TRUE(start());
    ASSERT_TRUE(app->shell()->scoreTables.hasGames());
    app->frame();
    // All six tables are written, the empty ones too; only then is the older file renamed.
    for (int t = 0; t < kScoreTableCount; ++t) {
        SCOPED_TRACE(kScoreTableFileNames[t]);
        ByteBuffer buf(1024);
        std::string bytes = readPref(kScoreTableFileNames[t]);
        buf.pushBytes(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int>(bytes.size()));
        HighScoreTables back;
        ASSERT_TRUE(back.read(t, buf));
        EXPECT_EQ(back.tables[t].count, app->shell()->scoreTables.tables[t].count);
    }
    EXPECT_FALSE(fs::exists(fileio::joinPath(dir, "scores2")));
    // The older file is renamed, not deleted, and keeps its bytes unchanged.
    EXPECT_EQ(readPref("scores2.moved"), readPrefSample("scores2")) << "kept whole under its new name";
}

TEST_F(AppFixture, KeysOneToFourCastTheHeldSkillsDuringPlay) {
    ASSERT_TRUE(start());
    Game& g = *app->game();
    g.fixedSeed = true;
    RandomStreams::seedWith(4242);
    g.newClassicGame();
    ASSERT_TRUE(app->shell()->stack().empty());
    setUpSkillOffer(g.player.skills[0], kSkillBoostDamage, nullptr, false);
    setUpSkillOffer(g.player.skills[1], kSkillBoostGold, nullptr, false);
    // Two skills are installed by hand and the count is set to match, so slots 2 and 3 are empty.
    g.player.skillCount = 2;
    EXPECT_FALSE(app->skillKey(2)) << "no skill in the third slot";
    app->shell()->apply(ScreenKind::None, ScreenAction::open(ScreenKind::GameMenu));
    // An open menu blocks casting, and the skill stays ready.
    EXPECT_FALSE(app->skillKey(0)) << "not while a menu is open";
    EXPECT_TRUE(g.player.skills[0].ready());
    // Closing the play screens makes the keys cast again.
    app->shell()->dropPlayScreens();
    EXPECT_TRUE(app->skillKey(0));
    EXPECT_TRUE(g.skillFlags.active[SkillFlag::BoostDamage]);
    // Casting uses up the charge, so pressing the same key again fails.
    EXPECT_EQ(g.player.skills[0].charge, 0);
    EXPECT_FALSE(app->skillKey(0)) << "spent";
    // Each key casts only the skill in its own slot.
    EXPECT_TRUE(app->skillKey(1));
    EXPECT_TRUE(g.skillFlags.active[SkillFlag::BoostGold]);
}
