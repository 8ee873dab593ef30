// Drawing through real SDL2 renderers without a display: the software renderer on a surface, and
// the default renderer of an offscreen window (OpenGL on a CPU rasteriser). Pixels are read back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "gfx/GlShim.h"
#include "gfx/Quad.h"
#include "gfx/sdl/GlShimSdl.h"
#include "tests/host/MixerAllocCounter.h"

namespace {

constexpr int kW = 64, kH = 96;

enum class Target { SoftwareSurface, OffscreenWindow };

class DrawSdl : public ::testing::TestWithParam<Target> {
  protected:
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;

    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        if (GetParam() == Target::SoftwareSurface) {
            surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ABGR8888);
            ASSERT_NE(surface, nullptr) << SDL_GetError();
            renderer = SDL_CreateSoftwareRenderer(surface);
        } else {
            window = SDL_CreateWindow("draw", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
            if (!window)
                GTEST_SKIP() << "no offscreen window: " << SDL_GetError();
            renderer = SDL_CreateRenderer(window, -1, 0);
        }
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        glShimReset();
        ASSERT_TRUE(glShimBindSdl(renderer));
        glViewport(0, 0, kW, kH);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrthof(0, 1, 1.5f, 0, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void TearDown() override {
        glShimUnbindSdl();
        glShimReset();
        if (renderer)
            SDL_DestroyRenderer(renderer);
        if (surface)
            SDL_FreeSurface(surface);
        if (window)
            SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The whole output as R, G, B, A bytes.
    std::vector<uint8_t> pixels() {
        std::vector<uint8_t> px(kW * kH * 4);
        SDL_RenderFlush(renderer);
        EXPECT_EQ(SDL_RenderSetViewport(renderer, nullptr), 0);
        glShimSdlRenderReset(); // the viewport above was changed behind the state machine's back
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, px.data(), kW * 4), 0)
            << SDL_GetError();
        return px;
    }

    static void expectPixel(const std::vector<uint8_t>& px, int x, int y, int r, int g, int b, int tol,
                            const char* what) {
        const uint8_t* p = &px[(y * kW + x) * 4];
        EXPECT_NEAR(p[0], r, tol) << what << " at " << x << "," << y;
        EXPECT_NEAR(p[1], g, tol) << what << " at " << x << "," << y;
        EXPECT_NEAR(p[2], b, tol) << what << " at " << x << "," << y;
    }

    // A quad covering the logical rectangle, in strip order with the given texture corners.
    static Quad rectQuad(float x0, float y0, float x1, float y1) {
        Quad q;
        q.position = {(x0 + x1) / 2, (y0 + y1) / 2};
        q.setSize(x1 - x0, y1 - y0);
        return q;
    }
};

TEST_P(DrawSdl, TexturedClippedBlendedQuad) {
    // 4 × 4 texture: left half opaque red, right half green at alpha 128 (premultiplied).
    std::vector<uint8_t> tex(4 * 4 * 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            uint8_t* p = &tex[(y * 4 + x) * 4];
            if (x < 2) {
                p[0] = 255, p[1] = 0, p[2] = 0, p[3] = 255;
            } else {
                p[0] = 0, p[1] = 128, p[2] = 0, p[3] = 128;
            }
        }
    }
    ASSERT_TRUE(glShimUploadTexture(1, 4, 4, tex.data()));
    glBindTexture(GL_TEXTURE_2D, 1);
    Quad q = rectQuad(0, 0, 1, 1.5f);
    glShimSetClip(0, 0, 0.75f, 1.5f); // the right quarter stays untouched
    q.draw();
    glShimClearClip();
    const std::vector<uint8_t> px = pixels();
    expectPixel(px, 8, 48, 255, 0, 0, 2, "opaque red texel");
    // Green 128 scaled by alpha 128/255 once more, over blue scaled by 1 − 128/255.
    expectPixel(px, 40, 48, 0, 64, 127, 3, "blended green texel");
    expectPixel(px, 56, 48, 0, 0, 255, 0, "outside the clip");
    expectPixel(px, 47, 90, 0, 64, 127, 3, "last column inside the clip");
    expectPixel(px, 48, 90, 0, 0, 255, 0, "first column outside the clip");
}

