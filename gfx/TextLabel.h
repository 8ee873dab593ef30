// TextLabel: a line of text laid out along a baseline; its glyph quads are made as it is drawn.
#pragma once

#include <cstdint>
#include <string_view>

#include "gfx/MathUtil.h"

class BitmapFont;

// The layout and drawing of a label. A label keeps its characters and a colour for each (in the
// derived SizedTextLabel, so each label carries room for what it holds and changing the text never
// allocates). The glyph quads are made only while the label is drawn, into one vertex list that every
// label shares, so a label is a few bytes per character.
class TextLabelBase {
  public:
    // Lays out the first count characters of text (all when count < 0); text beyond the label's
    // capacity is cut. Setting the text the label already shows does nothing. The layout belongs to
    // the font (and its loaded state) and spaceScale it was made with: after either changes the label
    // draws nothing until its text is set again, which then lays it out anew even when it is the same,
    // so a label set before its font loaded is not left blank.
    void setText(std::string_view text, int count = -1);
    // The label's colour, given to every character slot now and to slots first used later.
    void setColour(uint32_t rgba);
    // Characters from .. min(to, slots used so far) - 1 take rgba (coloured spans of one line).
    void setRangeColour(int from, int to, uint32_t rgba);
    // The alpha of the label's colour and of every character's colour becomes a (fades).
    void setAlpha(uint8_t a);
    // Draws the glyphs with the font's sheet bound; the caller sets texturing and blending.
    void draw() const;

    const char* c_str() const { return text; }
    int length() const { return textLength; }
    int capacity() const { return capacity_; }
    // The colour character slot i is drawn with; the label's colour for a slot not used yet.
    uint32_t charColour(int i) const;

    BitmapFont* font = nullptr;
    Vec2 position{0.5f, 0.75f};    // start of the baseline in logical units
    Vec2 scale{1.0f, 1.0f};        // logical units per line height (the text size)
    float rotation = 0.0f;         // degrees
    uint32_t colour = 0xffffffffu; // opaque white
    float width = 0.0f;            // laid-out width in line-height units (times scale.x for logical units)
    float spaceScale = 1.0f;       // factor on the advance of the space character

  protected:
    // Only a SizedTextLabel makes one: it hands over its own storage.
    TextLabelBase(char* textStorage, uint32_t* colourStorage, int capacity, BitmapFont* f)
        : font(f), text(textStorage), colours(colourStorage), capacity_(capacity) {}
    // Copies the layout; the copy's owner points it at its own storage afterwards.
    TextLabelBase(const TextLabelBase&) = default;
    TextLabelBase& operator=(const TextLabelBase&) = default;
    ~TextLabelBase() = default;
    void useStorage(char* textStorage, uint32_t* colourStorage) {
        text = textStorage;
        colours = colourStorage;
    }

  private:
    // The font, its load and spaceScale differ from what the layout was made with.
    bool layoutStale() const;

    char* text = nullptr;        // the text last laid out, zero-terminated (capacity + 1 bytes)
    uint32_t* colours = nullptr; // a colour per character slot (capacity records)
    int textLength = 0;
    int colouredCount = 0; // character slots given a colour so far; never shrinks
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

    explicit SizedTextLabel(BitmapFont* f = nullptr) : TextLabelBase(chars, charColours, Capacity, f) {}
    // A copy keeps its text and colours in its own storage, never in the original's.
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
            charColours[i] = other.charColours[i];
        useStorage(chars, charColours);
    }

    char chars[Capacity + 1] = {};
    uint32_t charColours[Capacity] = {};
};

// A label for a line of running text: menus, messages, descriptions.
using TextLabel = SizedTextLabel<96>;
// A label for one int (sign and ten digits), such as an enemy's values.
using NumberLabel = SizedTextLabel<11>;
