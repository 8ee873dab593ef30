// murkholt-shot: runs the game on an offscreen renderer with a throw-away (or a given)
// preferences folder, replays a short input script through the host's own event handling
// and writes the last frame as a PNG. The command line and the script are described in
// ShotOptions.h (murkholt-shot --help).
#include <SDL.h>
#include <stb/stb_image_write.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Settings.h"
#include "app/Shell.h"
#include "game/Game.h"
#include "game/RandomStreams.h"
#include "host/Host.h"
#include "tools/shot/ShotOptions.h"

namespace {

// One frame as the host runs it, reading the pixels before they are presented.
void runFrame(HostContext& ctx, std::vector<uint8_t>* capture, int& w, int& h) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        hostHandleEvent(ctx, e);
    ctx.app->frame();
    if (capture) {
        SDL_GetRendererOutputSize(ctx.renderer, &w, &h);
        capture->assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0);
        if (SDL_RenderReadPixels(ctx.renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, capture->data(), w * 4) !=
            0) {
            std::fprintf(stderr, "cannot read the frame: %s\n", SDL_GetError());
            capture->clear();
        }
        // A presented frame is opaque whatever the renderer left in the alpha bytes.
        for (size_t i = 3; i < capture->size(); i += 4)
            (*capture)[i] = 255;
    }
    SDL_RenderPresent(ctx.renderer);
}

// A key as the window system reports it, handed to the host as a real press is.
void pressKey(HostContext& ctx, shot::Key key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(ctx.window);
    switch (key) {
    case shot::Key::Escape:
        e.key.keysym.sym = SDLK_ESCAPE;
        break;
    case shot::Key::Enter:
        e.key.keysym.sym = SDLK_RETURN;
        break;
    case shot::Key::Backspace:
        e.key.keysym.sym = SDLK_BACKSPACE;
        break;
    case shot::Key::F11:
        e.key.keysym.sym = SDLK_F11;
        break;
    case shot::Key::CtrlS:
        e.key.keysym.sym = SDLK_s;
        e.key.keysym.mod = KMOD_LCTRL;
        break;
    case shot::Key::CtrlA:
        e.key.keysym.sym = SDLK_a;
        e.key.keysym.mod = KMOD_LCTRL;
        break;
    }
    hostHandleEvent(ctx, e);
}

// Typed text in events of the size the window system uses, each cut at a whole character.
void typeText(HostContext& ctx, const std::string& text) {
    constexpr size_t kRoom = sizeof(SDL_TextInputEvent::text) - 1;
    size_t at = 0;
    while (at < text.size()) {
        size_t n = std::min(kRoom, text.size() - at);
        while (n > 1 && at + n < text.size() && (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
            --n; // a UTF-8 continuation byte starts the next event with its character
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(ctx.window);
        std::memcpy(e.text.text, text.data() + at, n);
        hostHandleEvent(ctx, e);
        at += n;
    }
}

// The wheel turned by steps towards the end of a list (the host turns the window system's
// upward steps into steps back).
void turnWheel(HostContext& ctx, float steps) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.windowID = SDL_GetWindowID(ctx.window);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.preciseY = -steps;
    e.wheel.y = static_cast<Sint32>(-steps);
    hostHandleEvent(ctx, e);
}

void toPixels(const Game& g, float x, float y, float& px, float& py) {
    px = static_cast<float>(g.layout.viewportX) + x * static_cast<float>(g.layout.viewportWidth);
    py = static_cast<float>(g.layout.viewportY) + y * static_cast<float>(g.layout.viewportWidth);
}

} // namespace

