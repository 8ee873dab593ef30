// The desktop host on SDL2: window, renderer, the frame loop, input translation and
// the window's shape following the game's panel layout.
#include "host/Host.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/PrefFiles.h"
#include "gfx/sdl/GlShimSdl.h"
#include "host/HeapUse.h"
#include "host/WindowFit.h"

namespace {

void messageBox(const char* text) {
    std::fprintf(stderr, "%s\n", text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kGameName, text, nullptr);
}

// The preferences folder (made when missing) and its lock, before anything else starts: a
// second copy of the game ends here without touching a file. When the folder can not be made
// the game runs without saving; it never falls back to the current directory.
bool takePreferencesFolder(HostContext& ctx) {
    if (!ctx.prefDirOverride.empty()) {
        ctx.config.prefDir = ctx.prefDirOverride;
    } else if (char* pref = SDL_GetPrefPath("", kGameName)) {
        ctx.config.prefDir = pref;
        SDL_free(pref);
    } else {
        ctx.config.prefDir.clear();
        std::fputs(kNoPrefFolderMessage, stderr);
        return true;
    }
    if (ctx.prefLock.acquire(ctx.config.prefDir) == fileio::FolderLock::Result::Busy) {
        messageBox(kAlreadyRunningText);
        ctx.exitCode = 1;
        return false;
    }
    return true;
}

void errorBox(const char* message) {
    std::string text = std::string(message) + "\n" + SDL_GetError();
    // Also on standard error: without a display (or a working video driver) the box can
    // not appear, and the reason would be lost.
    std::fprintf(stderr, "%s\n", text.c_str());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kGameName, text.c_str(), nullptr);
}

// Forwards the press tracker's calls to the application, plus mouse capture.
class AppPressSink : public host::PressSink {
  public:
    explicit AppPressSink(App& a) : app(a) {}
    void touchBegan(float x, float y, bool fromMouse) override { app.touchBegan(x, y, fromMouse); }
    void touchMoved(float x, float y) override { app.touchMoved(x, y); }
    void touchEnded() override { app.touchEnded(); }
    void touchCancelled() override { app.touchCancelled(); }
    void hoverMoved(float x, float y) override { app.hoverMoved(x, y); }
    bool stickySelection() override { return app.stickySelection(); }
    int keepPress() override { return app.keepPress(); }
    void captureMouse(bool on) override { SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE); }

  private:
    App& app;
};

// Pixels per point of the window.
float pixelScale(HostContext& ctx) {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(ctx.window, &w, &h);
    if (SDL_GetRendererOutputSize(ctx.renderer, &pw, &ph) != 0 || w <= 0)
        return 1.0f;
    return static_cast<float>(pw) / static_cast<float>(w);
}

void pixelSize(HostContext& ctx, int& pw, int& ph) {
    pw = ph = 0;
    if (SDL_GetRendererOutputSize(ctx.renderer, &pw, &ph) != 0)
        SDL_GetWindowSize(ctx.window, &pw, &ph);
}

bool applyWindowBox(HostContext& ctx, float w, float h) {
    if (!ctx.config.desktopWindow)
        return true;
    Uint32 flags = SDL_GetWindowFlags(ctx.window);
    host::WindowFitInput in;
    in.boxW = w;
    in.boxH = h;
    in.oldBoxW = ctx.aspectW;
    in.oldBoxH = ctx.aspectH;
    in.fullscreenOrMaximised = (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED)) != 0;
    SDL_GetWindowPosition(ctx.window, &in.window.x, &in.window.y);
    SDL_GetWindowSize(ctx.window, &in.window.w, &in.window.h);
    SDL_Rect usable;
    int display = SDL_GetWindowDisplayIndex(ctx.window);
    if (display >= 0 && SDL_GetDisplayUsableBounds(display, &usable) == 0) {
        in.haveUsable = true;
        in.usable = host::Rect{usable.x, usable.y, usable.w, usable.h};
    }
    host::WindowFitResult out = host::fitWindow(in);
    if (out.resize) {
        SDL_SetWindowSize(ctx.window, out.window.w, out.window.h);
        SDL_SetWindowPosition(ctx.window, out.window.x, out.window.y);
    }
    return out.applied;
}

