// The menu pieces' geometry and hit tests, and the tooltip's placement and fade.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/UiTestUtil.h"
#include "ui/Menu.h"
#include "ui/Tooltip.h"

namespace {

class TestMenu : public Menu {
  public:
    TestMenu() : Menu(12) {}
    // Each piece occupies four consecutive vertices in the pieces array, so piece i starts at
    // index i * 4; nothing checks i against the piece count.
    const QuadVertex* piece(int i) const { return &pieces[i * 4]; }
};

// The piece's position is given in design units (320 per screen width), its atlas origin and size
// in texels of a 1024-wide texture, and the last two arguments scale the width and height. Here
// {32, 64} gives a left of 32 / 320 = 0.1 and a top of 64 / 320 = 0.2. A width of 16 scaled by 2
// ends at (32 + 32) / 320 = 0.2, and a height of 8 scaled by 1 ends at 72 / 320 = 0.225.
TEST(Menu, PiecesLieOnTheDesignGridAndHitTestStrictly) {
    TestMenu m;
    m.setPiece(0, {32, 64}, {100, 200}, {16, 8}, 2, 1);
    float l, t, r, b;
    m.pieceRect(0, l, t, r, b);
    EXPECT_FLOAT_EQ(l, 0.1f);
    EXPECT_FLOAT_EQ(t, 0.2f);
    EXPECT_FLOAT_EQ(r, 0.2f); // 16 units stretched twice
    EXPECT_FLOAT_EQ(b, 0.225f);
    // Texture coordinates are not scaled: vertex 2 is the corner opposite vertex 0, so its v is
    // 200 + 8 texels over 1024.
    EXPECT_FLOAT_EQ(m.piece(0)[0].u, 100.0f / 1024.0f);
    EXPECT_FLOAT_EQ(m.piece(0)[2].v, 208.0f / 1024.0f);

    struct Case {
        Vec2 p;
        Vec2 offset;
        bool inside;
    };
    // The piece spans x 0.1 to 0.2 and y 0.2 to 0.225. A point on the left or top edge is
    // rejected, and 0.25 lies past the right edge. With an offset of 0.1 the piece spans 0.2 to
    // 0.3, so 0.25 is inside.
    const Case cases[] = {
        {{0.15f, 0.21f}, {0, 0}, true},    {{0.1f, 0.21f}, {0, 0}, false}, // the edge itself is outside
        {{0.15f, 0.2f}, {0, 0}, false},    {{0.25f, 0.21f}, {0, 0}, false},
        {{0.25f, 0.21f}, {0.1f, 0}, true}, // the offset moves the piece
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.x << "," << c.p.y);
        EXPECT_EQ(m.pieceContains(0, c.p, c.offset), c.inside);
    }
    // Moving the piece keeps its stretched width of 32 units, so from x 0 its right edge is 32 /
    // 320 = 0.1.
    m.movePiece(0, 0, 0);
    m.pieceRect(0, l, t, r, b);
    EXPECT_FLOAT_EQ(r, 0.1f);
    EXPECT_FALSE(m.pieceContains(99, {0.05f, 0.01f}, {0, 0})) << "a piece past the count is never hit";
}

TEST(Menu, MirroredPieceReadsItsTextureBackwards) {
    TestMenu m;
    // The negative texture width times the negative horizontal scale gives a screen width of +13,
    // so the piece spans 297 to 310 units. The texture is walked from its right edge back to its
    // left.
    m.setPiece(1, {297, 0}, {123, 10}, {-13, 13}, -1, 1);
    float l, t, r, b;
    m.pieceRect(1, l, t, r, b);
    EXPECT_FLOAT_EQ(l, 297.0f / 320.0f);
    EXPECT_FLOAT_EQ(r, 310.0f / 320.0f);
    EXPECT_GT(m.piece(1)[0].u, m.piece(1)[1].u) << "the left corner shows the texture's right edge";
}

