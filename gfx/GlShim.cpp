// The drawing state machine: GL-style state, matrix arithmetic and the conversion of client arrays
// into finished triangles for the backend.
#include "gfx/GlShim.h"

#include <cmath>
#include <cstring>

namespace {

constexpr float kPi = 3.1415927f;

// Column-major like GL: element (row, column) sits at m[4 * column + row], so the diagonal is at
// 0, 5, 10 and 15, and a translation goes in 12..14.
GlMatrix identity() {
    GlMatrix m{};
    m.m[0] = m.m[5] = m.m[10] = m.m[15] = 1.0f;
    return m;
}

// a × b, both column-major.
GlMatrix multiply(const GlMatrix& a, const GlMatrix& b) {
    // Entry (row, c) is the dot product of row `row` of a with column c of b. With translations T1
    // and T2 the result applies b to a vertex first, then a.
    GlMatrix r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.m[4 * k + row] * b.m[4 * c + k];
            r.m[4 * c + row] = sum;
        }
    }
    return r;
}

GlShimState makeInitialState() {
    GlShimState s;
    // Each stack starts with one identity matrix. glPopMatrix never removes it, so back() is
    // always valid.
    s.modelviewStack.reserve(16);
    s.projectionStack.reserve(4);
    s.vertexBuffer.reserve(kGlShimVertexReserve);
    s.indexBuffer.reserve(kGlShimVertexReserve * 3);
    s.modelviewStack.push_back(identity());
    s.projectionStack.push_back(identity());
    return s;
}

std::vector<GlMatrix>& currentStack(GlShimState& s) {
    // Any mode other than GL_PROJECTION selects the modelview stack (see glMatrixMode).
    return s.projectionCurrent ? s.projectionStack : s.modelviewStack;
}

void multiplyTop(const GlMatrix& by) {
    std::vector<GlMatrix>& stack = currentStack(glShim());
    // Post-multiplies, as GL does: top = top × by. A transform issued later therefore acts on
    // vertices before the ones issued earlier.
    stack.back() = multiply(stack.back(), by);
}

void applyViewport(GlShimState& s) {
    // Nothing is sent without a renderer, for an empty viewport, or when the output size is
    // unknown.
    if (!s.renderer || s.viewport[2] <= 0 || s.viewport[3] <= 0)
        return;
    int outW = 0, outH = 0;
    if (!s.renderer->outputSize(outW, outH))
        return;
    // GL counts viewport y from the bottom, the backend from the top. With an output 480 high, a
    // viewport at y 100 and 200 high starts at row 480 - 100 - 200 = 180.
    const int rect[4] = {s.viewport[0], outH - s.viewport[1] - s.viewport[3], s.viewport[2], s.viewport[3]};
    // Sent only when it differs from the last rectangle sent. glShimForgetRendererState zeroes the
    // record, which forces the next call to send it.
    if (std::memcmp(rect, s.lastViewport, sizeof rect) == 0)
        return;
    std::memcpy(s.lastViewport, rect, sizeof rect);
    s.renderer->setViewport(rect[0], rect[1], rect[2], rect[3]);
}

float readFloat(const void* base, long offset) {
    float f;
    // Copied byte-wise because a caller's stride may leave the float unaligned.
    std::memcpy(&f, static_cast<const uint8_t*>(base) + offset, sizeof f);
    return f;
}

float cross(const ShimVertex& a, const ShimVertex& b, const ShimVertex& c) {
    // The z of (b - a) × (c - b). On the y-down screen it is positive for a clockwise turn: a
    // (0,0), b (1,0), c (1,1) gives 1 × 1 - 0 × 0 = 1.
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

// Rewrites a convex four-vertex polygon so it runs clockwise on the y-down screen from its top-left
// corner and is drawn as the triangles 0,1,2 and 0,2,3. The covered area is unchanged, and SDL's
// software renderer draws quads in exactly this form correctly and quickly. Returns false (leaving
// the buffer alone) for concave or degenerate polygons.
bool toQuadForm(ShimVertex* v, const int order[4]) {
    // `order` lists the caller's vertices in perimeter order, so each cross below is the turn at
    // one corner.
    ShimVertex p[4] = {v[order[0]], v[order[1]], v[order[2]], v[order[3]]};
    float c[4];
    for (int i = 0; i < 4; ++i)
        c[i] = cross(p[i], p[(i + 1) % 4], p[(i + 2) % 4]);
    const bool clockwise = c[0] > 0 && c[1] > 0 && c[2] > 0 && c[3] > 0;
    const bool anticlockwise = c[0] < 0 && c[1] < 0 && c[2] < 0 && c[3] < 0;
    // Mixed signs mean a concave corner. A zero means three vertices in a line. Both are rejected.
    if (!clockwise && !anticlockwise)
        return false;
    if (anticlockwise)
        std::swap(p[1], p[3]);
    int start = 0;
    for (int i = 1; i < 4; ++i) {
        // The corner with the smallest x + y is the top-left one. On a tie the earlier corner
        // wins.
        if (p[i].x + p[i].y < p[start].x + p[start].y)
            start = i;
    }
    for (int i = 0; i < 4; ++i)
        v[i] = p[(start + i) % 4];
    return true;
}

} // namespace

