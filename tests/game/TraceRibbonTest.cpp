// Geometry of the trail ribbon: width, corner pieces, degenerate input, budget.
#include <gtest/gtest.h>

#include <cmath>

#include "game/TraceRibbon.h"

namespace {

// Half-width passed to buildRibbon by every test here; the distance bounds in VertexCountsAndWidth
// are multiples of it.
constexpr float kHalf = 0.0140625f;

// Projects p onto the line through a and b, then clamps the parameter so a point beyond either end
// is measured to that end; a equal to b divides by zero, so callers must skip repeated points.
float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    float t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

} // namespace

TEST(TraceRibbon, VertexCountsAndWidth) {
    struct Case {
        const char* what;
        std::vector<Vec2> points;
        int vertices;
    } cases[] = {
        {"straight line", {{0.1f, 0.3f}, {0.3f, 0.3f}, {0.5f, 0.3f}}, 6},
        {"one right-angle bend", {{0.1f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.5f}}, 8},
        {"a bend each way", {{0.1f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.5f}, {0.5f, 0.5f}}, 12},
        {"diagonal then back", {{0.1f, 0.3f}, {0.3f, 0.5f}, {0.3f, 0.3f}}, 8},
        {"repeated points count once", {{0.1f, 0.3f}, {0.1f, 0.3f}, {0.3f, 0.3f}, {0.3f, 0.3f}}, 4},
        {"a single point draws nothing", {{0.1f, 0.3f}, {0.1f, 0.3f}}, 0},
        {"turning straight back", {{0.1f, 0.3f}, {0.3f, 0.3f}, {0.1f, 0.3f}}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<uint8_t> alphas(c.points.size(), 200);
        QuadVertex out[64];
        const int n = buildRibbon(c.points.data(), alphas.data(), static_cast<int>(c.points.size()), kHalf,
                                  50, 255, 50, out, 64);
        // The expected counts give two vertices per distinct point plus two per bend: three
        // collinear points give 6, one right-angle bend raises that to 8, two bends to 12, and a
        // lone distinct point gives 0.
        EXPECT_EQ(n, c.vertices);
        for (int i = 0; i < n; ++i) {
            ASSERT_TRUE(std::isfinite(out[i].x) && std::isfinite(out[i].y));
            // Every vertex lies on the ribbon's edge or its inner corner: within a few
            // half-widths of the centre line, never on it.
            float d = 1.0f;
            // Only segments between distinct points are measured, which keeps distanceToSegment
            // off a zero length; d starts at 1.0 so the first real segment always wins.
            for (size_t k = 1; k < c.points.size(); ++k)
                if (c.points[k].x != c.points[k - 1].x || c.points[k].y != c.points[k - 1].y)
                    d = std::fmin(d, distanceToSegment({out[i].x, out[i].y}, c.points[k - 1], c.points[k]));
            // The lower bound shows no vertex sits on the centre line; the upper bound of about
            // four half-widths leaves room for inner corner vertices that reach past the edge.
            EXPECT_GT(d, kHalf * 0.5f);
            EXPECT_LT(d, kHalf * 4.01f);
        }
    }
}

TEST(TraceRibbon, EndsAreExactlyHalfAWidthAcross) {
    const Vec2 pts[2] = {{0.2f, 0.4f}, {0.2f, 0.8f}};
    const uint8_t alphas[2] = {100, 200};
    QuadVertex out[8];
    ASSERT_EQ(buildRibbon(pts, alphas, 2, kHalf, 1, 2, 3, out, 8), 4);
    // The segment is vertical, so both end vertices lie exactly kHalf left or right of x = 0.2,
    // and the check at the next line but one puts them on opposite sides.
    EXPECT_NEAR(std::fabs(out[0].x - 0.2f), kHalf, 1e-6f);
    EXPECT_NEAR(std::fabs(out[1].x - 0.2f), kHalf, 1e-6f);
    EXPECT_NE(out[0].x, out[1].x);
    // Colour bytes R, G, B, A in memory, alpha from the point.
    const uint8_t* first = reinterpret_cast<const uint8_t*>(&out[0].colour);
    const uint8_t* last = reinterpret_cast<const uint8_t*>(&out[3].colour);
    EXPECT_EQ(first[0], 1);
    EXPECT_EQ(first[3], 100);
    EXPECT_EQ(last[3], 200);
}

TEST(TraceRibbon, CapacityIsNeverExceeded) {
    Vec2 pts[37];
    uint8_t alphas[37];
    // x alternates between 0.1 and 0.2 while y climbs 0.1 per point, so every inner point is a
    // bend and 37 points need far more than 9 vertices.
    for (int i = 0; i < 37; ++i) {
        pts[i] = {0.1f + 0.1f * static_cast<float>(i % 2), 0.2f + 0.1f * static_cast<float>(i)};
        alphas[i] = ribbonAlpha(i, 36);
    }
    QuadVertex out[10];
    // A capacity of 9, one less than the array, checks that the output stops within it and still
    // ends on a whole vertex pair.
    const int n = buildRibbon(pts, alphas, 37, kHalf, 50, 255, 50, out, 9);
    EXPECT_LE(n, 9);
    EXPECT_EQ(n % 2, 0);
    EXPECT_EQ(buildRibbon(nullptr, alphas, 37, kHalf, 0, 0, 0, out, 10), 0);
}

TEST(TraceRibbon, AlphaRisesAlongThePath) {
    // Alpha goes from 100 at the first point to 200 at the last, 150 halfway through 10; an index
    // past the end gives 255 and a total of 0 gives 100.
    EXPECT_EQ(ribbonAlpha(0, 10), 100);
    EXPECT_EQ(ribbonAlpha(5, 10), 150);
    EXPECT_EQ(ribbonAlpha(10, 10), 200);
    EXPECT_EQ(ribbonAlpha(40, 10), 255);
    EXPECT_EQ(ribbonAlpha(3, 0), 100);
}
