// The drawing state machine against a recording backend: triangles, transforms, colours,
// texturing, blending, viewport, clip and matrix stacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfx/Quad.h"
#include "tests/gfx/RecordingBackend.h"

namespace {

// Two packed floats, so a vector of P serves as a size-2 GL_FLOAT vertex array with stride 0.
struct P {
    float x, y;
};

// A negative count stands for pts.size(). first and count go to glDrawArrays unchanged.
void drawPoints(int mode, const std::vector<P>& pts, int first = 0, int count = -1) {
    glVertexPointer(2, GL_FLOAT, 0, pts.data());
    glDrawArrays(mode, first, count < 0 ? static_cast<int>(pts.size()) : count);
}

// Each d is the cross product of one edge with the vector to the point. The point is inside when
// all three agree in sign, which accepts either winding. A zero, a point on an edge, counts as
// inside.
bool insideTriangle(float px, float py, const ShimVertex& a, const ShimVertex& b, const ShimVertex& c) {
    const float d1 = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
    const float d2 = (c.x - b.x) * (py - b.y) - (c.y - b.y) * (px - b.x);
    const float d3 = (a.x - c.x) * (py - c.y) - (a.y - c.y) * (px - c.x);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

// Walks the indices three at a time and reports whether any indexed triangle contains the point.
// Trailing indices short of a full triangle are ignored.
bool covered(float px, float py, const std::vector<ShimVertex>& v, const std::vector<int>& idx) {
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        if (insideTriangle(px, py, v[idx[t]], v[idx[t + 1]], v[idx[t + 2]]))
            return true;
    }
    return false;
}

// A strip of n vertices gives triangles (i, i+1, i+2) for i from 0 to n−3, with no winding swap. A
// fan gives (0, i, i+1). Five vertices give three triangles either way.
TEST(GlShim, TriangleIndicesForStripsAndFans) {
    struct Case {
        int mode;
        std::vector<P> pts;
        std::vector<int> indices;
    };
    const std::vector<Case> cases = {
        {GL_TRIANGLE_STRIP, {{0, 0}, {0.1f, 0}, {0, 0.1f}}, {0, 1, 2}},
        {GL_TRIANGLE_STRIP,
         {{0, 0}, {0.1f, 0}, {0, 0.1f}, {0.1f, 0.1f}, {0, 0.2f}},
         {0, 1, 2, 1, 2, 3, 2, 3, 4}},
        {GL_TRIANGLE_FAN,
         {{0, 0}, {0.1f, 0}, {0.2f, 0.1f}, {0.1f, 0.2f}, {0, 0.1f}},
         {0, 1, 2, 0, 2, 3, 0, 3, 4}},
        // A four-vertex strip that is not a convex quad keeps its two strip triangles.
        {GL_TRIANGLE_STRIP, {{0, 0}, {0.3f, 0}, {0.1f, 0.05f}, {0.2f, 0.3f}}, {0, 1, 2, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        ShimFixture f;
        drawPoints(c.mode, c.pts);
        ASSERT_EQ(f.backend.draws.size(), 1u);
        EXPECT_EQ(f.backend.draws[0].indices, c.indices) << "mode " << c.mode << " count " << c.pts.size();
        ASSERT_EQ(f.backend.draws[0].vertices.size(), c.pts.size());
        for (size_t i = 0; i < c.pts.size(); ++i) {
            // One logical unit is 400 pixels in x, and vertices arrive in drawing order, unchanged
            // in place.
            EXPECT_FLOAT_EQ(f.backend.draws[0].vertices[i].x, c.pts[i].x * 400) << i;
        }
    }
}

// Four-vertex strips and fans reach the backend as a quad from its top-left corner, clockwise on
// screen, as triangles 0,1,2 and 0,2,3, covering exactly what the original triangles covered.
TEST(GlShim, ConvexFourVertexDrawsBecomeQuadsWithTheSameCoverage) {
    struct Case {
        const char* name;
        int mode;
        std::vector<P> pts;
    };
    // c30 and s30 are cos and sin of 30 degrees (0.5235988 radians) times 0.2. They are the
    // half-axes u and v of a square of side 0.4 centred on (0.5, 0.7). The points are centre − u −
    // v, + u − v, − u + v, + u + v in strip order.
    const float c30 = std::cos(0.5235988f) * 0.2f, s30 = std::sin(0.5235988f) * 0.2f;
    const std::vector<Case> cases = {
        {"axis-aligned strip", GL_TRIANGLE_STRIP, {{0.2f, 0.3f}, {0.6f, 0.3f}, {0.2f, 0.9f}, {0.6f, 0.9f}}},
        {"mirrored in x", GL_TRIANGLE_STRIP, {{0.6f, 0.3f}, {0.2f, 0.3f}, {0.6f, 0.9f}, {0.2f, 0.9f}}},
        {"mirrored in y", GL_TRIANGLE_STRIP, {{0.2f, 0.9f}, {0.6f, 0.9f}, {0.2f, 0.3f}, {0.6f, 0.3f}}},
        {"rotated 30 degrees",
         GL_TRIANGLE_STRIP,
         {{0.5f - c30 + s30, 0.7f - s30 - c30},
          {0.5f + c30 + s30, 0.7f + s30 - c30},
          {0.5f - c30 - s30, 0.7f - s30 + c30},
          {0.5f + c30 - s30, 0.7f + s30 + c30}}},
        {"anticlockwise fan", GL_TRIANGLE_FAN, {{0.2f, 0.3f}, {0.2f, 0.9f}, {0.6f, 0.9f}, {0.6f, 0.3f}}},
    };
    for (const Case& c : cases) {
        ShimFixture f;
        std::vector<P> pts = c.pts;
        drawPoints(c.mode, pts);
        ASSERT_EQ(f.backend.draws.size(), 1u) << c.name;
        const RecordedDraw& d = f.backend.draws[0];
        // Whatever the input order or mode, the backend gets the quad's fixed pair of triangles.
        EXPECT_EQ(d.indices, (std::vector<int>{0, 1, 2, 0, 2, 3})) << c.name;
        // What the strip or fan itself covers, from the original vertices.
        std::vector<ShimVertex> orig(4);
        // The original vertices are placed at the same 400 pixels per unit, so both triangulations
        // are compared in the backend's space.
        for (int i = 0; i < 4; ++i)
            orig[i] = {pts[i].x * 400, pts[i].y * 400, 1, 1, 1, 1, 0, 0};
        // These are the triangles the strip or fan would draw unchanged.
        const std::vector<int> origIdx = c.mode == GL_TRIANGLE_STRIP ? std::vector<int>{0, 1, 2, 1, 2, 3}
                                                                     : std::vector<int>{0, 1, 2, 0, 2, 3};
        int mismatches = 0, inside = 0;
        // Samples a grid of about 121 by 194 points over the 400 × 600 output. Each point must be
        // covered by both triangulations or by neither.
        for (float py = 0.37f; py < 600; py += 3.1f) {
            for (float px = 0.41f; px < 400; px += 3.3f) {
                const bool want = covered(px, py, orig, origIdx);
                inside += want;
                mismatches += want != covered(px, py, d.vertices, d.indices);
            }
        }
        // The smallest shape, the rotated 160 × 160 pixel square, holds about 2500 samples. More
        // than 500 shows the grid really crossed the shape.
        EXPECT_GT(inside, 500) << c.name;
        EXPECT_EQ(mismatches, 0) << c.name;
        // Clockwise on the y-down screen, starting at the corner nearest the top-left.
        for (int i = 0; i < 4; ++i) {
            const ShimVertex &a = d.vertices[i], &b = d.vertices[(i + 1) % 4], &e = d.vertices[(i + 2) % 4];
            // With y pointing down, a positive cross product of successive edges is a clockwise
            // turn on screen. For example, (0,0) → (1,0) → (1,1) gives 1·1 − 0·0 = 1.
            EXPECT_GT((b.x - a.x) * (e.y - b.y) - (b.y - a.y) * (e.x - b.x), 0) << c.name << " corner " << i;
            // Vertex 0 must have the smallest x + y of the four, the corner nearest the top-left.
            // The tolerance allows ties within rounding.
            EXPECT_LE(d.vertices[0].x + d.vertices[0].y, a.x + a.y + 1e-3f) << c.name;
        }
    }
}

// The strip's fourth vertex (bottom-right) moves to third place in quad order, taking red 40 and
// uv (1, 1) with it.
TEST(GlShim, QuadFormKeepsEachVertexWithItsColourAndTexCoords) {
    ShimFixture f;
    // A filled, bound slot keeps texture coordinates in the output. Untextured draws carry zero
    // uv.
    ASSERT_TRUE(glShimUploadTexture(1, 1, 1, std::vector<uint8_t>(4, 255).data()));
    glBindTexture(GL_TEXTURE_2D, 1);
    // Strip order: top-left, top-right, bottom-left, bottom-right, each with its own colour and uv.
    const float xy[] = {0.25f, 0.5f, 0.75f, 0.5f, 0.25f, 1.0f, 0.75f, 1.0f};
    const uint8_t rgba[] = {10, 0, 0, 255, 20, 0, 0, 255, 30, 0, 0, 255, 40, 0, 0, 255};
    const float uv[] = {0, 0, 1, 0, 0, 1, 1, 1};
    glVertexPointer(2, GL_FLOAT, 0, xy);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, rgba);
    glTexCoordPointer(2, GL_FLOAT, 0, uv);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    ASSERT_EQ(f.backend.draws.size(), 1u);
    const auto& v = f.backend.draws[0].vertices;
    // Top-left, top-right, bottom-right, bottom-left.
    const float wantX[] = {100, 300, 300, 100}, wantY[] = {200, 200, 400, 400};
    const float wantR[] = {10, 20, 40, 30}, wantU[] = {0, 1, 1, 0}, wantV[] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(v[i].x, wantX[i], 1e-3) << i;
        EXPECT_NEAR(v[i].y, wantY[i], 1e-3) << i;
        EXPECT_FLOAT_EQ(v[i].r, wantR[i] / 255.0f) << i;
        EXPECT_EQ(v[i].u, wantU[i]) << i;
        EXPECT_EQ(v[i].v, wantV[i]) << i;
    }
}

// Each case fails for one reason: too few vertices, a mode other than strip or fan (GL_TRIANGLES
// or 7), or a null vertex pointer.
TEST(GlShim, DrawsNothingWhenTheCallCannotBeCarriedOut) {
    const std::vector<P> pts = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    struct Case {
        const char* name;
        int mode, count;
        bool vertexPointer;
    };
    const Case cases[] = {
        {"two vertices", GL_TRIANGLE_STRIP, 2, true},
        {"GL_TRIANGLES", GL_TRIANGLES, 3, true},
        {"unknown mode", 7, 4, true},
        {"no vertex pointer", GL_TRIANGLE_STRIP, 4, false},
    };
    for (const Case& c : cases) {
        ShimFixture f;
        glVertexPointer(2, GL_FLOAT, 0, c.vertexPointer ? pts.data() : nullptr);
        glDrawArrays(c.mode, 0, c.count);
        EXPECT_TRUE(f.backend.draws.empty()) << c.name;
    }
    // Vertex array never enabled.
    {
        // A backend attached without the fixture's setup, so the vertex array client state is
        // never enabled.
        RecordingBackend b;
        glShimReset();
        glShimAttach(&b);
        glViewport(0, 0, 10, 10);
        drawPoints(GL_TRIANGLE_STRIP, pts);
        EXPECT_TRUE(b.draws.empty());
        glShimDetach();
    }
    // No renderer bound: nothing happens and nothing breaks.
    glShimReset();
    glEnableClientState(GL_VERTEX_ARRAY);
    drawPoints(GL_TRIANGLE_STRIP, pts);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_FALSE(glShimUploadTexture(1, 1, 1, std::vector<uint8_t>(4).data()));
}

// Logical (0.5, 0.75) lands at (200, 300) and (1, 1.5) at (400, 600), the full output width and
// height.
TEST(GlShim, PortraitProjectionMapsLogicalUnitsToViewportPixels) {
    ShimFixture f(400, 600);
    drawPoints(GL_TRIANGLE_FAN, {{0, 0}, {0.5f, 0.75f}, {1, 0}, {1, 1.5f}, {0.3f, 1.4f}});
    ASSERT_EQ(f.backend.draws.size(), 1u);
    const auto& v = f.backend.draws[0].vertices;
    EXPECT_NEAR(v[0].x, 0, 1e-4);
    EXPECT_NEAR(v[0].y, 0, 1e-4);
    EXPECT_NEAR(v[1].x, 200, 1e-3);
    EXPECT_NEAR(v[1].y, 300, 1e-3);
    EXPECT_NEAR(v[3].x, 400, 1e-3);
    EXPECT_NEAR(v[3].y, 600, 1e-3);
}

TEST(GlShim, ModelviewTransformsApplyInCallOrder) {
    ShimFixture f(400, 600);
    glPushMatrix();
    glTranslatef(0.5f, 0.75f, 0);
    glScalef(2, 1, 0);
    glRotatef(90, 0, 0, 1); // (0.1, 0) turns to (0, 0.1), then scales and moves
    drawPoints(GL_TRIANGLE_FAN, {{0, 0}, {0.1f, 0}, {0, 0.1f}, {-0.05f, -0.05f}, {0.2f, 0.2f}});
    glPopMatrix();
    ASSERT_EQ(f.backend.draws.size(), 1u);
    const auto& v = f.backend.draws[0].vertices;
    // Pixel trace: (0, 0.1) scaled by (2, 1) stays (0, 0.1) and moves to (0.5, 0.85), which is
    // 200, 340. (0, 0.1) itself rotates to (−0.1, 0), scales to (−0.2, 0) and moves to (0.3,
    // 0.75), which is 120, 300.
    EXPECT_NEAR(v[1].x, 200, 1e-3);
    EXPECT_NEAR(v[1].y, 340, 1e-3);
    EXPECT_NEAR(v[2].x, 200 - 80, 1e-3);
    EXPECT_NEAR(v[2].y, 300, 1e-3);
    // The axis is normalised, and a zero angle or zero axis changes nothing.
    glPushMatrix();
    // Axis (0, 0, 5) acts as (0, 0, 1), and the next two calls are no-ops. So (0.1, 0) ends at (0,
    // 0.1), 40 pixels down.
    glRotatef(90, 0, 0, 5);
    glRotatef(0, 0, 0, 1);
    glRotatef(45, 0, 0, 0);
    drawPoints(GL_TRIANGLE_FAN, {{0, 0}, {0.1f, 0}, {0, 0.1f}, {-0.05f, -0.05f}, {0.2f, 0.2f}});
    glPopMatrix();
    ASSERT_EQ(f.backend.draws.size(), 2u);
    EXPECT_NEAR(f.backend.draws[1].vertices[1].x, 0, 1e-3);
    EXPECT_NEAR(f.backend.draws[1].vertices[1].y, 40, 1e-3);
}

// Matrices are column-major: elements 0–2 are the image of the x axis, 4–6 of y, 8–10 of z. Axes
// of any length give the same matrix as their unit vector, as the lengths 2 and 3 show.
TEST(GlShim, RotationMatricesAboutAnyAxis) {
    struct Case {
        float angle, x, y, z;
        float m[9]; // elements 0, 1, 2, 4, 5, 6, 8, 9, 10: the images of the x, y and z axes
    };
    const Case cases[] = {
        {90, 1, 0, 0, {1, 0, 0, 0, 0, 1, 0, -1, 0}},    // y turns to z, z to −y
        {90, 0, 2, 0, {0, 0, -1, 0, 1, 0, 1, 0, 0}},    // z turns to x, x to −z
        {-90, 0, 0, 1, {0, -1, 0, 1, 0, 0, 0, 0, 1}},   // x turns to −y
        {120, 1, 1, 1, {0, 1, 0, 0, 0, 1, 1, 0, 0}},    // about the diagonal: x to y, y to z, z to x
        {180, 0, 0, -3, {-1, 0, 0, 0, -1, 0, 0, 0, 1}}, // a half turn
    };
    const int at[9] = {0, 1, 2, 4, 5, 6, 8, 9, 10};
    for (const Case& c : cases) {
        // Reset leaves an identity modelview, so after one rotation the top holds the rotation
        // alone.
        glShimReset();
        glRotatef(c.angle, c.x, c.y, c.z);
        const GlMatrix& m = glShim().modelviewStack.back();
        for (int i = 0; i < 9; ++i)
            EXPECT_NEAR(m.m[at[i]], c.m[i], 1e-6) << c.angle << " about " << c.x << "," << c.y << "," << c.z;
        // The bottom row and the translation column stay zero, so a rotation adds neither
        // translation nor a w term.
        EXPECT_EQ(m.m[3] + m.m[7] + m.m[11] + m.m[12] + m.m[13] + m.m[14], 0.0f);
        EXPECT_EQ(m.m[15], 1.0f);
    }
    glShimReset();
}

TEST(GlShim, ShortVerticesAndTheHomogeneousDivide) {
    ShimFixture f(400, 600);
    // One float per vertex (a stride of 0 means 4 bytes): y and z are 0.
    const float xs[] = {0.25f, 0.5f, 1.0f};
    // Size 1 with stride 0 steps 4 bytes per vertex. The missing y reads as 0, so vertex 1 lands
    // at x 200 on the top edge.
    glVertexPointer(1, GL_FLOAT, 0, xs);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 3);
    ASSERT_EQ(f.backend.draws.size(), 1u);
    EXPECT_NEAR(f.backend.draws[0].vertices[1].x, 200, 1e-3);
    EXPECT_NEAR(f.backend.draws[0].vertices[1].y, 0, 1e-3);
    // z takes part in the transform: a quarter turn about the x axis brings z into y.
    const float xyz[] = {0, 0, -0.75f, 0.5f, 0, -0.75f, 0, 0, 0};
    glVertexPointer(3, GL_FLOAT, 0, xyz);
    glPushMatrix();
    // A quarter turn about x maps (x, y, z) to (x, −z, y). Vertex (0.5, 0, −0.75) becomes (0.5,
    // 0.75, 0), pixel (200, 300).
    glRotatef(90, 1, 0, 0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 3);
    glPopMatrix();
    ASSERT_EQ(f.backend.draws.size(), 2u);
    EXPECT_NEAR(f.backend.draws[1].vertices[1].x, 200, 1e-3);
    EXPECT_NEAR(f.backend.draws[1].vertices[1].y, 300, 1e-3);
    // A matrix whose w row is not (0, 0, 0, 1) divides x and y by w; w = 0 is left undivided.
    const float xy[] = {0.5f, 0.75f, 1, 0, 0, 1.5f};
    glVertexPointer(2, GL_FLOAT, 0, xy);
    glShim().projectionStack.back().m[15] = 2; // w = 2 everywhere
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 3);
    glShim().projectionStack.back().m[15] = 0; // w = 0 everywhere
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 3);
    ASSERT_EQ(f.backend.draws.size(), 4u);
    // (0.5, 0.75) is (0, 0) in device coordinates: the centre whatever w is. (1, 0) is (1, 1),
    // halved to (0.5, 0.5) by w = 2.
    EXPECT_NEAR(f.backend.draws[2].vertices[0].x, 200, 1e-3);
    // (1, 1) halved to (0.5, 0.5) gives x (0.5 + 1)/2 × 400 = 300 and y (1 − 0.5)/2 × 600 = 150.
    // With w = 0 the point stays (1, 1): pixel (400, 0).
    EXPECT_NEAR(f.backend.draws[2].vertices[1].x, 300, 1e-3);
    EXPECT_NEAR(f.backend.draws[2].vertices[1].y, 150, 1e-3);
    EXPECT_NEAR(f.backend.draws[3].vertices[1].x, 400, 1e-3);
    EXPECT_NEAR(f.backend.draws[3].vertices[1].y, 0, 1e-3);
}