void handleKey(HostContext& ctx, AppPressSink& sink, const SDL_KeyboardEvent& k) {
    App& app = *ctx.app;
    SDL_Keycode key = k.keysym.sym;
    Uint16 mod = k.keysym.mod;
    if (key == SDLK_BACKSPACE) {
        app.backspace();
        return;
    }
    if (k.repeat)
        return;
    bool ctrl = (mod & KMOD_CTRL) != 0;
    bool alt = (mod & KMOD_ALT) != 0;
    if (key == SDLK_s) {
        if (ctrl)
            app.ctrlS();
        return;
    }
    if (key == SDLK_a) {
        if (ctrl)
            app.ctrlA();
        return;
    }
    if (key >= SDLK_1 && key <= SDLK_4 && !ctrl && !alt) {
        app.skillKey(static_cast<int>(key - SDLK_1));
        return;
    }
    if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !alt) {
        app.enter();
        return;
    }
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        ctx.press.cancel(sink);
        if (!app.back() && ctx.config.backQuits)
            ctx.running = false;
        return;
    }
    if (key == SDLK_F11 || (key == SDLK_RETURN && alt))
        app.f11();
}

void handleWindowEvent(HostContext& ctx, AppPressSink& sink, const SDL_WindowEvent& w) {
    switch (w.event) {
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        ctx.press.cancel(sink);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        hostSetMinimised(ctx, true);
        break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
        hostSetMinimised(ctx, false);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
        int pw, ph;
        pixelSize(ctx, pw, ph);
        ctx.app->resize(pw, ph);
        // SDL2 has no fullscreen events: a size change is where entering or leaving
        // fullscreen (also through the window manager) shows.
        if (ctx.config.desktopWindow) {
            bool fs = (SDL_GetWindowFlags(ctx.window) & SDL_WINDOW_FULLSCREEN) != 0;
            if (fs != ctx.fullscreen) {
                ctx.fullscreen = fs;
                ctx.app->setFullscreen(fs);
            }
        }
        break;
    }
    case SDL_WINDOWEVENT_LEAVE:
        ctx.app->mouseLeft();
        break;
    default:
        break;
    }
}

// Once the start-up workers are done: joins them and hands the memory they freed (the decoded
// sheets, the files, the decoders' buffers) back to the system. The C library keeps freed
// blocks of ended threads for reuse otherwise, which nothing in play would ever ask for.
void settleDecoding(HostContext& ctx) {
    if (ctx.decodingSettled || ctx.workers.unfinished() > 0)
        return;
    ctx.decodingSettled = true;
    ctx.workers.stop();
    host::returnFreedMemory();
}

// After the first present: large blocks get their own pages again, and the sounds, held back so
// that the uploads and the first frame have both cores, are decoded.
void endStartup(HostContext& ctx) {
    if (!ctx.startupHeap)
        return;
    ctx.startupHeap = false;
    host::setLargeBlocks(host::LargeBlocks::OwnPages);
    host::keepFreedMemory(false);
    host::returnFreedMemory();
    ctx.workers.releaseHeld();
}

} // namespace

bool hostWantsNativeFramebuffer(const char* renderDriver, const char* framebufferHint,
                                const char* videoDriver) {
    if (!renderDriver || SDL_strcasecmp(renderDriver, "software") != 0 || framebufferHint || !videoDriver)
        return false;
    for (const char* own : {"x11", "offscreen", "dummy", "windows"})
        if (SDL_strcmp(videoDriver, own) == 0)
            return true;
    return false;
}

uint64_t hostTicksNs() {
    uint64_t counter = SDL_GetPerformanceCounter();
    uint64_t freq = SDL_GetPerformanceFrequency();
    if (freq == 0)
        return 0;
    return counter / freq * 1000000000ull + counter % freq * 1000000000ull / freq;
}

void hostDelayPreciseNs(uint64_t ns) {
    const uint64_t deadline = hostTicksNs() + ns;
    // The system's sleep is honoured to well under a millisecond here, though it may wake late
    // by its timer slack and scheduling; it sleeps until half a millisecond before the
    // deadline, and only that last part is spent spinning. An early wake-up sleeps again.
    for (;;) {
        const uint64_t now = hostTicksNs();
        if (now >= deadline)
            return;
        if (deadline - now <= kPacingSpinNs)
            break;
        std::this_thread::sleep_for(std::chrono::nanoseconds(deadline - now - kPacingSpinNs));
    }
    while (hostTicksNs() < deadline) {
    }
}

