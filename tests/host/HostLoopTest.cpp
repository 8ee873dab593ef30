// The host's frame step and event table, run in-process on the offscreen video driver
// with the generated assets and a throw-away preferences folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "game/Game.h"
#include "gfx/GlShim.h"
#include "host/Host.h"

namespace fs = std::filesystem;

namespace {

const std::string kTiles = MURKHOLT_BINARY_DIR "/assets/textures/tiles.png";

// Stands between the drawing state machine and the renderer it was bound to, counting what a
// frame sends; put in place for the life of the object.
class CountingBackend : public GlShimBackend {
  public:
    CountingBackend() : inner(glShim().renderer) { glShimAttach(this); }
    ~CountingBackend() override { glShimAttach(inner); }
    int sent = 0; // clears and draws

    bool outputSize(int& w, int& h) override { return inner->outputSize(w, h); }
    void setViewport(int x, int y, int w, int h) override { inner->setViewport(x, y, w, h); }
    void setClipRect(int x, int y, int w, int h) override { inner->setClipRect(x, y, w, h); }
    void clearClipRect() override { inner->clearClipRect(); }
    void clear(float r, float g, float b, float a) override {
        ++sent;
        inner->clear(r, g, b, a);
    }
    void* createTexture(int w, int h, const uint8_t* rgba) override {
        return inner->createTexture(w, h, rgba);
    }
    void destroyTexture(void* texture) override { inner->destroyTexture(texture); }
    void drawGeometry(void* texture, const BlendRequest& blend, const ShimVertex* vertices, int vertexCount,
                      const int* indices, int indexCount) override {
        ++sent;
        inner->drawGeometry(texture, blend, vertices, vertexCount, indices, indexCount);
    }

  private:
    GlShimBackend* inner;
};

class HostLoop : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(kTiles))
            GTEST_SKIP() << "the generated assets are missing: build the 'assets' target";
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        char tmpl[] = "/tmp/murkholt-host-XXXXXX";
        prefDir = mkdtemp(tmpl);
        ctx = std::make_unique<HostContext>();
        ctx->prefDirOverride = prefDir;
        ctx->wantVsync = false;
        // Steps return at once; the tests of the still picture's wait turn it on.
        ctx->waitWhenStill = false;
        ASSERT_TRUE(hostStartUp(*ctx)) << SDL_GetError();
        game = ctx->app->game();
        ASSERT_NE(game, nullptr);
    }
    void TearDown() override {
        if (ctx)
            hostShutDown(*ctx);
        std::error_code ec;
        if (!prefDir.empty())
            fs::remove_all(prefDir, ec);
    }

    void push(const SDL_Event& e) {
        SDL_Event copy = e;
        ASSERT_EQ(SDL_PushEvent(&copy), 1);
    }
    void key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(ctx->window);
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat ? 1 : 0;
        hostHandleEvent(*ctx, e);
    }
    void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(ctx->window);
        e.window.event = what;
        hostHandleEvent(*ctx, e);
    }
    void appEvent(Uint32 type) {
        SDL_Event e{};
        e.type = type;
        hostHandleEvent(*ctx, e);
    }
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        hostHandleEvent(*ctx, e);
    }
    void mouseButton(Uint32 type, Uint32 which, Uint8 button, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = SDL_GetWindowID(ctx->window);
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        hostHandleEvent(*ctx, e);
    }

    std::string prefDir;
    std::unique_ptr<HostContext> ctx;
    Game* game = nullptr;
};

} // namespace

TEST_F(HostLoop, FramesRunUntilQuit) {
    EXPECT_FALSE(ctx->vsync);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(hostFrameStep(*ctx));
    EXPECT_TRUE(fs::exists(prefDir + "/settings.ini")) << "the first frame stores the current class";
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    EXPECT_FALSE(hostFrameStep(*ctx));
    EXPECT_FALSE(ctx->running);
}

