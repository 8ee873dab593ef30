// The dark overlay under the game menu, the statistics screen and the offer screens covers the
// whole viewport in every panel layout and window shape, as the frame is drawn: the board's columns,
// the status strip's buttons and vial and the info panel all lie under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "gfx/RecordingBackend.h"
#include "headless/Headless.h"

namespace {

// The 40 frames run below each open therefore cover two thirds of a second of game time.
constexpr float kDt = 1.0f / 60.0f;

// The pixel box of the last draw in this colour (0..255 channels); false when none was drawn.
bool lastDrawOfColour(const RecordingBackend& b, int r, int g, int bl, int a, float box[4]) {
    // Vertex channels are floats from 0 to 1 while the wanted colour is in 0..255, so a channel
    // matches within 1.5 steps: alpha 180 is 0.706, and 0.706 × 255 = 180.0 matches, as would 0.71
    // (181.05).
    auto near = [](float f, int c) { return std::abs(f * 255.0f - float(c)) < 1.5f; };
    // Walking backward makes the most recent matching draw win; with no draws the loop body never
    // runs and the result is false.
    for (size_t i = b.draws.size(); i-- > 0;) {
        const RecordedDraw& d = b.draws[i];
        if (d.vertices.empty())
            continue;
        // Only the first vertex's colour decides whether a draw matches.
        const ShimVertex& v = d.vertices[0];
        if (!near(v.r, r) || !near(v.g, g) || !near(v.b, bl) || !near(v.a, a))
            continue;
        // The box is kept as minimum x, minimum y, maximum x, maximum y, seeded from the first
        // vertex and widened by every vertex.
        box[0] = box[2] = v.x;
        box[1] = box[3] = v.y;
        for (const ShimVertex& w : d.vertices) {
            box[0] = std::min(box[0], w.x), box[1] = std::min(box[1], w.y);
            box[2] = std::max(box[2], w.x), box[3] = std::max(box[3], w.y);
        }
        return true;
    }
    return false;
}

TEST(OverlayCover, TheDarkOverlayCoversTheWholeViewportInEveryLayoutAndWindowShape) {
    const struct {
        int w, h;
    } windows[] = {{540, 960}, {900, 1600}, {600, 1400}, {1280, 650}, {1600, 600}, {1000, 1000}};
    const struct {
        const char* name;
        ScreenKind screen;
    } screens[] = {{"game menu", ScreenKind::GameMenu},
                   {"statistics", ScreenKind::Stats},
                   {"level-up", ScreenKind::LevelUp},
                   {"shop", ScreenKind::Shop},
                   {"item upgrade", ScreenKind::ItemUpgrade}};
    RecordingBackend backend;
    glShimAttach(&backend);
    const uint8_t pixel[4] = {255, 255, 255, 255};
    // Each of the texture slots 1 to 6 gets one white pixel before any game draws.
    for (int slot = 1; slot <= 6; ++slot)
        ASSERT_TRUE(glShimUploadTexture(slot, 1, 1, pixel));
    Headless h;
    Game& g = h.game();
    h.shell().desktopWindow = true;
    for (int panel : {PanelNone, PanelTop, PanelBottom, PanelHorizontal}) {
        for (const auto& win : windows) {
            for (const auto& s : screens) {
                SCOPED_TRACE(testing::Message() << "layout " << panel << ", " << win.w << "x" << win.h << ", "
                                                << s.name);
                backend.outW = win.w;
                backend.outH = win.h;
                // Every case starts a fresh game, so no screen or offer from the case before
                // carries over.
                h.newGame(4242);
                h.shell().setPanelLayout(panel);
                h.shell().resize(win.w, win.h);
                h.frame(kDt);
                switch (s.screen) {
                case ScreenKind::LevelUp:
                    g.raiseOffer(kMenuLevelUp);
                    break;
                case ScreenKind::Shop:
                    g.raiseOffer(kMenuShop);
                    break;
                case ScreenKind::ItemUpgrade:
                    g.raiseOffer(kMenuItemUpgrade);
                    break;
                default:
                    // The game menu and statistics are not offers, so they are opened straight
                    // through the shell, from no screen on top.
                    h.shell().apply(ScreenKind::None, ScreenAction::open(s.screen));
                    break;
                }
                for (int i = 0; i < 40; ++i)
                    h.frame(kDt);
                ASSERT_EQ(g.stack.top(), s.screen);
                // Clearing first leaves only this frame's draws, so the overlay found below
                // belongs to this frame.
                backend.draws.clear();
                g.draw();

                // The screens are drawn last, in the whole viewport.
                const PixelRect vp = g.layout.viewport();
                ASSERT_FALSE(backend.viewports.empty());
                // Entries 2 and 3 of the last viewport set are its width and height.
                EXPECT_EQ(backend.viewports.back()[2], vp.width);
                EXPECT_EQ(backend.viewports.back()[3], vp.height);
                float box[4];
                // The overlay is black at alpha 180 of 255.
                ASSERT_TRUE(lastDrawOfColour(backend, 0, 0, 0, 180, box)) << "no overlay drawn";
                // The box must reach or pass every edge of the viewport; overshooting it passes
                // too.
                EXPECT_LE(box[0], 0.0f);
                EXPECT_LE(box[1], 0.0f);
                EXPECT_GE(box[2], float(vp.width));
                EXPECT_GE(box[3], float(vp.height));
            }
        }
    }
    glShimDetach();
}

} // namespace
