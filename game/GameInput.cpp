// Touch mapping from App's units to board coordinates, and the letterboxed
// viewport of each panel layout.
#include "game/Game.h"
#include "game/LayoutGeometry.h"
#include "gfx/GlShim.h"

using namespace layout;

void Game::touchBegan(float x, float y, bool fromMouse) {
    const Vec2 p = mapTouch(x, y);
    stopIdle();
    if (turnState.releaseWaiting()) {
        // The release before it has not had its frame yet: resolving the old path comes first.
        turnState.waitingPress = {true, p.x, p.y, fromMouse, TouchPhase::Held};
        return;
    }
    touchFromMouse = fromMouse;
    turnState.touchPhase = TouchPhase::Held;
    touchX = p.x;
    touchY = p.y;
}

void Game::touchMoved(float x, float y) {
    const Vec2 p = mapTouch(x, y);
    stopIdle();
    if (turnState.waitingPress.waiting) {
        turnState.waitingPress.x = p.x;
        turnState.waitingPress.y = p.y;
        return;
    }
    touchX = p.x;
    touchY = p.y;
}

void Game::touchEnded() {
    if (turnState.waitingPress.waiting)
        turnState.waitingPress.end = TouchPhase::Released;
    else
        turnState.touchPhase = TouchPhase::Released;
}

void Game::touchCancelled() {
    if (turnState.waitingPress.waiting)
        turnState.waitingPress.end = TouchPhase::Cancelled;
    else
        turnState.touchPhase = TouchPhase::Cancelled;
}

void Game::hoverMoved(float x, float y) {
    stopIdle();
    hoverActive = true;
    const Vec2 p = mapTouch(x, y);
    hoverX = p.x;
    hoverY = p.y;
}

bool Game::boardShowing() const {
    return !fullScreenShowing() && !inGameMenuOpen() && !overlayShowing();
}

Vec2 Game::mapTouch(float x, float y) const {
    const float yy = y * 1.5f;
    switch (panelLayout) {
    case PanelTop:
        if (fullScreenShowing())
            return {x, yy - kHalfBand};
        return {x, yy - kPanelBand};
    case PanelBottom:
        if (fullScreenShowing())
            return {x, yy - kHalfBand};
        return {x, yy};
    case PanelHorizontal: {
        const float d = yy * kHorizontalWidth;
        if (!boardShowing())
            return {x * kScreenScaleX - kScreenOffsetX, d * kScreenScaleY};
        const float xx = x * kHorizontalWidth;
        if (xx < kHorizontalHalf)
            return {xx - kHorizontalMargin, d - kHorizontalMargin + kBoardTop};
        const float sx = xx - kHorizontalHalf - kHorizontalMargin;
        if (d < kStripTop)
            return {sx, d - kHorizontalMargin};
        if (d < kPanelTop)
            return {sx, d - kHorizontalMargin - kStripBandTop + kStripViewTop};
        return {sx, d - kPanelTop - kHorizontalMargin + 1.5f};
    }
    default:
        return {x, yy};
    }
}

float Game::wantedAspect() const {
    switch (panelLayout) {
    case PanelTop:
    case PanelBottom:
        return kPanelAspect;
    case PanelHorizontal:
        return kHorizontalAspect;
    default:
        return kPortraitAspect;
    }
}

void Game::computeViewport() {
    const float aspect = wantedAspect();
    const float w = static_cast<float>(drawableWidth);
    const float h = static_cast<float>(drawableHeight);
    if (drawableWidth <= 0 || drawableHeight <= 0) {
        viewportX = viewportY = viewportWidth = viewportHeight = 0;
        return;
    }
    if (aspect <= w / h) {
        viewportHeight = drawableHeight;
        viewportWidth = toInt(h * aspect);
        viewportX = toInt((w - static_cast<float>(viewportWidth)) * 0.5f);
        viewportY = 0;
    } else {
        viewportWidth = drawableWidth;
        viewportHeight = toInt(w / aspect);
        viewportX = 0;
        viewportY = toInt((h - static_cast<float>(viewportHeight)) * 0.5f);
    }
}

void Game::setViewportPixels(int x, int y, int w, int h) {
    // GL counts y from the bottom of the output.
    glViewport(x, drawableHeight - y - h, w, h);
}

void Game::setProjection(float left, float right, float top, float bottom) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(left, right, bottom, top, -10.0f, 10.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void Game::applyViewTransform() {
    setViewportPixels(viewportX, viewportY, viewportWidth, viewportHeight);
    viewTop = 0.0f;
    viewBottom = 1.5f;
    if (panelLayout == PanelTop || panelLayout == PanelBottom) {
        if (fullScreenShowing()) {
            viewTop = -kHalfBand;
            viewBottom = 1.5f + kHalfBand;
        } else if (panelLayout == PanelTop) {
            viewTop = -kPanelBand;
        } else {
            viewBottom = 1.5f + kPanelBand;
        }
    }
    if (panelLayout == PanelHorizontal) {
        // A portrait screen of 1 x 1.5 centred in the wide viewport (the
        // inverse of the horizontal touch mapping with a screen showing).
        setProjection(-kScreenOffsetX, kScreenScaleX - kScreenOffsetX, 0.0f, 1.5f);
    } else {
        setProjection(0.0f, 1.0f, viewTop, viewBottom);
    }
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
}

void Game::resize(int width, int height) {
    drawableWidth = width;
    drawableHeight = height;
    computeViewport();
    applyViewTransform();
}

void Game::setPanelLayout(int p) {
    const int highest = desktopWindow ? PanelHorizontal : PanelBottom;
    if (p < PanelNone)
        p = PanelNone;
    if (p > highest)
        p = highest;
    if (p != panelLayout)
        panelLayoutChanged = true;
    panelLayout = p;
    panelOnTop = p == PanelTop;
    panelAtBottom = p == PanelBottom;
    horizontalLayout = p == PanelHorizontal;
    computeViewport();
    applyViewTransform();
}

// Sub-viewport of the horizontal layout: a box in the 2.175 x 1.103125
// logical units of the whole viewport.
void Game::setHorizontalBox(float left, float top, float width, float height) {
    const float s = static_cast<float>(viewportWidth) / kHorizontalWidth;
    setViewportPixels(viewportX + toInt(left * s), viewportY + toInt(top * s), toInt(width * s),
                      toInt(height * s));
}