// Start-up leaves every sheet in its texture slot and the sounds queued but not decoded: no
// worker takes them before the first present, which releases them; frames then go on until all
// are playable.
TEST_F(HostLoop, SoundsAreDecodedOnlyAfterTheFirstPresent) {
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_NE(glShim().textures[slot], nullptr) << "slot " << slot;
    if (ctx->workers.threadCount() == 0)
        GTEST_SKIP() << "no worker threads: the sounds were decoded during start-up";
    const int queued = ctx->mixer.pendingSounds();
    EXPECT_GT(queued, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(ctx->mixer.pendingSounds(), queued) << "held until the first present";
    EXPECT_TRUE(ctx->startupHeap);
    ASSERT_TRUE(hostFrameStep(*ctx));
    EXPECT_FALSE(ctx->startupHeap);
    for (int i = 0; i < 600 && ctx->mixer.pendingSounds() > 0; ++i)
        ASSERT_TRUE(hostFrameStep(*ctx));
    EXPECT_EQ(ctx->mixer.pendingSounds(), 0);
}

TEST_F(HostLoop, GameQuitRequestEndsTheLoop) {
    game->quitRequested = true;
    EXPECT_FALSE(hostFrameStep(*ctx));
}

TEST_F(HostLoop, MouseFromTouchIsIgnoredAndRealMouseReachesTheGame) {
    mouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, SDL_BUTTON_LEFT, 100, 100);
    EXPECT_FALSE(ctx->press.touchActive);
    EXPECT_EQ(game->turnState.touchPhase, TouchPhase::None);
    mouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 100, 100);
    EXPECT_TRUE(ctx->press.touchActive);
    EXPECT_EQ(game->turnState.touchPhase, TouchPhase::Held);
    EXPECT_TRUE(game->touchFromMouse);
    mouseButton(SDL_MOUSEBUTTONUP, 0, SDL_BUTTON_LEFT, 100, 100);
    EXPECT_FALSE(ctx->press.touchActive);
    EXPECT_EQ(game->turnState.touchPhase, TouchPhase::Released);
}

TEST_F(HostLoop, FocusLossCancelsThePressAndMinimisingStopsDrawing) {
    mouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 100, 100);
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FALSE(ctx->press.touchActive);
    EXPECT_EQ(game->turnState.touchPhase, TouchPhase::Cancelled);

    CountingBackend drawn;
    ASSERT_TRUE(hostFrameStep(*ctx));
    EXPECT_GT(drawn.sent, 0) << "a frame draws";

    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(ctx->minimised);
    drawn.sent = 0;
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    for (int i = 0; i < 3; ++i) {
        push(wake); // the minimised step waits for an event
        ASSERT_TRUE(hostFrameStep(*ctx));
    }
    EXPECT_EQ(drawn.sent, 0) << "nothing is drawn while minimised";

    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(ctx->minimised);
    ASSERT_TRUE(hostFrameStep(*ctx));
    EXPECT_GT(drawn.sent, 0) << "drawing resumes once restored";
}

// While minimised the audio device is paused, so its thread does not wake up to mix silence.
TEST_F(HostLoop, MinimisedPausesTheAudioDevice) {
    ASSERT_NE(ctx->mixer.device, 0u) << "the dummy audio device opens";
    struct Step {
        bool window;  // a window event, else an application event
        Uint32 event; // SDL_WINDOWEVENT_* or SDL_APP_*
        bool minimised;
    };
    const Step steps[] = {
        {true, SDL_WINDOWEVENT_MINIMIZED, true},    {true, SDL_WINDOWEVENT_RESTORED, false},
        {true, SDL_WINDOWEVENT_MINIMIZED, true},    {true, SDL_WINDOWEVENT_MAXIMIZED, false},
        {false, SDL_APP_WILLENTERBACKGROUND, true}, {false, SDL_APP_DIDENTERFOREGROUND, false},
    };
    EXPECT_EQ(SDL_GetAudioDeviceStatus(ctx->mixer.device), SDL_AUDIO_PLAYING);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.event);
        if (s.window)
            windowEvent(static_cast<Uint8>(s.event));
        else
            appEvent(s.event);
        EXPECT_EQ(ctx->minimised, s.minimised);
        EXPECT_EQ(SDL_GetAudioDeviceStatus(ctx->mixer.device),
                  s.minimised ? SDL_AUDIO_PAUSED : SDL_AUDIO_PLAYING);
    }
}