// The frame fills pieces 0 to 8 row by row: 0 is top left, 4 is the centre, 6 is bottom left and 8
// is bottom right. Its outer size adds the borders to the inner 284 x 203: the bottom is 45 + 13
// (top row) + 203 + 15 (bottom row) = 276 units, and the right is 5 + 13 + 284 + 15 = 317 units.
TEST(Menu, NineSliceFrameCoversItsOuterSize) {
    TestMenu m;
    m.setFrame(0, atlas::kFramePanel, 5, 45, 284, 203);
    float l, t, r, b;
    m.pieceRect(0, l, t, r, b);
    EXPECT_FLOAT_EQ(l, 5.0f / 320.0f);
    m.pieceRect(6, l, t, r, b);
    EXPECT_FLOAT_EQ(b, (45.0f + 13 + 203 + 15) / 320.0f);
    m.pieceRect(8, l, t, r, b);
    EXPECT_FLOAT_EQ(r, 317.0f / 320.0f);
    m.pieceRect(4, l, t, r, b);
    EXPECT_FLOAT_EQ(r - l, 284.0f / 320.0f);
    // The corners: 13 x 13 top left, 15 x 13 top right and bottom right, 13 x 15 bottom left; each
    // shows its picture unstretched.
    const struct {
        int piece;
        float w, h;
    } corners[] = {{0, 13, 13}, {2, 15, 13}, {6, 13, 15}, {8, 15, 13}};
    // A corner's screen size in design units equals its atlas size in texels, so corners are drawn
    // at scale 1 and only the edge and centre pieces stretch.
    for (const auto& c : corners) {
        SCOPED_TRACE(c.piece);
        m.pieceRect(c.piece, l, t, r, b);
        EXPECT_NEAR((r - l) * 320.0f, c.w, 1e-3f);
        EXPECT_NEAR((b - t) * 320.0f, c.h, 1e-3f);
        const QuadVertex* v = m.piece(c.piece);
        EXPECT_NEAR((v[2].u - v[0].u) * 1024.0f, c.w, 1e-3f);
        EXPECT_NEAR((v[2].v - v[0].v) * 1024.0f, c.h, 1e-3f);
    }
}

// Room for any text these tests show.
using TestTooltip = SizedTooltip<96, Tooltip::kMaxLines, 96>;

TEST(Tooltip, OpensBelowOrAboveItsAnchorAndStaysOnScreen) {
    TestTooltip tip(&testFont());
    tip.setContent("Fireball", "Burns one enemy for a while", rgba(255, 255, 255, 255));
    ASSERT_GE(tip.lineCount(), 1);

    // An anchor in the upper part of the screen opens the box below it. The box starts 1/64 of the
    // width (5 design units) left of the anchor.
    tip.show({0.2f, 0.5f}, 0);
    EXPECT_NEAR(tip.box().y, 0.5f, 1.0f / 320.0f) << "upper part: below the anchor";
    EXPECT_NEAR(tip.box().x, 0.2f - 1.0f / 64.0f, 1.0f / 320.0f);

    // The second argument is a gap in design units. Opening above, the box's bottom sits 25 / 320
    // above the anchor, to within a unit or two.
    tip.show({0.2f, 1.3f}, 25);
    EXPECT_LE(tip.box().y + tip.boxSize().y, 1.3f - 25.0f / 320.0f + 1.0f / 320.0f)
        << "lower third: above the anchor";
    EXPECT_GT(tip.box().y + tip.boxSize().y, 1.3f - 25.0f / 320.0f - 2.0f / 320.0f);

    // Placed 5 units left of 0.95, the box would cross x 1, so it is shifted left until its right
    // edge meets 1 but never past 0.
    tip.show({0.95f, 0.5f}, 0);
    EXPECT_LE(tip.box().x + tip.boxSize().x, 1.0f + 1e-5f) << "moved left to end at the right edge";
    EXPECT_GE(tip.box().x, 0.0f);

    // A box with many lines near the bottom never runs off the screen either way.
    for (int i = 0; i < 11; ++i)
        tip.addLine("one more line", rgba(200, 200, 200, 255));
    // Eleven extra lines make the box tall. From an anchor at 0.9 it must stay between 0 and the
    // screen's bottom at 1.5.
    tip.show({0.5f, 0.9f}, 0);
    EXPECT_LE(tip.box().y + tip.boxSize().y, 1.5f + 1e-5f);
    EXPECT_GE(tip.box().y, 0.0f);
}

