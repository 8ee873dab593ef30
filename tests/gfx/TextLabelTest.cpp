// Laying text out along a baseline and drawing its glyphs: positions, changes, colours and capacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FontTestUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/GlShim.h"
#include "gfx/TextLabel.h"
#include "tests/gfx/DrawnText.h"
#include "tests/gfx/RecordingBackend.h"

namespace {

class TextLabelTest : public ::testing::Test {
  protected:
    // Each test gets its own freshly loaded font, so metrics one test changes do not reach the
    // next; in it the characters used here are 0.4 wide with an advance of 0.4, and a space
    // advances 0.1.
    BitmapFont font = loadUniformFont();
};

// Labels drawn at the origin at size 1, so drawn boxes are in line heights.
std::vector<DrawnGlyph> glyphsOf(TextLabelBase& label) {
    label.position = Vec2{0.0f, 0.0f};
    return drawnText(label).glyphs;
}

TEST_F(TextLabelTest, LaysCharactersOutAlongTheBaseline) {
    TextLabel label(&font);
    label.spaceScale = 2.0f;
    label.setText("AB C");
    EXPECT_EQ(label.length(), 4);
    // 0.4 for A, 0.4 for B, 2 × 0.1 for the space and 0.4 for C make 1.4.
    EXPECT_FLOAT_EQ(label.width, 1.4f);
    EXPECT_STREQ(label.c_str(), "AB C");
    // Each letter: centre = pen + 0.2, pen = centre + 0.2. The space is 0 wide, advance 2 x 0.1, and
    // has no picture to draw.
    const std::vector<DrawnGlyph> g = glyphsOf(label);
    // Three glyphs for four characters: the space moves the pen but adds no glyph.
    ASSERT_EQ(g.size(), 3u);
    const float centres[] = {0.2f, 0.6f, 1.2f};
    const char shown[] = {'A', 'B', 'C'};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // The glyph quad is the glyph's size, shifted so its bottom rests on the baseline.
        EXPECT_NEAR(g[i].left, centres[i] - 0.2f, 1e-5f);
        EXPECT_NEAR(g[i].right, centres[i] + 0.2f, 1e-5f);
        // Negative y is up the screen, so the glyph rises 0.5 above the baseline at y 0.
        EXPECT_NEAR(g[i].top, -0.5f, 1e-5f);
        EXPECT_NEAR(g[i].bottom, 0.0f, 1e-5f);
        // Glyphs index the font's table by character code, so each texture left edge identifies
        // the character drawn.
        EXPECT_FLOAT_EQ(g[i].texLeft, font.glyphs[int(shown[i])].left);
    }
}

TEST_F(TextLabelTest, ChangedCharactersShowTheirGlyphsAndTheSameTextIsNotLaidOutAgain) {
    TextLabel label(&font);
    label.setText("12");
    const std::vector<DrawnGlyph> before = glyphsOf(label);
    label.setText("13");
    const std::vector<DrawnGlyph> after = glyphsOf(label);
    ASSERT_EQ(after.size(), 2u);
    // The unchanged first character keeps both its glyph and its place; only the second slot takes
    // the glyph for 3.
    EXPECT_FLOAT_EQ(after[0].texLeft, before[0].texLeft);
    EXPECT_FLOAT_EQ(after[0].left, before[0].left);
    EXPECT_FLOAT_EQ(after[1].texLeft, font.glyphs['3'].left);
    EXPECT_STREQ(label.c_str(), "13");

    // The same text again is not laid out: a glyph metric changed behind the font's back does not
    // reach the width until the text changes.
    font.glyphs['3'].advance = 1.0f;
    label.setText("13");
    // Setting identical text returns before measuring, so the width stays 0.8 from the old
    // advances; a different string is measured again and picks up the new advance.
    EXPECT_FLOAT_EQ(label.width, 0.8f);
    label.setText("31");
    EXPECT_FLOAT_EQ(label.width, 1.6f);
}

TEST_F(TextLabelTest, CharacterSlotsKeepTheirColoursWhenTheTextShrinksAndGrows) {
    const uint32_t green = rgba(0, 255, 0, 255);
    TextLabel label(&font);
    label.setText("AB");
    // The range end is exclusive, so only slot 1 turns green.
    label.setRangeColour(1, 2, green);
    label.setText("A");
    ASSERT_EQ(glyphsOf(label).size(), 1u);
    // Growing back reuses slot 1 with its green, while slot 0 keeps the label colour.
    label.setText("AB");
    const std::vector<DrawnGlyph> g = glyphsOf(label);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_FLOAT_EQ(g[1].texLeft, font.glyphs['B'].left);
    EXPECT_EQ(g[1].colour, green) << "the slots never shrink";
    EXPECT_EQ(g[0].colour, label.colour);
}

