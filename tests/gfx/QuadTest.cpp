// Quads (drawing, editing, hit tests) and the numeric helpers.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

#include "gfx/MathUtil.h"
#include "gfx/Quad.h"
#include "gfx/SoundIds.h"
#include "tests/gfx/RecordingBackend.h"

namespace {

// Reads byte i of the colour as it lies in memory rather than by shifting, so VertexEditing checks
// that rgba stores red at byte 0 and alpha at byte 3 on the machine running the test.
uint8_t byteOf(uint32_t colour, int i) {
    uint8_t b[4];
    std::memcpy(b, &colour, 4);
    return b[i];
}

TEST(Quad, DefaultQuadIsAWhiteUnitSquareAtTheScreenCentre) {
    ShimFixture f(400, 600);
    // Binding texture name 0 leaves no texture, so the backend gets a null handle for this draw.
    glBindTexture(GL_TEXTURE_2D, 0);
    Quad q;
    q.draw();
    ASSERT_EQ(f.backend.draws.size(), 1u);
    const RecordedDraw& d = f.backend.draws[0];
    EXPECT_EQ(d.texture, nullptr);
    // 1 × 1 around (0.5, 0.75): x 0..1, y 0.25..1.25, i.e. pixels 0..400 and 100..500.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // The corners are compared in pixels: the 400 × 600 viewport over the 1 × 1.5 view gives 400
    // pixels per unit on both axes.
    for (const ShimVertex& v : d.vertices) {
        minX = std::fmin(minX, v.x);
        maxX = std::fmax(maxX, v.x);
        minY = std::fmin(minY, v.y);
        maxY = std::fmax(maxY, v.y);
        // Channels come from bytes divided by 255, so a sum of 4 means every channel is 1, i.e.
        // white.
        EXPECT_EQ(v.r + v.g + v.b + v.a, 4.0f);
    }
    EXPECT_NEAR(minX, 0, 1e-3);
    EXPECT_NEAR(maxX, 400, 1e-3);
    EXPECT_NEAR(minY, 100, 1e-3);
    EXPECT_NEAR(maxY, 500, 1e-3);
    EXPECT_EQ(glShim().modelviewStack.size(), 1u) << "draw pops what it pushed";
}

TEST(Quad, DrawAppliesRotationThenScaleThenPosition) {
    ShimFixture f(400, 600);
    Quad q;
    q.setSize(0.2f, 0.1f);
    q.position = {0.25f, 0.5f};
    q.scale = {2, 1};
    q.rotation = 90; // clockwise on screen: the top-left corner (−0.1, −0.05) goes to (0.05, −0.1)
    q.draw();
    ASSERT_EQ(f.backend.draws.size(), 1u);
    bool found = false;
    for (const ShimVertex& v : f.backend.draws[0].vertices) {
        // (0.05, −0.1) scaled to (0.1, −0.1), moved to (0.35, 0.4): pixels (140, 160).
        if (std::fabs(v.x - 140) < 1e-3 && std::fabs(v.y - 160) < 1e-3)
            found = true;
    }
    // Scaling before rotating would put every corner at x 80 or 120 pixels and y 120 or 280, so
    // finding (140, 160) pins the order rotation, scale, position.
    EXPECT_TRUE(found);
}

TEST(Quad, DrawPassesColoursAndTexCoordsOnlyWhenAsked) {
    ShimFixture f;
    // One RGBA texel, uploaded as texture name 1, so both draws have a texture bound.
    std::vector<uint8_t> px(4, 255);
    ASSERT_TRUE(glShimUploadTexture(1, 1, 1, px.data()));
    glBindTexture(GL_TEXTURE_2D, 1);
    Quad a;
    a.setColour(rgba(10, 20, 30, 40));
    a.setTexRect(0.5f, 0.25f, 0.75f, 0.5f);
    a.draw();
    Quad b; // white, full texture, but it keeps the pointers a left behind
    b.useColours = false;
    b.useTexCoords = false;
    b.draw();
    ASSERT_EQ(f.backend.draws.size(), 2u);
    // Both draws carry a's colour and a's top-left texture coordinates (0.5, 0.25); b's white and
    // full-texture values never reach the shim because b turned both arrays off.
    for (const RecordedDraw& d : f.backend.draws) {
        EXPECT_NEAR(d.vertices[0].r, 10 / 255.0f, 1e-6);
        EXPECT_NEAR(d.vertices[0].a, 40 / 255.0f, 1e-6);
        EXPECT_EQ(d.vertices[0].u, 0.5f);
        EXPECT_EQ(d.vertices[0].v, 0.25f);
    }
}

TEST(Quad, VertexEditing) {
    Quad q;
    q.setColour(rgba(1, 2, 3, 4));
    // setAlpha rewrites only byte 3 of each vertex colour, leaving red, green and blue as
    // setColour left them.
    q.setAlpha(200);
    for (const QuadVertex& v : q.vertices) {
        EXPECT_EQ(byteOf(v.colour, 0), 1);
        EXPECT_EQ(byteOf(v.colour, 2), 3);
        EXPECT_EQ(byteOf(v.colour, 3), 200);
    }
    q.setTexRect(0.1f, 0.2f, 0.3f, 0.4f);
    float l = 0, t = 0, r = 0, b = 0;
    q.texRect(&l, &t, &r, &b);
    EXPECT_EQ(l, 0.1f);
    EXPECT_EQ(t, 0.2f);
    EXPECT_EQ(r, 0.3f);
    EXPECT_EQ(b, 0.4f);
    // Null pointers skip those outputs, and reading leaves the quad as it was: vertex 1 still
    // holds the right edge 0.3 and vertex 2 the bottom 0.4.
    q.texRect(nullptr, nullptr, &r, nullptr);
    EXPECT_EQ(q.vertices[1].u, 0.3f);
    EXPECT_EQ(q.vertices[2].v, 0.4f);
    q.setSize(0.2f, 0.1f);
    // The 0.2 × 0.1 quad has corners at x ±0.1 and y ±0.05; shifting by (0.05, −0.05) moves vertex
    // 0 from −0.1 to −0.05 and vertex 3 from 0.05 to 0, while size stays as set.
    q.offsetVertices(0.05f, -0.05f);
    EXPECT_FLOAT_EQ(q.vertices[0].x, -0.05f);
    EXPECT_FLOAT_EQ(q.vertices[3].y, 0.0f);
    EXPECT_EQ(q.size.x, 0.2f);
    Token tok;
    tok.position = {0.1f, 0.2f};
    tok.unitKind = 2;
    // The copy keeps the token's position and its vertex block byte for byte.
    Quad copy = tok; // a token's picture copies into a plain quad
    EXPECT_EQ(copy.position.y, 0.2f);
    EXPECT_EQ(std::memcmp(copy.vertices, tok.vertices, sizeof copy.vertices), 0);
}

TEST(Quad, ContainsIsInclusiveScaledAndIgnoresRotation) {
    struct Case {
        float sx, rotation, x, y;
        bool inside;
    };
    // The default quad sits at (0.5, 0.75), so a 0.2 × 0.1 quad covers x 0.4..0.6 and y 0.7..0.8
    // with both edges counted; scale 2 widens x to 0.3..0.7, which takes in 0.61.
    const Case cases[] = {
        {1, 0, 0.6f, 0.8f, true},    {1, 0, 0.61f, 0.8f, false}, {2, 0, 0.61f, 0.8f, true},
        {1, 0, 0.4f, 0.7f, true},    {1, 0, 0.5f, 0.69f, false}, {1, 45, 0.6f, 0.8f, true},
        {1, 45, 0.5f, 0.84f, false}, // would be inside the rotated picture
    };
    for (const Case& c : cases) {
        Quad q;
        q.setSize(0.2f, 0.1f);
        q.scale.x = c.sx;
        q.rotation = c.rotation;
        EXPECT_EQ(q.contains(c.x, c.y), c.inside) << c.sx << " " << c.rotation << " " << c.x << "," << c.y;
    }
}

TEST(MathUtil, ClampsMixesAndConversions) {
    EXPECT_EQ(clampi(5, 0, 3), 3);
    EXPECT_EQ(clampi(-1, 0, 3), 0);
    EXPECT_EQ(clampi(2, 0, 3), 2);
    EXPECT_EQ(clampi(2, 5, 1), 1) << "hi wins when the bounds cross";
    EXPECT_EQ(clampf(1.5f, 0, 1), 1.0f);
    EXPECT_EQ(clampf(-0.5f, 0, 1), 0.0f);
    EXPECT_EQ(clampf(0.25f, 0, 1), 0.25f);
    // mix weights its first argument by t: 2 × 0.25 + 10 × 0.75 = 8, and t = 1 gives 2. mix2 goes
    // from the first point toward the second: x = 0 + 4 × 0.25 = 1, and t = 1 gives 4.
    EXPECT_EQ(mix(2, 10, 1), 2.0f);
    EXPECT_EQ(mix(2, 10, 0.25f), 8.0f);
    const Vec2 m = mix2({0, 2}, {4, 6}, 0.25f);
    EXPECT_EQ(m.x, 1.0f);
    EXPECT_EQ(m.y, 3.0f);
    EXPECT_EQ(mix2({0, 2}, {4, 6}, 1).x, 4.0f);
    EXPECT_EQ(square(-3.0f), 9.0f);

    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct IntCase {
        float x;
        int32_t expected;
    };
    // toInt cuts toward zero, maps NaN to 0 and saturates at the int32 limits; 2147483648 is 2^31,
    // one past the largest int32, while 2147483520 (2^31 − 128, the largest float below 2^31) must
    // come through exact.
    const IntCase ints[] = {{-2.7f, -2},
                            {2.7f, 2},
                            {nan, 0},
                            {2147483648.0f, 2147483647},
                            {1e20f, 2147483647},
                            {-2147483648.0f, -2147483647 - 1},
                            {-1e20f, -2147483647 - 1},
                            {2147483520.0f, 2147483520}};
    for (const IntCase& c : ints)
        EXPECT_EQ(toInt(c.x), c.expected) << c.x;
    struct UCase {
        float x;
        uint32_t expected;
    };
    // toUnsigned maps negatives and NaN to 0, truncates, and saturates at 4294967295; 4294967040
    // is 2^32 − 256, the largest float below 2^32, and must come through exact.
    const UCase us[] = {{-1, 0},
                        {nan, 0},
                        {0.99f, 0},
                        {3.9f, 3},
                        {4294967296.0f, 4294967295u},
                        {4294967040.0f, 4294967040u},
                        {1e30f, 4294967295u}};
    for (const UCase& c : us)
        EXPECT_EQ(toUnsigned(c.x), c.expected) << c.x;
}

TEST(MathUtil, ClocksMoveForward) {
    const double t0 = secondsNow();
    const int64_t m0 = microsNow();
    // The steady clock never runs slower than the sleep it times; a stopped clock, or one in
    // the wrong unit, falls short of the 2 ms slept.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    EXPECT_GE(microsNow() - m0, 2000);
    EXPECT_GE(secondsSince(t0), 0.002f);
    EXPECT_GT(wallClock(), 1600000000); // after 2020
}

TEST(SoundIds, TableMatchesTheAssetNames) {
    EXPECT_STREQ(soundName(0), "click");
    EXPECT_STREQ(soundName(kSoundHeartbeat), "heartbeat");
    EXPECT_EQ(soundVariants(kSoundHeartbeat), 4);
    EXPECT_EQ(soundVariants(kSoundArmour), 2);
    EXPECT_STREQ(soundName(37), "quake");
    // Ids below zero or past the last name get a null name and zero variants rather than a read
    // outside the table.
    EXPECT_EQ(soundName(38), nullptr);
    EXPECT_EQ(soundName(-1), nullptr);
    EXPECT_EQ(soundVariants(38), 0);
    // Every id below kSoundCount must have between 1 and kMaxSoundVariants variants, and the sum
    // is the total number of variant files.
    int files = 0;
    for (int id = 0; id < kSoundCount; ++id) {
        EXPECT_GE(soundVariants(id), 1);
        EXPECT_LE(soundVariants(id), kMaxSoundVariants);
        files += soundVariants(id);
    }
    EXPECT_EQ(files, 70);
}

} // namespace
