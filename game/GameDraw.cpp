// Drawing of one frame: the board layers in their order, then the overlays,
// in the viewport of the current panel layout.
#include <cstdio>

#include "game/Game.h"
#include "game/LayoutGeometry.h"
#include "gfx/Atlas.h"
#include "gfx/GlShim.h"

namespace {

constexpr int kTilesSheet = 1;
using namespace layout;

const uint32_t kPreviewColours[kPreviewCount] = {
    rgba(255, 255, 255, 255), // damage
    rgba(50, 255, 50, 255),   // leech
    rgba(240, 150, 10, 255),  // burn
    rgba(255, 70, 60, 255),   // spiky
};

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

void bindSheet(int slot) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, slot);
}

} // namespace

void Game::drawNumber(int value, Vec2 centre, float size, uint32_t colour) {
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "%d", value);
    numberLabel.setColour(colour);
    numberLabel.setText(std::string_view(buf, n > 0 ? static_cast<size_t>(n) : 0));
    numberLabel.scale = {size, size};
    numberLabel.position = {centre.x - numberLabel.width * size * 0.5f, centre.y + size * 0.35f};
    numberLabel.draw();
}

void Game::applyViewTransform() {
    setViewportPixels(layout, layout.viewport());
    const ViewBox v = layout.wholeView(panelLayout, fullScreenShowing());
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

    if (panelLayout == PanelHorizontal) {
        if (!fullScreenShowing()) {
            // Board on the left half; the status strip and the info panel in
            // three bands on the right.
            setViewportPixels(layout, layout.horizontalBox(0.0f, 0.0f, kHorizontalHalf, kHorizontalHeight));
            setProjection(-kHorizontalMargin, kHorizontalHalf - kHorizontalMargin,
                          kBoardTop - kHorizontalMargin, kBoardTop - kHorizontalMargin + kHorizontalHeight);
            drawBoardLayers(false);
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
            drawInfoPanel();
        }
        // Menus and screens: a portrait screen centred in the whole viewport.
        applyViewTransform();
        if (fullScreenShowing())
            drawScreens();
        else
            drawOverlays();
        return;
    }

    applyViewTransform();
    if (fullScreenShowing()) {
        drawScreens();
        return;
    }
    drawBoardLayers(true);
    drawOverlays();
}

void Game::drawBoardLayers(bool withStrip) {
    bindSheet(kTilesSheet);
    for (auto& row : board)
        for (Tile& t : row)
            t.draw();
    drawClosedMarks();

    for (auto& row : board)
        for (Tile& t : row)
            t.drawLabels();

    bindSheet(kTilesSheet);
    for (auto& row : board)
        for (Tile& t : row)
            t.drawOverlays();

    if (enemyAttackRunning(turnState.enemyPhase) && dimming) {
        glDisable(GL_TEXTURE_2D);
        effects.darkOverlay.setAlpha(static_cast<uint8_t>(
            effects.darkAlpha < 0.0f ? 0.0f : (effects.darkAlpha > 255.0f ? 255.0f : effects.darkAlpha)));
        effects.darkOverlay.draw();
        glEnable(GL_TEXTURE_2D);
    }

    if (withStrip)
        drawHud();

    bindSheet(kTilesSheet);
    for (Spark& s : effects.sparks)
        if (s.active)
            s.quad.draw();

    drawEnemyAttack();
    drawTrail();

    bindSheet(kTilesSheet);
    for (Token& t : effects.tokens)
        if (t.active)
            t.draw();
    for (HitFlash& f : effects.hitFlashes)
        if (f.active)
            f.quad.draw();

    drawMarkers();

    for (NumberEffect& e : effects.popups) {
        if (!e.active)
            continue;
        if (e.hasPicture) {
            bindSheet(kTilesSheet);
            e.picture.position = e.position;
            e.picture.draw();
        } else {
            drawNumber(e.value, e.position, e.scale, e.colour);
        }
    }

    if (effects.armourBreakProgress < 1.0f) {
        bindSheet(kTilesSheet);
        const float p = effects.armourBreakProgress;
        for (int i = 0; i < 2; ++i) {
            Quad& half = effects.armourBreakHalves[i];
            half.position = {0.5f + (i == 0 ? -0.1f : 0.1f) * p, 1.290625f + 0.1f * p * p};
            half.rotation = (i == 0 ? -30.0f : 30.0f) * p;
            half.setAlpha(static_cast<uint8_t>(255.0f * (1.0f - p)));
            half.draw();
        }
    }

    const int shown[kPreviewCount] = {damagePreview, leechPreview, burnPreview, spikyPreview};
    for (int i = 0; i < kPreviewCount; ++i) {
        const PreviewNumber& p = effects.previews[i];
        if (p.flying) {
            if (p.value > 0)
                drawNumber(p.value, p.position, p.scale, kPreviewColours[i]);
        } else if (shown[i] > 0 && turnState.touchPhase == TouchPhase::Held) {
            drawNumber(shown[i], previewPosition(i), 0.1f, kPreviewColours[i]);
        }
    }
}

void Game::drawOverlays() {
    if (panelLayout != PanelHorizontal && (layout.panelOnTop || layout.panelAtBottom) && boardShowing())
        drawInfoPanel();
    drawScreens();
}