GlShimState& glShim() {
    // Every function here shares this one state, which is created on first use.
    static GlShimState state = makeInitialState();
    return state;
}

void glShimAttach(GlShimBackend* renderer) {
    glShim().renderer = renderer;
}

void glShimDetach() {
    GlShimState& s = glShim();
    // Textures can only be destroyed through the renderer that made them. Without one, the handles
    // are simply dropped.
    for (void*& texture : s.textures) {
        if (texture && s.renderer)
            s.renderer->destroyTexture(texture);
        texture = nullptr;
    }
    s.renderer = nullptr;
    glShimForgetRendererState();
}

bool glShimUploadTexture(int slot, int width, int height, const uint8_t* rgba) {
    GlShimState& s = glShim();
    // Slot 0 is never used, so binding 0 means no texture.
    if (!s.renderer || slot < 1 || slot >= kGlShimSlots)
        return false;
    // The old texture is destroyed before the new data is checked. A rejected upload therefore
    // leaves the slot empty.
    if (s.textures[slot]) {
        s.renderer->destroyTexture(s.textures[slot]);
        s.textures[slot] = nullptr;
    }
    if (width <= 0 || height <= 0 || !rgba)
        return false;
    s.textures[slot] = s.renderer->createTexture(width, height, rgba);
    return s.textures[slot] != nullptr;
}

void glShimForgetRendererState() {
    GlShimState& s = glShim();
    std::memset(s.lastViewport, 0, sizeof s.lastViewport);
    // With clipApplied false, glShimClearClip does not call the renderer until beginDraw sets a
    // clip again.
    s.clipApplied = false;
}

void glShimReset() {
    GlShimState& s = glShim();
    GlShimState fresh = makeInitialState();
    // Every field goes back to its initial value. The two draw buffers keep the storage they have
    // grown.
    fresh.vertexBuffer.swap(s.vertexBuffer);
    fresh.indexBuffer.swap(s.indexBuffer);
    s = std::move(fresh);
}

void glEnable(int cap) {
    // Only texturing and blending are tracked. Other capabilities are ignored.
    if (cap == GL_TEXTURE_2D)
        glShim().texturing = true;
    if (cap == GL_BLEND)
        glShim().blending = true;
}

void glDisable(int cap) {
    if (cap == GL_TEXTURE_2D)
        glShim().texturing = false;
    if (cap == GL_BLEND)
        glShim().blending = false;
}

void glEnableClientState(int array) {
    GlShimState& s = glShim();
    if (array == GL_VERTEX_ARRAY)
        s.vertexArrayOn = true;
    if (array == GL_COLOR_ARRAY)
        s.colorArrayOn = true;
    if (array == GL_TEXTURE_COORD_ARRAY)
        s.texCoordArrayOn = true;
}

void glBlendFunc(int src, int dst) {
    glShim().blendSrc = src;
    glShim().blendDst = dst;
}

void glBindTexture(int, int slot) {
    // The target is ignored. The name is used directly as an index into the texture slots.
    glShim().boundTexture = slot;
}

void glVertexPointer(int size, int type, int stride, const void* pointer) {
    GlShimState& s = glShim();
    s.vertexSize = size;
    s.vertexType = type;
    s.vertexStride = stride;
    s.vertexPointer = pointer;
}

void glColorPointer(int size, int type, int stride, const void* pointer) {
    GlShimState& s = glShim();
    s.colorSize = size;
    s.colorType = type;
    s.colorStride = stride;
    s.colorPointer = pointer;
}

