// The info panel's lines: spans, measuring, wrapping and placement.
#include "ui/InfoLine.h"

#include <charconv>

#include "gfx/BitmapFont.h"
#include "gfx/Quad.h"

namespace {

struct PanelBandRow {
    PanelPlace place;
    PanelBand band;
};

const PanelBandRow kPanelBands[] = {
    {PanelPlace::None, {0.0f, 0.0f}},              // 0
    {PanelPlace::Top, {-0.2777778f, 0.2777778f}},  // 1: above the play area
    {PanelPlace::Bottom, {1.5f, 0.2777778f}},      // 2: below the play area
    {PanelPlace::Horizontal, {1.5f, 0.48750007f}}, // 3: under the strip in the right column
};
static_assert(sizeof kPanelBands / sizeof kPanelBands[0] == kPanelPlaceCount, "one band per panel place");

struct PanelColourRow {
    PanelColour id;
    uint8_t r, g, b;
};

const PanelColourRow kPanelPalette[] = {
    {PanelColour::Heading, 255, 215, 110}, // 0
    {PanelColour::Good, 120, 255, 120},    // 1
    {PanelColour::Bad, 255, 90, 90},       // 2
    {PanelColour::Plain, 232, 232, 240},   // 3
    {PanelColour::Dim, 154, 154, 176},     // 4
    {PanelColour::Background, 18, 18, 32}, // 5
    {PanelColour::Frame, 95, 95, 150},     // 6
};
static_assert(sizeof kPanelPalette / sizeof kPanelPalette[0] == kPanelColourCount, "one colour per role");

constexpr float kSideMargin = 0.03f; // the side band keeps this much below its last line

} // namespace

const PanelTextStep kPanelTextSteps[] = {
    {0.078f, 4}, // 1
    {0.071f, 5}, // 2
    {0.064f, 5}, // 3
};
static_assert(sizeof kPanelTextSteps / sizeof kPanelTextSteps[0] == kPanelTextStepCount,
              "the count names every text step");

PanelBand panelBand(PanelPlace place) {
    for (const PanelBandRow& row : kPanelBands)
        if (row.place == place)
            return row.band;
    return kPanelBands[0].band;
}

uint32_t panelColour(PanelColour c) {
    for (const PanelColourRow& row : kPanelPalette)
        if (row.id == c)
            return rgba(row.r, row.g, row.b, 255);
    return rgba(232, 232, 240, 255);
}

int panelLineLimit(int step, PanelPlace place) {
    if (step < 0)
        step = 0;
    if (step >= kPanelTextStepCount)
        step = kPanelTextStepCount - 1;
    const PanelTextStep& s = kPanelTextSteps[step];
    if (place != PanelPlace::Horizontal)
        return s.lineLimit;
    return static_cast<int>((panelBand(place).height - kSideMargin) / (s.size * kPanelLineStep));
}

Vec2 panelLinePosition(float panelTop, float size, int k) {
    return {kPanelTextLeft, panelTop + size * kPanelLineStep * static_cast<float>(k + 1)};
}

// ---- InfoLine ----

InfoLine& InfoLine::put(std::string_view piece, PanelColour colour) {
    const int room = kMaxChars - length;
    const int n = static_cast<int>(piece.size()) < room ? static_cast<int>(piece.size()) : room;
    if (n <= 0)
        return *this;
    const int first = length;
    for (int i = 0; i < n; ++i)
        text[length + i] = piece[static_cast<size_t>(i)];
    length += n;
    text[length] = '\0';
    const uint32_t c = panelColour(colour);
    if (spanCount > 0 && spans[spanCount - 1].end == first && spans[spanCount - 1].colour == c) {
        spans[spanCount - 1].end = length;
    } else if (spanCount < kMaxSpans) {
        spans[spanCount++] = {first, length, c};
    } else {
        // Out of spans: the last one takes the rest, so no character falls back to plain unasked.
        spans[spanCount - 1].end = length;
    }
    return *this;
}

InfoLine& InfoLine::put(int value, PanelColour colour) {
    char digits[kMaxNumberChars];
    const std::to_chars_result r = std::to_chars(digits, digits + kMaxNumberChars, value);
    return put(std::string_view(digits, static_cast<size_t>(r.ptr - digits)), colour);
}

void InfoLine::truncate(int newLength) {
    if (newLength < 0)
        newLength = 0;
    if (newLength >= length)
        return;
    length = newLength;
    text[length] = '\0';
    int kept = 0;
    for (int s = 0; s < spanCount; ++s) {
        ColourSpan span = spans[s];
        if (span.first >= length)
            continue;
        if (span.end > length)
            span.end = length;
        spans[kept++] = span;
    }
    spanCount = kept;
}

