// Drawing of one frame: the viewports of the current panel layout, with the board layers
// (BoardPainter), the status strip, the info panel and the screens in each.
#include "game/Game.h"
#include "game/LayoutGeometry.h"
#include "gfx/GlShim.h"

namespace {

using namespace layout;

// Points the drawing at a rectangle of the window, given with y from the top.
void setViewportPixels(const Layout& l, PixelRect r) {
    const PixelRect gl = l.fromBottom(r);
    glViewport(gl.x, gl.y, gl.width, gl.height);
}

// The logical units the current viewport shows.
void setProjection(float left, float right, float top, float bottom) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(left, right, bottom, top, -10.0f, 10.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

} // namespace

void Game::applyViewTransform() {
    setViewportPixels(layout, layout.viewport());
    const ViewBox v = layout.wholeView(settings.panelLayout, stack.replacesBoard());
    setProjection(v.left, v.right, v.top, v.bottom);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
}

void Game::draw() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    if (settings.panelLayout == PanelHorizontal) {
        if (!stack.replacesBoard()) {
            // Board on the left half; the status strip and the info panel in
            // three bands on the right.
            setViewportPixels(layout, layout.horizontalBox(0.0f, 0.0f, kHorizontalHalf, kHorizontalHeight));
            setProjection(-kHorizontalMargin, kHorizontalHalf - kHorizontalMargin,
                          kBoardTop - kHorizontalMargin, kBoardTop - kHorizontalMargin + kHorizontalHeight);
            painter.drawBoardLayers(*this, false);
            setViewportPixels(layout,
                              layout.horizontalBox(kHorizontalHalf, 0.0f, kHorizontalHalf, kStripTop));
            setProjection(-kHorizontalMargin, kHorizontalHalf - kHorizontalMargin, -kHorizontalMargin,
                          kStripTop - kHorizontalMargin);
            drawHud();
            setViewportPixels(layout, layout.horizontalBox(kHorizontalHalf, kStripTop, kHorizontalHalf,
                                                           kPanelTop - kStripTop));
            setProjection(-kHorizontalMargin, kHorizontalHalf - kHorizontalMargin, kStripViewTop,
                          kStripViewTop + kPanelTop - kStripTop);
            drawHud();
            setViewportPixels(layout, layout.horizontalBox(kHorizontalHalf, kPanelTop, kHorizontalHalf,
                                                           kHorizontalHeight - kPanelTop));
            setProjection(-kHorizontalMargin, kHorizontalHalf - kHorizontalMargin, 1.5f - kHorizontalMargin,
                          1.5f - kHorizontalMargin + kHorizontalHeight - kPanelTop);
            painter.drawInfoPanel(*this);
        }
        // Menus and screens: a portrait screen centred in the whole viewport.
        applyViewTransform();
        if (stack.replacesBoard())
            drawScreens();
        else
            painter.drawOverlays(*this);
        return;
    }

    applyViewTransform();
    if (stack.replacesBoard()) {
        drawScreens();
        return;
    }
    painter.drawBoardLayers(*this, true);
    painter.drawOverlays(*this);
}