void glTexCoordPointer(int size, int type, int stride, const void* pointer) {
    GlShimState& s = glShim();
    s.texCoordSize = size;
    s.texCoordType = type;
    s.texCoordStride = stride;
    s.texCoordPointer = pointer;
}

void glClearColor(float r, float g, float b, float a) {
    float* c = glShim().clearColor;
    c[0] = r;
    c[1] = g;
    c[2] = b;
    c[3] = a;
}

void glClear(int mask) {
    GlShimState& s = glShim();
    if (!s.renderer || !(mask & GL_COLOR_BUFFER_BIT))
        return;
    s.renderer->clear(s.clearColor[0], s.clearColor[1], s.clearColor[2], s.clearColor[3]);
}

void glViewport(int x, int y, int w, int h) {
    GlShimState& s = glShim();
    s.viewport[0] = x;
    s.viewport[1] = y;
    s.viewport[2] = w;
    s.viewport[3] = h;
    applyViewport(s);
}

void glMatrixMode(int mode) {
    glShim().projectionCurrent = (mode == GL_PROJECTION);
}

void glLoadIdentity() {
    currentStack(glShim()).back() = identity();
}

void glPushMatrix() {
    std::vector<GlMatrix>& stack = currentStack(glShim());
    const GlMatrix top = stack.back();
    stack.push_back(top);
}

void glPopMatrix() {
    std::vector<GlMatrix>& stack = currentStack(glShim());
    // The bottom matrix is kept, so an unmatched pop leaves the stack usable.
    if (stack.size() >= 2)
        stack.pop_back();
}

void glOrthof(float l, float r, float b, float t, float n, float f) {
    // The glOrtho matrix, column-major. For l 0, r 320, b 480, t 0, x 0..320 maps to -1..1, and y
    // 0 maps to +1 (the top) while y 480 maps to -1.
    GlMatrix o{};
    o.m[0] = 2.0f / (r - l);
    o.m[5] = 2.0f / (t - b);
    o.m[10] = -2.0f / (f - n);
    o.m[12] = -(r + l) / (r - l);
    o.m[13] = -(t + b) / (t - b);
    o.m[14] = -(f + n) / (f - n);
    o.m[15] = 1.0f;
    multiplyTop(o);
}

void glTranslatef(float x, float y, float z) {
    GlMatrix t = identity();
    t.m[12] = x;
    t.m[13] = y;
    t.m[14] = z;
    multiplyTop(t);
}

void glScalef(float x, float y, float z) {
    GlMatrix sm{};
    sm.m[0] = x;
    sm.m[5] = y;
    sm.m[10] = z;
    sm.m[15] = 1.0f;
    multiplyTop(sm);
}

void glRotatef(float angle, float x, float y, float z) {
    const float len = std::sqrt(x * x + y * y + z * z);
    // A zero angle or a zero-length axis leaves the matrix unchanged.
    if (angle == 0.0f || len == 0.0f)
        return;
    x /= len;
    y /= len;
    z /= len;
    // The angle is in degrees. The matrix below is the rotation about the normalised axis, stored
    // column-major, so m[1] is row 1, column 0.
    const float rad = angle * kPi / 180.0f;
    const float c = std::cos(rad), s = std::sin(rad), ic = 1.0f - c;
    GlMatrix r{};
    r.m[0] = x * x * ic + c;
    r.m[1] = x * y * ic + z * s;
    r.m[2] = x * z * ic - y * s;
    r.m[4] = x * y * ic - z * s;
    r.m[5] = y * y * ic + c;
    r.m[6] = y * z * ic + x * s;
    r.m[8] = x * z * ic + y * s;
    r.m[9] = y * z * ic - x * s;
    r.m[10] = z * z * ic + c;
    r.m[15] = 1.0f;
    multiplyTop(r);
}

void glShimSetClip(float x0, float y0, float x1, float y1) {
    GlShimState& s = glShim();
    // The corners are fixed in normalised device coordinates when this is called, with z taken as
    // 0 and w ignored. Later matrix changes do not move the clip. beginDraw converts it to pixels
    // on every draw.
    const GlMatrix m = multiply(s.projectionStack.back(), s.modelviewStack.back());
    s.clipNdc[0] = m.m[0] * x0 + m.m[4] * y0 + m.m[12];
    s.clipNdc[1] = m.m[1] * x0 + m.m[5] * y0 + m.m[13];
    s.clipNdc[2] = m.m[0] * x1 + m.m[4] * y1 + m.m[12];
    s.clipNdc[3] = m.m[1] * x1 + m.m[5] * y1 + m.m[13];
    s.clipActive = true;
}