bool hostStartUp(HostContext& ctx) {
    ctx.startup.mark(host::StartupMark::Begin);
    ctx.platform.times = &ctx.startup;
    SDL_SetHint(SDL_HINT_APP_NAME, kGameName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, kGameName);
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (!takePreferencesFolder(ctx))
        return false;

    // The asset directory comes first: the sheets are decoded on worker threads while SDL, the
    // window and the renderer start on this one. Sounds queued later are decoded after them.
    std::string assetDir, installedDir = MURKHOLT_INSTALLED_ASSETS;
    std::error_code ec;
    if (char* base = SDL_GetBasePath()) {
        assetDir = std::string(base) + "assets";
        // An installed tree moved to another prefix (a package) keeps the data folder in the same
        // place relative to the program.
        std::filesystem::path moved =
            (std::filesystem::path(base) / MURKHOLT_ASSETS_FROM_BINDIR).lexically_normal();
        if (std::filesystem::is_directory(moved, ec))
            installedDir = moved.string();
        SDL_free(base);
    }
    const bool besideExe = !assetDir.empty() && std::filesystem::is_directory(assetDir, ec);
    if (!besideExe)
        assetDir = installedDir;
    // Blocks of a megabyte and more (a decoder's buffer) get pages of their own, which go back
    // to the system the moment they are freed; what the main heap frees stays there until the
    // first present (host/HeapUse.h).
    host::setLargeBlocks(host::LargeBlocks::OwnPages);
    host::keepFreedMemory(true);
    ctx.startupHeap = true;
    if (ctx.workers.start(host::WorkQueue::kMaxThreads) > 0) {
        // The sound files first: they are registered first, and reading them is quick.
        ctx.soundFiles.start(ctx.workers, assetDir);
        ctx.platform.soundFiles = &ctx.soundFiles;
        ctx.sheets.start(ctx.workers, assetDir);
        ctx.platform.sheets = &ctx.sheets;
        ctx.mixer.workers = &ctx.workers;
    }

    Uint32 systems = ctx.withAudio ? (SDL_INIT_VIDEO | SDL_INIT_AUDIO) : SDL_INIT_VIDEO;
    if (SDL_Init(systems) != 0 && SDL_Init(SDL_INIT_VIDEO) != 0) {
        errorBox("Cannot initialise SDL.");
        ctx.exitCode = 1;
        return false;
    }
    ctx.sdlStarted = true;
    ctx.startup.mark(host::StartupMark::SdlInit);
    if (hostWantsNativeFramebuffer(SDL_GetHint(SDL_HINT_RENDER_DRIVER),
                                   SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION),
                                   SDL_GetCurrentVideoDriver()))
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");

    SDL_Rect usable;
    bool haveUsable = SDL_GetDisplayUsableBounds(0, &usable) == 0;
    int width, height;
    host::initialWindowSize(haveUsable, haveUsable ? usable.h : 0, width, height);
    if (ctx.windowWidth > 0 && ctx.windowHeight > 0) {
        width = ctx.windowWidth;
        height = ctx.windowHeight;
    }
    ctx.window = SDL_CreateWindow(kGameName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (ctx.window == nullptr) {
        errorBox("Cannot create the window.");
        ctx.exitCode = 1;
        return false;
    }
    ctx.startup.mark(host::StartupMark::Window);

    std::string title = std::string(kGameName) + " " + kGameVersion + (besideExe ? "" : " (?\?)");
    SDL_SetWindowTitle(ctx.window, title.c_str());

    ctx.renderer = SDL_CreateRenderer(ctx.window, -1, 0);
    if (ctx.renderer == nullptr) {
        errorBox("Cannot create a renderer.");
        ctx.exitCode = 1;
        return false;
    }
    // Only now: a renderer that draws through OpenGL makes SDL create the system window anew, and
    // the new window carries none of the size hints given to the old one (on X11 the window
    // manager would then let the player shrink the window to nothing).
    SDL_SetWindowMinimumSize(ctx.window, host::kMinWindowWidth, host::kMinWindowHeight);
    SDL_RendererInfo info;
    SDL_Log("renderer: %s", SDL_GetRendererInfo(ctx.renderer, &info) == 0 ? info.name : "?");
    ctx.vsync = ctx.wantVsync && SDL_RenderSetVSync(ctx.renderer, 1) == 0;
    if (!ctx.wantVsync)
        SDL_RenderSetVSync(ctx.renderer, 0);
    glShimBindSdl(ctx.renderer);
    ctx.drawingReady = true;
    ctx.startup.mark(host::StartupMark::Renderer);

    ctx.config.assetDir = assetDir;
    ctx.config.noMenuOnBack = false;
    ctx.config.desktopWindow = SDL_HasScreenKeyboardSupport() == SDL_FALSE;
    // SDL2 can not tell whether a mouse is attached; a desktop window is taken to have one.
    ctx.config.hasMouse = ctx.config.desktopWindow;
    ctx.config.backQuits = true;
    ctx.textInputAllowed = ctx.config.desktopWindow;

    int pw, ph;
    pixelSize(ctx, pw, ph);
    // Every sheet decoded, the textures' storage comes from the main heap, onto the pages of the
    // blocks the uploads free; the sounds queued from here on wait for the first present.
    ctx.sheets.finishDecoding();
    ctx.startup.mark(host::StartupMark::SheetsDecoded);
    host::setLargeBlocks(host::LargeBlocks::MainHeap);
    ctx.workers.holdNewJobs();
    ctx.app = std::make_unique<App>(&ctx.platform, ctx.config);
    if (!ctx.app->init(pw, ph)) {
        std::string message = "Cannot load the game's files from " + assetDir;
        errorBox(message.c_str());
        return false;
    }
    ctx.startup.mark(host::StartupMark::GameAndFonts);
    ctx.workers.close(); // the workers end once the sounds are decoded

    if (ctx.withAudio)
        ctx.mixer.open(); // logs "no audio: %s" and runs silent on failure
    ctx.startup.mark(host::StartupMark::Audio);
    ctx.nextFrameNs = hostTicksNs();
    return true;
}

