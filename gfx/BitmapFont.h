// BitmapFont: glyph metrics of one bitmap font, read from a BMFont text file.
#pragma once

#include <string_view>

// One character's picture and metrics. Texture coordinates are normalised; every size is in
// units of the font's line height, so one text line is 1.0 high before scaling.
struct Glyph {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f; // texture rectangle
    float width = 0.0f, height = 0.0f;
    float offsetX = 0.0f; // shift of the centred quad from its pen position
    float offsetY = 0.0f; // places the centred quad relative to the baseline
    float advance = 0.0f; // pen step after the glyph's centre
};

// How the game sets up each of its three fonts after loading.
struct FontSetup {
    const char* fileName; // inside the asset directory's "fonts" folder
    int textureSlot;
    float smallCapsScale; // -1: off
    float extraSpacing;   // added to every character's advance
};

// The main, menu and score fonts.
inline constexpr FontSetup kFontSetups[3] = {
    {"font.fnt", 2, -1.0f, 0.0f},
    {"font_menu.fnt", 5, 0.75f, -0.225f},
    {"font_score.fnt", 6, 0.75f, -0.05f},
};

class BitmapFont {
  public:
    static constexpr int kGlyphCount = 128; // only character codes 0..127 have glyphs

    // Reads the BMFont text file at path. The texture slot is stored even when the file can not be
    // opened; the font then stays empty (zero-sized glyphs). Returns false when the file could not
    // be opened or its header lines could not be parsed.
    bool load(const char* path, int textureSlot);
    // load with the setup's slot, then its small capitals and extra spacing.
    bool load(const char* path, const FontSetup& setup);
    // scale > 0: lower-case letters become their upper-case glyphs scaled by this factor, on the
    // same baseline. scale < 0 only records the value.
    void setSmallCaps(float scale);
    // Pen advance of character ch: the space's advance times spaceScale for a space, otherwise the
    // glyph's advance (codes above 127 use glyph 127); extraSpacing is added in both cases.
    float advance(int ch, float spaceScale) const;
    // Width in line heights that a label with this spaceScale gives text (no length limit), for
    // measuring texts without laying them out.
    float textWidth(std::string_view text, float spaceScale) const;
    // The glyph a character is drawn with: codes above 127 (and negative chars) use glyph 127.
    const Glyph& glyph(int ch) const;

    Glyph glyphs[kGlyphCount];
    int textureSlot = 0;
    float smallCapsScale = -1.0f;
    float extraSpacing = 0.0f;
    int lineHeight = 0;
    int base = 0;
    int version = 0; // changes with every load and small-caps change, so labels can tell a stale layout
};
