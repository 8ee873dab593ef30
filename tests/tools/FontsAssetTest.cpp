// The generated fonts: every printable character has a visible glyph, the sheets are packed
// cleanly, and the digits of the main font are lining figures.
#include <gtest/gtest.h>

#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "gfx/BitmapFont.h"

namespace {

const std::string kAssets = std::string(MURKHOLT_BINARY_DIR) + "/assets";

struct Sheet {
    int w = 0, h = 0;
    unsigned char* pixels = nullptr;
    ~Sheet() { stbi_image_free(pixels); }
    const unsigned char* at(int x, int y) const { return pixels + (static_cast<size_t>(y) * w + x) * 4; }
};

// Pixel rectangle of a glyph on its sheet.
struct Rect {
    int x0, y0, x1, y1; // x1, y1 exclusive
};

Rect pixelRect(const Glyph& g, const Sheet& s) {
    return {static_cast<int>(std::lround(g.left * s.w)), static_cast<int>(std::lround(g.top * s.h)),
            static_cast<int>(std::lround(g.right * s.w)), static_cast<int>(std::lround(g.bottom * s.h))};
}

class GeneratedFont : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        const FontSetup& setup = kFontSetups[GetParam()];
        const std::string fnt = kAssets + "/fonts/" + setup.fileName;
        // The build writes the assets before this test program; a missing file is a fault.
        ASSERT_TRUE(std::filesystem::exists(fnt)) << "no generated font " << fnt;
        // The raw glyphs, without small capitals, so lower-case letters are checked too.
        ASSERT_TRUE(font.load(fnt.c_str(), setup.textureSlot)) << fnt;
        std::string sheetName = setup.fileName;
        sheetName = sheetName.substr(0, sheetName.size() - 4);
        const std::string png = kAssets + "/textures/" + sheetName + ".png";
        int channels = 0;
        sheet.pixels = stbi_load(png.c_str(), &sheet.w, &sheet.h, &channels, 4);
        ASSERT_NE(sheet.pixels, nullptr) << png;
    }
    BitmapFont font;
    Sheet sheet;
};

TEST_P(GeneratedFont, EveryPrintableCharacterHasInkAndTheSpaceHasWidth) {
    EXPECT_EQ(sheet.w, 1024);
    EXPECT_EQ(sheet.h, 1024);
    ASSERT_GT(font.lineHeight, 0);
    EXPECT_GT(font.base, 0);
    EXPECT_LT(font.base, font.lineHeight);

    EXPECT_EQ(font.glyphs[' '].width, 0.0f);
    EXPECT_GT(font.advance(' ', 1.0f) + font.glyphs[' '].width, 0.0f);
    for (int c = 33; c <= 127; ++c) {
        SCOPED_TRACE(c);
        const Glyph& g = font.glyphs[c];
        ASSERT_GT(g.width, 0.0f);
        ASSERT_GT(g.height, 0.0f);
        const Rect r = pixelRect(g, sheet);
        ASSERT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 <= sheet.w && r.y1 <= sheet.h);
        // The fill is white and opaque somewhere; the rectangle's border is clear so filtering
        // never pulls in a neighbour.
        bool fill = false, borderClear = true;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) {
                const unsigned char* p = sheet.at(x, y);
                fill = fill || (p[3] > 230 && p[0] > 200 && p[1] > 200 && p[2] > 200);
                if (x == r.x0 || y == r.y0 || x == r.x1 - 1 || y == r.y1 - 1)
                    borderClear = borderClear && p[3] <= 8;
            }
        EXPECT_TRUE(fill) << "glyph has no visible fill";
        EXPECT_TRUE(borderClear);
    }
    EXPECT_GT(font.glyphs['M'].advance, font.glyphs['i'].advance);
}

TEST_P(GeneratedFont, GlyphRectanglesDoNotOverlap) {
    for (int a = 33; a <= 126; ++a)
        for (int b = a + 1; b <= 126; ++b) {
            const Rect ra = pixelRect(font.glyphs[a], sheet), rb = pixelRect(font.glyphs[b], sheet);
            const bool overlap = ra.x0 < rb.x1 && rb.x0 < ra.x1 && ra.y0 < rb.y1 && rb.y0 < ra.y1;
            EXPECT_FALSE(overlap) << a << " and " << b;
        }
}

TEST_P(GeneratedFont, DigitsAreLiningFigures) {
    // Old-style figures rise and fall around the x-height; lining figures share one top and all
    // stand on the baseline.
    float minTop = 1e9f, maxTop = -1e9f, minBottom = 1e9f, maxBottom = -1e9f;
    for (int c = '0'; c <= '9'; ++c) {
        const Glyph& g = font.glyphs[c];
        const float top = g.offsetY - g.height * 0.5f, bottom = g.offsetY + g.height * 0.5f;
        minTop = std::min(minTop, top);
        maxTop = std::max(maxTop, top);
        minBottom = std::min(minBottom, bottom);
        maxBottom = std::max(maxBottom, bottom);
    }
    const float capHeight = -(font.glyphs['H'].offsetY - font.glyphs['H'].height * 0.5f);
    EXPECT_LT(maxTop - minTop, 0.08f * capHeight);
    EXPECT_LT(maxBottom - minBottom, 0.08f * capHeight);
}

INSTANTIATE_TEST_SUITE_P(MainMenuScore, GeneratedFont, ::testing::Values(0, 1, 2));

} // namespace
