// The pictures of the screens around play, checked for what their screens
// need of them: the bubble's tails and the open tab join their frames, the
// backgrounds stay dim where text and choices are drawn over them, the
// game-over letterings stand out from the screen's tint and from black, and
// the pictures the screens tint are grey. Reads the sheets the build wrote
// into <build>/assets and blends them as the game does.
#include "gfx/Atlas.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace atlas;

namespace {

struct Rgba {
    double r, g, b, a; // 0..1, straight alpha as stored in the PNG
};

struct Image {
    int w = 0, h = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> px{nullptr, stbi_image_free};
};

const Image& sheet(uint8_t slot) {
    static Image sheets[8];
    static bool loaded[8] = {};
    if (!loaded[slot]) {
        loaded[slot] = true;
        const char* name = slot == kSlotTiles ? "tiles" : slot == kSlotIcons ? "icons" : "menus";
        const std::string path = std::string(MURKHOLT_BINARY_DIR) + "/assets/textures/" + name + ".png";
        int n = 0;
        Image& im = sheets[slot];
        im.px.reset(stbi_load(path.c_str(), &im.w, &im.h, &n, 4));
        if (!im.px)
            im.w = im.h = 0;
    }
    return sheets[slot];
}

// Pixel (x, y) of a cell, x and y inside the cell.
Rgba at(CellId id, int x, int y) {
    const Cell& c = cell(id);
    const Image& s = sheet(c.slot);
    const unsigned char* p = s.px.get() + (size_t(c.rect.y + y) * s.w + c.rect.x + x) * 4;
    return Rgba{p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, p[3] / 255.0};
}

Rgba at(const Rect& r, uint8_t slot, int x, int y) {
    const Image& s = sheet(slot);
    const unsigned char* p = s.px.get() + (size_t(r.y + y) * s.w + r.x + x) * 4;
    return Rgba{p[0] / 255.0, p[1] / 255.0, p[2] / 255.0, p[3] / 255.0};
}

// The game premultiplies the texels and blends them with their alpha once
// more: colour c a a over the ground's (1 - a).
Rgba over(const Rgba& top, const Rgba& ground) {
    const double k = top.a * top.a;
    return Rgba{top.r * k + ground.r * (1 - top.a), top.g * k + ground.g * (1 - top.a),
                top.b * k + ground.b * (1 - top.a), 1};
}

double luminance(const Rgba& c) {
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

double distance(const Rgba& a, const Rgba& b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

bool sheetsLoaded() {
    return sheet(kSlotTiles).w == kSheetPixels && sheet(kSlotMenus).w == kSheetPixels;
}

// A picture drawn over a nine-slice frame's edge piece: along the overlap,
// its outer columns must leave the frame's rim as it is and its middle column
// must show the frame's inside colour (the border opens into the picture).
struct JoinCase {
    const char* what;
    CellId picture, frame;
    int edgePiece;    // 1 top edge, 7 bottom edge
    int pictureRow0;  // first picture row over the edge piece
    int edgeRow0;     // the edge piece's row under it
    int rows;         // rows of overlap
    int outerColumns; // columns on each side that must keep the frame's rim
};

} // namespace

TEST(ScreenArt, TailsAndOpenTabJoinTheirFrames) {
    ASSERT_TRUE(sheetsLoaded()) << "generated sheets missing";
    const int pw = cell(kBubblePointer).rect.w, ph = cell(kBubblePointer).rect.h;
    const int tw = cell(kTabSelected).rect.w, th = cell(kTabSelected).rect.h;
    const JoinCase cases[] = {
        {"tail under the box", kBubblePointer, kFrameBubble, 7, 0, kFrameBottom - kPointerDownOverlap,
         kPointerDownOverlap, 1},
        {"tail over the box", kBubblePointerUp, kFrameBubble, 1, ph - kPointerUpOverlap, 0, kPointerUpOverlap,
         1},
        {"open tab on the frame", kTabSelected, kFrameTinted, 1, th - kTabJoinRows, 0, kTabJoinRows, 0},
    };
    const Rgba black{0, 0, 0, 1};
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.what);
        const uint8_t slot = cell(c.frame).slot;
        ASSERT_EQ(cell(c.picture).slot, slot) << "drawn from the frame's sheet";
        const Rect edge = framePiece(c.frame, c.edgePiece);
        const Rect centre = framePiece(c.frame, 4);
        const Rgba inside = over(at(centre, slot, 0, 0), black);
        const int w = cell(c.picture).rect.w, mid = w / 2;
        for (int r = 0; r < c.rows; ++r) {
            const Rgba frame = over(at(edge, slot, 0, c.edgeRow0 + r), black);
            const Rgba middle = over(at(c.picture, mid, c.pictureRow0 + r), frame);
            EXPECT_LT(distance(middle, inside), 0.03) << "middle column, overlap row " << r;
            for (int k = 0; k < c.outerColumns; ++k)
                for (int x : {k, w - 1 - k}) {
                    const Rgba joined = over(at(c.picture, x, c.pictureRow0 + r), frame);
                    EXPECT_LT(distance(joined, frame), 0.1) << "column " << x << ", overlap row " << r;
                }
        }
    }
    // The tails' tips lie in their middle column, at the far end.
    for (CellId id : {kBubblePointer, kBubblePointerUp}) {
        const int tipRow = id == kBubblePointer ? ph - 2 : 1;
        EXPECT_GT(at(id, pw / 2, tipRow).a, 0.5) << cell(id).name;
        EXPECT_EQ(at(id, 2, tipRow).a, 0.0) << cell(id).name;
    }
    // A closed tab has a rim across its foot; the open one's inside runs out of it.
    const Rgba tinted = over(at(framePiece(kFrameTinted, 4), kSlotMenus, 0, 0), black);
    EXPECT_LT(distance(over(at(kTabSelected, tw / 2, th - 1), black), tinted), 0.03);
    EXPECT_GT(distance(over(at(kTab, tw / 2, th - 2), black), over(at(kTab, tw / 2, th / 2), black)), 0.15);
}