// Pop never removes the last matrix and push copies the top. The translation (1, 2, 3) therefore
// survives under 100 copies.
TEST(GlShim, MatrixStacksNeverEmptyAndCopyOnPush) {
    ShimFixture f;
    GlShimState& s = glShim();
    glTranslatef(1, 2, 3);
    glPopMatrix(); // the last matrix stays
    ASSERT_EQ(s.modelviewStack.size(), 1u);
    EXPECT_EQ(s.modelviewStack.back().m[12], 1.0f);
    for (int i = 0; i < 100; ++i)
        glPushMatrix();
    EXPECT_EQ(s.modelviewStack.size(), 101u);
    EXPECT_EQ(s.modelviewStack.back().m[13], 2.0f);
    // Only the top copy becomes identity. Popping 200 times stops at one matrix, which still holds
    // z 3.
    glLoadIdentity();
    for (int i = 0; i < 200; ++i)
        glPopMatrix();
    EXPECT_EQ(s.modelviewStack.size(), 1u);
    EXPECT_EQ(s.modelviewStack.back().m[14], 3.0f) << "the copy was changed, not the original";
    // Matrix calls act only on the selected stack; unknown modes select the modelview stack.
    EXPECT_EQ(s.projectionStack.size(), 1u);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    // 12345 is no known mode, so the next push goes to the modelview stack.
    glMatrixMode(12345);
    glPushMatrix();
    EXPECT_EQ(s.projectionStack.size(), 2u);
    EXPECT_EQ(s.modelviewStack.size(), 2u);
}