void glShimClearClip() {
    GlShimState& s = glShim();
    s.clipActive = false;
    // The renderer is told only if beginDraw actually set a clip on it.
    if (s.clipApplied && s.renderer)
        s.renderer->clearClipRect();
    s.clipApplied = false;
}

BlendFactor glShimBlendFactor(int glFactor) {
    switch (glFactor) {
    case GL_ZERO:
        return BlendFactor::Zero;
    case GL_SRC_COLOR:
        return BlendFactor::SrcColor;
    case GL_ONE_MINUS_SRC_COLOR:
        return BlendFactor::OneMinusSrcColor;
    case GL_SRC_ALPHA:
        return BlendFactor::SrcAlpha;
    case GL_ONE_MINUS_SRC_ALPHA:
        return BlendFactor::OneMinusSrcAlpha;
    case GL_DST_ALPHA:
        return BlendFactor::DstAlpha;
    case GL_ONE_MINUS_DST_ALPHA:
        return BlendFactor::OneMinusDstAlpha;
    case GL_DST_COLOR:
        return BlendFactor::DstColor;
    case GL_ONE_MINUS_DST_COLOR:
        return BlendFactor::OneMinusDstColor;
    default:
        // GL_ONE and any unknown factor both land here.
        return BlendFactor::One;
    }
}

BlendRequest glShimBlendRequest(bool blending, int src, int dst) {
    BlendRequest r;
    // Without blending the request keeps its default values.
    if (!blending)
        return r;
    if (src == GL_SRC_ALPHA && dst == GL_ONE_MINUS_SRC_ALPHA) {
        r.kind = BlendKind::Blend;
        return r;
    }
    if (src == GL_SRC_ALPHA && dst == GL_ONE) {
        r.kind = BlendKind::Add;
        return r;
    }
    r.kind = BlendKind::Custom;
    r.src = glShimBlendFactor(src);
    r.dst = glShimBlendFactor(dst);
    // The nearest built-in mode, for renderers that refuse composed modes.
    if (r.dst == BlendFactor::One) {
        r.fallback = BlendKind::Add;
    } else if ((r.src == BlendFactor::Zero && r.dst == BlendFactor::SrcColor) ||
               (r.src == BlendFactor::DstColor && r.dst == BlendFactor::Zero)) {
        r.fallback = BlendKind::Mod;
    } else if (r.src == BlendFactor::DstColor && r.dst == BlendFactor::OneMinusSrcAlpha) {
        r.fallback = BlendKind::Mul;
    } else if (r.src == BlendFactor::One && r.dst == BlendFactor::Zero) {
        r.fallback = BlendKind::None;
    } else {
        r.fallback = BlendKind::Blend;
    }
    return r;
}