TEST_F(HostLoop, Keys) {
    ASSERT_TRUE(ctx->config.desktopWindow);
    key(SDLK_F11);
    EXPECT_TRUE(ctx->app->isFullscreen());
    key(SDLK_RETURN, KMOD_LALT);
    EXPECT_FALSE(ctx->app->isFullscreen()) << "Alt+Return toggles back";
    key(SDLK_KP_ENTER, KMOD_RALT);
    EXPECT_FALSE(ctx->app->isFullscreen()) << "keypad Enter with Alt does nothing";
    key(SDLK_F11, KMOD_NONE, true);
    EXPECT_FALSE(ctx->app->isFullscreen()) << "repeats are ignored";

    // Escape while pressing cancels the press first; the board takes the Back, so the program
    // goes on, and once the board waits again Escape opens the game menu.
    mouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 100, 100);
    ASSERT_TRUE(ctx->press.touchActive);
    key(SDLK_ESCAPE);
    EXPECT_FALSE(ctx->press.touchActive);
    EXPECT_TRUE(ctx->running);
    for (int i = 0; i < 60 && !game->gameMenuView().boardWaiting; ++i)
        ASSERT_TRUE(hostFrameStep(*ctx));
    ASSERT_FALSE(game->inGameMenuOpen());
    key(SDLK_ESCAPE);
    EXPECT_TRUE(game->inGameMenuOpen());
    EXPECT_TRUE(ctx->running);

    // On the title screen nothing consumes Back: the program ends, unless Back never quits.
    game->modal = ModalScreen::Title;
    ctx->config.backQuits = false;
    key(SDLK_ESCAPE);
    EXPECT_TRUE(ctx->running) << "back-quits is off";
    ctx->config.backQuits = true;
    key(SDLK_AC_BACK);
    EXPECT_FALSE(ctx->running) << "an unconsumed Back ends the program";
    EXPECT_FALSE(hostFrameStep(*ctx));
}

TEST_F(HostLoop, MinimisedLoopBlocksUntilAnEventAndDrawsNothing) {
    ASSERT_TRUE(hostFrameStep(*ctx));
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(ctx->minimised);
    // A frame would see the quit request and end the loop; while minimised none runs.
    game->quitRequested = true;

    std::atomic<bool> pushed{false};
    std::thread waker([&pushed] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        pushed = true;
        SDL_Event e{};
        e.type = SDL_USEREVENT;
        SDL_PushEvent(&e);
    });
    bool keepRunning = hostFrameStep(*ctx);
    bool returnedAfterThePush = pushed.load();
    waker.join();
    EXPECT_TRUE(returnedAfterThePush) << "the step returned without an event: it polled instead of waiting";
    EXPECT_TRUE(keepRunning) << "no frame ran while minimised";

    SDL_Event restore{};
    restore.type = SDL_WINDOWEVENT;
    restore.window.windowID = SDL_GetWindowID(ctx->window);
    restore.window.event = SDL_WINDOWEVENT_RESTORED;
    push(restore);
    EXPECT_FALSE(hostFrameStep(*ctx)) << "restored: the frame runs and sees the quit request";
}

// Pushes a user event from another thread after `ms`; `at` is when it was pushed.
std::thread pushLater(int ms, std::atomic<uint64_t>& at) {
    return std::thread([ms, &at] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        at = hostTicksNs();
        SDL_Event e{};
        e.type = SDL_USEREVENT;
        SDL_PushEvent(&e);
    });
}

double secondsSince(uint64_t t) {
    return static_cast<double>(hostTicksNs() - t) / 1e9;
}