TEST(GlShim, ColoursFromBytesFloatsOrWhite) {
    const float xy[] = {0, 0, 1, 0, 0, 1};
    {
        ShimFixture f;
        const uint8_t rgba[] = {255, 128, 0, 255, 0, 0, 0, 0, 1, 2, 3, 4};
        glVertexPointer(2, GL_FLOAT, 0, xy);
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, rgba);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 3);
        const ShimVertex& v = f.backend.draws.at(0).vertices[0];
        EXPECT_FLOAT_EQ(v.r, 1.0f);
        // Byte channels are divided by 255: 128 gives 0.50196.
        EXPECT_NEAR(v.g, 0.50196f, 1e-5);
        EXPECT_FLOAT_EQ(v.b, 0.0f);
        EXPECT_FLOAT_EQ(v.a, 1.0f);
        EXPECT_FLOAT_EQ(f.backend.draws[0].vertices[2].a, 4 / 255.0f);
    }
    {
        ShimFixture f;
        // Float colours with an explicit stride of 5 floats (one unused).
        const float c[] = {0.1f, 0.2f, 0.3f, 0.4f, 9, 0.5f, 0.6f, 0.7f, 0.8f, 9, 0, 0, 0, 1, 9};
        glVertexPointer(2, GL_FLOAT, 0, xy);
        // A stride of 20 bytes is five floats, so vertex 1 reads from index 5: (0.5, 0.6, 0.7,
        // 0.8).
        glColorPointer(4, GL_FLOAT, 20, c);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 3);
        const ShimVertex& v = f.backend.draws.at(0).vertices[1];
        EXPECT_FLOAT_EQ(v.r, 0.5f);
        EXPECT_FLOAT_EQ(v.a, 0.8f);
    }
    {
        // Colour array enabled but no pointer given: opaque white.
        ShimFixture f;
        glVertexPointer(2, GL_FLOAT, 0, xy);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 3);
        const ShimVertex& v = f.backend.draws.at(0).vertices[2];
        // Four channels of 1 sum to 4.
        EXPECT_EQ(v.r + v.g + v.b + v.a, 4.0f);
    }
}

