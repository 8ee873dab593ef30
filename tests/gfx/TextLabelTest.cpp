// Laying text out as glyph quads: positions, partial rebuilds, colours and capacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "FontTestUtil.h"
#include "gfx/BitmapFont.h"
#include "gfx/GlShim.h"
#include "gfx/TextLabel.h"
#include "tests/gfx/RecordingBackend.h"

namespace {

// u of a quad's top-left corner: identifies the glyph picture it shows.
float texLeft(const Quad& q) {
    float left = -1.0f;
    q.texRect(&left, nullptr, nullptr, nullptr);
    return left;
}

class TextLabelTest : public ::testing::Test {
  protected:
    BitmapFont font = loadUniformFont();
};

TEST_F(TextLabelTest, LaysCharactersOutAlongTheBaseline) {
    TextLabel label(&font);
    label.spaceScale = 2.0f;
    label.setText("AB C");
    ASSERT_EQ(label.glyphCount, 4);
    // Each letter: centre = pen + 0.2, pen = centre + 0.2. The space is 0 wide, advance 2 x 0.1.
    const float expectedX[] = {0.2f, 0.6f, 0.8f, 1.2f};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(label.glyphQuads[i].position.x, expectedX[i]) << i;
        EXPECT_FLOAT_EQ(label.glyphQuads[i].position.y, 0.0f) << i;
    }
    EXPECT_FLOAT_EQ(label.width, 1.4f);
    EXPECT_STREQ(label.c_str(), "AB C");
    // The glyph quad is the glyph's size, shifted so its bottom rests on the baseline.
    const Quad& a = label.glyphQuads[0];
    EXPECT_FLOAT_EQ(a.vertices[0].x, -0.2f);
    EXPECT_FLOAT_EQ(a.vertices[3].x, 0.2f);
    EXPECT_FLOAT_EQ(a.vertices[0].y, -0.5f);
    EXPECT_FLOAT_EQ(a.vertices[3].y, 0.0f);
    EXPECT_FLOAT_EQ(texLeft(a), font.glyphs['A'].left);
}

TEST_F(TextLabelTest, ChangingOneCharacterRebuildsOnlyItsQuad) {
    TextLabel label(&font);
    label.setText("12");
    // Mark both pictures; a rebuilt quad loses its mark.
    for (int i = 0; i < 2; ++i)
        label.glyphQuads[i].setTexRect(-1.0f, -1.0f, -1.0f, -1.0f);
    label.setText("13");
    EXPECT_FLOAT_EQ(texLeft(label.glyphQuads[0]), -1.0f) << "the unchanged 1 keeps its quad";
    EXPECT_FLOAT_EQ(texLeft(label.glyphQuads[1]), font.glyphs['3'].left);
    EXPECT_STREQ(label.c_str(), "13");

    // The same text again changes nothing at all.
    label.glyphQuads[1].setTexRect(-1.0f, -1.0f, -1.0f, -1.0f);
    label.setText("13");
    EXPECT_FLOAT_EQ(texLeft(label.glyphQuads[1]), -1.0f);
}

TEST_F(TextLabelTest, QuadsPastTheOldTextAreRebuiltEvenIfTheyOnceShowedTheSameCharacter) {
    TextLabel label(&font);
    label.setText("AB");
    label.setText("A");
    label.glyphQuads[1].setTexRect(-1.0f, -1.0f, -1.0f, -1.0f);
    label.setText("AB");
    EXPECT_FLOAT_EQ(texLeft(label.glyphQuads[1]), font.glyphs['B'].left);
    EXPECT_EQ(label.quadCount, 2) << "the glyph list never shrinks";
}

TEST_F(TextLabelTest, SameTextIsLaidOutAgainAfterTheFontOrSpacingChanged) {
    BitmapFont late; // not loaded yet: every glyph empty
    TextLabel label(&late);
    label.setText("A B");
    EXPECT_FLOAT_EQ(label.width, 0.0f);
    ASSERT_TRUE(late.load(writeFontFile("late.fnt", uniformFontText()).c_str(), 2));
    label.setText("A B");
    EXPECT_FLOAT_EQ(label.width, 0.9f);
    EXPECT_FLOAT_EQ(texLeft(label.glyphQuads[0]), late.glyphs['A'].left);
    EXPECT_FLOAT_EQ(label.glyphQuads[0].vertices[3].x, 0.2f);

    label.spaceScale = 2.0f;
    label.setText("A B");
    EXPECT_FLOAT_EQ(label.width, 1.0f);

    label.font = &font;
    label.glyphQuads[2].setTexRect(-1.0f, -1.0f, -1.0f, -1.0f);
    label.setText("A B");
    EXPECT_FLOAT_EQ(texLeft(label.glyphQuads[2]), font.glyphs['B'].left);
}

TEST_F(TextLabelTest, FontMeasuresTextsAsLabelsLayThemOut) {
    font.extraSpacing = -0.05f;
    font.setSmallCaps(0.75f);
    const std::string longText(TextLabel::kMaxChars + 10, 'm');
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
    EXPECT_FLOAT_EQ(tab.width, space.width);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(tab.glyphQuads[i].position.x, space.glyphQuads[i].position.x);
        EXPECT_FLOAT_EQ(texLeft(tab.glyphQuads[i]), texLeft(space.glyphQuads[i]));
    }
}

