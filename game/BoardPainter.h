// BoardPainter: draws the board and what plays over it, in their order: tiles, closed-path marks,
// labels and overlays, the attack's dark overlay, the status strip, sparks, the attack's flashes
// and numbers, the trail, tokens, hit flashes, markers, popups, the armour break and the preview
// numbers. It reads the game and changes only presentation (where a picture sits, how bright it
// is this frame); its own state is the scratch its drawing reuses every frame.
#pragma once

#include <cstdint>

#include "gfx/MathUtil.h"
#include "gfx/Quad.h"
#include "gfx/TextLabel.h"

class Game;

class BoardPainter {
  public:
    static constexpr int kTrailVertices = 288;

    // The board's layers; withStrip draws the status strip among them (the horizontal layout draws
    // it in its own band).
    void drawBoardLayers(Game& game, bool withStrip);
    // The info panel where the layout shows it over the board, then the screens.
    void drawOverlays(Game& game);
    // The info panel's band.
    void drawInfoPanel(Game& game);
    // A number centred at a point, in the score font.
    void drawNumber(int value, Vec2 centre, float size, uint32_t colour);

    NumberLabel numberLabel; // scratch label for numbers drawn in passing
    QuadVertex trailVertices[kTrailVertices];
    int trailVertexCount = 0;

  private:
    void drawEnemyAttack(Game& game);
    void drawTrail(Game& game);
    // Marks on the cells a closed path would collect (drawn over the tiles).
    void drawClosedMarks(Game& game);
    void drawMarkers(Game& game);
};