TEST(Tooltip, FrameRowsOverlapByOneUnitAndTheColumnsFollowTheBoxSize) {
    for (int extraLines : {0, 3}) {
        SCOPED_TRACE(extraLines);
        TestTooltip tip(&testFont());
        tip.setContent("Fireball", "Burns one enemy for a while", rgba(255, 255, 255, 255));
        for (int i = 0; i < extraLines; ++i)
            tip.addLine("one more line", rgba(200, 200, 200, 255));
        tip.show({0.2f, 0.5f}, 0);
        // m and o are the inner width and height in design units: the box size minus the 13 and 15
        // unit borders on each axis.
        const float m = float(toInt(tip.boxSize().x * 320.0f - 28.0f));
        const float o = float(toInt(tip.boxSize().y * 320.0f - 28.0f));
        ASSERT_GT(m, 0.0f);
        ASSERT_GT(o, 0.0f);
        // Design units from the box's corner: three columns at 0 (13), 13 (m), m + 13 (15); three rows
        // at 0 (13), 12 (o), o + 11 (15); the bottom-right corner 15 x 13.
        const float xs[3] = {0, 13, m + 13}, ws[3] = {13, m, 15};
        // The middle row starts at 12 instead of 13, and the bottom row at o + 11 instead of o +
        // 12. Each row therefore overlaps the one above by one unit.
        const float ys[3] = {0, 12, o + 11}, hs[3] = {13, o, 15};
        for (int piece = 0; piece < 9; ++piece) {
            SCOPED_TRACE(piece);
            // Pieces are numbered row by row, three per row.
            const int row = piece / 3, col = piece % 3;
            float l, t, r, b;
            tip.pieceRect(piece, l, t, r, b);
            EXPECT_NEAR(l * 320.0f, xs[col], 1e-3f);
            EXPECT_NEAR(t * 320.0f, ys[row], 1e-3f);
            EXPECT_NEAR((r - l) * 320.0f, ws[col], 1e-3f);
            EXPECT_NEAR((b - t) * 320.0f, piece == 8 ? 13.0f : hs[row], 1e-3f);
        }
    }
}

