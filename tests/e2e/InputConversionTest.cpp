// From a mouse event on the window to the game's board coordinates: the whole road
// through the host, the press tracker, the application's viewport conversion and the
// game's touch mapping, in windows whose shape leaves bars beside or above the board.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "game/Game.h"
#include "host/Host.h"

namespace fs = std::filesystem;

namespace {

const std::string kTiles = MURKHOLT_BINARY_DIR "/assets/textures/tiles.png";

// The portrait layout with the info panel on top shows the board 0.2777778 units
// below the top of its 1 x 1.7777778 box.
constexpr float kPanelBand = 0.2777778f;

class Letterbox : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(kTiles))
            GTEST_SKIP() << "the generated assets are missing: build the 'assets' target";
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        char tmpl[] = "/tmp/murkholt-input-XXXXXX";
        prefDir = mkdtemp(tmpl);
    }
    void TearDown() override {
        if (ctx)
            hostShutDown(*ctx);
        std::error_code ec;
        if (!prefDir.empty())
            fs::remove_all(prefDir, ec);
    }
    // Starts the host in a window of w x h points and runs one frame.
    Game& startIn(int w, int h) {
        ctx = std::make_unique<HostContext>();
        ctx->prefDirOverride = prefDir;
        ctx->wantVsync = false;
        ctx->withAudio = false;
        ctx->windowWidth = w;
        ctx->windowHeight = h;
        EXPECT_TRUE(hostStartUp(*ctx)) << SDL_GetError();
        EXPECT_TRUE(hostFrameStep(*ctx));
        return *ctx->app->game();
    }
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(ctx->window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        hostHandleEvent(*ctx, e);
    }

    std::string prefDir;
    std::unique_ptr<HostContext> ctx;
};

} // namespace

TEST_F(Letterbox, BarsBesideTheBoard) {
    // 900 x 960 is wider than the 9:16 box: a 540-pixel viewport 180 pixels in.
    Game& g = startIn(900, 960);
    ASSERT_EQ(g.settings.panelLayout, 1);
    ASSERT_EQ(g.layout.viewportWidth, 540);
    ASSERT_EQ(g.layout.viewportX, 180);

    mouse(SDL_MOUSEBUTTONDOWN, 180, 480);
    EXPECT_EQ(g.turnState.touchPhase, TouchPhase::Held);
    EXPECT_FLOAT_EQ(g.touchX, 0.0f) << "the left edge of the viewport is x = 0";
    mouse(SDL_MOUSEBUTTONUP, 180, 480);
    ASSERT_TRUE(hostFrameStep(*ctx));

    mouse(SDL_MOUSEBUTTONDOWN, 10, 480);
    EXPECT_EQ(g.turnState.touchPhase, TouchPhase::Held) << "a press in the bar still reaches the game";
    EXPECT_NEAR(g.touchX, (10.0f - 180.0f) / 540.0f, 1e-5f);
    mouse(SDL_MOUSEBUTTONUP, 10, 480);
    ASSERT_TRUE(hostFrameStep(*ctx));

    mouse(SDL_MOUSEBUTTONDOWN, 890, 480);
    EXPECT_NEAR(g.touchX, (890.0f - 180.0f) / 540.0f, 1e-5f);
    EXPECT_GT(g.touchX, 1.0f);
}

TEST_F(Letterbox, BarsAboveAndBelowTheBoard) {
    // 540 x 1200 is narrower than 9:16: a 960-pixel-high viewport 120 pixels down.
    Game& g = startIn(540, 1200);
    ASSERT_EQ(g.layout.viewportHeight, 960);
    ASSERT_EQ(g.layout.viewportY, 120);

    mouse(SDL_MOUSEBUTTONDOWN, 0, 120);
    EXPECT_FLOAT_EQ(g.touchX, 0.0f);
    EXPECT_NEAR(g.touchY, -kPanelBand, 1e-5f) << "the top edge of the viewport is the top of the box";
    mouse(SDL_MOUSEBUTTONUP, 0, 120);
    ASSERT_TRUE(hostFrameStep(*ctx));

    mouse(SDL_MOUSEBUTTONDOWN, 270, 5);
    EXPECT_EQ(g.turnState.touchPhase, TouchPhase::Held) << "a press in the bar still reaches the game";
    EXPECT_NEAR(g.touchY, (5.0f - 120.0f) / 540.0f - kPanelBand, 1e-5f);
    EXPECT_LT(g.touchY, -kPanelBand);
}
