// The numbers of the window layouts, shared by the touch mapping and the drawing so that what the
// player touches is where it was drawn.
#pragma once

#include "gfx/MathUtil.h"

namespace layout {

constexpr float kPortraitAspect = 2.0f / 3.0f;  // no info panel: 1 x 1.5
constexpr float kPanelAspect = 0.5625f;         // info panel above or below: 1 x 1.7777778
constexpr float kHorizontalAspect = 1.9716713f; // board and strip side by side: 2.175 x 1.103125
constexpr float kPanelBand = 0.2777778f;        // height of the info panel band
constexpr float kHalfBand = 0.1388889f;         // full-screen screens sit centred in layouts 1 and 2

// The horizontal layout: the board on the left half, on the right half the top band, the status
// strip and the info panel one below the other.
constexpr float kHorizontalWidth = 2.175f;
constexpr float kHorizontalHeight = 1.103125f;
constexpr float kHorizontalHalf = 1.0875f; // the board's half of it
constexpr float kHorizontalMargin = 0.040625f;
// The top band shows the skill row with the score and turn lines under it (portrait y up to
// kStripBandTop); the strip band below it shows the status strip from kStripViewTop.
constexpr float kStripTop = 0.29375f;    // right half: the top band ends and the status strip starts here
constexpr float kPanelTop = 0.5781249f;  // right half: the info panel starts here
constexpr float kStripViewTop = 1.2625f; // portrait y the status strip band shows from
constexpr float kStripBandTop = kStripTop - kHorizontalMargin; // portrait y where the top band ends
constexpr float kScreenScaleX = 2.9575071f; // a portrait screen centred in the horizontal box
constexpr float kScreenOffsetX = 0.97875357f;
constexpr float kScreenScaleY = 1.3597734f;

// The status strip's displays, in portrait board coordinates: where reward units, preview numbers
// and the attack number fly to.
constexpr Vec2 kHealthDisplay{0.8625f, 1.29375f};
constexpr Vec2 kArmourDisplay{0.5f, 1.290625f};

} // namespace layout