TEST(GlShim, StridesAndFirstVertex) {
    ShimFixture f(400, 600);
    // Three floats per vertex with a stride of 16 bytes; the draw starts at vertex 1.
    const float xyz[] = {9, 9, 9, 9, 0.25f, 0, 0, 0, 0.5f, 0.75f, 0, 0, 1, 1.5f, 0, 0};
    // A stride of 16 bytes is four floats, of which three are read, and first 1 skips the 9s.
    // Vertex (0.25, 0) is 100 across, (0.5, 0.75) is 300 down, and (1, 1.5) is 400 across.
    glVertexPointer(3, GL_FLOAT, 16, xyz);
    glDrawArrays(GL_TRIANGLE_STRIP, 1, 3);
    const auto& v = f.backend.draws.at(0).vertices;
    ASSERT_EQ(v.size(), 3u);
    EXPECT_NEAR(v[0].x, 100, 1e-3);
    EXPECT_NEAR(v[1].y, 300, 1e-3);
    EXPECT_NEAR(v[2].x, 400, 1e-3);
}

// A draw is textured only when texturing is on, a tex-coord pointer is set, the bound slot lies in
// 1..7 and a texture sits there. Otherwise it still draws, with a null texture and zero uv.
TEST(GlShim, TexturingNeedsAFilledSlotInRange) {
    const float xy[] = {0, 0, 1, 0, 0, 1};
    const float uv[] = {0.25f, 0.5f, 1, 0, 0, 1};
    const std::vector<uint8_t> px(16, 200);
    struct Case {
        const char* name;
        int slot;
        bool texturing, pointer;
        bool textured;
    };
    const Case cases[] = {
        {"slot 2 filled", 2, true, true, true},
        {"texturing off", 2, false, true, false},
        {"no tex-coord pointer", 2, true, false, false},
        {"slot 0", 0, true, true, false},
        {"slot 8", 8, true, true, false},
        {"slot -1", -1, true, true, false},
        {"slot 3 empty", 3, true, true, false},
    };
    for (const Case& c : cases) {
        ShimFixture f;
        // Only slot 2 is filled, so slot 3 is in range but empty.
        ASSERT_TRUE(glShimUploadTexture(2, 2, 2, px.data()));
        if (!c.texturing)
            glDisable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, c.slot);
        glVertexPointer(2, GL_FLOAT, 0, xy);
        glTexCoordPointer(2, GL_FLOAT, 0, c.pointer ? uv : nullptr);
        glDrawArrays(GL_TRIANGLE_FAN, 0, 3);
        ASSERT_EQ(f.backend.draws.size(), 1u) << c.name << ": an untextured draw still happens";
        const RecordedDraw& d = f.backend.draws[0];
        EXPECT_EQ(d.texture != nullptr, c.textured) << c.name;
        EXPECT_EQ(d.vertices[0].u, c.textured ? 0.25f : 0.0f) << c.name;
        EXPECT_EQ(d.vertices[0].v, c.textured ? 0.5f : 0.0f) << c.name;
    }
}

