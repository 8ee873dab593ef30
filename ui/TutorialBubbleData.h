// The tutorial bubbles' texts, and how far each bubble's box keeps from what it points at.
#pragma once

#include "game/TutorialBubbles.h"

// A bubble's text fits a record of 190 bytes with its zero.
inline constexpr int kTutorialTextMaxChars = 189;

struct TutorialBubbleRow {
    const char* text;
    float offsetAbove; // extra gap, logical units, when the box sits above its target
    float offsetBelow; // extra gap when the box sits below it
};

// The row of a bubble; bubble 0's row for a number out of range.
const TutorialBubbleRow& tutorialBubbleRow(TutorialBubble bubble);