int main(int argc, char** argv) {
    shot::Options opt;
    std::string error;
    switch (shot::parseArgs(argc, argv, opt, error)) {
    case shot::Parsed::Help:
        std::fputs(shot::kUsage, stdout);
        return 0;
    case shot::Parsed::Error:
        std::fprintf(stderr, "murkholt-shot: %s\n%s", error.c_str(), shot::kUsage);
        return 2;
    case shot::Parsed::Run:
        break;
    }
    std::vector<shot::Step> steps;
    if (!opt.script.empty()) {
        std::ifstream in(opt.script);
        if (!in) {
            std::fprintf(stderr, "cannot read script %s\n", opt.script.c_str());
            return 2;
        }
        if (!shot::parseScript(in, steps, error)) {
            std::fprintf(stderr, "%s:%s\n", opt.script.c_str(), error.c_str());
            return 2;
        }
    }

    // Always offscreen: the tool never opens a window, whatever the environment asks for.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string prefDir = opt.prefs;
    const bool throwAway = prefDir.empty();
    if (throwAway) {
        char tmpl[] = "/tmp/murkholt-shot-XXXXXX";
        if (mkdtemp(tmpl) == nullptr) {
            std::perror("mkdtemp");
            return 1;
        }
        prefDir = tmpl;
    } else {
        std::error_code made;
        std::filesystem::create_directories(prefDir, made);
        if (!std::filesystem::is_directory(prefDir)) {
            std::fprintf(stderr, "cannot use the preferences folder %s\n", prefDir.c_str());
            return 2;
        }
    }
    if (opt.panel >= 0) {
        // The layout is read from the stored settings at start-up, as a player's choice is; the
        // folder's other settings stay.
        Settings settings(prefDir + "/" + kSettingsFile);
        settings.setInt("panel", opt.panel);
        if (!settings.save()) {
            std::fprintf(stderr, "cannot write %s\n", settings.filePath().c_str());
            return 1;
        }
    }

    auto ctx = std::make_unique<HostContext>();
    ctx->prefDirOverride = prefDir;
    ctx->wantVsync = false;
    ctx->withAudio = false;
    // The offscreen driver keeps the drawing surface of the first size, so the window is
    // created at the wanted size rather than resized.
    ctx->windowWidth = opt.width;
    ctx->windowHeight = opt.height;
    int rc = 1;
    if (hostStartUp(*ctx)) {
        Shell& sh = *ctx->app->shell();
        Game& g = sh.game();
        // Frames run as fast as the renderer allows; each one counts as a sixtieth of a
        // second, so "wait 60" is one second of play and a picture never depends on timing.
        sh.useFixedFrameTime = true;
        sh.fixedFrameTime = 1.0f / 60.0f;
        if (opt.seeded) {
            // The game started from the clock; start it again from the given seed.
            RandomStreams::seedWith(opt.seed);
            g.idle.random.state = opt.seed * 2654435761u | 1u;
            g.fixedSeed = true;
            if (opt.mode == modeoption::kClassic) {
                g.newClassicGame();
            } else {
                g.settings.mode = opt.mode;
                g.newSpecialGame();
            }
        }
        std::vector<uint8_t> pixels;
        int w = 0, h = 0;
        for (const shot::Step& s : steps) {
            float px, py;
            toPixels(g, s.x, s.y, px, py);
            switch (s.op) {
            case shot::Step::Press:
                ctx->app->touchBegan(px, py, true);
                break;
            case shot::Step::Move:
                ctx->app->touchMoved(px, py);
                break;
            case shot::Step::Hover:
                ctx->app->hoverMoved(px, py);
                break;
            case shot::Step::Release:
                ctx->app->touchEnded();
                break;
            case shot::Step::KeyDown:
                pressKey(*ctx, s.key);
                break;
            case shot::Step::Type:
                typeText(*ctx, s.text);
                break;
            case shot::Step::Wheel:
                turnWheel(*ctx, s.wheel);
                break;
            case shot::Step::Offer:
                // As a filled bar does: the screen opens at the end of the next frame.
                g.raiseOffer(static_cast<MenuRequest>(s.offer));
                break;
            case shot::Step::Achievement: {
                // As a rule reports it; App applies it at the end of the frame.
                const auto id = static_cast<AchievementId>(s.achievement);
                if (s.amount < 0.0f)
                    g.achievementQueue.raise(id, g.settings.difficulty);
                else
                    g.achievementQueue.push(id, s.amount, g.settings.difficulty);
                break;
            }
            case shot::Step::Open:
                // The title screen's button, until the title screen exists.
                sh.apply(ScreenKind::None, ScreenAction::open(ScreenKind::Achievements));
                break;
            case shot::Step::Wait:
                break;
            }
            const int frames = s.op == shot::Step::Wait ? s.frames : 1;
            for (int f = 0; f < frames; ++f)
                runFrame(*ctx, nullptr, w, h);
        }
        for (int f = 1; f < opt.frames; ++f)
            runFrame(*ctx, nullptr, w, h);
        runFrame(*ctx, &pixels, w, h);
        // Written beside the target and renamed, so a failed run never leaves half a picture.
        const std::string partial = opt.output + ".part";
        bool written = !pixels.empty() && stbi_write_png(partial.c_str(), w, h, 4, pixels.data(), w * 4);
        std::error_code fileError;
        if (written) {
            std::filesystem::rename(partial, opt.output, fileError);
            written = !fileError;
        }
        if (written) {
            std::printf("%s: %d x %d\n", opt.output.c_str(), w, h);
            rc = 0;
        } else {
            std::filesystem::remove(partial, fileError);
            std::fprintf(stderr, "cannot write %s\n", opt.output.c_str());
        }
    }
    hostShutDown(*ctx);
    if (throwAway) {
        std::error_code ec;
        std::filesystem::remove_all(prefDir, ec);
    }
    return rc;
}