TEST_F(HostLoop, AStillPictureWaitsForInputOrTheMomentItChanges) {
    // Start-up settles and the new board comes to rest, drawing every frame.
    for (int i = 0; i < 600 && !ctx->decodingSettled; ++i)
        ASSERT_TRUE(hostFrameStep(*ctx));
    ASSERT_TRUE(ctx->decodingSettled);
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(hostFrameStep(*ctx));
    ASSERT_GT(ctx->app->secondsUntilChange(), 0.0) << "the board stands still";
    ctx->waitWhenStill = true;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    // Input ends the wait at once, and its frame is presented.
    game->idle.timer = 0.0f; // the idle effect is 8 s away
    ASSERT_TRUE(hostFrameStep(*ctx)) << "one more still frame first";
    std::atomic<uint64_t> pushedAt{0};
    uint64_t start = hostTicksNs();
    std::thread pusher = pushLater(200, pushedAt);
    ASSERT_TRUE(hostFrameStep(*ctx));
    const double waited = secondsSince(start);
    pusher.join();
    EXPECT_NE(pushedAt.load(), 0u);
    EXPECT_GE(ctx->lastPresentNs, pushedAt.load()) << "the step waited for the event, then drew";
    EXPECT_LT(waited, 2.0) << "the event, not the idle effect, ended the wait";
    EXPECT_GT(game->idle.timer, 0.15f) << "the wait counted toward the idle effect";

    // Without input the wait ends when the idle effect is due, and the effect starts.
    ASSERT_TRUE(hostFrameStep(*ctx));
    game->idle.timer = 8.0f - 0.3f;
    start = hostTicksNs();
    for (int i = 0; i < 5 && game->idle.effect == IdleEffect::None; ++i)
        ASSERT_TRUE(hostFrameStep(*ctx));
    EXPECT_NE(game->idle.effect, IdleEffect::None);
    EXPECT_GE(secondsSince(start), 0.25);
    EXPECT_LT(secondsSince(start), 3.0);

    // While anything moves, every frame is drawn.
    for (int i = 0; i < 600 && game->idle.effect != IdleEffect::None; ++i)
        ASSERT_TRUE(hostFrameStep(*ctx));
    game->effects.addSpark({0.5f, 0.5f}, 0xffffffffu);
    start = hostTicksNs();
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(hostFrameStep(*ctx));
    EXPECT_LT(secondsSince(start), 1.0) << "five frames at the frame pace";
}

TEST_F(HostLoop, BackgroundAndWindowEventsFollowTheEventTable) {
    mouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 100, 100);
    appEvent(SDL_APP_WILLENTERBACKGROUND);
    EXPECT_FALSE(ctx->press.touchActive);
    EXPECT_EQ(game->turnState.touchPhase, TouchPhase::Cancelled)
        << "going to the background cancels the press";
    EXPECT_TRUE(ctx->minimised);
    appEvent(SDL_APP_DIDENTERFOREGROUND);
    EXPECT_FALSE(ctx->minimised);

    game->turnState.touchPhase = TouchPhase::None;
    mouseButton(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_LEFT, 100, 100);
    windowEvent(SDL_WINDOWEVENT_HIDDEN);
    EXPECT_FALSE(ctx->press.touchActive);
    EXPECT_EQ(game->turnState.touchPhase, TouchPhase::Cancelled);

    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    windowEvent(SDL_WINDOWEVENT_MAXIMIZED);
    EXPECT_FALSE(ctx->minimised);

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 50;
    motion.motion.y = 60;
    hostHandleEvent(*ctx, motion);
    EXPECT_TRUE(game->hoverActive) << "motion with no button held hovers";
    windowEvent(SDL_WINDOWEVENT_LEAVE);
    EXPECT_FALSE(game->hoverActive);

    appEvent(SDL_APP_TERMINATING);
    EXPECT_FALSE(ctx->running);
}

TEST_F(HostLoop, FingersUseTheWindowPixelSizeAndOnlyTheTrackedFingerCounts) {
    int pw = 0, ph = 0;
    ASSERT_EQ(SDL_GetRendererOutputSize(ctx->renderer, &pw, &ph), 0);
    finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f);
    EXPECT_FALSE(ctx->press.touchActive) << "finger id 0 is ignored";

    finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    ASSERT_TRUE(ctx->press.touchActive);
    EXPECT_EQ(game->turnState.touchPhase, TouchPhase::Held);
    EXPECT_FALSE(game->touchFromMouse);
    float expectX = (0.25f * static_cast<float>(pw) - static_cast<float>(game->layout.viewportX)) /
                    static_cast<float>(game->layout.viewportWidth);
    EXPECT_NEAR(game->touchX, expectX, 1e-4f);

    finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    finger(SDL_FINGERMOTION, 8, 0.9f, 0.9f);
    EXPECT_NEAR(game->touchX, expectX, 1e-4f) << "a second finger is ignored";
    finger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    EXPECT_TRUE(ctx->press.touchActive);

    finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f);
    EXPECT_GT(game->touchX, expectX);
    finger(SDL_FINGERUP, 7, 0.75f, 0.5f);
    EXPECT_FALSE(ctx->press.touchActive);
    EXPECT_EQ(game->turnState.touchPhase, TouchPhase::Released);
}