void hostSetMinimised(HostContext& ctx, bool minimised) {
    if (minimised == ctx.minimised)
        return;
    ctx.minimised = minimised;
    // Nothing is heard while minimised, so the audio thread need not wake up to mix silence.
    ctx.mixer.setPaused(minimised);
}

void hostHandleEvent(HostContext& ctx, const SDL_Event& e) {
    ctx.stillFrames = 0; // whatever the event does shows in the next frames
    App& app = *ctx.app;
    AppPressSink sink(app);
    switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        ctx.running = false;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        ctx.press.cancel(sink);
        hostSetMinimised(ctx, true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        hostSetMinimised(ctx, false);
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(ctx, sink, e.window);
        break;
    case SDL_KEYDOWN:
        handleKey(ctx, sink, e.key);
        break;
    case SDL_TEXTINPUT:
        app.textInput(e.text.text);
        break;
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            break;
        float s = pixelScale(ctx);
        ctx.press.mouseMotion(sink, static_cast<float>(e.motion.x) * s, static_cast<float>(e.motion.y) * s);
        break;
    }
    case SDL_MOUSEBUTTONDOWN: {
        if (e.button.which == SDL_TOUCH_MOUSEID)
            break;
        float s = pixelScale(ctx);
        ctx.press.mouseDown(sink, e.button.button, static_cast<float>(e.button.x) * s,
                            static_cast<float>(e.button.y) * s);
        break;
    }
    case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID)
            break;
        ctx.press.mouseUp(sink, e.button.button);
        break;
    case SDL_MOUSEWHEEL: {
        float y = e.wheel.preciseY;
        app.wheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? y : -y);
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION: {
        int pw, ph;
        pixelSize(ctx, pw, ph);
        float x = e.tfinger.x * static_cast<float>(pw);
        float y = e.tfinger.y * static_cast<float>(ph);
        if (e.type == SDL_FINGERDOWN)
            ctx.press.fingerDown(sink, e.tfinger.fingerId, x, y);
        else
            ctx.press.fingerMotion(sink, e.tfinger.fingerId, x, y);
        break;
    }
    case SDL_FINGERUP:
        ctx.press.fingerUp(sink, e.tfinger.fingerId);
        break;
    case SDL_RENDER_TARGETS_RESET:
        glShimSdlRenderReset();
        break;
    case SDL_RENDER_DEVICE_RESET:
        glShimSdlRenderReset();
        app.reloadTextures();
        break;
    default:
        break;
    }
}