// Blending off gives None whatever the factors. SRC_ALPHA with ONE_MINUS_SRC_ALPHA becomes Blend
// and SRC_ALPHA with ONE becomes Add. Every other pair is Custom, each GL factor mapped to its own
// kind and unknown ones to One. Custom also carries a fixed fallback kind: Blend, Add, Mod for
// both multiply forms, Mul, or None for ONE/ZERO.
TEST(GlShim, BlendModeChoice) {
    struct Case {
        bool blending;
        int src, dst;
        BlendKind kind;
        BlendFactor fs, fd;
        BlendKind fallback;
    };
    using F = BlendFactor;
    using K = BlendKind;
    const Case cases[] = {
        {false, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, K::None, F::One, F::Zero, K::None},
        {true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, K::Blend, F::One, F::Zero, K::None},
        {true, GL_SRC_ALPHA, GL_ONE, K::Add, F::One, F::Zero, K::None},
        {true, GL_ONE, GL_ONE_MINUS_SRC_ALPHA, K::Custom, F::One, F::OneMinusSrcAlpha, K::Blend},
        {true, GL_ONE, GL_ONE, K::Custom, F::One, F::One, K::Add},
        {true, GL_DST_COLOR, GL_ZERO, K::Custom, F::DstColor, F::Zero, K::Mod},
        {true, GL_ZERO, GL_SRC_COLOR, K::Custom, F::Zero, F::SrcColor, K::Mod},
        {true, GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, K::Custom, F::DstColor, F::OneMinusSrcAlpha, K::Mul},
        {true, GL_ONE, GL_ZERO, K::Custom, F::One, F::Zero, K::None},
        {true, 0, 0, K::Custom, F::Zero, F::Zero, K::Blend}, // the factors' start values
        {true, GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA, K::Custom, F::DstAlpha, F::OneMinusDstAlpha, K::Blend},
        {true, GL_ONE_MINUS_SRC_COLOR, GL_ONE_MINUS_DST_COLOR, K::Custom, F::OneMinusSrcColor,
         F::OneMinusDstColor, K::Blend},
        {true, 12345, GL_SRC_ALPHA, K::Custom, F::One, F::SrcAlpha, K::Blend}, // unknown factor: ONE
    };
    const float xy[] = {0, 0, 1, 0, 0, 1};
    for (const Case& c : cases) {
        ShimFixture f;
        if (!c.blending)
            glDisable(GL_BLEND);
        glBlendFunc(c.src, c.dst);
        glVertexPointer(2, GL_FLOAT, 0, xy);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 3);
        const BlendRequest& b = f.backend.draws.at(0).blend;
        EXPECT_EQ(b.kind, c.kind) << c.src << "," << c.dst;
        if (c.kind == K::Custom) {
            EXPECT_EQ(b.src, c.fs) << c.src << "," << c.dst;
            EXPECT_EQ(b.dst, c.fd) << c.src << "," << c.dst;
            EXPECT_EQ(b.fallback, c.fallback) << c.src << "," << c.dst;
        }
    }
}

