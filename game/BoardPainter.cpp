// Draws the board and what plays over it, layer by layer, from the game's state; it changes
// nothing a rule reads (only where pictures sit and how bright they are this frame).
#include "game/BoardPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/Game.h"
#include "game/TraceRibbon.h"
#include "gfx/GlShim.h"

namespace {

constexpr int kTilesSheet = 1;
constexpr float kTrailHalfWidth = 0.0140625f;
constexpr float kJointOuter = 0.0265f; // dark disc under each path tile's joint
constexpr float kJointInner = 0.0225f;
constexpr int kDiscSegments = 16;

const uint32_t kPreviewColours[kPreviewCount] = {
    rgba(255, 255, 255, 255), // damage
    rgba(50, 255, 50, 255),   // leech
    rgba(240, 150, 10, 255),  // burn
    rgba(255, 70, 60, 255),   // spiky
};

// Binds a sheet and also turns texturing back on, so a layer drawn after a flat-colour pass (which
// turns GL_TEXTURE_2D off) draws textured again.
void bindSheet(int slot) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, slot);
}

// A filled circle drawn as a triangle fan with texturing off. The unit circle is computed once
// into statics on the first call, and each call only scales and moves it. The fan array is static
// too, so every call overwrites the same vertices; that works because each disc is drawn before
// the next call.
void drawDisc(Vec2 centre, float radius, uint32_t colour) {
    static QuadVertex fan[kDiscSegments + 2];
    static float unitX[kDiscSegments + 1], unitY[kDiscSegments + 1];
    static bool ready = false;
    if (!ready) {
        // The loop runs to kDiscSegments inclusive, so the last rim point is at angle 2π, on the
        // first one, and closes the ring: 1 centre plus 17 rim points gives kDiscSegments + 2
        // vertices.
        for (int i = 0; i <= kDiscSegments; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kDiscSegments;
            unitX[i] = std::cos(a);
            unitY[i] = std::sin(a);
        }
        ready = true;
    }
    // Vertex 0 is the fan's centre. The texture coordinates are zero because the callers draw
    // discs with texturing off.
    fan[0] = QuadVertex{centre.x, centre.y, colour, 0.0f, 0.0f};
    for (int i = 0; i <= kDiscSegments; ++i)
        fan[i + 1] =
            QuadVertex{centre.x + unitX[i] * radius, centre.y + unitY[i] * radius, colour, 0.0f, 0.0f};
    // The interleaved QuadVertex stride lets position and colour be read from the one array.
    glVertexPointer(2, GL_FLOAT, sizeof(QuadVertex), &fan[0].x);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), &fan[0].colour);
    glDrawArrays(GL_TRIANGLE_FAN, 0, kDiscSegments + 2);
}

} // namespace

