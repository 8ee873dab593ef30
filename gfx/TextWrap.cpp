// Word wrapping of a text into lines that fit a width in a bitmap font.
#include "gfx/TextWrap.h"

#include <cstring>

#include "gfx/BitmapFont.h"

namespace {

// Appends text[from, to) as a new line; false once no more lines fit.
bool emitLine(TextLines& out, std::string_view text, size_t from, size_t to) {
    if (out.count >= TextLines::kMaxLines) {
        out.truncated = true;
        return false;
    }
    size_t n = to > from ? to - from : 0;
    if (n > static_cast<size_t>(TextLines::kMaxLineChars)) {
        n = TextLines::kMaxLineChars;
        out.truncated = true;
    }
    std::memcpy(out.lines[out.count], text.data() + from, n);
    out.lines[out.count][n] = '\0';
    out.lengths[out.count] = static_cast<int>(n);
    ++out.count;
    return true;
}

} // namespace

void wrapText(const BitmapFont& font, std::string_view text, float scale, float maxWidth, TextLines& out) {
    out.count = 0;
    out.truncated = false;
    const float limit = maxWidth / scale; // in line-height units
    const size_t len = text.size();

    size_t lineStart = 0;
    size_t breakPoint = 0;
    bool haveBreak = false;  // a space seen since the line started
    bool lastWasCut = false; // the previous line ended inside a word
    float w = 0.0f;
    for (size_t i = 0; i <= len; ++i) {
        if (i == len) {
            // The rest of the text makes the last line; a cut that ended exactly at the end of the
            // text leaves nothing for it.
            if (!(lastWasCut && lineStart == len))
                emitLine(out, text, lineStart, len);
            return;
        }
        const int c = static_cast<unsigned char>(text[i]);
        const Glyph& g = font.glyph(c);
        if (c == ' ') {
            breakPoint = i;
            haveBreak = true;
            w += 2.0f * font.glyphs[' '].advance;
        } else {
            w += g.advance;
        }
        w += font.extraSpacing + g.width * 0.5f;
        if (!(w > limit))
            continue;

        if (haveBreak) {
            // Break at the last space; the space itself is dropped.
            if (!emitLine(out, text, lineStart, breakPoint))
                return;
            lineStart = breakPoint + 1;
            i = breakPoint;
            lastWasCut = false;
        } else {
            // One word wider than the line: cut it before the character that overflowed, or after
            // it when it is the line's first character, so every line makes progress.
            const size_t cut = i > lineStart ? i : i + 1;
            if (!emitLine(out, text, lineStart, cut))
                return;
            lineStart = cut;
            i = cut - 1;
            lastWasCut = true;
        }
        haveBreak = false;
        w = 0.0f;
    }
}

TextLines wrapText(const BitmapFont& font, std::string_view text, float scale, float maxWidth) {
    TextLines lines;
    wrapText(font, text, scale, maxWidth, lines);
    return lines;
}
