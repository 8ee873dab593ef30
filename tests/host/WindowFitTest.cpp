// Window sizing: the first size and refitting to a new panel layout box.
#include <gtest/gtest.h>

#include "host/WindowFit.h"

using host::fitWindow;
using host::Rect;
using host::WindowFitInput;

// Each row gives whether usable bounds are known, the usable height, and the expected width and
// height. With bounds, the height is 85 % of the usable height and the width is 9/16 of that,
// truncated: 1040 gives 884 and 497.25, so 497 x 884. Without bounds, or with a usable height of
// 0, the size falls back to 540 x 960.
TEST(WindowFit, InitialSizeIsPortraitAtEightyFivePercent) {
    struct Case {
        bool bounds;
        int usable, w, h;
    } cases[] = {{false, 0, 540, 960}, {true, 1040, 497, 884}, {true, 1080, 516, 918}, {true, 0, 540, 960}};
    for (const Case& c : cases) {
        int w = 0, h = 0;
        host::initialWindowSize(c.bounds, c.usable, w, h);
        EXPECT_EQ(w, c.w) << c.usable;
        EXPECT_EQ(h, c.h) << c.usable;
    }
}

TEST(WindowFit, KeepsScaleAndCentre) {
    WindowFitInput in;
    in.oldBoxW = 1.0f;
    in.oldBoxH = 1.7777778f;
    in.boxW = 1.0f;
    in.boxH = 1.5f; // no info panel
    in.window = Rect{100, 50, 450, 800};
    in.haveUsable = true;
    in.usable = Rect{0, 0, 1920, 1040};
    auto out = fitWindow(in);
    ASSERT_TRUE(out.applied);
    ASSERT_TRUE(out.resize);
    EXPECT_EQ(out.window.w, 450);
    EXPECT_EQ(out.window.h, 675);
    EXPECT_EQ(out.window.x, 100);
    EXPECT_EQ(out.window.y, 50 + (800 - 675) / 2);

    // The same box again: nothing to do.
    in.oldBoxH = 1.5f;
    // Feeding back the fitted window with an old box equal to the new one counts as applied but
    // needs no resize.
    in.window = out.window;
    out = fitWindow(in);
    EXPECT_TRUE(out.applied);
    EXPECT_FALSE(out.resize);
}

TEST(WindowFit, WideLayoutShrinksToTheDisplayAndStaysOnIt) {
    WindowFitInput in;
    in.oldBoxW = 1.0f;
    in.oldBoxH = 1.7777778f;
    in.boxW = 2.175f;
    in.boxH = 1.103125f;
    in.window = Rect{1400, 100, 500, 889};
    in.haveUsable = true;
    in.usable = Rect{0, 0, 1280, 1000};
    auto out = fitWindow(in);
    ASSERT_TRUE(out.resize);
    // 500 points per unit gives 1088 x 552, within 95 % of the display, so only the
    // position is pulled back onto it.
    EXPECT_EQ(out.window.w, 1088);
    EXPECT_EQ(out.window.h, 552);
    // The window started at x 1400, past the right edge, so it is moved back until its right side
    // meets 1280, giving x 192.
    EXPECT_EQ(out.window.x + out.window.w, 1280);
    EXPECT_GE(out.window.y, 0);

    // On 1000 x 700 the 1088-point width exceeds 95 % of the display (950), so the window shrinks
    // within 950 x 665. It stays on the display and keeps the box's aspect to within 0.01.
    in.usable = Rect{0, 0, 1000, 700};
    out = fitWindow(in);
    ASSERT_TRUE(out.resize);
    EXPECT_LE(out.window.w, 950);
    EXPECT_LE(out.window.h, 665);
    EXPECT_GE(out.window.x, 0);
    EXPECT_GE(out.window.y, 0);
    EXPECT_LE(out.window.x + out.window.w, 1000);
    EXPECT_LE(out.window.y + out.window.h, 700);
    float aspect = static_cast<float>(out.window.w) / out.window.h;
    EXPECT_NEAR(aspect, 2.175f / 1.103125f, 0.01f);
}

// No usable area is given because a maximised or fullscreen window is left alone: the box is
// neither applied nor resized.
TEST(WindowFit, MaximisedOrFullscreenWaits) {
    WindowFitInput in;
    in.boxW = 2.175f;
    in.boxH = 1.103125f;
    in.oldBoxH = 1.7777778f;
    in.window = Rect{0, 0, 500, 889};
    in.fullscreenOrMaximised = true;
    auto out = fitWindow(in);
    EXPECT_FALSE(out.applied) << "the box is retried once the window is restored";
    EXPECT_FALSE(out.resize);
}