TEST_F(TextLabelTest, CountLimitsTheCharactersAndTextsAreCutAtCapacity) {
    struct Case {
        std::string text;
        int count;
        int expectedCount;
    };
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
        EXPECT_EQ(label.glyphCount, c.expectedCount);
        EXPECT_EQ(label.length(), c.expectedCount);
        EXPECT_EQ(std::string(label.c_str()), c.text.substr(0, c.expectedCount));
        EXPECT_NEAR(label.width, 0.4f * c.expectedCount, 1e-4f);
    }
}

TEST_F(TextLabelTest, HighCharacterCodesUseGlyph127) {
    font.glyphs[127] = font.glyphs['#'];
    TextLabel label(&font);
    label.setText("\xe9");
    EXPECT_FLOAT_EQ(texLeft(label.glyphQuads[0]), font.glyphs['#'].left);
}

TEST_F(TextLabelTest, ColoursReachNewQuadsAndRangesStopAtTheQuadsMade) {
    const uint32_t red = rgba(255, 0, 0, 255), green = rgba(0, 255, 0, 255);
    TextLabel label(&font);
    label.setColour(red);
    label.setText("abcd");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(label.glyphQuads[i].vertices[2].colour, red);
    label.setRangeColour(2, 100, green);
    label.setRangeColour(-5, 1, green);
    const uint32_t expected[] = {green, red, green, green};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(label.glyphQuads[i].vertices[0].colour, expected[i]) << i;
    EXPECT_EQ(label.quadCount, 4) << "a range past the end makes no quads";
}

TEST_F(TextLabelTest, LabelWithoutFontLaysOutNothingVisible) {
    TextLabel label;
    label.setText("abc");
    EXPECT_EQ(label.glyphCount, 3);
    EXPECT_FLOAT_EQ(label.width, 0.0f);
    EXPECT_FLOAT_EQ(label.glyphQuads[0].vertices[3].x, 0.0f);
}

TEST_F(TextLabelTest, DrawPlacesGlyphsByPositionAndScaleWithTheFontSheet) {
    ShimFixture shim; // 400 x 600 pixels for the 1 x 1.5 portrait view: 400 pixels per unit
    const uint8_t texel[4] = {255, 255, 255, 255};
    ASSERT_TRUE(glShimUploadTexture(2, 1, 1, texel));
    ASSERT_TRUE(glShimUploadTexture(5, 1, 1, texel));
    glBindTexture(GL_TEXTURE_2D, 5);

    TextLabel label(&font);
    label.position = Vec2{0.2f, 0.5f};
    label.scale = Vec2{0.1f, 0.1f};
    label.setColour(rgba(255, 255, 0, 255));
    label.setText("AB");
    const size_t depth = glShim().modelviewStack.size();
    label.draw();
    EXPECT_EQ(glShim().modelviewStack.size(), depth);

    ASSERT_EQ(shim.backend.draws.size(), 2u);
    // Glyph i spans x 0.4 i .. 0.4 i + 0.4 and y -0.5 .. 0 in line heights: scaled by 0.1 and
    // moved to (0.2, 0.5), then 400 pixels per unit.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const RecordedDraw& d = shim.backend.draws[i];
        EXPECT_EQ(d.texture, glShim().textures[2]) << "the font's sheet, not the one bound before";
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (const ShimVertex& v : d.vertices) {
            x0 = std::min(x0, v.x);
            x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y);
            y1 = std::max(y1, v.y);
            EXPECT_FLOAT_EQ(v.b, 0.0f);
            EXPECT_FLOAT_EQ(v.r, 1.0f);
        }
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

TEST_F(TextLabelTest, ASmallLabelCutsAtItsOwnCapacity) {
    NumberLabel label(&font);
    label.setText("-2147483648");
    EXPECT_STREQ(label.c_str(), "-2147483648") << "every int fits a number label";
    label.setText("123456789012345");
    EXPECT_EQ(label.length(), NumberLabel::kMaxChars);
    EXPECT_EQ(label.glyphCount, NumberLabel::kMaxChars);
    EXPECT_EQ(std::string(label.c_str()), "12345678901");
    EXPECT_LT(sizeof(NumberLabel), sizeof(TextLabel) / 4) << "a number label carries room for 11 glyphs only";
}

TEST_F(TextLabelTest, ACopyKeepsItsOwnTextAndGlyphs) {
    // Copies are made by assignment and by construction; each must stay apart from its original.
    NumberLabel original(&font);
    original.setText("42");
    NumberLabel constructed(original);
    NumberLabel assigned;
    assigned = original;
    original.setText("7");
    for (const NumberLabel* copy : {&constructed, &assigned}) {
        EXPECT_STREQ(copy->c_str(), "42");
        EXPECT_EQ(copy->glyphCount, 2);
        EXPECT_NE(copy->c_str(), original.c_str());
        EXPECT_NE(copy->glyphQuads, original.glyphQuads);
        EXPECT_NE(texLeft(copy->glyphQuads[0]), texLeft(original.glyphQuads[0]))
            << "the copy's first glyph still shows 4, the original's shows 7";
    }
}

} // namespace
