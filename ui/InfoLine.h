// InfoLine: one line of the info panel's text with its coloured spans; the fixed list of lines the
// panel shows; the panel's palette, bands and text sizes; and how its lines are measured, wrapped
// and placed. Everything lives in fixed buffers, so building lines never allocates.
#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/MathUtil.h"

class BitmapFont;

// Where the panel sits, in the order of the game's PanelMode values (0 None .. 3 Horizontal).
enum class PanelPlace : uint8_t { None, Top, Bottom, Horizontal };
constexpr int kPanelPlaceCount = 4;

// The panel's band in logical units: from top down by height (height 0 for None).
struct PanelBand {
    float top;
    float height;
};
PanelBand panelBand(PanelPlace place);

enum class PanelColour : uint8_t { Heading, Good, Bad, Plain, Dim, Background, Frame };
constexpr int kPanelColourCount = 7;
uint32_t panelColour(PanelColour c);

// The text sizes tried in turn, each with how many lines it admits.
struct PanelTextStep {
    float size;
    int lineLimit; // in the portrait bands; the side band computes its own
};
extern const PanelTextStep kPanelTextSteps[];
constexpr int kPanelTextStepCount = 3;

constexpr float kPanelFitWidth = 0.94f;      // a line fits when it is at most this wide
constexpr float kPanelTextLeft = 0.03f;      // where every line starts
constexpr float kPanelLineStep = 0.7435897f; // baseline distance, times the text size
constexpr float kPanelSpaceScale = 2.0f;     // the panel's labels draw wide spaces
constexpr int kPanelMaxShownLines = 9;       // the most any band admits (the side band at the smallest size)

// Line limit of text step `step` (0-based) in `place`: the table's, or in the side band as many
// lines as its height holds below a 0.03 margin.
int panelLineLimit(int step, PanelPlace place);
// Baseline start of line k (0-based) at text size `size` in a band whose top is `panelTop`.
Vec2 panelLinePosition(float panelTop, float size, int k);

struct ColourSpan {
    int first = 0; // first character covered
    int end = 0;   // one past the last character covered
    uint32_t colour = 0;
};

struct InfoLine {
    static constexpr int kMaxChars = 95; // what one of the panel's text labels holds
    static constexpr int kMaxSpans = 8;
    static constexpr int kMaxNumberChars = 32;

    char text[kMaxChars + 1] = {};
    int length = 0;
    ColourSpan spans[kMaxSpans] = {};
    int spanCount = 0;

    void clear() {
        length = 0;
        text[0] = '\0';
        spanCount = 0;
    }
    // Appends a piece in one colour. Its span covers exactly its characters; a piece that follows
    // one of the same colour extends that span. What passes the capacity is cut.
    InfoLine& put(std::string_view piece, PanelColour colour);
    InfoLine& put(int value, PanelColour colour);
    // Drops characters from the end (their spans shrink with them).
    void truncate(int newLength);
    std::string_view str() const { return {text, static_cast<size_t>(length)}; }
    // The colour character i is drawn in: its span's, plain when no span covers it.
    uint32_t colourAt(int i) const;
};
bool operator==(const InfoLine& a, const InfoLine& b);

// The lines of one build, at most kMaxLines (the longest limit and room for a builder to pass it).
struct InfoLines {
    static constexpr int kMaxLines = 12;

    InfoLine lines[kMaxLines];
    int count = 0;

    void clear() { count = 0; }
    // The next line, empty; null when the list is full.
    InfoLine* add();
    const InfoLine& operator[](int i) const { return lines[i]; }
};
bool operator==(const InfoLines& a, const InfoLines& b);

// Width of text in logical units at text size `size`, as the panel's labels lay it out.
float panelTextWidth(const BitmapFont& font, std::string_view text, float size);
inline bool panelLineFits(const BitmapFont& font, std::string_view text, float size) {
    return panelTextWidth(font, text, size) <= kPanelFitWidth;
}

// Shortens line until it followed by "..." fits the width, then appends the "..." in `colour`.
void cutWithEllipsis(const BitmapFont& font, float size, InfoLine& line, PanelColour colour);

// Wraps text into at most freeLines new lines of `out`, each one span of `colour`: words split at
// spaces and line breaks, joined by one space, a line broken before the word that would make it
// wider than the fit width; a word wider than a whole line is cut within the word. When the text
// needs more lines than are free, the last line ends in "..." and the result is true (overflow).
// Nothing is added when no line is free.
bool wrapPanelText(const BitmapFont& font, std::string_view text, PanelColour colour, float size,
                   int freeLines, InfoLines& out);
