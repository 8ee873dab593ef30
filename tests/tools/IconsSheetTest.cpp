// The painted icon cells of the generated sheets: every icon is painted, fits
// inside its cell, has crisp edges (no soft translucent glow that the game's
// second alpha blend would turn into a dark fringe), and differs clearly
// from every other icon of its family.
#include "gfx/Atlas.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace atlas;

namespace {

struct Image {
    int w = 0, h = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> px{nullptr, stbi_image_free};
    const unsigned char* at(int x, int y) const { return px.get() + (static_cast<size_t>(y) * w + x) * 4; }
};

const char* sheetName(uint8_t slot) {
    switch (slot) {
    case kSlotTiles:
        return "tiles";
    case kSlotIcons:
        return "icons";
    case kSlotMenus:
        return "menus";
    default:
        return nullptr;
    }
}

// Loads the three picture sheets once; a missing sheet stays empty.
const Image& sheet(uint8_t slot) {
    static Image sheets[8];
    static bool loaded[8] = {};
    if (!loaded[slot]) {
        loaded[slot] = true;
        const char* name = sheetName(slot);
        if (name) {
            std::string path = std::string(MURKHOLT_BINARY_DIR) + "/assets/textures/" + name + ".png";
            int n = 0;
            Image& im = sheets[slot];
            im.px.reset(stbi_load(path.c_str(), &im.w, &im.h, &n, 4));
            if (!im.px)
                im.w = im.h = 0;
        }
    }
    return sheets[slot];
}

bool isIconFamily(Family f) {
    switch (f) {
    case Family::SkillIcon:
    case Family::StatIcon:
    case Family::UpgradeIcon:
    case Family::ItemIcon:
    case Family::ClassPortrait:
    case Family::RaceIcon:
    case Family::PerkIcon:
    case Family::FlawIcon:
        return true;
    default:
        return false;
    }
}

std::vector<CellId> iconCells() {
    std::vector<CellId> ids;
    for (int i = 0; i < cellCount(); ++i)
        if (isIconFamily(cell(static_cast<CellId>(i)).family))
            ids.push_back(static_cast<CellId>(i));
    return ids;
}

// The build writes the sheets before this test program; a missing sheet fails the test.
#define REQUIRE_SHEETS()                                                                                     \
    do {                                                                                                     \
        ASSERT_TRUE(sheet(kSlotTiles).w&& sheet(kSlotIcons).w&& sheet(kSlotMenus).w)                         \
            << "generated sheets not found under " MURKHOLT_BINARY_DIR "/assets/textures";                   \
    } while (0)

struct CellStats {
    int area = 0, opaque = 0, painted = 0;
    int ringMaxAlpha = 0;
    int farPartial = 0; // translucent pixels with no opaque pixel within 2 px
};

CellStats measure(const Image& im, const Rect& r) {
    CellStats s;
    s.area = r.w * r.h;
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            int a = im.at(r.x + x, r.y + y)[3];
            if (a >= 250)
                ++s.opaque;
            if (a > 0)
                ++s.painted;
            if (x == 0 || y == 0 || x == r.w - 1 || y == r.h - 1)
                s.ringMaxAlpha = std::max(s.ringMaxAlpha, a);
            if (a == 0 || a >= 250)
                continue;
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx) {
                    int xx = x + dx, yy = y + dy;
                    if (xx < 0 || yy < 0 || xx >= r.w || yy >= r.h)
                        continue;
                    near = im.at(r.x + xx, r.y + yy)[3] >= 250;
                }
            if (!near)
                ++s.farPartial;
        }
    return s;
}

bool clearlyDifferent(const unsigned char* p, const unsigned char* q) {
    int colour = std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
    return colour > 60 || std::abs(p[3] - q[3]) > 40;
}

// Marks the pixels in which some member of a family differs from the first:
// everything else (a frame or ground all members share) says nothing about
// which icon it is.
std::vector<char> varyingPixels(const std::vector<const Cell*>& members) {
    const Cell& first = *members[0];
    std::vector<char> mask(static_cast<size_t>(first.rect.w) * first.rect.h, 0);
    for (const Cell* m : members)
        for (int y = 0; y < first.rect.h; ++y)
            for (int x = 0; x < first.rect.w; ++x)
                if (clearlyDifferent(sheet(first.slot).at(first.rect.x + x, first.rect.y + y),
                                     sheet(m->slot).at(m->rect.x + x, m->rect.y + y)))
                    mask[static_cast<size_t>(y) * first.rect.w + x] = 1;
    return mask;
}

// Over the family's varying pixels: those that differ clearly between two
// cells, and those painted in either.
struct Difference {
    int differing = 0, painted = 0;
};

Difference compare(const Cell& a, const Cell& b, const std::vector<char>& varying) {
    Difference r;
    for (int y = 0; y < a.rect.h; ++y)
        for (int x = 0; x < a.rect.w; ++x) {
            if (!varying[static_cast<size_t>(y) * a.rect.w + x])
                continue;
            const unsigned char* p = sheet(a.slot).at(a.rect.x + x, a.rect.y + y);
            const unsigned char* q = sheet(b.slot).at(b.rect.x + x, b.rect.y + y);
            if (clearlyDifferent(p, q))
                ++r.differing;
            if (p[3] || q[3])
                ++r.painted;
        }
    return r;
}

} // namespace

TEST(IconsSheet, EveryIconIsPaintedInsideItsCellWithCrispEdges) {
    REQUIRE_SHEETS();
    for (CellId id : iconCells()) {
        const Cell& c = cell(id);
        const Image& im = sheet(c.slot);
        ASSERT_LE(c.rect.x + c.rect.w, im.w) << c.name;
        ASSERT_LE(c.rect.y + c.rect.h, im.h) << c.name;
        CellStats s = measure(im, c.rect);
        // a recognisable shape covers a fair part of the cell
        EXPECT_GE(s.opaque * 100, s.area * 5) << c.name << " is nearly empty";
        // nothing is cut off at the cell's border
        EXPECT_LE(s.ringMaxAlpha, 64) << c.name << " touches the edge of its cell";
        // translucency only as the anti-aliased rim of opaque shapes
        EXPECT_LE(s.farPartial * 100, std::max(1, s.painted * 2)) << c.name << " has a soft translucent halo";
    }
}

TEST(IconsSheet, IconsOfOneFamilyAreClearlyDistinct) {
    REQUIRE_SHEETS();
    std::vector<CellId> ids = iconCells();
    for (Family f : {Family::SkillIcon, Family::StatIcon, Family::UpgradeIcon, Family::ItemIcon,
                     Family::ClassPortrait, Family::RaceIcon, Family::PerkIcon, Family::FlawIcon}) {
        std::vector<const Cell*> members;
        for (CellId id : ids)
            if (cell(id).family == f)
                members.push_back(&cell(id));
        ASSERT_FALSE(members.empty());
        for (const Cell* m : members)
            ASSERT_TRUE(m->rect.w == members[0]->rect.w && m->rect.h == members[0]->rect.h) << m->name;
        std::vector<char> varying = varyingPixels(members);
        for (size_t i = 0; i < members.size(); ++i)
            for (size_t j = i + 1; j < members.size(); ++j) {
                Difference d = compare(*members[i], *members[j], varying);
                // a sixth of what could tell them apart must differ: a changed
                // gem or a slightly different shade of one metal is not enough
                EXPECT_GE(d.differing * 6, d.painted)
                    << members[i]->name << " and " << members[j]->name << " look alike";
            }
    }
}
