// The picture table: cells stay on their sheets, never overlap, keep a
// transparent gutter, and sit where the game's drawing code expects them.
#include "gfx/Atlas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <string>

using namespace atlas;

namespace {

// Rects are half-open, so two cells that only touch share no pixel: a at x 0, w 53 and b at x 53
// fail b.x < a.x + a.w (53 < 53), so they do not intersect.
bool intersects(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Widens the rectangle by one pixel on every side, so intersects(grown(a), b) also finds cells
// placed directly against a with no gap. The casts bring the int arithmetic back to int16_t so the
// brace initialiser does not narrow.
Rect grown(const Rect& r) {
    return Rect{static_cast<int16_t>(r.x - 1), static_cast<int16_t>(r.y - 1), static_cast<int16_t>(r.w + 2),
                static_cast<int16_t>(r.h + 2)};
}

} // namespace

// Every cell must have a name, and no two cells may share one. It must lie on one of the three
// sheets, have a positive size, and stay inside the kSheetPixels square.
TEST(Atlas, CellsLieOnTheirSheetWithUniqueNames) {
    std::set<std::string> names;
    for (int i = 0; i < cellCount(); ++i) {
        const Cell& c = cell(static_cast<CellId>(i));
        ASSERT_NE(c.name, nullptr) << i;
        // insert returns false in .second when the name is already in the set.
        EXPECT_TRUE(names.insert(c.name).second) << "duplicate name " << c.name;
        EXPECT_TRUE(c.slot == kSlotTiles || c.slot == kSlotIcons || c.slot == kSlotMenus) << c.name;
        EXPECT_GT(c.rect.w, 0) << c.name;
        EXPECT_GT(c.rect.h, 0) << c.name;
        EXPECT_GE(c.rect.x, 0) << c.name;
        EXPECT_GE(c.rect.y, 0) << c.name;
        EXPECT_LE(c.rect.x + c.rect.w, kSheetPixels) << c.name;
        EXPECT_LE(c.rect.y + c.rect.h, kSheetPixels) << c.name;
    }
}

// Two cells may touch only when both keep their own rim transparent;
// otherwise at least one transparent pixel must separate them.
TEST(Atlas, NoOverlapAndAGutterBetweenCells) {
    // Each unordered pair is visited once, since j starts after i.
    for (int i = 0; i < cellCount(); ++i) {
        const Cell& a = cell(static_cast<CellId>(i));
        for (int j = i + 1; j < cellCount(); ++j) {
            const Cell& b = cell(static_cast<CellId>(j));
            // Cells on different sheets may reuse the same coordinates.
            if (a.slot != b.slot)
                continue;
            ASSERT_FALSE(intersects(a.rect, b.rect)) << a.name << " overlaps " << b.name;
            // Example: a at x 0, w 53 and b at x 53 do not overlap, but grown(a) spans x -1 to 54
            // and reaches b. Such touching cells pass only if both carry kClearRim.
            if (intersects(grown(a.rect), b.rect)) {
                EXPECT_TRUE((a.flags & kClearRim) && (b.flags & kClearRim))
                    << a.name << " and " << b.name << " touch without a gutter";
            }
        }
    }
}

// The grid here has a 53-pixel pitch. tilePicture(4, 7) sits at x 7 × 53 = 371 and y 4 × 53 = 212.
// specialPicture(n) runs eight to a row from y 672: specialPicture(32) is index 31, which is row
// 3, column 7, giving x 371 and y 672 + 3 × 53 = 831.
TEST(Atlas, FixedPicturesSitWhereTheGameCutsThem) {
    struct Case {
        CellId id;
        int x, y, w, h;
    };
    const Case cases[] = {
        {tilePicture(0, 0), 0, 0, 53, 53},
        {tilePicture(4, 7), 371, 212, 53, 53},
        {manaPotionPicture(3), 159, 513, 53, 53},      // row 0.50097656
        {acidPotionPicture(0), 0, 566, 53, 53},        // row 0.5527344
        {explosivePotionPicture(7), 371, 619, 53, 53}, // row 0.6044922
        {specialPicture(1), 0, 672, 53, 53},           // row 0.65625
        {specialPicture(9), 0, 725, 53, 53},
        {specialPicture(32), 371, 831, 53, 53},
        {kPhylactery, 671, 459, 53, 53}, // 0.65527344 .. 0.70703125, 0.4482422 .. 0.5
        {kOfferFrame, 1, 382, 53, 53},
        {kOfferFrameSelected, 55, 382, 53, 53},
        {kDiedLettering, 833, 676, 89, 281},
        {kSurvivedLettering, 73, 887, 230, 73},
        {classPortrait(0), 0, 140, 102, 102}, // u 51c / 512, v 70 / 512 .. 121 / 512
        {classPortrait(9), 918, 140, 102, 102},
    };
    // Each field is checked on its own, so a failure shows which coordinate moved.
    for (const Case& c : cases) {
        const Rect& r = cell(c.id).rect;
        EXPECT_EQ(r.x, c.x) << cell(c.id).name;
        EXPECT_EQ(r.y, c.y) << cell(c.id).name;
        EXPECT_EQ(r.w, c.w) << cell(c.id).name;
        EXPECT_EQ(r.h, c.h) << cell(c.id).name;
    }
    // Pictures whose size the menu layouts fix (their place is free).
    struct Size {
        CellId id;
        int w, h;
    };
    const Size sizes[] = {
        {kConfirmTab, 91, 52},       {kConfirmButton, 53, 35},    {kMenuResume, 89, 26},
        {kMenuTitle, 89, 26},        {kTitleLevelUp, 121, 29},    {kTitleShop, 141, 29},
        {kTitleUpgrade, 123, 29},    {kSubtitleLevelUp, 156, 21}, {kSubtitleShop, 127, 21},
        {kSubtitleUpgrade, 159, 21}, {kOfferArrow, 20, 21},       {kSelectBand, 7, 55},
        {kFourthBand, 7, 53},
    };
    // Only the size and the sheet are pinned; the position may change.
    for (const Size& z : sizes) {
        EXPECT_EQ(cell(z.id).rect.w, z.w) << cell(z.id).name;
        EXPECT_EQ(cell(z.id).rect.h, z.h) << cell(z.id).name;
        EXPECT_EQ(cell(z.id).slot, kSlotTiles) << cell(z.id).name;
    }
    // Pictures of the screens around play: their sizes carry the layout
    // constants of the atlas (tails over the bubble's border, banner caps,
    // the ring around a 64-pixel icon, one pixel per design unit).
    struct Picture {
        CellId id;
        uint8_t slot;
        int w, h;
    };
    const Picture pictures[] = {
        {kBubblePointer, kSlotTiles, 24, 24},
        {kBubblePointerUp, kSlotTiles, 24, 24},
        {kBanner, kSlotTiles, 2 * kBannerCap + 1, 29}, // 0.09 of the screen width high
        {kTitleBackground, kSlotTiles, 320, 480},      // the whole screen, 1 x 1.5
        {kStoryBackground, kSlotMenus, 160, 240},
        {kIconHighlight, kSlotMenus, 80, 80},
        {kButtonInfo, kSlotMenus, 48, 48},
        {kFrameTinted, kSlotMenus, kFrameSize, kFrameSize},
        {kTab, kSlotMenus, kFrameSize, kFrameSize},
        {kTabSelected, kSlotMenus, kFrameSize, kFrameSize},
    };
    for (const Picture& p : pictures) {
        EXPECT_EQ(cell(p.id).slot, p.slot) << cell(p.id).name;
        EXPECT_EQ(cell(p.id).rect.w, p.w) << cell(p.id).name;
        EXPECT_EQ(cell(p.id).rect.h, p.h) << cell(p.id).name;
    }
    // The tails are drawn from the sheet of the bubble frame they open.
    EXPECT_EQ(cell(kFrameBubble).slot, kSlotTiles);
    // The selected tab must come from the same sheet as the tinted frame.
    EXPECT_EQ(cell(kTabSelected).slot, cell(kFrameTinted).slot);
    EXPECT_EQ(cell(kPhylactery).slot, kSlotTiles);
    EXPECT_EQ(cell(kDiedLettering).slot, kSlotTiles);
    EXPECT_EQ(cell(classPortrait(3)).slot, kSlotMenus);
    EXPECT_EQ(cell(perkIcon(3)).slot, kSlotMenus);
    EXPECT_EQ(cell(itemIcon(3)).slot, kSlotIcons);
}

// The 50.03-pixel grids: every cell starts within half a pixel of the exact
// position and is 49 pixels wide.
TEST(Atlas, IconGridsFollowTheFractionalPitch) {
    // Skill icons run ten to a row from x 513, y 1. Take k = 23: the exact position is x 513 + 3 ×
    // 50.03 = 663.09 and y 1 + 2 × 50.03 = 101.06, so the cell must start at 663, 101.
    for (int k = 0; k < 40; ++k) {
        const Rect& r = cell(skillIcon(k)).rect;
        EXPECT_LE(std::fabs(r.x - (513 + 50.03 * (k % 10))), 0.5) << k;
        EXPECT_LE(std::fabs(r.y - (1 + 50.03 * (k / 10))), 0.5) << k;
        EXPECT_EQ(r.w, 49);
    }
    // Stat icons fill row 4, right after the four rows of 40 skill icons.
    for (int s = 0; s < 8; ++s)
        EXPECT_LE(std::fabs(cell(statIcon(s)).rect.y - (1 + 50.03 * 4)), 0.5);
    // Upgrade icons take rows 5 and 6 of the same grid.
    for (int t = 0; t < 20; ++t) {
        const Rect& r = cell(upgradeIcon(t)).rect;
        EXPECT_LE(std::fabs(r.x - (513 + 50.03 * (t % 10))), 0.5) << t;
        EXPECT_LE(std::fabs(r.y - (1 + 50.03 * (t / 10 + 5))), 0.5) << t;
    }
    // Item icons run twenty to a row from x 1. For i = 399 the exact x is 1 + 19 × 50.03 = 951.57,
    // so only 952 lies within half a pixel.
    for (int i = 0; i < 400; ++i) {
        const Rect& r = cell(itemIcon(i)).rect;
        EXPECT_LE(std::fabs(r.x - (1 + 50.03 * (i % 20))), 0.5) << i;
        EXPECT_LE(std::fabs(r.y - (1 + 50.03 * (i / 20))), 0.5) << i;
    }
    // Shock and Awe borrow the cells (8, 3) and (6, 2).
    EXPECT_EQ(skillIcon(40), skillIcon(38));
    EXPECT_EQ(skillIcon(41), skillIcon(26));
}

// Out-of-range arguments clamp to the nearest valid member. Tile rows run 0 to 4 and columns up to
// 7, special pictures 1 to 32, items up to 399, and perks up to 9. A cell id past kCellCount falls
// back to cell 0.
TEST(Atlas, OutOfRangeLookupsStayInTheirFamily) {
    EXPECT_EQ(tilePicture(-1, 9), tilePicture(0, 7));
    EXPECT_EQ(tilePicture(6, 0), tilePicture(4, 0));
    EXPECT_EQ(specialPicture(0), specialPicture(1));
    EXPECT_EQ(specialPicture(33), specialPicture(32));
    EXPECT_EQ(itemIcon(400), itemIcon(399));
    EXPECT_EQ(skillIcon(-5), skillIcon(0));
    EXPECT_EQ(perkIcon(255), perkIcon(9));
    EXPECT_STREQ(cell(static_cast<CellId>(kCellCount + 5)).name, cell(static_cast<CellId>(0)).name);
}

// Each nine-slice cell is kFrameSize square. Its nine pieces must lie inside it, and their areas
// must add up to the cell's area.
TEST(Atlas, NineSlicePiecesTileTheFrame) {
    for (int i = 0; i < cellCount(); ++i) {
        const Cell& c = cell(static_cast<CellId>(i));
        if (!(c.flags & kNineSlice))
            continue;
        EXPECT_EQ(c.rect.w, kFrameSize) << c.name;
        EXPECT_EQ(c.rect.h, kFrameSize) << c.name;
        int area = 0;
        for (int p = 0; p < 9; ++p) {
            const Rect r = framePiece(static_cast<CellId>(i), p);
            area += r.w * r.h;
            EXPECT_GE(r.x, c.rect.x);
            EXPECT_GE(r.y, c.rect.y);
            EXPECT_LE(r.x + r.w, c.rect.x + c.rect.w) << c.name << " piece " << p;
            EXPECT_LE(r.y + r.h, c.rect.y + c.rect.h) << c.name << " piece " << p;
        }
        EXPECT_EQ(area, kFrameSize * kFrameSize) << c.name;
    }
    // The panel's corners differ: the top-left piece is 13 pixels and the bottom-right one 15.
    // This leaves kFrameSize − 28 for the middle band.
    const Rect tl = framePiece(kFramePanel, 0), br = framePiece(kFramePanel, 8);
    EXPECT_EQ(tl.w, 13);
    EXPECT_EQ(tl.h, 13);
    EXPECT_EQ(br.w, 15);
    EXPECT_EQ(br.h, 15);
}

// The expected values are pixel edges divided by 1024. For kPhylactery, 671/1024 = 0.65527344,
// (671 + 53)/1024 = 0.70703125, 459/1024 = 0.4482422 and 512/1024 = 0.5.
TEST(Atlas, TextureCoordinatesArePixelsOverTheSheet) {
    const TexRect t = texRect(kPhylactery);
    EXPECT_FLOAT_EQ(t.u0, 0.65527344f);
    EXPECT_FLOAT_EQ(t.u1, 0.70703125f);
    EXPECT_FLOAT_EQ(t.v0, 0.4482422f);
    EXPECT_FLOAT_EQ(t.v1, 0.5f);
}