TEST_P(DrawSdl, TexelsLandWhereTheyBelongWithLinearFiltering) {
    // 4 × 4 texture with a distinct opaque colour per texel, drawn 16 pixels per texel. Each sampled
    // pixel must match bilinear filtering at its centre: a one-texel shift, a half-texel skew or
    // nearest-neighbour sampling all fail.
    std::vector<uint8_t> tex(4 * 4 * 4);
    for (int i = 0; i < 16; ++i) {
        tex[i * 4 + 0] = static_cast<uint8_t>(i * 16);
        tex[i * 4 + 1] = static_cast<uint8_t>(255 - i * 16);
        tex[i * 4 + 2] = static_cast<uint8_t>((i % 4) * 80);
        tex[i * 4 + 3] = 255;
    }
    ASSERT_TRUE(glShimUploadTexture(2, 4, 4, tex.data()));
    glBindTexture(GL_TEXTURE_2D, 2);
    Quad q = rectQuad(0, 0, 1, 1); // 64 × 64 pixels at the top
    q.draw();
    const std::vector<uint8_t> px = pixels();
    auto texel = [&](int x, int y, int c) {
        x = x < 0 ? 0 : (x > 3 ? 3 : x);
        y = y < 0 ? 0 : (y > 3 ? 3 : y);
        return static_cast<float>(tex[(y * 4 + x) * 4 + c]);
    };
    const int samples[][2] = {{8, 8},   {24, 8}, {40, 40}, {56, 56}, {16, 8},
                              {31, 47}, {2, 61}, {63, 0},  {20, 36}};
    for (const auto& s : samples) {
        const float tx = (s[0] + 0.5f) / 16 - 0.5f, ty = (s[1] + 0.5f) / 16 - 0.5f;
        const int x0 = static_cast<int>(std::floor(tx)), y0 = static_cast<int>(std::floor(ty));
        const float fx = tx - x0, fy = ty - y0;
        int want[3];
        for (int c = 0; c < 3; ++c) {
            const float top = texel(x0, y0, c) * (1 - fx) + texel(x0 + 1, y0, c) * fx;
            const float bottom = texel(x0, y0 + 1, c) * (1 - fx) + texel(x0 + 1, y0 + 1, c) * fx;
            want[c] = static_cast<int>(std::lround(top * (1 - fy) + bottom * fy));
        }
        expectPixel(px, s[0], s[1], want[0], want[1], want[2], 3, "filtered texel");
    }
}

TEST_P(DrawSdl, BlendModesViewportAndClear) {
    glDisable(GL_TEXTURE_2D);
    // Blending off: a colour with alpha 0 is written as it is.
    Quad opaque = rectQuad(0, 0, 0.5f, 0.5f);
    opaque.setColour(rgba(255, 255, 0, 0));
    glDisable(GL_BLEND);
    opaque.draw();
    // (GL_ONE, GL_ONE) is a composed mode; where the renderer refuses it, the additive fallback draws.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    Quad add = rectQuad(0.5f, 0, 1, 0.5f);
    add.setColour(rgba(0, 128, 0, 255));
    add.draw();
    // (GL_SRC_ALPHA, GL_ONE) is additive.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    Quad glow = rectQuad(0, 0.5f, 0.5f, 1);
    glow.setColour(rgba(255, 0, 0, 255));
    glow.draw();
    // A viewport in the bottom-left quadrant (GL's origin is the bottom left).
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, kW / 2, kH / 2);
    Quad white = rectQuad(0, 0, 1, 1.5f);
    white.draw();
    glViewport(0, 0, kW, kH);
    const std::vector<uint8_t> px = pixels();
    expectPixel(px, 8, 8, 255, 255, 0, 0, "unblended");
    expectPixel(px, 48, 8, 0, 128, 255, 1, "added");
    expectPixel(px, 8, 40, 255, 0, 255, 0, "added with source alpha");
    expectPixel(px, 16, 72, 255, 255, 255, 0, "inside the small viewport");
    expectPixel(px, 48, 72, 0, 0, 255, 0, "right of the small viewport");
    // Clearing fills the whole output whatever the viewport and the clip.
    glViewport(0, 0, 8, 8);
    glShimSetClip(0, 0, 0.5f, 0.5f);
    white.draw(); // puts the clip on the renderer
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glShimClearClip();
    const std::vector<uint8_t> cleared = pixels();
    expectPixel(cleared, 60, 2, 255, 0, 0, 0, "cleared");
    expectPixel(cleared, 3, 93, 255, 0, 0, 0, "cleared");
}