namespace {

// What every vertex of one draw shares: the viewport size, the texture and how to read the client
// arrays.
struct DrawSetup {
    float w = 0.0f, h = 0.0f;
    void* texture = nullptr;
    bool colours = false, byteColours = false;
    long vStride = 0, cStride = 0, tStride = 0;
};

// Applies viewport and clip for a draw about to reach the backend and reads the array state.
DrawSetup beginDraw(GlShimState& s) {
    // Called only after the draw functions have checked for a renderer, which the clip call below
    // relies on.
    applyViewport(s);
    DrawSetup d;
    d.w = static_cast<float>(s.viewport[2]);
    d.h = static_cast<float>(s.viewport[3]);

    if (s.clipActive) {
        // Device coordinates -1..1 map to 0..w across. Device y +1 maps to pixel row 0. floor and
        // ceil widen the rectangle to every pixel it partly covers.
        const float xa = (s.clipNdc[0] * 0.5f + 0.5f) * d.w, xb = (s.clipNdc[2] * 0.5f + 0.5f) * d.w;
        const float ya = (0.5f - s.clipNdc[1] * 0.5f) * d.h, yb = (0.5f - s.clipNdc[3] * 0.5f) * d.h;
        const int x = static_cast<int>(std::floor(std::fmin(xa, xb)));
        const int y = static_cast<int>(std::floor(std::fmin(ya, yb)));
        const int cw = static_cast<int>(std::ceil(std::fmax(xa, xb))) - x;
        const int ch = static_cast<int>(std::ceil(std::fmax(ya, yb))) - y;
        s.renderer->setClipRect(x, y, cw, ch);
        s.clipApplied = true;
    }

    // A texture is used only when texturing is on, a texture-coordinate array is set and the slot
    // is valid. Otherwise vertices go out untextured with u and v set to 0.
    if (s.texturing && s.texCoordArrayOn && s.texCoordPointer && s.boundTexture >= 1 &&
        s.boundTexture < kGlShimSlots) {
        d.texture = s.textures[s.boundTexture];
    }
    d.colours = s.colorArrayOn && s.colorPointer;
    // A stride of 0 means tightly packed: 4 bytes per float component, or 1 byte per byte colour
    // component. Two-component positions step 8 bytes.
    d.vStride = s.vertexStride ? s.vertexStride : s.vertexSize * 4;
    d.byteColours = s.colorType == GL_UNSIGNED_BYTE;
    d.cStride = s.colorStride ? s.colorStride : (d.byteColours ? s.colorSize : s.colorSize * 4);
    d.tStride = s.texCoordStride ? s.texCoordStride : s.texCoordSize * 4;
    return d;
}

// Vertex i of the client arrays, transformed by m (projection × modelview) into viewport pixels.
void transformVertex(const GlShimState& s, const DrawSetup& d, const float* m, long i, ShimVertex& v) {
    // Missing y and z components read as 0.
    const long at = i * d.vStride;
    const float x = readFloat(s.vertexPointer, at);
    const float y = s.vertexSize < 2 ? 0.0f : readFloat(s.vertexPointer, at + 4);
    const float z = s.vertexSize < 3 ? 0.0f : readFloat(s.vertexPointer, at + 8);
    float X = m[0] * x + m[4] * y + m[8] * z + m[12];
    float Y = m[1] * x + m[5] * y + m[9] * z + m[13];
    const float W = m[3] * x + m[7] * y + m[11] * z + m[15];
    // The perspective divide is skipped when W is 1, which is what orthographic and affine
    // matrices give, and when W is 0.
    if (W != 0.0f && W != 1.0f) {
        X /= W;
        Y /= W;
    }
    v.x = (X * 0.5f + 0.5f) * d.w;
    // Y is flipped, so device +1 lands on pixel row 0, matching the clip conversion above.
    v.y = (0.5f - Y * 0.5f) * d.h;
    if (d.colours) {
        if (d.byteColours) {
            const uint8_t* c = static_cast<const uint8_t*>(s.colorPointer) + i * d.cStride;
            v.r = c[0] / 255.0f;
            v.g = c[1] / 255.0f;
            v.b = c[2] / 255.0f;
            v.a = c[3] / 255.0f;
        } else {
            const long c = i * d.cStride;
            v.r = readFloat(s.colorPointer, c);
            v.g = readFloat(s.colorPointer, c + 4);
            v.b = readFloat(s.colorPointer, c + 8);
            v.a = readFloat(s.colorPointer, c + 12);
        }
    } else {
        // Without a colour array every vertex is opaque white.
        v.r = v.g = v.b = v.a = 1.0f;
    }
    if (d.texture) {
        const long t = i * d.tStride;
        v.u = readFloat(s.texCoordPointer, t);
        v.v = readFloat(s.texCoordPointer, t + 4);
    } else {
        v.u = v.v = 0.0f;
    }
}

// A strip draws triangles 0,1,2 and 1,2,3, so its outline runs 0,1,3,2. A fan's outline runs
// 0,1,2,3.
const int kStripQuad[4] = {0, 1, 3, 2};
const int kFanQuad[4] = {0, 1, 2, 3};
const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// Grows the shared buffers to hold a draw; they never shrink, so steady drawing reuses them.
void reserveDraw(GlShimState& s, size_t vertices, size_t indices) {
    // Uses resize rather than reserve so data() can be written for the whole draw.
    if (s.vertexBuffer.size() < vertices)
        s.vertexBuffer.resize(vertices);
    if (s.indexBuffer.size() < indices)
        s.indexBuffer.resize(indices);
}

} // namespace

