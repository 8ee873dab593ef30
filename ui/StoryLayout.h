// StoryLayout: where the lines of an intro story go. The story is wrapped in the main font into
// centred lines at text size 0.12 within 0.95 of the screen width, and line k gets its baseline at
// 0.22 + (k + 1) x 1.1 x 0.12 x (lineHeight - base) / lineHeight, so the line gap follows the font's
// own metrics. Which story is told is drawn here too.
#pragma once

#include <string_view>

#include "gfx/TextWrap.h"

class BitmapFont;

inline constexpr float kStoryTextSize = 0.12f;
inline constexpr float kStoryWrapWidth = 7.9166665f * kStoryTextSize; // 0.95 of the screen width
inline constexpr float kStoryFirstBaselineTop = 0.22f;                // line k sits k + 1 steps below
inline constexpr float kStoryLineSpacing = 1.1f;                      // times the size and metrics ratio
// The lowest baseline a story line may take: the Begin label below it is pressed at y > 1.33.
inline constexpr float kStoryLowestBaseline = 1.30f;

struct StoryLayout {
    TextLines lines;                            // centred on x 0.5 by the screen
    float baselines[TextLines::kMaxLines] = {}; // y of each line's baseline, logical units
    float lastBaseline = 0.0f;                  // baseline of the last line
    // Every line kept whole (none dropped or cut) and the last one above the Begin label.
    bool fits() const { return !lines.truncated && lastBaseline <= kStoryLowestBaseline; }
};

// The distance between two story baselines in the font: 1.1 x 0.12 x (lineHeight - base) /
// lineHeight; 0 for an empty font (no line height), whose text is invisible anyway.
float storyLineStep(const BitmapFont& font);

// Wraps text as a story and places its lines; out is overwritten in place (no allocation).
void layoutStory(const BitmapFont& font, std::string_view text, StoryLayout& out);

// Which story a new game tells: 0..kStoryCount - 1, uniformly, from the cosmetic stream.
int drawStoryNumber();
