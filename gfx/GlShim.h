// Fixed-function drawing state machine in the style of OpenGL ES 1.1: matrix stacks, client arrays,
// blend function and seven texture slots. Vertices are transformed here; finished triangles go to a
// small backend (the SDL renderer in gfx/sdl/, or a test double).
#pragma once

#include <cstdint>
#include <vector>

// GL constants with their OpenGL values.
constexpr int GL_ZERO = 0;
constexpr int GL_ONE = 1;
constexpr int GL_TRIANGLES = 4;
constexpr int GL_TRIANGLE_STRIP = 5;
constexpr int GL_TRIANGLE_FAN = 6;
constexpr int GL_SRC_COLOR = 768;
constexpr int GL_ONE_MINUS_SRC_COLOR = 769;
constexpr int GL_SRC_ALPHA = 770;
constexpr int GL_ONE_MINUS_SRC_ALPHA = 771;
constexpr int GL_DST_ALPHA = 772;
constexpr int GL_ONE_MINUS_DST_ALPHA = 773;
constexpr int GL_DST_COLOR = 774;
constexpr int GL_ONE_MINUS_DST_COLOR = 775;
constexpr int GL_BLEND = 3042;
constexpr int GL_TEXTURE_2D = 3553;
constexpr int GL_UNSIGNED_BYTE = 5121;
constexpr int GL_FLOAT = 5126;
constexpr int GL_MODELVIEW = 5888;
constexpr int GL_PROJECTION = 5889;
constexpr int GL_VERTEX_ARRAY = 32884;
constexpr int GL_COLOR_ARRAY = 32886;
constexpr int GL_TEXTURE_COORD_ARRAY = 32888;
constexpr int GL_COLOR_BUFFER_BIT = 0x4000;

constexpr int kGlShimSlots = 8; // slot 0 means "no texture"; 1..7 are usable
// Room for the largest batch a frame draws (the status strip's hundred coins, a row of text), kept by
// the state machine's and the renderer's vertex lists from the start, so the first frame that draws
// it does not grow them during play.
constexpr int kGlShimVertexReserve = 2048;

// One finished vertex in viewport pixels, colour as floats 0..1.
struct ShimVertex {
    float x, y;
    float r, g, b, a;
    float u, v;
};

// Blend factors; the values equal SDL's SDL_BlendFactor so the backend can pass them through.
enum class BlendFactor : int {
    Zero = 1,
    One = 2,
    SrcColor = 3,
    OneMinusSrcColor = 4,
    SrcAlpha = 5,
    OneMinusSrcAlpha = 6,
    DstColor = 7,
    OneMinusDstColor = 8,
    DstAlpha = 9,
    OneMinusDstAlpha = 10,
};

// How a draw blends. Custom carries the two factors (both colour and alpha, operation add).
enum class BlendKind : int { None, Blend, Add, Mod, Mul, Custom };

struct BlendRequest {
    BlendKind kind = BlendKind::None;
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::Zero;
    BlendKind fallback = BlendKind::None; // built-in mode to use when the backend refuses Custom
};

// The renderer the state machine draws into. Texture handles are opaque to the state machine.
class GlShimBackend {
  public:
    virtual ~GlShimBackend() = default;
    virtual bool outputSize(int& w, int& h) = 0;
    virtual void setViewport(int x, int y, int w, int h) = 0; // top-left origin
    virtual void setClipRect(int x, int y, int w, int h) = 0; // relative to the viewport
    virtual void clearClipRect() = 0;
    virtual void clear(float r, float g, float b, float a) = 0;
    virtual void* createTexture(int w, int h, const uint8_t* rgba) = 0; // premultiplied RGBA; null on failure
    virtual void destroyTexture(void* texture) = 0;
    virtual void drawGeometry(void* texture, const BlendRequest& blend, const ShimVertex* vertices,
                              int vertexCount, const int* indices, int indexCount) = 0;
};

struct GlMatrix {
    float m[16]; // column-major: element (row r, column c) at 4c + r
};

struct GlShimState {
    GlShimBackend* renderer = nullptr;
    void* textures[kGlShimSlots] = {};
    int boundTexture = 0;
    bool texturing = false;
    bool blending = false;
    int blendSrc = 0, blendDst = 0;
    bool vertexArrayOn = false, colorArrayOn = false, texCoordArrayOn = false;
    int vertexSize = 0, vertexType = 0, vertexStride = 0;
    const void* vertexPointer = nullptr;
    int colorSize = 0, colorType = 0, colorStride = 0;
    const void* colorPointer = nullptr;
    int texCoordSize = 0, texCoordType = 0, texCoordStride = 0;
    const void* texCoordPointer = nullptr;
    float clearColor[4] = {};
    std::vector<GlMatrix> modelviewStack;  // never empty
    std::vector<GlMatrix> projectionStack; // never empty
    bool projectionCurrent = false;        // false: matrix calls act on the modelview stack
    int viewport[4] = {};                  // x, y, w, h with GL's bottom-left origin
    bool clipActive = false;
    float clipNdc[4] = {};
    bool clipApplied = false;
    std::vector<ShimVertex> vertexBuffer; // only grows
    std::vector<int> indexBuffer;         // only grows
    int lastViewport[4] = {};             // last rectangle sent to the backend (top-left origin)
};

// The one global drawing state.
GlShimState& glShim();

void glShimAttach(GlShimBackend* renderer);
void glShimDetach(); // destroys all slot textures and forgets the renderer
bool glShimUploadTexture(int slot, int width, int height, const uint8_t* rgba);
// The renderer lost its state (device reset): resend viewport and clip at the next draw.
void glShimForgetRendererState();
// Back to the start-up state (no renderer, identity matrices); for tests.
void glShimReset();

void glEnable(int cap);
void glDisable(int cap);
void glEnableClientState(int array);
void glBlendFunc(int src, int dst);
void glBindTexture(int target, int slot);
void glVertexPointer(int size, int type, int stride, const void* pointer);
void glColorPointer(int size, int type, int stride, const void* pointer);
void glTexCoordPointer(int size, int type, int stride, const void* pointer);
void glClearColor(float r, float g, float b, float a);
void glClear(int mask);
void glViewport(int x, int y, int w, int h);
void glMatrixMode(int mode);
void glLoadIdentity();
void glPushMatrix();
void glPopMatrix();
void glOrthof(float l, float r, float b, float t, float n, float f);
void glTranslatef(float x, float y, float z);
void glScalef(float x, float y, float z);
void glRotatef(float angle, float x, float y, float z);
void glShimSetClip(float x0, float y0, float x1, float y1);
void glShimClearClip();
void glDrawArrays(int mode, int first, int count);
// Draws count / 4 quads of four vertices each, in triangle-strip order (as a Quad keeps them), from
// the client arrays starting at vertex first, as one batch: quad q is first moved along x by
// xOffsets[q]. Every quad reaches the backend exactly, to the bit, as drawing it on its own between
// glPushMatrix, glTranslatef(xOffsets[q], 0, 0), glScalef(1, 1, 0) and glPopMatrix would send it,
// but the whole row costs one call. Text is drawn this way.
void glShimDrawQuadRow(int first, int count, const float* xOffsets);

// Blend factor mapping and mode choice (exposed for tests).
BlendFactor glShimBlendFactor(int glFactor);
BlendRequest glShimBlendRequest(bool blending, int src, int dst);