TEST(GlShim, ViewportIsFlippedAndSentOnlyWhenItChanges) {
    RecordingBackend b;
    b.outW = 800;
    b.outH = 1000;
    glShimReset();
    glShimAttach(&b);
    glViewport(10, 20, 400, 600);
    // Repeating the same rectangle sends nothing.
    glViewport(10, 20, 400, 600);
    ASSERT_EQ(b.viewports.size(), 1u);
    // GL counts y from the bottom and the backend from the top, so y becomes outH − y − h = 1000 −
    // 20 − 600 = 380.
    EXPECT_EQ(b.viewports[0], (std::vector<int>{10, 380, 400, 600}));
    glEnableClientState(GL_VERTEX_ARRAY);
    const float xy[] = {0, 0, 1, 0, 0, 1};
    glVertexPointer(2, GL_FLOAT, 0, xy);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 3);
    EXPECT_EQ(b.viewports.size(), 1u) << "a draw with an unchanged viewport sends nothing";
    // The output grew: the same GL rectangle is a different SDL rectangle.
    b.outH = 1200;
    // The draw notices the taller output and sends the moved rectangle: 1200 − 20 − 600 = 580.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 3);
    ASSERT_EQ(b.viewports.size(), 2u);
    EXPECT_EQ(b.viewports[1], (std::vector<int>{10, 580, 400, 600}));
    // Empty viewports are not sent.
    glViewport(0, 0, 0, 600);
    glViewport(0, 0, 400, -1);
    EXPECT_EQ(b.viewports.size(), 2u);
    // After the renderer lost its state, the viewport goes out again.
    glViewport(10, 20, 400, 600);
    // Forgetting the renderer state drops the remembered viewport, so the same rectangle is sent
    // again.
    glShimForgetRendererState();
    glViewport(10, 20, 400, 600);
    EXPECT_EQ(b.viewports.size(), 3u);
    glShimDetach();
}

