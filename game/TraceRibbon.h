// The trail ribbon drawn along a traced path: one triangle strip of a given
// half-width through the tile centres, with bevelled corner pieces at bends.
#pragma once

#include <cstdint>

#include "gfx/MathUtil.h"
#include "gfx/Quad.h"

// Writes the strip through `count` points into `out` (at most `capacity`
// vertices) and returns the number written, always even; 0 when fewer than two
// distinct points remain. Point i gets colour rgb with alpha alphas[i].
// Consecutive equal points count once.
int buildRibbon(const Vec2* points, const uint8_t* alphas, int count, float halfWidth, uint8_t r, uint8_t g,
                uint8_t b, QuadVertex* out, int capacity);

// Alpha of the ribbon at path tile i of a path of `length` tiles.
uint8_t ribbonAlpha(int i, int length);
