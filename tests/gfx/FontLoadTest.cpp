// Reading BMFont text files into glyph metrics, small capitals and advances.
#include <gtest/gtest.h>

#include <string>

#include "FontTestUtil.h"
#include "gfx/BitmapFont.h"

namespace {

// Every glyph metric checked below divides sheet positions by the 512-pixel sheet and sizes and
// offsets by the 64-pixel line height, with base 52 as the line that offsetY is measured from.
const char* kHeader = "info face=\"Example\" size=48\n"
                      "common lineHeight=64 base=52 scaleW=512 scaleH=512 pages=1\n"
                      "page id=0 file=\"font.png\"\n";

// Glyph A traces as: left 10/512, top 20/512, right (10+30)/512, bottom (20+40)/512, width 30/64,
// height 40/64. offsetX 2/128 and advance 32/128 are half the file values over the line height.
// offsetY is (yoffset − base + height/2)/lineHeight = (4 − 52 + 20)/64 = −0.4375. The id 200 line
// is dropped rather than stored.
TEST(FontLoad, ComputesGlyphFromCharLineAndSkipsHighIds) {
    const std::string text =
        std::string(kHeader) +
        "chars count=2\n"
        "char id=200 x=1 y=1 width=9 height=9 xoffset=1 yoffset=1 xadvance=9 page=0\n"
        "char id=65 x=10 y=20 width=30 height=40 xoffset=2 yoffset=4 xadvance=32 page=0\n";
    BitmapFont font;
    // The second argument of load is kept as textureSlot.
    ASSERT_TRUE(font.load(writeFontFile("example.fnt", text).c_str(), 5));
    EXPECT_EQ(font.textureSlot, 5);
    EXPECT_EQ(font.lineHeight, 64);
    EXPECT_EQ(font.base, 52);
    const Glyph& a = font.glyphs['A'];
    EXPECT_FLOAT_EQ(a.left, 0.01953125f);
    EXPECT_FLOAT_EQ(a.top, 0.0390625f);
    EXPECT_FLOAT_EQ(a.right, 0.078125f);
    EXPECT_FLOAT_EQ(a.bottom, 0.1171875f);
    EXPECT_FLOAT_EQ(a.width, 0.46875f);
    EXPECT_FLOAT_EQ(a.height, 0.625f);
    EXPECT_FLOAT_EQ(a.offsetX, 0.015625f);
    EXPECT_FLOAT_EQ(a.offsetY, -0.4375f);
    EXPECT_FLOAT_EQ(a.advance, 0.25f);
    // id 200 went nowhere: no glyph was touched besides 'A'.
    for (int c = 0; c < BitmapFont::kGlyphCount; ++c)
        if (c != 'A') {
            EXPECT_EQ(font.glyphs[c].width, 0.0f) << c;
        }
}

// Two rules are tested together. Fields missing from a char line read as zero. Exactly count char
// lines are read, so the well-formed line for C after a count of 1 is ignored.
TEST(FontLoad, MissingFieldsCountAsZeroAndCountLimitsTheLinesRead) {
    const std::string text = std::string(kHeader) +
                             "chars count=1\n"
                             "char id=66 x=64 y=128 width=32\n"
                             "char id=67 x=1 y=1 width=9 height=9 xoffset=1 yoffset=1 xadvance=9 page=0\n";
    BitmapFont font;
    ASSERT_TRUE(font.load(writeFontFile("partial.fnt", text).c_str(), 2));
    const Glyph& b = font.glyphs['B'];
    EXPECT_FLOAT_EQ(b.left, 0.125f);
    EXPECT_FLOAT_EQ(b.top, 0.25f);
    EXPECT_FLOAT_EQ(b.width, 0.5f);
    EXPECT_FLOAT_EQ(b.height, 0.0f);
    EXPECT_FLOAT_EQ(b.advance, 0.0f);
    // With yoffset and height missing, offsetY is (0 − 52 + 0/2)/64.
    EXPECT_FLOAT_EQ(b.offsetY, -52.0f / 64.0f);
    EXPECT_EQ(font.glyphs['C'].width, 0.0f) << "lines after count are not glyphs";
}

// A count larger than the file ends at end of file with success, and id −1 writes nothing. Glyph 0
// and glyph 127, the entry glyph() returns for high codes, both stay empty.
TEST(FontLoad, CountPastTheEndOfTheFileAndNegativeIdsAreHarmless) {
    const std::string text = std::string(kHeader) +
                             "chars count=100000\n"
                             "char id=-1 x=1 y=1 width=9 height=9 xoffset=1 yoffset=1 xadvance=9\n"
                             "char id=70 x=0 y=0 width=16 height=8 xoffset=0 yoffset=0 xadvance=8\n";
    BitmapFont font;
    ASSERT_TRUE(font.load(writeFontFile("short.fnt", text).c_str(), 2));
    // 16/64.
    EXPECT_FLOAT_EQ(font.glyphs['F'].width, 0.25f);
    EXPECT_EQ(font.glyphs[0].width, 0.0f);
    EXPECT_EQ(font.glyphs[127].width, 0.0f);
}

// Summed in 32-bit ints, A's 2147483647 + 2147483647 would wrap to −2 and B's −2147483648 +
// −2147483648 to 0, flipping both checks. B's right staying left of its left shows the negative
// width is kept as it is.
TEST(FontLoad, HugeCoordinatesGiveRectanglesThatDoNotWrapAround) {
    // Sums of the largest numbers a line can hold are taken without integer overflow.
    const std::string text =
        std::string(kHeader) +
        "chars count=2\n"
        "char id=65 x=2147483647 y=2147483647 width=2147483647 height=2147483647 xoffset=0 "
        "yoffset=0 xadvance=8\n"
        "char id=66 x=-2147483648 y=0 width=-2147483648 height=8 xoffset=0 yoffset=0 "
        "xadvance=8\n";
    BitmapFont font;
    ASSERT_TRUE(font.load(writeFontFile("huge.fnt", text).c_str(), 2));
    EXPECT_GT(font.glyphs['A'].right, font.glyphs['A'].left);
    EXPECT_GT(font.glyphs['A'].bottom, font.glyphs['A'].top);
    EXPECT_LT(font.glyphs['B'].right, font.glyphs['B'].left);
}

// With count=2, a reader that split D's line would spend its second char line on the tail. E would
// then keep width 0. D's expected width is 8/64 and E's is 16/64.
TEST(FontLoad, OverlongLineDoesNotShiftTheFollowingLines) {
    // A 400-byte line must count as one line, not be read as two halves.
    const std::string text = std::string(kHeader) + "chars count=2\n" +
                             "char id=68 x=0 y=0 width=8 height=8 xoffset=0 yoffset=0 xadvance=8 " +
                             std::string(400, 'k') + "\n" +
                             "char id=69 x=0 y=0 width=16 height=8 xoffset=0 yoffset=0 xadvance=8\n";
    BitmapFont font;
    ASSERT_TRUE(font.load(writeFontFile("long.fnt", text).c_str(), 2));
    EXPECT_FLOAT_EQ(font.glyphs['D'].width, 0.125f);
    EXPECT_FLOAT_EQ(font.glyphs['E'].width, 0.25f);
}

// Each of these makes load return false: no file, an empty file, a zero line height, a zero sheet
// width, or binary junk. Zero line height and zero sheet width are the divisors of the metrics.
// The slot is still stored, and no glyph or advance is left behind.
TEST(FontLoad, UnusableFilesLeaveTheFontEmptyButKeepTheSlot) {
    struct Case {
        const char* name;
        const char* contents; // null: no file at all
    };
    const Case cases[] = {
        {"absent.fnt", nullptr},
        {"empty.fnt", ""},
        {"zero-height.fnt", "info\ncommon lineHeight=0 base=0 scaleW=512 scaleH=512\npage\nchars count=1\n"
                            "char id=65 x=1 y=1 width=9 height=9 xoffset=0 yoffset=0 xadvance=9\n"},
        {"zero-sheet.fnt", "info\ncommon lineHeight=64 base=52 scaleW=0 scaleH=512\npage\nchars count=1\n"
                           "char id=65 x=1 y=1 width=9 height=9 xoffset=0 yoffset=0 xadvance=9\n"},
        {"garbage.fnt", "\x01\x02\n\xff\xfe\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The absent case points at a name in TempDir that nothing writes, outside the process's
        // font folder.
        const std::string path =
            c.contents ? writeFontFile(c.name, c.contents) : ::testing::TempDir() + "does-not-exist.fnt";
        BitmapFont font;
        EXPECT_FALSE(font.load(path.c_str(), 6));
        EXPECT_EQ(font.textureSlot, 6);
        EXPECT_EQ(font.glyphs['A'].width, 0.0f);
        // An empty font's advance is 0, so extraSpacing stays 0 as well.
        EXPECT_EQ(font.advance('A', 1.0f), 0.0f);
    }
}

// kFontSetups[1] gives slot 5, a small-caps scale of 0.75 and extra spacing −0.225, all read back
// below.
TEST(FontLoad, SmallCapsDrawLowerCaseAsScaledCapitalsOnTheBaseline) {
    BitmapFont font;
    ASSERT_TRUE(font.load(writeFontFile("caps.fnt", uniformFontText()).c_str(), kFontSetups[1]));
    EXPECT_EQ(font.textureSlot, 5);
    EXPECT_FLOAT_EQ(font.smallCapsScale, 0.75f);
    EXPECT_FLOAT_EQ(font.extraSpacing, -0.225f);
    for (char c : {'a', 'b', 'c', 'z'}) {
        SCOPED_TRACE(c);
        const Glyph& lower = font.glyphs[static_cast<int>(c)];
        const Glyph& upper = font.glyphs[c - 'a' + 'A'];
        // Lower-case letters reuse the capital's sheet rectangle exactly, so the same picture is
        // drawn smaller.
        EXPECT_EQ(lower.left, upper.left);
        EXPECT_EQ(lower.top, upper.top);
        EXPECT_EQ(lower.right, upper.right);
        EXPECT_EQ(lower.bottom, upper.bottom);
        EXPECT_FLOAT_EQ(lower.width, upper.width * 0.75f);
        EXPECT_FLOAT_EQ(lower.height, upper.height * 0.75f);
        EXPECT_FLOAT_EQ(lower.advance, upper.advance * 0.75f);
        // Both glyphs end on the baseline (y 0): the capital sits 0.3 - 0.8 + 0.5 = 0 down.
        EXPECT_NEAR(upper.offsetY + upper.height * 0.5f, 0.0f, 1e-6f);
        // The capital is 0.5 high with offsetY −0.25. The small capital is 0.375 high, so its
        // offsetY must be −0.1875 for its bottom to stay on the baseline.
        EXPECT_NEAR(lower.offsetY + lower.height * 0.5f, 0.0f, 1e-6f);
    }
    // Other characters keep their own pictures.
    EXPECT_NE(font.glyphs['0'].left, font.glyphs['a'].left);
}

// A negative smallCapsScale leaves small caps off. 'a' keeps its own picture at x 388, and its
// uniform width still equals A's.
TEST(FontLoad, MainFontKeepsItsLowerCase) {
    BitmapFont font;
    ASSERT_TRUE(font.load(writeFontFile("main.fnt", uniformFontText()).c_str(), kFontSetups[0]));
    EXPECT_LT(font.smallCapsScale, 0.0f);
    EXPECT_NE(font.glyphs['a'].left, font.glyphs['A'].left);
    EXPECT_FLOAT_EQ(font.glyphs['a'].width, font.glyphs['A'].width);
}

// The space's advance is 20/200 = 0.1, times the space scale, plus extraSpacing. 'x' gives 40/200
// = 0.2 at any scale. Code 200 reads glyph 127's 0.7.
TEST(FontLoad, AdvanceScalesTheSpaceAndMapsHighCodesToGlyph127) {
    BitmapFont font = loadUniformFont();
    font.extraSpacing = -0.05f;
    font.glyphs[127].advance = 0.7f;
    EXPECT_FLOAT_EQ(font.advance(' ', 1.0f), 0.1f - 0.05f);
    EXPECT_FLOAT_EQ(font.advance(' ', 2.0f), 0.2f - 0.05f);
    EXPECT_FLOAT_EQ(font.advance('x', 2.0f), 0.2f - 0.05f) << "spaceScale only affects the space";
    EXPECT_FLOAT_EQ(font.advance(200, 1.0f), 0.7f - 0.05f);
    // glyph() returns a reference into the table, so comparing addresses shows code 255 lands on
    // entry 127 itself.
    EXPECT_EQ(&font.glyph(255), &font.glyphs[127]);
}

} // namespace