TEST(GlShim, ClipRectangleInModelCoordinates) {
    ShimFixture f(400, 600);
    const float xy[] = {0, 0, 1, 0, 0, 1};
    glVertexPointer(2, GL_FLOAT, 0, xy);
    glShimClearClip();
    EXPECT_EQ(f.backend.clipClears, 0) << "no clip was applied yet";
    glShimSetClip(0.75f, 0.75f, 0.25f, 0.0f); // corners in any order
    EXPECT_TRUE(f.backend.clips.empty()) << "the clip is set at the next draw";
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 3);
    ASSERT_EQ(f.backend.clips.size(), 1u);
    // x 0.25..0.75 and y 0..0.75 at 400 pixels per unit give x 100, y 0, width 200, height 300.
    EXPECT_EQ(f.backend.clips[0], (std::vector<int>{100, 0, 200, 300}));
    // Through the modelview matrix; a corner between pixels widens the rectangle outwards.
    glPushMatrix();
    glTranslatef(0.25f, 0.75f, 0);
    // The modelview current at set time is the one used, even though it is popped before the draw.
    glShimSetClip(0, 0, 0.5f, 0.7510f);
    glPopMatrix();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 3);
    ASSERT_EQ(f.backend.clips.size(), 2u);
    // y runs from 0.75 × 400 = 300 to 1.501 × 400 = 600.4, rounded outwards to 601, so the height
    // is 301.
    EXPECT_EQ(f.backend.clips[1], (std::vector<int>{100, 300, 200, 301}));
    glShimClearClip();
    // Two clears send one, and the draw after a clear sends no clip.
    glShimClearClip();
    EXPECT_EQ(f.backend.clipClears, 1);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 3);
    EXPECT_EQ(f.backend.clips.size(), 2u);
}

TEST(GlShim, ClearOnlyWithTheColourBit) {
    ShimFixture f;
    glClearColor(0.1f, 0.2f, 0.3f, 1);
    // 0x100 is GL_DEPTH_BUFFER_BIT. Without the colour bit nothing is cleared; with it, the clear
    // colour goes out as set.
    glClear(0x100); // depth bit only
    EXPECT_TRUE(f.backend.clears.empty());
    glClear(GL_COLOR_BUFFER_BIT | 0x100);
    ASSERT_EQ(f.backend.clears.size(), 1u);
    EXPECT_EQ(f.backend.clears[0], (std::vector<float>{0.1f, 0.2f, 0.3f, 1}));
}

TEST(GlShim, TextureSlotsUploadReplaceAndDetach) {
    ShimFixture f;
    const std::vector<uint8_t> px(4 * 6, 7);
    // Slots run 1..7: 0 and 8 are refused.
    EXPECT_FALSE(glShimUploadTexture(0, 2, 3, px.data()));
    EXPECT_FALSE(glShimUploadTexture(8, 2, 3, px.data()));
    EXPECT_TRUE(glShimUploadTexture(7, 2, 3, px.data()));
    ASSERT_TRUE(glShimUploadTexture(1, 2, 3, px.data()));
    ASSERT_TRUE(glShimUploadTexture(1, 3, 2, px.data()));
    // The three recorded textures are slot 7's and slot 1's two. So textures[1] is the first
    // slot-1 texture, replaced by the 3 × 2 upload.
    ASSERT_EQ(f.backend.textures.size(), 3u);
    EXPECT_TRUE(f.backend.textures[1]->destroyed) << "the replaced texture is destroyed";
    EXPECT_EQ(glShim().textures[1], f.backend.textures[2]);
    EXPECT_EQ(f.backend.textures[2]->w, 3);
    // A failed create still destroys the slot's previous texture and leaves the slot null.
    f.backend.failCreate = true;
    EXPECT_FALSE(glShimUploadTexture(1, 2, 3, px.data()));
    EXPECT_TRUE(f.backend.textures[2]->destroyed);
    EXPECT_EQ(glShim().textures[1], nullptr) << "a failed upload leaves the slot empty";
    // Detaching destroys every texture and empties every slot, and later draws reach no backend.
    glShimDetach();
    for (RecordedTexture* t : f.backend.textures)
        EXPECT_TRUE(t->destroyed);
    for (void* t : glShim().textures)
        EXPECT_EQ(t, nullptr);
    const float xy[] = {0, 0, 1, 0, 0, 1};
    glVertexPointer(2, GL_FLOAT, 0, xy);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 3);
    EXPECT_TRUE(f.backend.draws.empty()) << "no drawing once detached";
}