TEST_F(TextLabelTest, SameTextIsLaidOutAgainAfterTheFontOrSpacingChanged) {
    BitmapFont late; // not loaded yet: every glyph empty
    TextLabel label(&late);
    label.setText("A B");
    // Every glyph of the unloaded font is empty, so the text measures 0 and draws nothing.
    EXPECT_FLOAT_EQ(label.width, 0.0f);
    EXPECT_TRUE(glyphsOf(label).empty());
    ASSERT_TRUE(late.load(writeFontFile("late.fnt", uniformFontText()).c_str(), 2));
    EXPECT_TRUE(glyphsOf(label).empty()) << "a layout made before the font loaded is not drawn";
    // The same text is laid out again now that the font has loaded: 0.4 + 0.1 + 0.4 = 0.9, and B
    // starts at 0.5.
    label.setText("A B");
    EXPECT_FLOAT_EQ(label.width, 0.9f);
    std::vector<DrawnGlyph> g = glyphsOf(label);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_FLOAT_EQ(g[0].texLeft, late.glyphs['A'].left);
    EXPECT_NEAR(g[0].right, 0.4f, 1e-5f);
    EXPECT_NEAR(g[1].left, 0.5f, 1e-5f);

    label.spaceScale = 2.0f;
    EXPECT_TRUE(glyphsOf(label).empty()) << "nor one made with another spacing";
    label.setText("A B");
    // Doubling the space advance gives 0.4 + 0.2 + 0.4 = 1.0 and moves B to 0.6.
    EXPECT_FLOAT_EQ(label.width, 1.0f);
    g = glyphsOf(label);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_NEAR(g[1].left, 0.6f, 1e-5f);

    font.glyphs['B'].left = 0.001f;
    label.font = &font;
    EXPECT_TRUE(glyphsOf(label).empty()) << "nor one made with another font";
    label.setText("A B");
    g = glyphsOf(label);
    ASSERT_EQ(g.size(), 2u);
    // The texture edge 0.001, set only in the second font, shows the new layout reads that font.
    EXPECT_FLOAT_EQ(g[1].texLeft, 0.001f);
}

TEST_F(TextLabelTest, FontMeasuresTextsAsLabelsLayThemOut) {
    font.extraSpacing = -0.05f;
    font.setSmallCaps(0.75f);
    const std::string longText(TextLabel::kMaxChars + 10, 'm');
    // The cases cover a tab, the empty string and a byte above 127, each with both spacings, so
    // measuring and layout must agree on each of those paths.
    for (const std::string& text : {std::string("Ab c\td"), std::string(""), std::string("\xff!")}) {
        for (float spaceScale : {1.0f, 2.0f}) {
            TextLabel label(&font);
            label.spaceScale = spaceScale;
            label.setText(text);
            EXPECT_FLOAT_EQ(font.textWidth(text, spaceScale), label.width) << text << " " << spaceScale;
        }
    }
    // Measuring has no capacity limit.
    EXPECT_NEAR(font.textWidth(longText, 1.0f), longText.size() * (0.75f * 0.4f - 0.05f), 1e-3f);
}

TEST_F(TextLabelTest, TabIsLaidOutAsSpace) {
    TextLabel tab(&font), space(&font);
    tab.spaceScale = space.spaceScale = 2.0f;
    tab.setText("a\tb");
    space.setText("a b");
    // The tab takes the space's doubled advance rather than a width of its own, and like the space
    // it adds no glyph.
    EXPECT_FLOAT_EQ(tab.width, space.width);
    const std::vector<DrawnGlyph> t = glyphsOf(tab), s = glyphsOf(space);
    ASSERT_EQ(t.size(), 2u);
    ASSERT_EQ(s.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_FLOAT_EQ(t[i].left, s[i].left);
        EXPECT_FLOAT_EQ(t[i].texLeft, s[i].texLeft);
    }
}

TEST_F(TextLabelTest, CountLimitsTheCharactersAndTextsAreCutAtCapacity) {
    struct Case {
        std::string text;
        int count;
        int expectedCount;
    };
    // A count of −1 takes the whole text, a count past its end stops at the end, and any text is
    // cut to kMaxChars; the width is 0.4 per character kept.
    const Case cases[] = {
        {"hello", 2, 2},
        {"hello", 0, 0},
        {"hello", -1, 5},
        {"hello", 50, 5}, // a count past the end never reads past the text
        {std::string(TextLabel::kMaxChars + 20, 'x'), -1, TextLabel::kMaxChars},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        TextLabel label(&font);
        label.setText(c.text, c.count);
        EXPECT_EQ(label.length(), c.expectedCount);
        EXPECT_EQ(glyphsOf(label).size(), static_cast<size_t>(c.expectedCount));
        EXPECT_EQ(std::string(label.c_str()), c.text.substr(0, c.expectedCount));
        EXPECT_NEAR(label.width, 0.4f * c.expectedCount, 1e-4f);
    }
}

