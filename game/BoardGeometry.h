// The board's geometry in board coordinates (the portrait view is 1 wide and 1.5 high): the one
// copy shared by the path rules, the tiles, the layout and the drawing.
#pragma once

namespace board {

constexpr int kSize = 6; // cells per row and per column
constexpr int kCells = kSize * kSize;
constexpr float kCellSize = 0.165625f;    // edge of one cell (53 of 320 pixels)
constexpr float kHalfCell = 0.0828125f;   // half a cell: hit radius and neighbour offset
constexpr float kLeft = 0.003125f;        // x of the grid's left edge
constexpr float kTop = 0.246875f;         // y of the grid's top edge without the mode offset
constexpr float kModeOffsetY = 0.015625f; // a special-mode game lowers the board this far

static_assert(kHalfCell * 2.0f == kCellSize, "the half cell is half of the cell");

} // namespace board
