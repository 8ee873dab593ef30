// The board's cells, the refill's gravity, falling tiles and swaps.
#include "game/Board.h"

#include "game/PathRules.h"

float Board::cellX(int column) const {
    return pathrules::cellCentreX(column);
}

float Board::cellY(int row) const {
    return pathrules::cellCentreY(row, offsetY);
}

// Either out pointer may be null and is then skipped; on a miss neither is written.
bool Board::cellAt(float px, float py, int* column, int* row) const {
    pathrules::Cell cell;
    if (!pathrules::cellAt(px, py, offsetY, cell))
        return false;
    if (column)
        *column = cell.column;
    if (row)
        *row = cell.row;
    return true;
}

// Fills cellCentre, which startFalling reads, and drops every fall in progress, so this must run
// before any settle or swap.
void Board::layoutCells(float boardOffsetY) {
    tileSize = board::kCellSize;
    offsetY = boardOffsetY;
    for (int r = 0; r < kSize; ++r)
        for (int c = 0; c < kSize; ++c) {
            Tile& t = tiles[r][c];
            cellCentre[r][c] = {cellX(c), cellY(r)};
            t.column = c;
            t.row = r;
            t.tileSize = board::kCellSize;
            t.halfSize = board::kCellSize * 0.5f;
            t.setSize(board::kCellSize, board::kCellSize);
            t.position = cellCentre[r][c];
            t.fallTarget = cellCentre[r][c];
            t.falling = false;
            t.fallSpeed = 1.0f;
        }
    fallingTiles.clear();
}

// Each column is walked bottom to top; a hole takes the nearest uncollected tile above it, and the
// hole moves up to that tile's row. With rows 4 and 5 empty, the tiles in rows 0..3 move down two
// rows, and rows 1 and 0 become open cells with above -1 and -2. Acceleration is (r+1) times
// kFallAccelPerRow, so the lower the target row, the faster the tile falls. Fleeing skulls that
// moved are listed in fled.
void Board::settle(Gravity& out) {
    out.openCount = 0;
    out.fledCount = 0;
    for (int c = 0; c < kSize; ++c) {
        int above = 0;
        for (int r = kSize - 1; r >= 0; --r) {
            Tile& hole = tiles[r][c];
            if (!hole.collected)
                continue;
            const float g = static_cast<float>(r + 1) * kFallAccelPerRow;
            int b = r - 1;
            while (b >= 0 && tiles[b][c].collected)
                --b;
            if (b < 0) {
                out.open[out.openCount++] = {&hole, --above, g};
            } else {
                Tile& mover = tiles[b][c];
                hole.swapContents(mover); // the hole moves up to row b
                mover.falling = false;
                startFalling(hole, g);
                if (hole.kind == Skull && hole.special == SpecialFleeing)
                    out.fled[out.fledCount++] = &hole;
            }
        }
    }
}

// above -1 places the tile half a cell above the top row and -2 a cell above that, so new tiles
// enter stacked in order.
void Board::dropIn(const OpenCell& cell) {
    Tile& t = *cell.tile;
    t.position = {cellX(t.column),
                  (static_cast<float>(cell.above) + 0.5f) * board::kCellSize + board::kTop + offsetY};
    t.collected = false;
    t.isNew = true;
    startFalling(t, cell.accel);
}

void Board::swapCells(Tile& a, Tile& b) {
    if (&a == &b)
        return;
    a.swapContents(b);
    startFalling(a, static_cast<float>(a.row + 1) * kFallAccelPerRow);
    startFalling(b, static_cast<float>(b.row + 1) * kFallAccelPerRow);
}

// The contains check keeps a tile that is already falling from being listed twice.
void Board::startFalling(Tile& t, float accel) {
    t.fallTarget = cellCentre[t.row][t.column];
    t.fallAccel = accel;
    t.fallSpeed = 1.0f;
    t.falling = true;
    if (!fallingTiles.contains(&t))
        fallingTiles.push(&t);
}

// Speed grows before the step is taken. When the step covers the remaining distance the tile snaps
// to its target and is removed, and i is not advanced because removeAt shifts the next tile into
// slot i.
void Board::advanceFalling(float dt) {
    for (int i = 0; i < fallingTiles.count;) {
        Tile& t = *fallingTiles[i];
        t.fallSpeed += t.fallAccel * dt;
        const float step = t.fallSpeed * dt;
        const float dx = t.fallTarget.x - t.position.x;
        const float dy = t.fallTarget.y - t.position.y;
        const float dist = std::sqrt(dx * dx + dy * dy);
        if (step >= dist) {
            t.position = t.fallTarget;
            t.fallSpeed = 1.0f;
            t.falling = false;
            fallingTiles.removeAt(i);
            continue;
        }
        // Straight down in the refill; a swap may also move sideways or up.
        t.position.x += dx / dist * step;
        t.position.y += dy / dist * step;
        ++i;
    }
}

bool Board::settled() const {
    if (anythingFalling())
        return false;
    for (const auto& row : tiles)
        for (const Tile& t : row)
            if (!t.collected && !t.still())
                return false;
    return true;
}

bool Board::specialOnBoard(int special) const {
    for (const auto& row : tiles)
        for (const Tile& t : row)
            if (t.kind == Skull && !t.collected && t.special == special)
                return true;
    return false;
}

int Board::specialsOnBoard() const {
    int n = 0;
    for (const auto& row : tiles)
        for (const Tile& t : row)
            n += t.kind == Skull && !t.collected && t.special != SpecialNone;
    return n;
}

// Integer halving, and an attack of 1 is never halved: a poisoned 5 attacks for 2.
int Board::effectiveAttack(const Tile& t, bool halvePoisonedAttack) {
    if (t.attack > 1 && t.isPoisoned() && halvePoisonedAttack)
        return t.attack / 2;
    return t.attack;
}

bool Board::skullCanAttack(const Tile& t, bool halvePoisonedAttack) {
    return t.kind == Skull && !t.collected && !t.isNew && !t.frozen && !t.isPhylactery() &&
           effectiveAttack(t, halvePoisonedAttack) > 0;
}

bool Board::anySkullCanAttack(bool halvePoisonedAttack) const {
    for (const auto& row : tiles)
        for (const Tile& t : row)
            if (skullCanAttack(t, halvePoisonedAttack))
                return true;
    return false;
}