TEST_F(TextLabelTest, HighCharacterCodesUseGlyph127) {
    // Character codes above 127 draw glyph 127; copying # into that entry makes the drawn texture
    // edge show which entry was used.
    font.glyphs[127] = font.glyphs['#'];
    TextLabel label(&font);
    label.setText("\xe9");
    const std::vector<DrawnGlyph> g = glyphsOf(label);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_FLOAT_EQ(g[0].texLeft, font.glyphs['#'].left);
}

TEST_F(TextLabelTest, ColoursReachNewSlotsAndRangesStopAtTheSlotsUsed) {
    const uint32_t red = rgba(255, 0, 0, 255), green = rgba(0, 255, 0, 255);
    TextLabel label(&font);
    label.setColour(red);
    label.setText("abcd");
    for (const DrawnGlyph& g : glyphsOf(label))
        EXPECT_EQ(g.colour, red);
    // Ranges are clamped to the slots in use: 2..100 colours slots 2 and 3, and −5..1 colours slot
    // 0, leaving slot 1 red while slot 4, past the text, reads the label's red.
    label.setRangeColour(2, 100, green);
    label.setRangeColour(-5, 1, green);
    const uint32_t expected[] = {green, red, green, green, red};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(label.charColour(i), expected[i]) << i;
    // A range past the end coloured no slot: a fifth character comes in the label's colour.
    label.setText("abcde");
    std::vector<DrawnGlyph> g = glyphsOf(label);
    ASSERT_EQ(g.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(g[i].colour, expected[i]) << i;

    // A fade sets the alpha of every colour and keeps each character's red, green and blue.
    label.setAlpha(64);
    label.setText("abcdef");
    g = glyphsOf(label);
    ASSERT_EQ(g.size(), 6u);
    EXPECT_EQ(g[0].colour, rgba(0, 255, 0, 64));
    EXPECT_EQ(g[1].colour, rgba(255, 0, 0, 64));
    EXPECT_EQ(g[5].colour, rgba(255, 0, 0, 64)) << "a slot first used after the fade";
    label.setColour(green);
    // setColour repaints slot 1 in green at full alpha, replacing both its red and the faded
    // alpha.
    EXPECT_EQ(glyphsOf(label)[1].colour, green);
}

TEST_F(TextLabelTest, LabelWithoutFontLaysOutNothingVisible) {
    TextLabel label;
    label.setText("abc");
    // Without a font the characters are still counted, but nothing gets width or a glyph.
    EXPECT_EQ(label.length(), 3);
    EXPECT_FLOAT_EQ(label.width, 0.0f);
    EXPECT_TRUE(glyphsOf(label).empty());
}

TEST_F(TextLabelTest, DrawPlacesGlyphsByPositionAndScaleWithTheFontSheet) {
    ShimFixture shim; // 400 x 600 pixels for the 1 x 1.5 portrait view: 400 pixels per unit
    const uint8_t texel[4] = {255, 255, 255, 255};
    ASSERT_TRUE(glShimUploadTexture(2, 1, 1, texel));
    ASSERT_TRUE(glShimUploadTexture(5, 1, 1, texel));
    // Texture 5 is bound before drawing so the test can tell the font sheet, texture 2, from
    // whatever was bound.
    glBindTexture(GL_TEXTURE_2D, 5);

    TextLabel label(&font);
    label.position = Vec2{0.2f, 0.5f};
    label.scale = Vec2{0.1f, 0.1f};
    label.setColour(rgba(255, 255, 0, 255));
    label.setText("AB");
    // draw must leave the modelview stack as deep as it found it.
    const size_t depth = glShim().modelviewStack.size();
    label.draw();
    EXPECT_EQ(glShim().modelviewStack.size(), depth);

    ASSERT_EQ(shim.backend.draws.size(), 1u) << "the glyphs go to the renderer in one batch";
    const RecordedDraw& d = shim.backend.draws[0];
    EXPECT_EQ(d.texture, glShim().textures[2]) << "the font's sheet, not the one bound before";
    ASSERT_EQ(d.vertices.size(), 8u);
    // Four corners and two triangles, i.e. six indices, per glyph.
    ASSERT_EQ(d.indices.size(), 12u);
    // Glyph i spans x 0.4 i .. 0.4 i + 0.4 and y -0.5 .. 0 in line heights: scaled by 0.1 and
    // moved to (0.2, 0.5), then 400 pixels per unit.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        for (int k = 0; k < 6; ++k) {
            EXPECT_GE(d.indices[6 * i + k], 4 * i);
            EXPECT_LT(d.indices[6 * i + k], 4 * i + 4) << "each glyph's triangles use its own corners";
        }
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (int k = 4 * i; k < 4 * i + 4; ++k) {
            const ShimVertex& v = d.vertices[k];
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y);
            y1 = std::max(y1, v.y);
            EXPECT_FLOAT_EQ(v.b, 0.0f);
            // The yellow label colour gives red 1 and blue 0 on every corner.
            EXPECT_FLOAT_EQ(v.r, 1.0f);
        }
        // For glyph 0: right edge 0.2 + 0.1 × 0.4 = 0.24, × 400 = 96 pixels; top 0.5 − 0.1 × 0.5 =
        // 0.45, × 400 = 180; glyph 1 sits 0.04 units, 16 pixels, further right.
        EXPECT_NEAR(x0, 80.0f + 16.0f * i, 1e-3f);
        EXPECT_NEAR(x1, 96.0f + 16.0f * i, 1e-3f);
        EXPECT_NEAR(y0, 180.0f, 1e-3f);
        EXPECT_NEAR(y1, 200.0f, 1e-3f);
    }

    // An empty label draws nothing and binds nothing.
    shim.backend.draws.clear();
    glBindTexture(GL_TEXTURE_2D, 5);
    TextLabel empty(&font);
    empty.draw();
    EXPECT_TRUE(shim.backend.draws.empty());
    EXPECT_EQ(glShim().boundTexture, 5);
}

