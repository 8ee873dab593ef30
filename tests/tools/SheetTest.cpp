// The generated picture sheets: every atlas cell is painted, differs from the
// cells around it, keeps its transparent rim, and nothing is painted outside
// the cells. Reads the PNG files the build wrote into <build>/assets.
#include "gfx/Atlas.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace atlas;

namespace {

// One loaded sheet. rgba holds the pixels row-major, 4 bytes each, w * h * 4 bytes in all.
struct Sheet {
    uint8_t slot;
    const char* file;
    std::vector<unsigned char> rgba; // empty when the file is missing
    int w = 0, h = 0;
};

// The parameter 0..2 indexes both kSheets and sheetName's names, so the two tables must stay in
// the same order.
class SheetTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        static const struct {
            uint8_t slot;
            const char* file;
        } kSheets[3] = {{kSlotTiles, "tiles.png"}, {kSlotIcons, "icons.png"}, {kSlotMenus, "menus.png"}};
        sheet_.slot = kSheets[GetParam()].slot;
        sheet_.file = kSheets[GetParam()].file;
        const std::string path = std::string(MURKHOLT_BINARY_DIR) + "/assets/textures/" + sheet_.file;
        int n = 0;
        // Forcing 4 channels gives RGBA whatever the PNG stores, which alpha() and difference()
        // rely on.
        unsigned char* px = stbi_load(path.c_str(), &sheet_.w, &sheet_.h, &n, 4);
        ASSERT_NE(px, nullptr) << "generated sheet missing: " << path;
        // The pixels are copied into the vector so the stb buffer can be freed straight away.
        sheet_.rgba.assign(px, px + size_t(sheet_.w) * sheet_.h * 4);
        stbi_image_free(px);
        // RimsAndGuttersStayTransparent indexes its mask with kSheetPixels but reads pixels with
        // sheet_.w, so these two must be equal.
        ASSERT_EQ(sheet_.w, kSheetPixels);
        ASSERT_EQ(sheet_.h, kSheetPixels);
    }

    // Alpha byte of pixel (x, y). The caller keeps x and y inside the sheet.
    unsigned alpha(int x, int y) const { return sheet_.rgba[(size_t(y) * sheet_.w + x) * 4 + 3]; }

    // Mean absolute difference of premultiplied colour and alpha, 0..255.
    double difference(const Rect& a, const Rect& b) const {
        // Both rects must have the same size, and only a's size is read. Premultiplying makes two
        // fully transparent pixels equal whatever colour they store.
        double sum = 0;
        for (int y = 0; y < a.h; ++y)
            for (int x = 0; x < a.w; ++x) {
                const unsigned char* p = &sheet_.rgba[(size_t(a.y + y) * sheet_.w + a.x + x) * 4];
                const unsigned char* q = &sheet_.rgba[(size_t(b.y + y) * sheet_.w + b.x + x) * 4];
                for (int c = 0; c < 3; ++c)
                    sum += std::abs(p[c] * p[3] / 255 - q[c] * q[3] / 255);
                sum += std::abs(p[3] - q[3]);
            }
        // The sum is divided by w * h * 4 because each pixel contributes three colour values and
        // one alpha.
        return sum / (a.w * a.h * 4.0);
    }

    Sheet sheet_;
};

} // namespace

TEST_P(SheetTest, EveryCellIsPainted) {
    for (int i = 0; i < cellCount(); ++i) {
        const Cell& c = cell(static_cast<CellId>(i));
        if (c.slot != sheet_.slot)
            continue;
        // Counts pixels with alpha above 32. covered * 10 >= w * h requires a tenth of the cell
        // without dividing; a 16 x 16 cell needs 26 pixels, since 260 >= 256.
        int covered = 0;
        for (int y = c.rect.y; y < c.rect.y + c.rect.h; ++y)
            for (int x = c.rect.x; x < c.rect.x + c.rect.w; ++x)
                covered += alpha(x, y) > 32;
        EXPECT_GE(covered * 10, c.rect.w * c.rect.h) << c.name << " is (nearly) empty";
    }
}

// Compares each cell with the cells of the same size near it in the table
// (the neighbouring variants, monsters, icons and button states).
TEST_P(SheetTest, CellsDifferFromTheirNeighbours) {
    // Only the next 24 ids after a cell are compared, and only those on the same sheet with the
    // same width and height.
    constexpr int kReach = 24;
    for (int i = 0; i < cellCount(); ++i) {
        const Cell& a = cell(static_cast<CellId>(i));
        if (a.slot != sheet_.slot)
            continue;
        // j starts at i + 1, so each pair is compared only once.
        for (int j = i + 1; j < cellCount() && j <= i + kReach; ++j) {
            const Cell& b = cell(static_cast<CellId>(j));
            if (b.slot != a.slot || b.rect.w != a.rect.w || b.rect.h != a.rect.h)
                continue;
            EXPECT_GT(difference(a.rect, b.rect), 0.3) << a.name << " looks the same as " << b.name;
        }
    }
}

TEST_P(SheetTest, RimsAndGuttersStayTransparent) {
    // One byte per sheet pixel, set to 1 where any cell of this sheet covers it.
    std::vector<unsigned char> inside(size_t(kSheetPixels) * kSheetPixels, 0);
    for (int i = 0; i < cellCount(); ++i) {
        const Cell& c = cell(static_cast<CellId>(i));
        if (c.slot != sheet_.slot)
            continue;
        for (int y = c.rect.y; y < c.rect.y + c.rect.h; ++y)
            for (int x = c.rect.x; x < c.rect.x + c.rect.w; ++x)
                inside[size_t(y) * kSheetPixels + x] = 1;
        // The mask is filled before this test, so cells without kClearRim still count as inside.
        // Only their rim goes unchecked.
        if (!(c.flags & kClearRim))
            continue;
        int painted = 0;
        for (int x = c.rect.x; x < c.rect.x + c.rect.w; ++x)
            painted += (alpha(x, c.rect.y) != 0) + (alpha(x, c.rect.y + c.rect.h - 1) != 0);
        for (int y = c.rect.y; y < c.rect.y + c.rect.h; ++y)
            painted += (alpha(c.rect.x, y) != 0) + (alpha(c.rect.x + c.rect.w - 1, y) != 0);
        EXPECT_EQ(painted, 0) << c.name << " paints its rim";
    }
    int stray = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < kSheetPixels; ++y)
        for (int x = 0; x < kSheetPixels; ++x)
            if (!inside[size_t(y) * kSheetPixels + x] && alpha(x, y) != 0 && stray++ == 0)
                firstX = x, firstY = y;
    EXPECT_EQ(stray, 0) << "pixels painted outside every cell, first at (" << firstX << ", " << firstY << ")";
}

namespace {
// Gives each instance its sheet's name as the test name suffix, in kSheets order.
std::string sheetName(const ::testing::TestParamInfo<int>& info) {
    static const char* const names[3] = {"tiles", "icons", "menus"};
    return names[info.param];
}
} // namespace

// Runs every test above once for each of the three sheets.
INSTANTIATE_TEST_SUITE_P(Sheets, SheetTest, ::testing::Values(0, 1, 2), sheetName);
