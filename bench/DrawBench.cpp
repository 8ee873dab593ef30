// Drawing throughput: the cost of one glDrawArrays on the game side alone (a backend that does
// nothing), and textured four-vertex quads per second through SDL2's software renderer and through
// the default renderer of an offscreen window. Run with SDL_VIDEODRIVER=offscreen.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <vector>

#include "gfx/GlShim.h"
#include "gfx/NullBackend.h"
#include "gfx/Quad.h"
#include "gfx/sdl/GlShimSdl.h"

namespace {

constexpr int kW = 540, kH = 960; // the default window's drawable size
constexpr int kBoardQuads = 36;

void setUpGame() {
    glViewport(0, 0, kW, kH);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, 1, 1.7777778f, 0, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    std::vector<uint8_t> sheet(256 * 256 * 4);
    for (size_t i = 0; i < sheet.size(); ++i)
        sheet[i] = static_cast<uint8_t>(i * 7 + (i >> 10));
    for (size_t i = 3; i < sheet.size(); i += 4)
        sheet[i] = 255;
    glShimUploadTexture(1, 256, 256, sheet.data());
    glBindTexture(GL_TEXTURE_2D, 1);
}

// A 6 × 6 board of tile quads (53-pixel cells of a sheet), optionally turned.
std::vector<Quad> board(float rotation) {
    std::vector<Quad> tiles(kBoardQuads);
    for (int i = 0; i < kBoardQuads; ++i) {
        Quad& q = tiles[i];
        q.setSize(0.165625f, 0.165625f);
        q.position = {0.085f + 0.165625f * (i % 6), 0.4f + 0.165625f * (i / 6)};
        q.setTexRect((i % 4) * 53 / 256.0f, 0, ((i % 4) * 53 + 53) / 256.0f, 53 / 256.0f);
        q.rotation = rotation;
    }
    return tiles;
}

void BM_DrawArraysGameSide(benchmark::State& state) {
    NullBackend backend(kW, kH);
    glShimReset();
    glShimAttach(&backend);
    setUpGame();
    std::vector<Quad> tiles = board(static_cast<float>(state.range(0)));
    for (auto _ : state) {
        for (Quad& q : tiles)
            q.draw();
    }
    state.SetItemsProcessed(state.iterations() * kBoardQuads);
    benchmark::DoNotOptimize(backend.vertices);
    glShimDetach();
}
BENCHMARK(BM_DrawArraysGameSide)->Arg(0)->Arg(30);

// One glDrawArrays of a textured, coloured four-vertex strip and nothing else: the pointers and the
// matrices stay as they are, so this is the transform, colour and index work per call.
void BM_GlDrawArraysOnly(benchmark::State& state) {
    NullBackend backend(kW, kH);
    glShimReset();
    glShimAttach(&backend);
    setUpGame();
    Quad q;
    q.setSize(0.165625f, 0.165625f);
    glTranslatef(0.5f, 0.75f, 0);
    glRotatef(static_cast<float>(state.range(0)), 0, 0, 1);
    glVertexPointer(2, GL_FLOAT, sizeof(QuadVertex), &q.vertices[0].x);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), &q.vertices[0].colour);
    glTexCoordPointer(2, GL_FLOAT, sizeof(QuadVertex), &q.vertices[0].u);
    for (auto _ : state)
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    state.SetItemsProcessed(state.iterations());
    benchmark::DoNotOptimize(backend.vertices);
    glShimDetach();
}
BENCHMARK(BM_GlDrawArraysOnly)->Arg(0)->Arg(30);

// Quads through a real renderer: arguments are the tiles' rotation and the number of boards per
// frame. Every frame is flushed and one pixel read back, so the work of asynchronous renderers is
// counted too; rates are per wall-clock second for the same reason.
void drawBoards(benchmark::State& state, SDL_Renderer* renderer) {
    glShimReset();
    if (!glShimBindSdl(renderer)) {
        state.SkipWithError("no renderer");
        return;
    }
    setUpGame();
    std::vector<Quad> tiles = board(static_cast<float>(state.range(0)));
    uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    const int64_t boards = state.range(1);
    for (auto _ : state) {
        for (int64_t b = 0; b < boards; ++b) {
            for (Quad& q : tiles)
                q.draw();
        }
        SDL_RenderFlush(renderer);
        SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
    state.SetItemsProcessed(state.iterations() * boards * kBoardQuads);
    glShimUnbindSdl();
}

void BM_QuadsSoftwareRenderer(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    drawBoards(state, renderer);
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (surface)
        SDL_FreeSurface(surface);
}
BENCHMARK(BM_QuadsSoftwareRenderer)->Args({0, 1})->Args({30, 1})->Args({0, 10})->UseRealTime();

void BM_QuadsOffscreenWindow(benchmark::State& state) {
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer) {
        SDL_RendererInfo info;
        if (SDL_GetRendererInfo(renderer, &info) == 0)
            state.SetLabel(info.name);
    }
    drawBoards(state, renderer);
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
}
BENCHMARK(BM_QuadsOffscreenWindow)->Args({0, 1})->Args({30, 1})->Args({0, 10})->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