void glDrawArrays(int mode, int first, int count) {
    GlShimState& s = glShim();
    // Fewer than three vertices make no triangle. Only strips and fans are drawn.
    if (!s.renderer || !s.vertexArrayOn || !s.vertexPointer || count <= 2)
        return;
    if (mode != GL_TRIANGLE_STRIP && mode != GL_TRIANGLE_FAN)
        return;
    if (first < 0)
        return;

    const DrawSetup d = beginDraw(s);
    const GlMatrix mm = multiply(s.projectionStack.back(), s.modelviewStack.back());
    // n vertices give n - 2 triangles. A 5-vertex strip gives 9 indices.
    const size_t indexCount = static_cast<size_t>(count - 2) * 3;
    reserveDraw(s, static_cast<size_t>(count), indexCount);
    ShimVertex* out = s.vertexBuffer.data();
    for (int n = 0; n < count; ++n)
        transformVertex(s, d, mm.m, static_cast<long>(first) + n, out[n]);

    int* idx = s.indexBuffer.data();
    // A convex four-vertex shape is reordered into the corner-first form with fixed indices.
    // Anything else is triangulated in the order given.
    if (count == 4 && toQuadForm(out, mode == GL_TRIANGLE_STRIP ? kStripQuad : kFanQuad)) {
        std::memcpy(idx, kQuadIndices, sizeof kQuadIndices);
    } else {
        for (int k = 2; k < count; ++k) {
            int* tri = idx + (k - 2) * 3;
            // Strip triangle k uses the three preceding vertices up to k. Fan triangle k pivots on
            // vertex 0.
            tri[0] = mode == GL_TRIANGLE_STRIP ? k - 2 : 0;
            tri[1] = k - 1;
            tri[2] = k;
        }
    }

    const BlendRequest blend = glShimBlendRequest(s.blending, s.blendSrc, s.blendDst);
    s.renderer->drawGeometry(d.texture, blend, out, count, idx, static_cast<int>(indexCount));
}

void glShimDrawQuadRow(int first, int count, const float* xOffsets) {
    GlShimState& s = glShim();
    // Vertices left over beyond a multiple of four are ignored.
    const int quads = count / 4;
    if (!s.renderer || !s.vertexArrayOn || !s.vertexPointer || quads <= 0 || first < 0 || !xOffsets)
        return;

    const DrawSetup d = beginDraw(s);
    // Drawn alone, quad q would be transformed by P × A × T(x) × S(1, 1, 0), with P the projection,
    // A the modelview and x its offset. Columns 0 and 1 of that product are those of P × A, column 2
    // is zero, and only column 3 depends on x. It is computed here with the very operations, in the
    // same order, that the matrix products would use, so every vertex comes out to the same bit.
    const GlMatrix& a = s.modelviewStack.back();
    const GlMatrix& p = s.projectionStack.back();
    GlMatrix m = multiply(p, a);
    // The z column is zeroed because S(1, 1, 0) flattens z.
    m.m[8] = m.m[9] = m.m[10] = m.m[11] = 0.0f;

    reserveDraw(s, static_cast<size_t>(quads) * 4, static_cast<size_t>(quads) * 6);
    ShimVertex* out = s.vertexBuffer.data();
    int* idx = s.indexBuffer.data();
    for (int q = 0; q < quads; ++q) {
        const float x = xOffsets[q];
        float column[4]; // column 3 of A × T(x)
        for (int r = 0; r < 4; ++r)
            column[r] = a.m[r] * x + a.m[12 + r];
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += p.m[4 * k + r] * column[k];
            m.m[12 + r] = sum;
        }
        ShimVertex* v = out + 4 * q;
        // Quad q reads vertices first + 4q onward and uses offset xOffsets[q]. Its indices are
        // shifted by 4q because every quad shares one buffer and one backend call.
        const long base = static_cast<long>(first) + 4L * q;
        for (int n = 0; n < 4; ++n)
            transformVertex(s, d, m.m, base + n, v[n]);
        int* tri = idx + 6 * q;
        if (toQuadForm(v, kStripQuad)) {
            for (int k = 0; k < 6; ++k)
                tri[k] = 4 * q + kQuadIndices[k];
        } else {
            // A concave or degenerate quad was left in strip order, so it is drawn as the strip's
            // two triangles.
            static const int kStripIndices[6] = {0, 1, 2, 1, 2, 3};
            for (int k = 0; k < 6; ++k)
                tri[k] = 4 * q + kStripIndices[k];
        }
    }

    const BlendRequest blend = glShimBlendRequest(s.blending, s.blendSrc, s.blendDst);
    s.renderer->drawGeometry(d.texture, blend, out, 4 * quads, idx, 6 * quads);
}