TEST_P(DrawSdl, ComposedBlendModeOrItsNearestBuiltInMode) {
    // (GL_ONE, GL_ONE_MINUS_SRC_ALPHA) over blue with the premultiplied texel (128, 0, 0, 128):
    // composed, red 128 + 0; the software renderer refuses composed modes and blends with
    // SDL_BLENDMODE_BLEND instead, red 128 × 128 / 255. Either way the quad is drawn.
    const std::vector<uint8_t> tex = {128, 0, 0, 128};
    ASSERT_TRUE(glShimUploadTexture(3, 1, 1, tex.data()));
    SDL_Texture* probe = static_cast<SDL_Texture*>(glShim().textures[3]);
    const SDL_BlendMode composed = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const bool supported = SDL_SetTextureBlendMode(probe, composed) == 0;
    if (GetParam() == Target::SoftwareSurface) {
        EXPECT_FALSE(supported) << "the fallback path is exercised";
    }
    SDL_SetTextureBlendMode(probe, SDL_BLENDMODE_NONE); // as a fresh texture starts
    glBindTexture(GL_TEXTURE_2D, 3);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Quad q = rectQuad(0, 0, 1, 1.5f);
    q.draw();
    const std::vector<uint8_t> px = pixels();
    expectPixel(px, 32, 48, supported ? 128 : 64, 0, 127, 2, supported ? "composed mode" : "fallback mode");
}

TEST_P(DrawSdl, AfterARenderResetReloadedSheetsDrawFromTheSameSlots) {
    glDisable(GL_BLEND);
    const std::vector<uint8_t> red = {255, 0, 0, 255}, green = {0, 255, 0, 255};
    ASSERT_TRUE(glShimUploadTexture(1, 1, 1, red.data()));
    glBindTexture(GL_TEXTURE_2D, 1);
    glViewport(0, 0, kW / 2, kH / 2); // bottom-left quadrant
    Quad q = rectQuad(0, 0, 1, 1.5f);
    q.draw();
    // The device was reset: the renderer forgot its viewport, and the host reloads every sheet
    // into its slot before the next frame. Game objects keep drawing from slot 1.
    SDL_RenderSetViewport(renderer, nullptr);
    glShimSdlRenderReset();
    ASSERT_TRUE(glShimUploadTexture(1, 1, 1, green.data()));
    glClear(GL_COLOR_BUFFER_BIT);
    q.draw();
    glViewport(0, 0, kW, kH);
    const std::vector<uint8_t> px = pixels();
    expectPixel(px, 16, 72, 0, 255, 0, 0, "the reloaded sheet, in the game's viewport");
    expectPixel(px, 16, 24, 0, 0, 255, 0, "above the viewport");
    expectPixel(px, 48, 72, 0, 0, 255, 0, "right of the viewport");
}

TEST_P(DrawSdl, ClipInsideAnOffsetViewport) {
    // A letterboxed viewport (the right half of the output, 8 pixels up from the bottom) with a
    // clip around the middle third of its width: the clip follows the viewport, not the output.
    glDisable(GL_TEXTURE_2D);
    glViewport(kW / 2, 8, kW / 2, 48);
    Quad q = rectQuad(0, 0, 1, 1.5f);
    q.setColour(rgba(0, 255, 0, 255));
    glShimSetClip(1.0f / 4, 0, 3.0f / 4, 0.75f); // x 8..24 and the top half (y 40..64 of the output)
    q.draw();
    glShimClearClip();
    glViewport(0, 0, kW, kH);
    const std::vector<uint8_t> px = pixels();
    expectPixel(px, 32 + 16, 41, 0, 255, 0, 0, "inside viewport and clip");
    expectPixel(px, 32 + 8, 63, 0, 255, 0, 0, "clip corner");
    expectPixel(px, 32 + 16, 70, 0, 0, 255, 0, "below the clip");
    expectPixel(px, 32 + 4, 50, 0, 0, 255, 0, "left of the clip");
    expectPixel(px, 32 + 26, 50, 0, 0, 255, 0, "right of the clip");
    expectPixel(px, 16, 50, 0, 0, 255, 0, "left of the viewport");
}