namespace {

// Mean and 99th-percentile luminance of a background cell over a box given
// in screen units (the cell covers the whole screen, 1 x 1.5).
struct Light {
    double mean, p99;
};

Light lightUnder(CellId id, double x0, double y0, double x1, double y1) {
    const Rect& r = cell(id).rect;
    const double sx = r.w / 1.0, sy = r.h / 1.5;
    const Rgba black{0, 0, 0, 1};
    std::vector<double> l;
    for (int y = int(y0 * sy); y < int(std::ceil(y1 * sy)) && y < r.h; ++y)
        for (int x = int(x0 * sx); x < int(std::ceil(x1 * sx)) && x < r.w; ++x)
            l.push_back(luminance(over(at(id, x, y), black)));
    if (l.empty())
        return Light{0, 0};
    std::sort(l.begin(), l.end());
    double sum = 0;
    for (double v : l)
        sum += v;
    return Light{sum / l.size(), l[l.size() * 99 / 100]};
}

} // namespace

// The title's choices are pale letterings over the background, the story's
// lines white text: both need a dim ground. The title background must still
// show something (its lit gate), not be a flat dark fill.
TEST(ScreenArt, BackgroundsStayDimUnderTheirText) {
    ASSERT_TRUE(sheetsLoaded()) << "generated sheets missing";
    struct Box {
        const char* what;
        double cx, cy, w, h;
    };
    const Box title[] = {
        {"continue", 0.2078125, 0.353125, 0.409375, 0.121875},
        {"classic", 0.228125, 0.525, 0.45, 0.121875},
        {"special mode", 0.225, 0.61875, 0.44375, 0.121875},
        {"tutorial", 0.203125, 0.7125, 0.4, 0.125},
        {"high scores", 0.1546875, 0.8640625, 0.303125, 0.128125},
        {"achievements", 0.303, 0.9515625, 0.6, 0.125},
        {"settings", 0.1920625, 1.0390625, 0.334375, 0.13125},
        {"quit", 0.1233125, 1.19, 0.240625, 0.125},
        {"version label", 0.76, 1.44, 0.42, 0.05},
    };
    for (const Box& b : title) {
        const Light l =
            lightUnder(kTitleBackground, b.cx - b.w / 2, b.cy - b.h / 2, b.cx + b.w / 2, b.cy + b.h / 2);
        EXPECT_LT(l.mean, 0.16) << "title background under " << b.what;
        EXPECT_LT(l.p99, 0.4) << "title background under " << b.what;
    }
    EXPECT_GT(lightUnder(kTitleBackground, 0, 0, 1, 1.5).p99, 0.3) << "the title background shows nothing";
    // The story's lines run from y 0.22 to 1.30 across 0.95 of the width, its
    // Begin label sits at 1.43.
    const Light story = lightUnder(kStoryBackground, 0.025, 0.22, 0.975, 1.45);
    EXPECT_LT(story.mean, 0.1);
    EXPECT_LT(story.p99, 0.25);
}