TEST_F(TextLabelTest, ALabelLongerThanTheSharedVertexListIsDrawnWhole) {
    SizedTextLabel<300> label(&font);
    std::string text;
    // Codes cycle through 90 consecutive characters from '!', so each glyph's texture edge can be
    // checked against its own character.
    for (int i = 0; i < 300; ++i)
        text += static_cast<char>('!' + i % 90);
    label.setText(text);
    label.position = Vec2{0.0f, 0.0f};
    label.scale = Vec2{0.01f, 0.01f};
    const DrawnText drawn = drawnText(label);
    ASSERT_EQ(drawn.glyphs.size(), 300u);
    // More than one draw shows the label is split into batches once it outgrows the shared vertex
    // list, yet every glyph keeps its place.
    EXPECT_GT(drawn.draws, 1);
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE(i);
        // Each glyph advances 0.4 × 0.01 = 0.004.
        EXPECT_NEAR(drawn.glyphs[i].left, 0.004f * i, 1e-4f);
        EXPECT_FLOAT_EQ(drawn.glyphs[i].texLeft, font.glyphs[int(text[i])].left);
    }
}

TEST_F(TextLabelTest, ASmallLabelCutsAtItsOwnCapacity) {
    NumberLabel label(&font);
    // Eleven characters, the longest int as text, fit exactly.
    label.setText("-2147483648");
    EXPECT_STREQ(label.c_str(), "-2147483648") << "every int fits a number label";
    label.setText("123456789012345");
    EXPECT_EQ(label.length(), NumberLabel::kMaxChars);
    EXPECT_EQ(glyphsOf(label).size(), static_cast<size_t>(NumberLabel::kMaxChars));
    // The cut keeps the first 11 characters.
    EXPECT_EQ(std::string(label.c_str()), "12345678901");
    // A label holds its characters and a colour for each, not a glyph quad per slot.
    EXPECT_LE(sizeof(NumberLabel), sizeof(TextLabelBase) + 11 * 5 + 8);
    EXPECT_LE(sizeof(TextLabel), sizeof(TextLabelBase) + 96 * 5 + 8);
}

TEST_F(TextLabelTest, ACopyKeepsItsOwnTextAndColours) {
    // Copies are made by assignment and by construction; each must stay apart from its original.
    const uint32_t blue = rgba(0, 0, 255, 255);
    NumberLabel original(&font);
    original.setText("42");
    NumberLabel constructed(original);
    NumberLabel assigned;
    assigned = original;
    original.setText("7");
    original.setColour(blue);
    for (NumberLabel* copy : {&constructed, &assigned}) {
        EXPECT_STREQ(copy->c_str(), "42");
        EXPECT_EQ(copy->length(), 2);
        // Different c_str pointers show each copy owns its character buffer rather than pointing
        // into the original's.
        EXPECT_NE(copy->c_str(), original.c_str());
        const std::vector<DrawnGlyph> g = glyphsOf(*copy);
        ASSERT_EQ(g.size(), 2u);
        EXPECT_FLOAT_EQ(g[0].texLeft, font.glyphs['4'].left) << "the copy's first glyph still shows 4";
        // The blue given to the original after copying must not reach either copy.
        EXPECT_NE(g[0].colour, blue);
    }
}

} // namespace