TEST_P(DrawSdl, AnEmptyClipHidesTheDraw) {
    // A scrolling list scrolled out of its window clips to a rectangle with no width or height:
    // nothing may be drawn then, rather than everything.
    glDisable(GL_TEXTURE_2D);
    Quad q = rectQuad(0, 0, 1, 1.5f);
    q.setColour(rgba(255, 0, 0, 255));
    glShimSetClip(0.5f, 0, 0.5f, 1.5f);
    q.draw();
    glShimSetClip(0, 0.75f, 1, 0.75f);
    q.draw();
    glShimClearClip();
    const std::vector<uint8_t> px = pixels();
    for (int y = 0; y < kH; y += 4) {
        for (int x = 0; x < kW; x += 4)
            expectPixel(px, x, y, 0, 0, 255, 0, "nothing drawn");
    }
}

TEST_P(DrawSdl, AnOverlayReachingFarPastTheOutputCoversExactlyItsVisiblePart) {
    // Dimming overlays are far larger than the window; what shows of them must not change when
    // the backend cuts them to the viewport. Left: an overlay with its right edge at x 32 of the
    // whole output; right: one covering everything, inside a viewport of the right half.
    glDisable(GL_TEXTURE_2D);
    Quad left = rectQuad(-40, -40, 0.5f, 40);
    left.setColour(rgba(255, 0, 0, 128));
    left.draw();
    glViewport(kW / 2, 8, kW / 2, 48);
    Quad all = rectQuad(-40, -40, 40, 40);
    all.setColour(rgba(0, 255, 0, 255));
    all.draw();
    glViewport(0, 0, kW, kH);
    const std::vector<uint8_t> px = pixels();
    struct Case {
        int x, y, r, g, b;
        const char* what;
    };
    const Case cases[] = {
        {0, 0, 128, 0, 127, "overlay, top-left corner"}, {31, 95, 128, 0, 127, "overlay, last column"},
        {32, 4, 0, 0, 255, "right of the overlay"},      {32, 87, 0, 255, 0, "viewport, bottom-left"},
        {63, 40, 0, 255, 0, "viewport, top-right"},      {63, 39, 0, 0, 255, "above the viewport"},
        {48, 88, 0, 0, 255, "below the viewport"},
    };
    for (const Case& c : cases)
        expectPixel(px, c.x, c.y, c.r, c.g, c.b, 1, c.what);
}

TEST_P(DrawSdl, SteadyFramesAllocateNothing) {
    std::vector<uint8_t> tex(16 * 16 * 4, 200);
    ASSERT_TRUE(glShimUploadTexture(1, 16, 16, tex.data()));
    std::vector<Quad> quads(36);
    for (int i = 0; i < 36; ++i) {
        quads[i].setSize(0.15f, 0.15f);
        quads[i].position = {0.1f + 0.16f * (i % 6), 0.3f + 0.16f * (i / 6)};
        quads[i].rotation = static_cast<float>(i * 10);
    }
    auto frame = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        glBindTexture(GL_TEXTURE_2D, 1);
        for (Quad& q : quads)
            q.draw();
        glShimSetClip(0, 0.2f, 1, 1.2f);
        glBindTexture(GL_TEXTURE_2D, 0);
        for (int i = 0; i < 6; ++i)
            quads[i].draw();
        glShimClearClip();
        SDL_RenderFlush(renderer);
    };
    // Warm-up: the buffers reach their size, and a GL driver builds its pipelines lazily.
    for (int i = 0; i < 10; ++i)
        frame();
    alloc_count::calls = 0;
    alloc_count::countThisThread(true);
    for (int i = 0; i < 5; ++i)
        frame();
    alloc_count::countThisThread(false);
    EXPECT_EQ(alloc_count::calls.load(), 0);
}

INSTANTIATE_TEST_SUITE_P(Renderers, DrawSdl,
                         ::testing::Values(Target::SoftwareSurface, Target::OffscreenWindow),
                         [](const ::testing::TestParamInfo<Target>& i) {
                             return std::string(i.param == Target::SoftwareSurface ? "Software"
                                                                                   : "Offscreen");
                         });

} // namespace
