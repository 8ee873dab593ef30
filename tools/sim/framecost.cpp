// murkholt-framecost: the game-side cost of one busy frame (update and draw, down to the renderer's
// entry point) while a long path's tokens fly, the refilled tiles fall and, on the skull board, the
// survivors attack, and of a frame with the shop open over the board (an offer selected, the status strip
// under it), and of a frame of the achievements list scrolling (the wheel turned every frame, its
// clipped rows and the bar drawn). The renderer is a backend that accepts and drops the geometry, so only the game's
// own work is measured.
// Run under `valgrind --tool=callgrind --toggle-collect=busyFrame` for an instruction count per frame.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "gfx/GlShim.h"
#include "gfx/NullBackend.h"
#include "headless/Headless.h"

namespace {

// A board of coins: the snake path below collects 18 of them at once.
const char* const kCoinBoard =
    "C C C C C C\nC C C C C C\nC C C C C C\nC C C C C C\nC C C C C C\nC C C C C C\n";
// A board of skulls: the snake kills 18, the other 18 show their numbers and attack afterwards.
const char* const kSkullBoard =
    "K1a1 K1a1 K1a1 K1a1 K1a1 K1a1\nK1a1 K1a1 K1a1 K1a1 K1a1 K1a1\n"
    "K1a1 K1a1 K1a1 K1a1 K1a1 K1a1\nK5a2d1 K5a2d1 K5a2d1 K5a2d1 K5a2d1 K5a2d1\n"
    "K5a2d1 K5a2d1 K5a2d1 K5a2d1 K5a2d1 K5a2d1\nK5a2d1 K5a2d1 K5a2d1 K5a2d1 K5a2d1 K5a2d1\n";

struct Scenario {
    const char* name;
    const char* board;
};
const Scenario kScenarios[] = {{"coins", kCoinBoard}, {"skulls", kSkullBoard}};
const int kSnake[][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 1}, {4, 1}, {3, 1},
                         {2, 1}, {1, 1}, {0, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}};
constexpr int kSnakeLength = sizeof(kSnake) / sizeof(kSnake[0]);

} // namespace

// One busy frame; kept out of line so a profiler can collect exactly this function.
extern "C" __attribute__((noinline)) void busyFrame(Shell* s) {
    s->update();
    s->draw();
}

int main(int argc, char** argv) {
    int repeats = 50;
    if (argc > 1) {
        repeats = std::atoi(argv[1]);
        if (repeats < 1 || repeats > 100000 || argc > 4) {
            std::fprintf(stderr, "usage: murkholt-framecost [repeats 1..100000] [font directory or -] "
                                 "[coins|skulls|shop|list]\n");
            return 2;
        }
    }
    const char* only = argc > 3 ? argv[3] : nullptr; // one scenario, for a profiler run
    NullBackend backend;
    glShimAttach(&backend);
    Headless h;
    Game& g = h.game();
    if (argc > 2 && std::strcmp(argv[2], "-") != 0) {
        // With the fonts, every label and number on the board is laid out and drawn too.
        char paths[3][512];
        const char* names[3] = {"font.fnt", "font_menu.fnt", "font_score.fnt"};
        for (int i = 0; i < 3; ++i)
            std::snprintf(paths[i], sizeof paths[i], "%s/%s", argv[2], names[i]);
        if (!g.loadFonts(paths[0], paths[1], paths[2]))
            std::fprintf(stderr, "fonts not loaded from %s; measuring without text\n", argv[2]);
    }
    for (const Scenario& sc : kScenarios) {
        if (only && std::strcmp(only, sc.name) != 0)
            continue;
        long long frames = 0;
        double seconds = 0.0;
        const long long verticesBefore = backend.vertices;
        for (int r = 0; r < repeats; ++r) {
            h.newGame(1000u + static_cast<uint32_t>(r));
            if (!h.setBoard(sc.board))
                return 1;
            float x, y;
            h.cellToTouch(kSnake[0][0], kSnake[0][1], &x, &y);
            g.touchBegan(x, y, true);
            h.frame();
            for (int i = 1; i < kSnakeLength; ++i) {
                h.cellToTouch(kSnake[i][0], kSnake[i][1], &x, &y);
                g.touchMoved(x, y);
                h.frame();
            }
            g.touchEnded();
            h.shell().fixedFrameTime = 1.0f / 60.0f;
            for (int n = 0; n < 2000 && !h.idle() && g.player.health > 0; ++n) {
                const auto t0 = std::chrono::steady_clock::now();
                busyFrame(&h.shell());
                seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                ++frames;
            }
        }
        const double perFrame = frames ? 1.0 / static_cast<double>(frames) : 0.0;
        std::printf("%s: busy frames %lld, vertices per frame %.0f\n", sc.name, frames,
                    static_cast<double>(backend.vertices - verticesBefore) * perFrame);
        std::printf("%s: timing ns per busy frame (update + draw) %.0f\n", sc.name, seconds * 1e9 * perFrame);
    }
    if (!only || std::strcmp(only, "shop") == 0) {
        // The shop slides in over the board and comes to rest with its first offer selected; its
        // frames (the strip, the darkened board, the offer screen and its texts) are measured.
        long long frames = 0;
        double seconds = 0.0;
        const long long verticesBefore = backend.vertices;
        for (int r = 0; r < repeats; ++r) {
            h.newGame(2000u + static_cast<uint32_t>(r));
            g.raiseOffer(kMenuShop);
            for (int n = 0; n < 60 && !g.screens.foldout.atRest(); ++n)
                h.frame();
            h.tap(g.screens.foldout.offerTapPoint(0));
            h.shell().fixedFrameTime = 1.0f / 60.0f;
            for (int n = 0; n < 30; ++n) {
                const auto t0 = std::chrono::steady_clock::now();
                busyFrame(&h.shell());
                seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                ++frames;
            }
        }
        const double perFrame = frames ? 1.0 / static_cast<double>(frames) : 0.0;
        std::printf("shop: frames %lld, vertices per frame %.0f\n", frames,
                    static_cast<double>(backend.vertices - verticesBefore) * perFrame);
        std::printf("shop: timing ns per frame (update + draw) %.0f\n", seconds * 1e9 * perFrame);
    }
    if (!only || std::strcmp(only, "list") == 0) {
        // The achievements list at rest, then scrolled by the wheel every frame, down and back up.
        long long frames = 0;
        double seconds = 0.0;
        const long long verticesBefore = backend.vertices;
        for (int r = 0; r < repeats; ++r) {
            h.newGame(3000u + static_cast<uint32_t>(r));
            h.shell().apply(ScreenKind::None, ScreenAction::open(ScreenKind::Achievements));
            for (int n = 0; n < 30; ++n)
                h.frame();
            h.shell().fixedFrameTime = 1.0f / 60.0f;
            for (int n = 0; n < 60; ++n) {
                h.shell().wheel(n < 30 ? 2.0f : -2.0f);
                const auto t0 = std::chrono::steady_clock::now();
                busyFrame(&h.shell());
                seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                ++frames;
            }
            h.shell().back();
            for (int n = 0; n < 30; ++n)
                h.frame();
        }
        const double perFrame = frames ? 1.0 / static_cast<double>(frames) : 0.0;
        std::printf("list: frames %lld, vertices per frame %.0f\n", frames,
                    static_cast<double>(backend.vertices - verticesBefore) * perFrame);
        std::printf("list: timing ns per frame (update + draw) %.0f\n", seconds * 1e9 * perFrame);
    }
    glShimDetach();
    return 0;
}