TEST_F(HostLoop, EscapeOnTheBoardTogglesTheGameMenuAndKeepsRunning) {
    // The board is in play: Escape is consumed by the game menu, so the program goes on.
    ASSERT_FALSE(game->inGameMenuOpen());
    key(SDLK_ESCAPE);
    EXPECT_TRUE(game->inGameMenuOpen());
    EXPECT_TRUE(ctx->running);
    key(SDLK_ESCAPE, KMOD_NONE, true);
    EXPECT_TRUE(game->inGameMenuOpen()) << "a repeated Escape does nothing";
    key(SDLK_AC_BACK);
    for (int i = 0; i < 20; ++i) // the menu's closing fade
        game->updateWith(1.0f / 60.0f);
    EXPECT_FALSE(game->inGameMenuOpen());
    EXPECT_TRUE(ctx->running);
}

TEST_F(HostLoop, WindowOpensPortraitWithItsTitleAndMinimumSize) {
    int w = 0, h = 0;
    SDL_GetWindowSize(ctx->window, &w, &h);
    EXPECT_EQ(w, h * 9 / 16);
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        EXPECT_EQ(h, usable.h * 85 / 100);
    }
    SDL_GetWindowMinimumSize(ctx->window, &w, &h);
    EXPECT_EQ(w, 240);
    EXPECT_EQ(h, 360);
    // The test program sits beside the generated assets, so no " (??)" mark.
    EXPECT_STREQ(SDL_GetWindowTitle(ctx->window), "Murkholt 0.3rc2");
    EXPECT_EQ(ctx->config.assetDir, std::string(MURKHOLT_BINARY_DIR) + "/assets");
}

TEST_F(HostLoop, TextInputRunsOnlyWhileTheGameWantsIt) {
    // No name field is being edited: text input started elsewhere is stopped by the next frame,
    // whether or not the host may use the keyboard for text.
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        ctx->textInputAllowed = allowed;
        SDL_StartTextInput();
        ASSERT_TRUE(SDL_IsTextInputActive());
        ASSERT_TRUE(hostFrameStep(*ctx));
        EXPECT_FALSE(SDL_IsTextInputActive());
        ASSERT_TRUE(hostFrameStep(*ctx));
        EXPECT_FALSE(SDL_IsTextInputActive()) << "stays stopped";
    }
}

TEST_F(HostLoop, PacingWaitsForTheNextDeadlineWithoutCatchingUp) {
    ASSERT_FALSE(ctx->vsync);
    // A frame far behind its deadline starts the next period from now.
    ctx->nextFrameNs = 0;
    uint64_t before = hostTicksNs();
    ASSERT_TRUE(hostFrameStep(*ctx));
    EXPECT_GE(ctx->nextFrameNs, before);

    // The step returns no earlier than one period after the last deadline. The last deadline lies
    // a few periods ahead; a frame that still finishes its work before it waits for the next
    // deadline, one slowed past it (a loaded machine, a sanitizer build) starts the next period
    // from the moment it finished, never from an earlier one.
    const uint64_t deadline = hostTicksNs() + 6 * kFramePeriodNs;
    ctx->nextFrameNs = deadline;
    ASSERT_TRUE(hostFrameStep(*ctx));
    const uint64_t after = hostTicksNs();
    EXPECT_GE(after, deadline + kFramePeriodNs);
    if (ctx->nextFrameNs != deadline + kFramePeriodNs) {
        EXPECT_GT(ctx->nextFrameNs, deadline + kFramePeriodNs) << "a late frame does not catch up";
        EXPECT_LE(ctx->nextFrameNs, after);
    }
}