TEST(Tooltip, TheSideAskedForAndWiderBoundsAreKept) {
    struct Case {
        const char* what;
        Vec2 anchor;
        TooltipSide side;
        TooltipBounds bounds;
        bool below;
        float left; // expected left edge (before the snap to the grid)
    };
    // The bounds are left, top, right, bottom. The wide window reaches about 0.98 past each side
    // of the 0 to 1 strip.
    const TooltipBounds wide{-0.97875f, 0.0f, 1.97875f, 1.5f};
    // In the last case the anchor at -0.97 would put the box at -0.97 - 1/64 = -0.985625, left of
    // the bound, so the box is pushed right to -0.97875.
    const Case cases[] = {
        {"above an anchor high on the screen",
         {0.2f, 0.6f},
         TooltipSide::Above,
         {},
         false,
         0.2f - 1.0f / 64.0f},
        {"below an anchor low on the screen",
         {0.2f, 1.1f},
         TooltipSide::Below,
         {},
         true,
         0.2f - 1.0f / 64.0f},
        {"a wide window keeps a box right of x 1",
         {1.1f, 0.4f},
         TooltipSide::ByAnchor,
         wide,
         true,
         1.1f - 1.0f / 64.0f},
        {"left of x 0 in a wide window",
         {-0.5f, 0.4f},
         TooltipSide::ByAnchor,
         wide,
         true,
         -0.5f - 1.0f / 64.0f},
        {"pushed in from the wide window's left edge",
         {-0.97f, 0.4f},
         TooltipSide::ByAnchor,
         wide,
         true,
         -0.97875f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestTooltip tip(&testFont());
        tip.setContent("Fireball", "Burns one enemy for a while", rgba(255, 255, 255, 255));
        tip.setBounds(c.bounds);
        tip.show(c.anchor, 0, c.side);
        // A box opened below puts its top on the anchor; one opened above puts its bottom there.
        if (c.below)
            EXPECT_NEAR(tip.box().y, c.anchor.y, 1.0f / 320.0f);
        else
            EXPECT_NEAR(tip.box().y + tip.boxSize().y, c.anchor.y, 1.0f / 320.0f);
        EXPECT_NEAR(tip.box().x, c.left, 1.0f / 320.0f);
        EXPECT_GE(tip.box().x, c.bounds.left - 1e-5f);
        EXPECT_LE(tip.box().x + tip.boxSize().x, c.bounds.right + 1.0f / 320.0f);
    }
    // Near the wide window's right edge the box moves left only as far as that edge asks.
    TestTooltip tip(&testFont());
    tip.setContent("Fireball", "Burns one enemy for a while", rgba(255, 255, 255, 255));
    tip.setBounds(wide);
    // Placed 5 units left of 1.9, the box would cross 1.97875, so it is shifted left just until
    // its right edge meets that bound.
    tip.show({1.9f, 0.4f}, 0);
    EXPECT_NEAR(tip.box().x + tip.boxSize().x, 1.97875f, 1.0f / 320.0f);
}

TEST(Tooltip, TitlesAndVariantsCarryTheirTexts) {
    TestTooltip tip(&testFont());
    // The fourth and fifth arguments show as "Cooldown: 3/5", the fifth value first. A fourth
    // argument of -1 adds no cooldown line, so the description stays the last line.
    tip.showSkill("Heal", "Restores health", 5, 3, {0.1f, 0.2f});
    EXPECT_STREQ(tip.title.c_str(), "Heal");
    EXPECT_STREQ(tip.lines[tip.lineCount() - 1].c_str(), "Cooldown: 3/5");
    tip.showSkill("Rune", "Always ready", -1, 0, {0.1f, 0.2f});
    EXPECT_STREQ(tip.lines[tip.lineCount() - 1].c_str(), "Always ready")
        << "no cooldown line without a cooldown";

    tip.showScroll("Freeze", "Freezes enemies", {0.1f, 0.2f});
    EXPECT_STREQ(tip.title.c_str(), "Scroll of Freeze");
    std::string body;
    // The wrapped lines are joined with single spaces so the text can be compared whole, wherever
    // the breaks fell.
    for (int k = 0; k < tip.lineCount(); ++k)
        body += std::string(k ? " " : "") + tip.lines[k].c_str();
    EXPECT_EQ(body, "Instantly activates Freeze: Freezes enemies") << "wrapped into lines at spaces";

    tip.showMonster("Lich", "Rises again", true, "Your race hates it", {0.1f, 0.5f});
    EXPECT_STREQ(tip.title.c_str(), "Lich (Mortal Enemy)");
    // The packed colour is read as bytes in memory order, with red, green and blue expected in the
    // first three bytes.
    const uint8_t* titleRgb = reinterpret_cast<const uint8_t*>(&tip.title.colour);
    EXPECT_EQ(titleRgb[0], 255);
    EXPECT_EQ(titleRgb[1], 70);
    EXPECT_EQ(titleRgb[2], 60);
    const uint32_t red = tip.lines[tip.lineCount() - 1].colour;
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&red)[0], 255);
    EXPECT_EQ(reinterpret_cast<const uint8_t*>(&red)[1], 70);
    // The monster variant opens with a 25 unit gap below the anchor, where the plain show with a
    // gap of 0 puts the box on the anchor.
    EXPECT_NEAR(tip.box().y, 0.5f + 25.0f / 320.0f, 1.0f / 320.0f) << "monsters open 25 units from the anchor";
}

TEST(Tooltip, FadesInToItsCeilingAndOutToInvisible) {
    TestTooltip tip(&testFont());
    tip.setContent("T", "body", rgba(255, 255, 255, 255));
    tip.show({0.2f, 0.5f}, 0);
    // The fade rises at 2040 alpha a second, so 0.05 s gives 102. The next second would overshoot
    // and is held at the ceiling of 240.
    tip.update(0.05f);
    EXPECT_FLOAT_EQ(tip.alpha(), 102.0f);
    tip.update(1.0f);
    EXPECT_FLOAT_EQ(tip.alpha(), 240.0f);
    // The centre piece takes the tooltip's alpha.
    EXPECT_EQ(tip.pieceAlpha(4), 240);
    tip.close();
    // Fading out, 0.1 s removes 204 of the 240, leaving 36 and the tooltip still visible. The
    // second 0.1 s reaches 0, and the tooltip is then hidden.
    tip.update(0.1f);
    EXPECT_TRUE(tip.visible());
    tip.update(0.1f);
    EXPECT_FALSE(tip.visible());
    EXPECT_EQ(tip.pieceAlpha(0), 0);
}

} // namespace
