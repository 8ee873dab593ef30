// Word wrapping of a text into lines that fit a width in a bitmap font.
#pragma once

#include <string_view>

class BitmapFont;

// The lines of a wrapped text, held in place (no allocation). Lines beyond kMaxLines are dropped
// and a line longer than kMaxLineChars is cut; truncated is then set.
struct TextLines {
    static constexpr int kMaxLines = 32;
    static constexpr int kMaxLineChars = 96;

    const char* line(int i) const { return lines[i]; }

    char lines[kMaxLines][kMaxLineChars + 1] = {};
    int lengths[kMaxLines] = {};
    int count = 0;
    bool truncated = false;
};

// Splits text into lines no wider than maxWidth (logical units) at text size scale. Lines break at
// the last space before the character that does not fit; that space is dropped. A word wider than
// a whole line is cut within the word so every line makes progress. An empty text gives one empty
// line.
void wrapText(const BitmapFont& font, std::string_view text, float scale, float maxWidth, TextLines& out);
TextLines wrapText(const BitmapFont& font, std::string_view text, float scale, float maxWidth);