TEST_F(HostLoop, WindowFollowsTheHorizontalLayoutBox) {
    ASSERT_TRUE(hostFrameStep(*ctx));
    int w0 = 0, h0 = 0;
    SDL_GetWindowSize(ctx->window, &w0, &h0);
    game->setPanelLayout(3);
    ASSERT_TRUE(hostFrameStep(*ctx));
    EXPECT_FLOAT_EQ(ctx->aspectW, 2.175f);
    EXPECT_FLOAT_EQ(ctx->aspectH, 1.103125f);
    int w = 0, h = 0;
    SDL_GetWindowSize(ctx->window, &w, &h);
    EXPECT_GT(w, h) << "the window turned wide: " << w << "x" << h << " from " << w0 << "x" << h0;
}

TEST_F(HostLoop, FullscreenSettingReachesTheWindowAtTheEndOfTheFrame) {
    key(SDLK_F11);
    EXPECT_EQ(SDL_GetWindowFlags(ctx->window) & SDL_WINDOW_FULLSCREEN, 0u)
        << "applied by the frame, not the key";
    ASSERT_TRUE(hostFrameStep(*ctx));
    EXPECT_TRUE(ctx->fullscreen);
    EXPECT_NE(SDL_GetWindowFlags(ctx->window) & SDL_WINDOW_FULLSCREEN, 0u);
    key(SDLK_F11);
    ASSERT_TRUE(hostFrameStep(*ctx));
    EXPECT_FALSE(ctx->fullscreen);
    EXPECT_EQ(SDL_GetWindowFlags(ctx->window) & SDL_WINDOW_FULLSCREEN, 0u);
}

TEST(HostStartWindow, TheModeChosenForTheRunReachesTheWindowOnTheFirstFrame) {
    if (!fs::exists(kTiles))
        GTEST_SKIP() << "the generated assets are missing: build the 'assets' target";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (StartWindow mode : {StartWindow::Fullscreen, StartWindow::Windowed}) {
        const bool fullscreen = mode == StartWindow::Fullscreen;
        SCOPED_TRACE(fullscreen);
        char tmpl[] = "/tmp/murkholt-host-XXXXXX";
        const std::string prefDir = mkdtemp(tmpl);
        // The stored mode is the other one.
        std::ofstream(prefDir + "/settings.ini") << "fullscreen=" << (fullscreen ? "false" : "true") << "\n";
        auto ctx = std::make_unique<HostContext>();
        ctx->prefDirOverride = prefDir;
        ctx->wantVsync = false;
        ctx->config.startWindow = mode;
        ASSERT_TRUE(hostStartUp(*ctx)) << SDL_GetError();
        ASSERT_TRUE(hostFrameStep(*ctx));
        EXPECT_EQ(ctx->fullscreen, fullscreen);
        EXPECT_EQ((SDL_GetWindowFlags(ctx->window) & SDL_WINDOW_FULLSCREEN) != 0, fullscreen);
        hostShutDown(*ctx);
        std::error_code ec;
        fs::remove_all(prefDir, ec);
    }
}

TEST(HostFramebuffer, OnlyTheSoftwareRendererOnADriverWithItsOwnFramebufferSkipsOpenGl) {
    struct Case {
        const char* renderDriver;
        const char* framebufferHint;
        const char* videoDriver;
        bool native;
    };
    const Case cases[] = {
        {"software", nullptr, "offscreen", true},
        {"SOFTWARE", nullptr, "x11", true},
        {"software", nullptr, "dummy", true},
        {"software", nullptr, "wayland", false}, // no framebuffer of its own: SDL needs a texture
        {"software", "1", "x11", false},         // the user's choice stands
        {"software", "0", "x11", false},         // already chosen; nothing to set
        {"opengl", nullptr, "x11", false},
        {nullptr, nullptr, "offscreen", false}, // the default renderer draws through OpenGL anyway
        {"software", nullptr, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.renderDriver ? c.renderDriver : "(none)") + " / " +
                     (c.framebufferHint ? c.framebufferHint : "(none)") + " / " +
                     (c.videoDriver ? c.videoDriver : "(none)"));
        EXPECT_EQ(hostWantsNativeFramebuffer(c.renderDriver, c.framebufferHint, c.videoDriver), c.native);
    }
}
