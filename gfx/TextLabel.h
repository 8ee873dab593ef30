// TextLabel: a line of text laid out along a baseline as one quad per character.
#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/MathUtil.h"
#include "gfx/Quad.h"

class BitmapFont;

class TextLabel {
  public:
    // Longest text a label holds; longer texts are cut. Glyph records live inside the label, so
    // changing the text never allocates.
    static constexpr int kMaxChars = 96;

    explicit TextLabel(BitmapFont* font = nullptr);

    // Lays out the first count characters of text (all when count < 0). Setting the text the label
    // already shows does nothing; otherwise only the quads of changed characters get a new picture.
    // After the font was (re)loaded or the label's font or spaceScale changed, the whole text is
    // laid out again, so a label set before its font loaded does not stay invisible.
    void setText(std::string_view text, int count = -1);
    // The label's colour, given to every glyph quad now and to quads created later.
    void setColour(uint32_t rgba);
    // Glyph quads from .. min(to, quads made so far) - 1 take rgba (coloured spans of one line).
    void setRangeColour(int from, int to, uint32_t rgba);
    // Draws the glyphs with the font's sheet bound; the caller sets texturing and blending.
    void draw();

    const char* c_str() const { return text; }
    int length() const { return textLength; }

    char text[kMaxChars + 1] = {}; // the text last laid out, zero-terminated
    int textLength = 0;
    Quad glyphQuads[kMaxChars];
    int quadCount = 0;  // quads made so far; never shrinks
    int glyphCount = 0; // quads in use
    BitmapFont* font = nullptr;
    Vec2 position{0.5f, 0.75f};    // start of the baseline in logical units
    Vec2 scale{1.0f, 1.0f};        // logical units per line height (the text size)
    float rotation = 0.0f;         // degrees
    uint32_t colour = 0xffffffffu; // opaque white
    float width = 0.0f;            // laid-out width in line-height units (times scale.x for logical units)
    float spaceScale = 1.0f;       // factor on the advance of the space character

  private:
    // What the current layout was made with.
    const BitmapFont* layoutFont = nullptr;
    int layoutFontVersion = 0;
    float layoutSpaceScale = 1.0f;
};
