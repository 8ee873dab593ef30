// murkholt-shot: runs the game on an offscreen renderer with a throw-away preferences
// folder, replays a short input script and writes the last frame as a PNG.
//
//   murkholt-shot [--size WxH] [--frames N] OUTPUT.png [SCRIPT]
//
// Script lines (logical coordinates: x in viewport widths, y in viewport widths from the
// top of the viewport, so a portrait screen spans 0..1 by 0..1.5 or 0..1.78):
//   press X Y     button down
//   move X Y      move with the button held
//   release       button up
//   hover X Y     move with no button
//   back          the Escape key
//   wait N        run N frames
// Lines starting with '#' are comments. After the script N more frames run (default 30).
#include <SDL.h>
#include <stb/stb_image_write.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "game/Game.h"
#include "host/Host.h"

namespace {

struct Step {
    std::string op;
    float x = 0, y = 0;
    int n = 0;
};

bool parseScript(const std::string& path, std::vector<Step>& steps) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read script %s\n", path.c_str());
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::istringstream ls(line);
        Step s;
        if (!(ls >> s.op) || s.op[0] == '#')
            continue;
        bool ok = true;
        if (s.op == "press" || s.op == "move" || s.op == "hover")
            ok = static_cast<bool>(ls >> s.x >> s.y);
        else if (s.op == "wait")
            ok = static_cast<bool>(ls >> s.n) && s.n >= 0;
        else if (s.op != "release" && s.op != "back")
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "%s:%d: cannot read \"%s\"\n", path.c_str(), number, line.c_str());
            return false;
        }
        steps.push_back(s);
    }
    return true;
}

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

void toPixels(const Game& g, float x, float y, float& px, float& py) {
    px = static_cast<float>(g.viewportX) + x * static_cast<float>(g.viewportWidth);
    py = static_cast<float>(g.viewportY) + y * static_cast<float>(g.viewportWidth);
}

} // namespace

int main(int argc, char** argv) {
    int width = 540, height = 960, tail = 30;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 1 || height < 1) {
                std::fprintf(stderr, "bad --size\n");
                return 2;
            }
        } else if (a == "--frames" && i + 1 < argc) {
            tail = std::atoi(argv[++i]);
        } else {
            args.push_back(a);
        }
    }
    if (args.empty() || args.size() > 2) {
        std::fprintf(stderr, "usage: murkholt-shot [--size WxH] [--frames N] OUTPUT.png [SCRIPT]\n");
        return 2;
    }
    std::vector<Step> steps;
    if (args.size() == 2 && !parseScript(args[1], steps))
        return 2;

    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    char tmpl[] = "/tmp/murkholt-shot-XXXXXX";
    if (mkdtemp(tmpl) == nullptr) {
        std::perror("mkdtemp");
        return 1;
    }
    std::string prefDir = tmpl;

    auto ctx = std::make_unique<HostContext>();
    ctx->prefDirOverride = prefDir;
    ctx->wantVsync = false;
    ctx->withAudio = false;
    // The offscreen driver keeps the drawing surface of the first size, so the window is
    // created at the wanted size rather than resized.
    ctx->windowWidth = width;
    ctx->windowHeight = height;
    int rc = 1;
    if (hostStartUp(*ctx)) {
        Game& g = *ctx->app->game();
        std::vector<uint8_t> pixels;
        int w = 0, h = 0;
        for (const Step& s : steps) {
            float px, py;
            toPixels(g, s.x, s.y, px, py);
            if (s.op == "press")
                ctx->app->touchBegan(px, py, true);
            else if (s.op == "move")
                ctx->app->touchMoved(px, py);
            else if (s.op == "hover")
                ctx->app->hoverMoved(px, py);
            else if (s.op == "release")
                ctx->app->touchEnded();
            else if (s.op == "back")
                ctx->app->back();
            int frames = s.op == "wait" ? s.n : 1;
            for (int f = 0; f < frames; ++f)
                runFrame(*ctx, nullptr, w, h);
        }
        for (int f = 1; f < tail; ++f)
            runFrame(*ctx, nullptr, w, h);
        runFrame(*ctx, &pixels, w, h);
        if (!pixels.empty() && stbi_write_png(args[0].c_str(), w, h, 4, pixels.data(), w * 4)) {
            std::printf("%s: %d x %d\n", args[0].c_str(), w, h);
            rc = 0;
        } else {
            std::fprintf(stderr, "cannot write %s\n", args[0].c_str());
        }
    }
    hostShutDown(*ctx);
    std::error_code ec;
    std::filesystem::remove_all(prefDir, ec);
    return rc;
}
