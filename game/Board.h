// The board: the 36 tiles, their cell centres, the one lookup from a point to a cell, and the
// tiles falling to their cells after a refill or a swap. Which tile a new cell gets is the
// game's rule; the board only moves what is there.
#pragma once

#include "game/BoardGeometry.h"
#include "game/ReuseList.h"
#include "game/Tile.h"

class Board {
  public:
    static constexpr int kSize = board::kSize;
    static constexpr int kCells = board::kCells;
    static constexpr float kFallAccelPerRow = 0.8f; // acceleration per row of the target, board units / s^2

    // A collected cell the refill's gravity left open: it gets a new tile that starts `above`
    // cells over the top of the board (-1 the lowest) and falls with acceleration `accel`.
    struct OpenCell {
        Tile* tile;
        int above;
        float accel;
    };
    // What the gravity did: the open cells column by column, bottom up, and the fleeing specials
    // it moved down (each in its new cell).
    struct Gravity {
        OpenCell open[kCells];
        int openCount = 0;
        Tile* fled[kCells];
        int fledCount = 0;
    };

    // board[row][column], as the rules have always read it; rows iterate in range-for.
    Tile* operator[](int row) { return tiles[row]; }
    const Tile* operator[](int row) const { return tiles[row]; }
    Tile (*begin())[kSize] { return tiles; }
    Tile (*end())[kSize] { return tiles + kSize; }
    const Tile (*begin() const)[kSize] { return tiles; }
    const Tile (*end() const)[kSize] { return tiles + kSize; }
    Tile& tileAt(int column, int row) { return tiles[row][column]; }
    const Tile& tileAt(int column, int row) const { return tiles[row][column]; }

    // Cell centre of (column, row) in board coordinates.
    float cellX(int column) const;
    float cellY(int row) const;
    // Cell under a board point; false when the point is outside the board.
    bool cellAt(float px, float py, int* column, int* row) const;
    // Lays the cells out at their centres, the board lowered by boardOffsetY (the mode's offset).
    void layoutCells(float boardOffsetY);
    void layoutCells(bool) = delete; // an offset, not a flag

    // Moves the uncollected tiles of every column down over the collected ones, each falling to
    // its new cell, and reports the cells left open at the top. The open cells stay collected
    // until their new tile is made (the rules that make it count what is on the board).
    void settle(Gravity& out);
    // Places the new tile of an open cell over the board and starts its fall.
    void dropIn(const OpenCell& cell);
    // Exchanges the contents of two cells; both fall to their new cell.
    void swapCells(Tile& a, Tile& b);
    void startFalling(Tile& t, float accel);
    void advanceFalling(float dt);
    bool anythingFalling() const { return fallingTiles.count > 0; }
    // No tile falls, and every tile is still (Tile::still).
    bool settled() const;

    // Whether a special of that kind is on the board; how many specials are.
    bool specialOnBoard(int special) const;
    int specialsOnBoard() const;
    // A poisoned enemy's attack is halved when the race sees it so.
    static int effectiveAttack(const Tile& t, bool halvePoisonedAttack);
    static bool skullCanAttack(const Tile& t, bool halvePoisonedAttack);
    bool anySkullCanAttack(bool halvePoisonedAttack) const;

    Tile tiles[kSize][kSize];
    Vec2 cellCentre[kSize][kSize];
    float tileSize = board::kCellSize;
    float offsetY = 0.0f; // a special-mode game lowers the board by its mode's offset
    ReuseList<Tile*, kCells> fallingTiles;
};
