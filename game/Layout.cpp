// The letterboxed viewport of each panel layout and the touch mapping that inverts it.
#include "game/Layout.h"

#include "game/BoardGeometry.h"
#include "game/LayoutGeometry.h"
#include "game/Types.h"

using namespace layout;

void Layout::resize(int width, int height, int panel) {
    // The panel flags are left as they are; only the viewport is recomputed.
    drawableWidth = width;
    drawableHeight = height;
    computeViewport(panel);
}

void Layout::setPanel(int panel) {
    // At most one flag is set; any other panel value, the portrait layout, leaves all three false.
    panelOnTop = panel == PanelTop;
    panelAtBottom = panel == PanelBottom;
    horizontalLayout = panel == PanelHorizontal;
    computeViewport(panel);
}

float Layout::wantedAspect(int panel) {
    switch (panel) {
    case PanelTop:
    case PanelBottom:
        return kPanelAspect;
    case PanelHorizontal:
        return kHorizontalAspect;
    default:
        // Any panel value not listed gets the portrait 1 × 1.5 aspect.
        return kPortraitAspect;
    }
}

void Layout::computeViewport(int panel) {
    const float aspect = wantedAspect(panel);
    const float w = static_cast<float>(drawableWidth);
    const float h = static_cast<float>(drawableHeight);
    // A zero or negative size gives an empty viewport, which also keeps h from being used as a
    // zero divisor.
    if (drawableWidth <= 0 || drawableHeight <= 0) {
        viewportX = viewportY = viewportWidth = viewportHeight = 0;
        return;
    }
    // The drawable area is wider than wanted: the viewport fills its height and is centred across
    // it. Example: 1000 × 1000 in portrait gives a width of about 667 and an x of about 167.
    if (aspect <= w / h) {
        viewportHeight = drawableHeight;
        viewportWidth = toInt(h * aspect);
        viewportX = toInt((w - static_cast<float>(viewportWidth)) * 0.5f);
        viewportY = 0;
    } else {
        // The drawable area is taller than wanted: the viewport fills its width and is centred
        // vertically.
        viewportWidth = drawableWidth;
        viewportHeight = toInt(w / aspect);
        viewportX = 0;
        viewportY = toInt((h - static_cast<float>(viewportHeight)) * 0.5f);
    }
}

Vec2 Layout::mapTouch(float x, float y, int panel, TouchSpace space) const {
    const bool fullScreen = space == TouchSpace::Window;
    const bool boardShowing = space == TouchSpace::Board;
    // The 1.5 factor turns y into the portrait layout's 0..1.5 units.
    const float yy = y * 1.5f;
    switch (panel) {
    case PanelTop:
        // Full-screen screens sit centred in the panel layouts, half a band below the viewport's
        // top.
        if (fullScreen)
            return {x, yy - kHalfBand};
        // The info panel takes the top band, so the board starts one band down.
        return {x, yy - kPanelBand};
    case PanelBottom:
        if (fullScreen)
            return {x, yy - kHalfBand};
        return {x, yy};
    case PanelHorizontal: {
        // Both axes are multiplied by kHorizontalWidth, turning viewport widths into the
        // horizontal layout's logical units.
        const float d = yy * kHorizontalWidth;
        if (!boardShowing)
            return {x * kScreenScaleX - kScreenOffsetX, d * kScreenScaleY};
        const float xx = x * kHorizontalWidth;
        if (xx < kHorizontalHalf)
            return {xx - kHorizontalMargin, d - kHorizontalMargin + board::kTop};
        const float sx = xx - kHorizontalHalf - kHorizontalMargin;
        if (d < kStripTop)
            return {sx, d - kHorizontalMargin};
        // The strip band is moved so that d = kStripTop maps to portrait y kStripViewTop.
        if (d < kPanelTop)
            return {sx, d - kHorizontalMargin - kStripBandTop + kStripViewTop};
        // The info panel's coordinates start at y 1.5, after the portrait screen's height.
        return {sx, d - kPanelTop - kHorizontalMargin + 1.5f};
    }
    default:
        return {x, yy};
    }
}

ViewBox Layout::wholeView(int panel, bool fullScreen) {
    viewTop = 0.0f;
    // The portrait default of 0..1.5; the panel layouts extend it.
    viewBottom = 1.5f;
    if (panel == PanelTop || panel == PanelBottom) {
        if (fullScreen) {
            viewTop = -kHalfBand;
            // Half a band on each side gives a height of 1.5 + 2 × 0.1388889 = 1.7777778, the same
            // total as a layout with the panel shown.
            viewBottom = 1.5f + kHalfBand;
        } else if (panel == PanelTop) {
            viewTop = -kPanelBand;
        } else {
            viewBottom = 1.5f + kPanelBand;
        }
    }
    // Returns without changing viewTop or viewBottom from the 0..1.5 set above.
    if (panel == PanelHorizontal) {
        // A portrait screen of 1 x 1.5 centred in the wide viewport (the inverse of the
        // horizontal touch mapping with a screen showing).
        return {-kScreenOffsetX, kScreenScaleX - kScreenOffsetX, 0.0f, 1.5f};
    }
    return {0.0f, 1.0f, viewTop, viewBottom};
}

PixelRect Layout::horizontalBox(float left, float top, float width, float height) const {
    // Pixels per logical unit. Example: a viewport 2175 pixels wide gives s = 1000, so a box at
    // left 1.0875 starts about 1088 pixels right of viewportX.
    const float s = static_cast<float>(viewportWidth) / kHorizontalWidth;
    return {viewportX + toInt(left * s), viewportY + toInt(top * s), toInt(width * s), toInt(height * s)};
}
