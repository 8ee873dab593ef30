// A path traced through the game's own touch entry points, as a player's finger would.
#pragma once

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "headless/Headless.h"

using Cells = std::vector<std::pair<int, int>>; // (column, row) in trace order

// Press, move and release, one frame each; the release frame resolves the path. Unlike
// Headless::trace it waits for nothing after the release, so a test sees the turn as it starts.
inline void traceAndRelease(Headless& h, const Cells& cells) {
    float x, y;
    h.cellToTouch(cells[0].first, cells[0].second, &x, &y);
    h.game().touchBegan(x, y, false);
    h.frame();
    for (size_t i = 1; i < cells.size(); ++i) {
        h.cellToTouch(cells[i].first, cells[i].second, &x, &y);
        h.game().touchMoved(x, y);
        h.frame();
    }
    ASSERT_EQ(h.game().trace.path.count, static_cast<int>(cells.size())) << "the path was refused";
    h.game().touchEnded();
    h.frame();
}
