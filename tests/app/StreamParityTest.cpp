// The cosmetic stream under the window's frames and under headless frames: the same scripted turns
// draw it alike, sound on or off, so the trophy countdown it carries gives the simulator and the
// window the same trophies for the same inputs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Shell.h"
#include "game/Game.h"
#include "game/RandomStreams.h"
#include "headless/Headless.h"
#include "host/Platform.h"

namespace {

// Loads succeed; nothing is heard.
class SilentPlatform : public host::Platform {
  public:
    bool loadTexture(int, const std::string&) override { return true; }
    int loadSound(const std::string&) override { return sounds++; }
    void playSound(int) override { ++played; }
    void setVolume(float) override {}
    bool setClipboardText(const std::string&) override { return true; }
    std::string getClipboardText() override { return {}; }
    int sounds = 0;
    int played = 0;
};

using Path = std::vector<std::pair<int, int>>;
using Frame = std::function<void()>;

constexpr uint32_t kSeed = 90210;
constexpr int kTurns = 12;
constexpr int kMaxFrames = 3000;

// A new Classic game on Normal from the seed, as Headless::newGame starts one, with a special due
// at once so that a kill can move the trophy countdown.
void startGame(Shell& s) {
    Game& g = s.game();
    g.fixedSeed = true;
    s.useFixedFrameTime = true;
    s.setPanelLayout(PanelNone);
    g.modeActive = false;
    s.settings.difficulty = DifficultyNormal;
    s.settings.trophyCountdown = 0;
    RandomStreams::seedWith(kSeed);
    g.newGame();
    g.turnState.touchPhase = TouchPhase::None;
    g.specialCountdown = 0;
}

// One path through the game's touch entry points, a frame per step, then frames until the board
// waits again. False when the board never waited or a screen opened.
bool playPath(Game& g, const Frame& frame, const Path& path) {
    auto touch = [&g](std::pair<int, int> cell, bool first) {
        const float x = g.board.cellX(cell.first);
        const float y = g.board.cellY(cell.second) / 1.5f;
        if (first)
            g.touchBegan(x, y, true);
        else
            g.touchMoved(x, y);
    };
    for (size_t i = 0; i < path.size(); ++i) {
        touch(path[i], i == 0);
        frame();
    }
    g.touchEnded();
    frame();
    for (int n = 0; n < kMaxFrames && !boardWaitsForPath(g) && g.stack.empty(); ++n)
        frame();
    return boardWaitsForPath(g);
}

struct PlayResult {
    uint32_t cosmetic = 0;
    uint64_t rules = 0;
    int trophies = 0;
    int turns = 0;
};

// The scripted turns in headless play: the bot's path of each turn is recorded for the window.
PlayResult playHeadless(std::vector<Path>& script) {
    static Headless h;
    Game& g = h.game();
    startGame(h.shell());
    for (int t = 0; t < kTurns && !g.gameOver; ++t) {
        BotPath best[1];
        if (h.findPaths(best, 1) < 1)
            break;
        Path p;
        for (int i = 0; i < best[0].count; ++i)
            p.emplace_back(best[0].cells[i][0], best[0].cells[i][1]);
        script.push_back(p);
        if (!playPath(
                g, [] { h.frame(); }, p))
            break;
    }
    return {RandomStreams::getState(0), h.stateHash(), g.trophiesDropped, g.turn};
}

// The same turns in the window's frames: update, draw and App's end-of-frame work.
PlayResult playWindow(const std::vector<Path>& script, bool soundOn, int& soundsHeard) {
    char tmpl[] = "/tmp/murkholt-parity-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    SilentPlatform platform;
    AppConfig c;
    c.assetDir = "/assets";
    c.prefDir = dir;
    PlayResult r;
    {
        App app(&platform, c);
        if (!app.init(720, 1080))
            return r;
        Game& g = *app.game();
        g.settings.soundOn = soundOn;
        startGame(*app.shell());
        for (const Path& p : script)
            if (!playPath(
                    g, [&app] { app.frame(); }, p))
                break;
        r = {RandomStreams::getState(0), 0, g.trophiesDropped, g.turn};
        soundsHeard = platform.played;
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return r;
}

} // namespace

TEST(StreamParity, TheWindowAndHeadlessPlayDrawTheCosmeticStreamAlike) {
    std::vector<Path> script;
    const PlayResult headless = playHeadless(script);
    ASSERT_GE(headless.turns, 6) << "the script plays several turns";
    for (bool soundOn : {true, false}) {
        SCOPED_TRACE(soundOn ? "sound on" : "sound off");
        int heard = 0;
        const PlayResult window = playWindow(script, soundOn, heard);
        EXPECT_EQ(window.turns, headless.turns);
        EXPECT_EQ(window.cosmetic, headless.cosmetic) << "the same draws on stream 0";
        EXPECT_EQ(window.trophies, headless.trophies);
        EXPECT_GT(heard, 0) << "the turns played sounds (silently with the sound off)";
    }
}