uint32_t InfoLine::colourAt(int i) const {
    for (int s = 0; s < spanCount; ++s)
        if (i >= spans[s].first && i < spans[s].end)
            return spans[s].colour;
    return panelColour(PanelColour::Plain);
}

bool operator==(const InfoLine& a, const InfoLine& b) {
    if (a.str() != b.str() || a.spanCount != b.spanCount)
        return false;
    for (int s = 0; s < a.spanCount; ++s)
        if (a.spans[s].first != b.spans[s].first || a.spans[s].end != b.spans[s].end ||
            a.spans[s].colour != b.spans[s].colour)
            return false;
    return true;
}

// ---- InfoLines ----

InfoLine* InfoLines::add() {
    if (count >= kMaxLines)
        return nullptr;
    InfoLine& line = lines[count++];
    line.clear();
    return &line;
}

bool operator==(const InfoLines& a, const InfoLines& b) {
    if (a.count != b.count)
        return false;
    for (int i = 0; i < a.count; ++i)
        if (!(a.lines[i] == b.lines[i]))
            return false;
    return true;
}

// ---- measuring and wrapping ----

float panelTextWidth(const BitmapFont& font, std::string_view text, float size) {
    return font.textWidth(text, kPanelSpaceScale) * size;
}

namespace {

// The pen after laying out s from `pen` (line heights), summed character by character in the order a
// whole measurement sums them, so a line measured in pieces measures exactly as it does whole.
float extendPen(const BitmapFont& font, float pen, std::string_view s) {
    for (size_t i = 0; i < s.size(); ++i)
        pen += font.textWidth(s.substr(i, 1), kPanelSpaceScale);
    return pen;
}

bool penFits(float pen, float size) {
    return pen * size <= kPanelFitWidth;
}

bool isBreak(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

} // namespace

void cutWithEllipsis(const BitmapFont& font, float size, InfoLine& line, PanelColour colour) {
    constexpr std::string_view kEllipsis = "...";
    constexpr int kRoom = InfoLine::kMaxChars - static_cast<int>(kEllipsis.size());
    if (line.length > kRoom)
        line.truncate(kRoom);
    float pens[InfoLine::kMaxChars + 1]; // pens[i]: the width of the first i characters
    pens[0] = 0.0f;
    for (int i = 0; i < line.length; ++i)
        pens[i + 1] = extendPen(font, pens[i], std::string_view(line.text + i, 1));
    int keep = line.length;
    while (keep > 0 && !penFits(extendPen(font, pens[keep], kEllipsis), size))
        --keep;
    line.truncate(keep);
    line.put(kEllipsis, colour);
}

bool wrapPanelText(const BitmapFont& font, std::string_view text, PanelColour colour, float size,
                   int freeLines, InfoLines& out) {
    if (freeLines <= 0)
        return false;
    InfoLine* line = nullptr;
    float pen = 0.0f; // width of the current line, line heights
    int used = 0;
    // Starts the next line; false when no line is free any more (the caller then cuts the current
    // one with "...").
    auto nextLine = [&]() -> bool {
        if (used >= freeLines)
            return false;
        InfoLine* fresh = out.add();
        if (fresh == nullptr)
            return false;
        line = fresh;
        pen = 0.0f;
        ++used;
        return true;
    };
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBreak(text[i]))
            ++i;
        if (i >= text.size())
            break;
        size_t end = i;
        while (end < text.size() && !isBreak(text[end]))
            ++end;
        std::string_view word = text.substr(i, end - i);
        i = end;
        while (!word.empty()) {
            if (line == nullptr && !nextLine())
                return true; // the list is full: nothing of the text has room
            const bool space = line->length > 0;
            const int total = line->length + (space ? 1 : 0) + static_cast<int>(word.size());
            const float joined = extendPen(font, space ? extendPen(font, pen, " ") : pen, word);
            if (total <= InfoLine::kMaxChars && penFits(joined, size)) {
                if (space)
                    line->put(" ", colour);
                line->put(word, colour);
                pen = joined;
                break;
            }
            if (space) {
                // The word starts the next line.
                if (!nextLine()) {
                    cutWithEllipsis(font, size, *line, colour);
                    return true;
                }
                continue;
            }
            // The word alone is wider than a line: keep as much of it as fits (at least one
            // character, so every line makes progress) and carry the rest on.
            size_t keep = 1;
            float kept = extendPen(font, 0.0f, word.substr(0, 1));
            while (keep < word.size() && static_cast<int>(keep) < InfoLine::kMaxChars) {
                const float longer = extendPen(font, kept, word.substr(keep, 1));
                if (!penFits(longer, size))
                    break;
                kept = longer;
                ++keep;
            }
            line->put(word.substr(0, keep), colour);
            pen = kept;
            word.remove_prefix(keep);
            if (!word.empty() && !nextLine()) {
                cutWithEllipsis(font, size, *line, colour);
                return true;
            }
        }
    }
    return false;
}