// Centres the text horizontally on the point: x = centre.x - width * size / 2, so a label 2 units
// wide at size 0.1 starts 0.1 left of the centre. y is moved down by 0.35 of the size.
void BoardPainter::drawNumber(int value, Vec2 centre, float size, uint32_t colour) {
    char buf[16];
    const int n = std::snprintf(buf, sizeof buf, "%d", value);
    numberLabel.setColour(colour);
    // snprintf returns a negative count on failure, and the text is then empty. Any int fits the
    // 16-byte buffer.
    numberLabel.setText(std::string_view(buf, n > 0 ? static_cast<size_t>(n) : 0));
    numberLabel.scale = {size, size};
    numberLabel.position = {centre.x - numberLabel.width * size * 0.5f, centre.y + size * 0.35f};
    numberLabel.draw();
}
// Later layers cover earlier ones, so this order is the stacking order on screen.
void BoardPainter::drawBoardLayers(Game& game, bool withStrip) {
    bindSheet(kTilesSheet);
    // Three separate passes over the tiles, so every tile's labels lie over all tile pictures and
    // every overlay lies over all labels. A single pass would let a neighbour's picture cover a
    // label.
    for (auto& row : game.board)
        for (Tile& t : row)
            t.draw();
    drawClosedMarks(game);

    for (auto& row : game.board)
        for (Tile& t : row)
            t.drawLabels();

    // The sheet is bound again because the label pass runs in between.
    bindSheet(kTilesSheet);
    for (auto& row : game.board)
        for (Tile& t : row)
            t.drawOverlays();

    // The darkness shows only while the enemy attack runs and dimming is on. darkAlpha is clamped
    // to 0..255 before the uint8_t cast, because casting an out-of-range float is undefined: 300
    // becomes 255 and -5 becomes 0.
    if (enemyAttackRunning(game.turnState.enemyPhase) && game.settings.dimming) {
        glDisable(GL_TEXTURE_2D);
        game.effects.darkOverlay.setAlpha(
            static_cast<uint8_t>(game.effects.darkAlpha < 0.0f
                                     ? 0.0f
                                     : (game.effects.darkAlpha > 255.0f ? 255.0f : game.effects.darkAlpha)));
        game.effects.darkOverlay.draw();
        glEnable(GL_TEXTURE_2D);
    }

    if (withStrip)
        game.drawHud();

    // The sparks are drawn after the status strip, so they show over it.
    bindSheet(kTilesSheet);
    for (Spark& s : game.effects.sparks)
        if (s.active)
            s.quad.draw();

    drawEnemyAttack(game);
    drawTrail(game);

    // drawEnemyAttack and drawTrail both turn texturing off and on again, so the sheet is bound
    // again before the tokens.
    bindSheet(kTilesSheet);
    for (Token& t : game.effects.tokens)
        if (t.active)
            t.draw();
    for (HitFlash& f : game.effects.hitFlashes)
        if (f.active)
            f.quad.draw();

    drawMarkers(game);

    for (NumberEffect& e : game.effects.popups) {
        if (!e.active)
            continue;
        // The picture is moved to the popup's position each frame, because Effects::advance moves
        // only the position.
        if (e.hasPicture) {
            bindSheet(kTilesSheet);
            e.picture.position = e.position;
            e.picture.draw();
        } else {
            drawNumber(e.value, e.position, e.scale, e.colour);
        }
    }

    // p runs from 0 to 1. Each half moves 0.1 * p left or right of x = 0.5, drops by 0.1 * p²,
    // turns ±30 * p degrees and fades as 255 * (1 - p). At p = 0.5 the halves are at x 0.45 and
    // 0.55, 0.025 lower, turned ±15 degrees, with alpha 127.
    if (game.effects.armourBreakProgress < 1.0f) {
        bindSheet(kTilesSheet);
        const float p = game.effects.armourBreakProgress;
        for (int i = 0; i < 2; ++i) {
            Quad& half = game.effects.armourBreakHalves[i];
            half.position = {0.5f + (i == 0 ? -0.1f : 0.1f) * p, 1.290625f + 0.1f * p * p};
            half.rotation = (i == 0 ? -30.0f : 30.0f) * p;
            half.setAlpha(static_cast<uint8_t>(255.0f * (1.0f - p)));
            half.draw();
        }
    }

    // The values are in PreviewSlot order, matching kPreviewColours.
    const int shown[kPreviewCount] = {game.trace.damagePreview, game.trace.leechPreview,
                                      game.trace.burnPreview, game.trace.spikyPreview};
    for (int i = 0; i < kPreviewCount; ++i) {
        const PreviewNumber& p = game.effects.previews[i];
        // A flying number draws at its own position and scale, and only when above 0. A number not
        // in flight shows the current path's preview, only while the touch is held, at the fixed
        // size 0.1 and the game's preview position.
        if (p.flying) {
            if (p.value > 0)
                drawNumber(p.value, p.position, p.scale, kPreviewColours[i]);
        } else if (shown[i] > 0 && game.turnState.touchPhase == TouchPhase::Held) {
            drawNumber(shown[i], game.previewPosition(i), 0.1f, kPreviewColours[i]);
        }
    }
}
void BoardPainter::drawOverlays(Game& game) {
    // The panel is drawn over the board only when the layout is not horizontal, the panel sits at
    // the top or bottom, and the stack is empty. The screens always draw afterwards, over it.
    if (game.settings.panelLayout != PanelHorizontal && (game.layout.panelOnTop || game.layout.panelAtBottom) &&
        game.stack.empty())
        drawInfoPanel(game);
    game.drawScreens();
}
void BoardPainter::drawEnemyAttack(Game& game) {
    const AttackAnimation& a = game.attackAnim;
    auto flash = [](Quad& q, float f, uint8_t peak) {
        if (f <= 0.0f)
            return;
        // The flash strength is clamped to 0..1 and scaled to the peak alpha: a strength of 0.5
        // with peak 90 gives alpha 45.
        q.setAlpha(static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * static_cast<float>(peak)));
        // A flat colour: without texturing off, the quad (which has no texture coordinates of
        // its own) would sample the bound sheet at the previous quad's coordinates.
        glDisable(GL_TEXTURE_2D);
        q.draw();
        glEnable(GL_TEXTURE_2D);
    };
    flash(game.effects.redFlash, a.redFlash, 90);
    flash(game.effects.yellowFlash, a.yellowFlash, 90);
    if (a.attack.shown) {
        const uint8_t alpha = static_cast<uint8_t>(std::clamp(a.numbersAlpha, 0.0f, 1.0f) * 255.0f);
        drawNumber(game.turnState.attackTotal, a.attack.position, a.attack.scale, rgba(255, 70, 70, alpha));
        if (a.poison.shown && game.turnState.poisonAttack > 0) {
            // During the RedFlash phase the poison number sits at its own position. Otherwise it
            // sits 0.05 below the attack number.
            const Vec2 at = game.turnState.enemyPhase == EnemyPhase::RedFlash
                                ? a.poison.position
                                : Vec2{a.attack.position.x, a.attack.position.y + 0.05f};
            drawNumber(game.turnState.poisonAttack, at, a.attack.scale, rgba(120, 255, 80, alpha));
        }
    }
}
void BoardPainter::drawClosedMarks(Game& game) {
    glDisable(GL_TEXTURE_2D);
    for (int row = 0; row < board::kSize; ++row)
        for (int col = 0; col < board::kSize; ++col) {
            if (!game.trace.closedMarks[row][col])
                continue;
            // Each marked cell gets a new untextured quad at 80% of the tile size, in a
            // translucent blue with alpha 90.
            Quad mark;
            mark.useTexCoords = false;
            mark.setSize(game.board.tileSize * 0.8f, game.board.tileSize * 0.8f);
            mark.position = game.board.cellCentre[row][col];
            mark.setColour(rgba(80, 130, 255, 90));
            mark.draw();
        }
    glEnable(GL_TEXTURE_2D);
}