// The died lettering is seen over the red tint (182, 42, 15) and then over
// black, the survived one over the green tint (64, 226, 0) and, fading,
// over black. A good part of each must differ clearly in brightness from
// both of its grounds (red letters on the red tint would not).
TEST(ScreenArt, GameOverLetteringsStandOutFromTheirGrounds) {
    ASSERT_TRUE(sheetsLoaded()) << "generated sheets missing";
    const Rgba red{182 / 255.0, 42 / 255.0, 15 / 255.0, 1}, green{64 / 255.0, 226 / 255.0, 0, 1},
        black{0, 0, 0, 1};
    struct Case {
        CellId id;
        Rgba ground;
        const char* groundName;
    };
    const Case cases[] = {{kDiedLettering, red, "red"},
                          {kDiedLettering, black, "black"},
                          {kSurvivedLettering, green, "green"},
                          {kSurvivedLettering, black, "black"}};
    for (const Case& c : cases) {
        const Rect& r = cell(c.id).rect;
        int painted = 0, clear = 0;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                const Rgba p = at(c.id, x, y);
                if (p.a < 0.5)
                    continue;
                ++painted;
                clear += std::fabs(luminance(over(p, c.ground)) - luminance(c.ground)) >= 0.35;
            }
        ASSERT_GT(painted, r.w * r.h / 5) << cell(c.id).name;
        EXPECT_GE(clear * 100, painted * 15) << cell(c.id).name << " over " << c.groundName << ": " << clear
                                             << " of " << painted << " painted pixels stand out";
    }
}

// Screens colour these pictures with vertex tints (class screen tabs, the
// setup screen's selection, confirmation buttons, page buttons); a coloured
// picture would turn muddy under them. Their opaque pixels are grey.
TEST(ScreenArt, TintedPicturesAreGrey) {
    ASSERT_TRUE(sheetsLoaded()) << "generated sheets missing";
    const CellId tinted[] = {kFrameTinted, kTab,         kTabSelected, kButtonPlain, kClassButton,
                             kYesButton,   kNoButton,    kDiffEasy,    kDiffNormal,  kDiffHard,
                             kDiffHarder,  kModeRudazad, kModeRizered, kButtonPrev,  kButtonNext};
    for (CellId id : tinted) {
        const Rect& r = cell(id).rect;
        double sum = 0;
        int n = 0;
        for (int y = 0; y < r.h; ++y)
            for (int x = 0; x < r.w; ++x) {
                const Rgba p = at(id, x, y);
                if (p.a < 0.9)
                    continue;
                sum += std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b});
                ++n;
            }
        ASSERT_GT(n, 0) << cell(id).name;
        EXPECT_LT(sum / n, 0.06) << cell(id).name << " is coloured, tints would muddy it";
    }
}