// A row of quads drawn in one batch reaches the backend exactly as the same quads drawn one by one,
// each moved along x between push and pop, would: every vertex to the bit, each quad with its own
// triangles. Quad 2 is empty (no area) and keeps its two strip triangles.
TEST(GlShim, QuadRowMatchesQuadsDrawnOneByOneToTheBit) {
    struct Transform {
        const char* name;
        float x, y, sx, sy, degrees;
    };
    const Transform transforms[] = {
        {"identity", 0, 0, 1, 1, 0},
        {"text size and place", 0.137f, 0.6213f, 0.0573f, 0.0573f, 0},
        {"turned", 0.31f, 0.77f, 0.09f, 0.11f, 33.7f},
        {"mirrored", 0.9f, 0.2f, -0.07f, 0.05f, 0},
    };
    struct V {
        float x, y;
        uint32_t colour;
        float u, v;
    };
    // Each quad's x offset, applied in quad space after the shared transform.
    const float offsets[] = {0.2f, 0.61f, 0.93f, 1.337f};
    V vertices[16];
    for (int q = 0; q < 4; ++q) {
        // Quad 2 has width 0. The others widen by 0.05 each and sit off centre by (0.013·q,
        // −0.21).
        const float w = q == 2 ? 0.0f : 0.3f + 0.05f * q, h = 0.45f, ox = 0.013f * q, oy = -0.21f;
        const uint32_t c = rgba(uint8_t(40 * q), 200, uint8_t(255 - 30 * q), 255);
        // Strip order is top-left, top-right, bottom-left, bottom-right, with uv per corner.
        vertices[4 * q + 0] = {-w / 2 + ox, -h / 2 + oy, c, 0.1f * q, 0.2f};
        vertices[4 * q + 1] = {w / 2 + ox, -h / 2 + oy, c, 0.1f * q + 0.05f, 0.2f};
        vertices[4 * q + 2] = {-w / 2 + ox, h / 2 + oy, c, 0.1f * q, 0.3f};
        vertices[4 * q + 3] = {w / 2 + ox, h / 2 + oy, c, 0.1f * q + 0.05f, 0.3f};
    }
    // Aims all three arrays at vertex first of the same interleaved V records, with stride
    // sizeof(V).
    const auto point = [&](int first) {
        glVertexPointer(2, GL_FLOAT, sizeof(V), &vertices[first].x);
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(V), &vertices[first].colour);
        glTexCoordPointer(2, GL_FLOAT, sizeof(V), &vertices[first].u);
    };
    for (const Transform& t : transforms) {
        SCOPED_TRACE(t.name);
        ShimFixture f(720, 1080);
        const uint8_t texel[4] = {255, 255, 255, 255};
        ASSERT_TRUE(glShimUploadTexture(2, 1, 1, texel));
        glBindTexture(GL_TEXTURE_2D, 2);
        // Set once, yet counted with each of the six draws below.
        glShimSetClip(0.1f, 0.1f, 0.9f, 1.4f);
        glPushMatrix();
        glTranslatef(t.x, t.y, 0);
        glScalef(t.sx, t.sy, 0);
        glRotatef(t.degrees, 0, 0, 1);
        // Reference path: four separate strip draws, each between push and pop with its own
        // offset.
        for (int q = 0; q < 4; ++q) {
            point(4 * q);
            glPushMatrix();
            glTranslatef(offsets[q], 0, 0);
            glScalef(1, 1, 0);
            glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            glPopMatrix();
        }
        point(0);
        // The same four quads in one call, with quad q moved by offsets[q].
        glShimDrawQuadRow(0, 16, offsets);
        glShimDrawQuadRow(4, 6, offsets + 1); // one whole quad; the two vertices after it are left
        glPopMatrix();

        // Four single draws, the row, and the one-quad row.
        ASSERT_EQ(f.backend.draws.size(), 6u);
        const RecordedDraw& row = f.backend.draws[4];
        ASSERT_EQ(row.vertices.size(), 16u);
        ASSERT_EQ(row.indices.size(), 24u);
        EXPECT_EQ(row.texture, glShim().textures[2]);
        EXPECT_EQ(f.backend.clips.size(), 6u) << "the clip reaches the backend with each draw";
        for (int q = 0; q < 4; ++q) {
            SCOPED_TRACE(q);
            const RecordedDraw& one = f.backend.draws[q];
            ASSERT_EQ(one.vertices.size(), 4u);
            for (int k = 0; k < 4; ++k) {
                const ShimVertex& a = one.vertices[k];
                const ShimVertex& b = row.vertices[4 * q + k];
                // memcmp compares every byte of position, colour and uv, so being equal within
                // rounding is not enough.
                EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0)
                    << "vertex " << k << ": " << a.x << "," << a.y << " against " << b.x << "," << b.y;
            }
            for (int k = 0; k < 6; ++k)
                EXPECT_EQ(row.indices[6 * q + k], one.indices[k] + 4 * q);
        }
        EXPECT_EQ(f.backend.draws[2].indices, (std::vector<int>{0, 1, 2, 1, 2, 3}));
        const RecordedDraw& single = f.backend.draws[5];
        ASSERT_EQ(single.vertices.size(), 4u);
        // The row starting at vertex 4 with offsets + 1 must reproduce quad 1's single draw.
        EXPECT_EQ(
            std::memcmp(single.vertices.data(), f.backend.draws[1].vertices.data(), 4 * sizeof(ShimVertex)),
            0);
    }

    // Nothing to draw: fewer than four vertices, no offsets, a negative first.
    ShimFixture f;
    const float xy[8] = {0, 0, 1, 0, 0, 1, 1, 1};
    glVertexPointer(2, GL_FLOAT, 0, xy);
    glShimDrawQuadRow(0, 3, offsets);
    glShimDrawQuadRow(0, 4, nullptr);
    glShimDrawQuadRow(-4, 8, offsets);
    EXPECT_TRUE(f.backend.draws.empty());
    // Four vertices with offsets is the smallest row that draws.
    glShimDrawQuadRow(0, 4, offsets);
    EXPECT_EQ(f.backend.draws.size(), 1u);
}

// The first 40-vertex draw sizes both buffers. Each later draw of 3 to 40 vertices fits, so their
// storage keeps its address.
TEST(GlShim, SteadyDrawingReusesItsBuffers) {
    ShimFixture f;
    std::vector<P> pts(40);
    for (size_t i = 0; i < pts.size(); ++i)
        pts[i] = {0.01f * i, (i % 2) * 0.1f};
    drawPoints(GL_TRIANGLE_STRIP, pts);
    const ShimVertex* vb = glShim().vertexBuffer.data();
    const int* ib = glShim().indexBuffer.data();
    for (int n = 3; n <= 40; ++n)
        drawPoints(GL_TRIANGLE_STRIP, pts, 0, n);
    EXPECT_EQ(glShim().vertexBuffer.data(), vb);
    EXPECT_EQ(glShim().indexBuffer.data(), ib);
}

} // namespace