void BoardPainter::drawTrail(Game& game) {
    const bool rune = game.skillFlags.active[SkillFlag::Rune];
    // The rune skill turns the trail the blue of the closed marks; otherwise it is green.
    const uint8_t r = rune ? 80 : 50, g = rune ? 130 : 255, b = rune ? 255 : 50;

    glDisable(GL_TEXTURE_2D);
    // The ribbon reaches on to the touch point only for mouse input, while the board is idle, the
    // touch is held and the path has a tile.
    const bool pointer = game.touchFromMouse && game.turnState.boardIdle &&
                         game.turnState.touchPhase == TouchPhase::Held && !game.trace.path.empty();
    // A ribbon needs at least two points: two path tiles, or one tile plus the pointer.
    if (game.trace.path.count >= 2 || pointer) {
        // Sized for kCells path points plus the pointer point.
        Vec2 points[board::kCells + 1];
        uint8_t alphas[board::kCells + 1];
        int n = 0;
        for (int i = 0; i < game.trace.path.count; ++i) {
            points[n] = game.board.cellCentre[game.trace.path[i]->row][game.trace.path[i]->column];
            alphas[n++] = ribbonAlpha(i, game.trace.path.count);
        }
        if (pointer) {
            points[n] = {game.touchX, game.touchY};
            // The pointer point takes the alpha of an index one past the last path tile.
            alphas[n++] = ribbonAlpha(game.trace.path.count, game.trace.path.count);
        }
        trailVertexCount =
            buildRibbon(points, alphas, n, kTrailHalfWidth, r, g, b, trailVertices, kTrailVertices);
        // At least 4 strip vertices are needed for one quad of ribbon.
        if (trailVertexCount >= 4) {
            glVertexPointer(2, GL_FLOAT, sizeof(QuadVertex), &trailVertices[0].x);
            glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), &trailVertices[0].colour);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, trailVertexCount);
        }
        // The joints are drawn over the ribbon: a dark disc, then a smaller coloured one with the
        // tile's ribbon alpha, leaving a 0.004 dark ring. The pointer point gets no joint.
        for (int i = 0; i < game.trace.path.count; ++i) {
            drawDisc(points[i], kJointOuter, rgba(0, 0, 0, 170));
            drawDisc(points[i], kJointInner, rgba(r, g, b, alphas[i]));
        }
    }
    glEnable(GL_TEXTURE_2D);
}

// Markers always draw as plain numbers; unlike popups, they have no picture branch.
void BoardPainter::drawMarkers(Game& game) {
    for (NumberEffect& m : game.effects.markers)
        if (m.active)
            drawNumber(m.value, m.position, m.scale, m.colour);
}

// The band is left empty; drawOverlays still calls this.
void BoardPainter::drawInfoPanel(Game&) {
    // The info panel has no screen yet: its band stays empty.
}