bool hostFrameStep(HostContext& ctx) {
    SDL_Event e;
    bool have = ctx.minimised ? SDL_WaitEvent(&e) != 0 : SDL_PollEvent(&e) != 0;
    if (!have && !ctx.minimised)
        have = hostWaitWhileStill(ctx, e);
    while (have) {
        hostHandleEvent(ctx, e);
        have = SDL_PollEvent(&e) != 0;
    }
    if (!ctx.running || ctx.minimised)
        return ctx.running;

    App& app = *ctx.app;
    bool want = ctx.textInputAllowed && app.wantsTextInput();
    if (want != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (want)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }

    app.frame();
    if (app.quitRequested()) {
        ctx.running = false;
        return false;
    }

    if (ctx.config.desktopWindow && app.isFullscreen() != ctx.fullscreen) {
        ctx.fullscreen = app.isFullscreen();
        SDL_SetWindowFullscreen(ctx.window, ctx.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }

    float w, h;
    app.preferredAspect(w, h);
    if ((w != ctx.aspectW || h != ctx.aspectH) && applyWindowBox(ctx, w, h)) {
        ctx.aspectW = w;
        ctx.aspectH = h;
    }

    AppPressSink sink(app);
    ctx.press.afterFrame(sink);

    ctx.startup.markOnce(host::StartupMark::FrameDrawn);
    SDL_RenderPresent(ctx.renderer);
    ctx.lastPresentNs = hostTicksNs();
    ctx.startup.markOnce(host::StartupMark::FirstPresent);
    endStartup(ctx);
    settleDecoding(ctx);

    if (ctx.vsync && ctx.vsyncCheckFrames <= kVsyncCheckFrames) {
        uint64_t now = hostTicksNs();
        if (ctx.vsyncCheckFrames == 0)
            ctx.vsyncCheckStartNs = now;
        if (ctx.vsyncCheckFrames == kVsyncCheckFrames &&
            now - ctx.vsyncCheckStartNs < kVsyncMinPeriodNs * kVsyncCheckFrames) {
            ctx.vsync = false;
            ctx.nextFrameNs = now;
        }
        ++ctx.vsyncCheckFrames;
    }

    if (!ctx.vsync) {
        ctx.nextFrameNs += kFramePeriodNs;
        uint64_t now = hostTicksNs();
        if (now < ctx.nextFrameNs)
            hostDelayPreciseNs(ctx.nextFrameNs - now);
        else
            ctx.nextFrameNs = now; // a late frame does not build up a backlog
    }
    return true;
}

void hostShutDown(HostContext& ctx) {
    // Sounds still being decoded are finished, those not begun are dropped, and the workers
    // are joined before anything they write into goes away.
    ctx.workers.stop();
    endStartup(ctx);
    ctx.app.reset(); // saves the settings and destroys the game
    ctx.mixer.close();
    if (ctx.drawingReady) {
        glShimUnbindSdl();
        ctx.drawingReady = false;
    }
    if (ctx.renderer) {
        SDL_DestroyRenderer(ctx.renderer);
        ctx.renderer = nullptr;
    }
    if (ctx.window) {
        SDL_DestroyWindow(ctx.window);
        ctx.window = nullptr;
    }
    ctx.eventSignal.stop();
    if (ctx.sdlStarted) {
        SDL_Quit();
        ctx.sdlStarted = false;
    }
    ctx.prefLock.release(); // after the last settings save
}

void hostRunLoop(HostContext& ctx, bool (*step)(HostContext&), void (*shutdown)(HostContext&)) {
    while (step(ctx)) {
    }
    shutdown(ctx);
}
