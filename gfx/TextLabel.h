// TextLabel: a line of text laid out along a baseline as one quad per character.
#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/MathUtil.h"
#include "gfx/Quad.h"

class BitmapFont;

// The layout and drawing of a label. The text and glyph records live in the derived
// SizedTextLabel, so each label carries room for what it holds and changing the text never
// allocates.
class TextLabelBase {
  public:
    // Lays out the first count characters of text (all when count < 0); text beyond the label's
    // capacity is cut. Setting the text the label already shows does nothing; otherwise only the
    // quads of changed characters get a new picture. After the font was (re)loaded or the label's
    // font or spaceScale changed, the whole text is laid out again, so a label set before its font
    // loaded does not stay invisible.
    void setText(std::string_view text, int count = -1);
    // The label's colour, given to every glyph quad now and to quads created later.
    void setColour(uint32_t rgba);
    // Glyph quads from .. min(to, quads made so far) - 1 take rgba (coloured spans of one line).
    void setRangeColour(int from, int to, uint32_t rgba);
    // Draws the glyphs with the font's sheet bound; the caller sets texturing and blending.
    void draw();

    const char* c_str() const { return text; }
    int length() const { return textLength; }
    int capacity() const { return capacity_; }

    char* text = nullptr; // the text last laid out, zero-terminated (capacity + 1 bytes)
    int textLength = 0;
    Quad* glyphQuads = nullptr; // capacity records
    int quadCount = 0;          // quads made so far; never shrinks
    int glyphCount = 0;         // quads in use
    BitmapFont* font = nullptr;
    Vec2 position{0.5f, 0.75f};    // start of the baseline in logical units
    Vec2 scale{1.0f, 1.0f};        // logical units per line height (the text size)
    float rotation = 0.0f;         // degrees
    uint32_t colour = 0xffffffffu; // opaque white
    float width = 0.0f;            // laid-out width in line-height units (times scale.x for logical units)
    float spaceScale = 1.0f;       // factor on the advance of the space character

  protected:
    // Only a SizedTextLabel makes one: it hands over its own storage.
    TextLabelBase(char* textStorage, Quad* quadStorage, int capacity, BitmapFont* f)
        : text(textStorage), glyphQuads(quadStorage), font(f), capacity_(capacity) {}
    // Copies the layout; the copy's owner points it at its own storage afterwards.
    TextLabelBase(const TextLabelBase&) = default;
    TextLabelBase& operator=(const TextLabelBase&) = default;
    ~TextLabelBase() = default;
    void useStorage(char* textStorage, Quad* quadStorage) {
        text = textStorage;
        glyphQuads = quadStorage;
    }

  private:
    int capacity_ = 0;
    // What the current layout was made with.
    const BitmapFont* layoutFont = nullptr;
    int layoutFontVersion = 0;
    float layoutSpaceScale = 1.0f;
};

// A label with room for Capacity characters.
template <int Capacity> class SizedTextLabel : public TextLabelBase {
  public:
    static_assert(Capacity > 0, "a label holds at least one character");
    static constexpr int kMaxChars = Capacity;

    explicit SizedTextLabel(BitmapFont* f = nullptr) : TextLabelBase(chars, quads, Capacity, f) {}
    // A copy lays its glyphs out in its own storage, never in the original's.
    SizedTextLabel(const SizedTextLabel& other) : TextLabelBase(other) { copyStorage(other); }
    SizedTextLabel& operator=(const SizedTextLabel& other) {
        if (this != &other) {
            TextLabelBase::operator=(other);
            copyStorage(other);
        }
        return *this;
    }
    ~SizedTextLabel() = default;

  private:
    void copyStorage(const SizedTextLabel& other) {
        for (int i = 0; i <= Capacity; ++i)
            chars[i] = other.chars[i];
        for (int i = 0; i < Capacity; ++i)
            quads[i] = other.quads[i];
        useStorage(chars, quads);
    }

    char chars[Capacity + 1] = {};
    Quad quads[Capacity];
};

// A label for a line of running text: menus, messages, descriptions.
using TextLabel = SizedTextLabel<96>;
// A label for one int (sign and ten digits), such as an enemy's values.
using NumberLabel = SizedTextLabel<11>;
