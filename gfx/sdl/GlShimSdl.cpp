// The SDL2 renderer behind the drawing state machine.
#include "gfx/sdl/GlShimSdl.h"

#include <SDL.h>

#include <vector>

#include "gfx/GlShim.h"

static_assert(static_cast<int>(BlendFactor::Zero) == SDL_BLENDFACTOR_ZERO, "blend factor values");
static_assert(static_cast<int>(BlendFactor::One) == SDL_BLENDFACTOR_ONE, "blend factor values");
static_assert(static_cast<int>(BlendFactor::SrcColor) == SDL_BLENDFACTOR_SRC_COLOR, "blend factor values");
static_assert(static_cast<int>(BlendFactor::OneMinusSrcColor) == SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR,
              "blend factor values");
static_assert(static_cast<int>(BlendFactor::SrcAlpha) == SDL_BLENDFACTOR_SRC_ALPHA, "blend factor values");
static_assert(static_cast<int>(BlendFactor::OneMinusSrcAlpha) == SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
              "blend factor values");
static_assert(static_cast<int>(BlendFactor::DstColor) == SDL_BLENDFACTOR_DST_COLOR, "blend factor values");
static_assert(static_cast<int>(BlendFactor::OneMinusDstColor) == SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR,
              "blend factor values");
static_assert(static_cast<int>(BlendFactor::DstAlpha) == SDL_BLENDFACTOR_DST_ALPHA, "blend factor values");
static_assert(static_cast<int>(BlendFactor::OneMinusDstAlpha) == SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA,
              "blend factor values");

namespace {

Uint8 toByte(float c) {
    if (!(c > 0.0f))
        return 0;
    if (c >= 1.0f)
        return 255;
    return static_cast<Uint8>(c * 255.0f + 0.5f);
}

SDL_BlendMode builtinMode(BlendKind kind) {
    switch (kind) {
    case BlendKind::Blend:
        return SDL_BLENDMODE_BLEND;
    case BlendKind::Add:
        return SDL_BLENDMODE_ADD;
    case BlendKind::Mod:
        return SDL_BLENDMODE_MOD;
    case BlendKind::Mul:
        return SDL_BLENDMODE_MUL;
    default:
        return SDL_BLENDMODE_NONE;
    }
}

// An axis-aligned rectangle of one colour, drawn with a texture of one colour, is cut to the
// viewport (0..w, 0..h): the pixels inside are the same, and the software renderer, which
// stretches the texture into a scratch picture the size of the whole rectangle before clipping,
// no longer allocates and fills megabytes for an overlay that reaches far past the window.
// Anything else (a turned quad, a colour gradient) is left as it is.
void clipFlatRect(SDL_Vertex* v, int count, float w, float h) {
    if (count != 4)
        return;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = SDL_min(x0, v[i].position.x);
        x1 = SDL_max(x1, v[i].position.x);
        y0 = SDL_min(y0, v[i].position.y);
        y1 = SDL_max(y1, v[i].position.y);
    }
    if (x0 >= 0.0f && y0 >= 0.0f && x1 <= w && y1 <= h)
        return;
    int corners = 0; // bit per corner: (x0,y0), (x1,y0), (x0,y1), (x1,y1)
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint p = v[i].position;
        if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1))
            return;
        const SDL_Color c = v[i].color, c0 = v[0].color;
        if (c.r != c0.r || c.g != c0.g || c.b != c0.b || c.a != c0.a)
            return;
        corners |= 1 << ((p.x == x1 ? 1 : 0) + (p.y == y1 ? 2 : 0));
    }
    if (corners != 0xf)
        return;
    for (int i = 0; i < 4; ++i) {
        SDL_FPoint& p = v[i].position;
        p.x = SDL_clamp(p.x, 0.0f, w);
        p.y = SDL_clamp(p.y, 0.0f, h);
    }
}

class SdlBackend final : public GlShimBackend {
  public:
    explicit SdlBackend(SDL_Renderer* renderer) : renderer_(renderer) {
        vertices_.reserve(kGlShimVertexReserve);
        makeWhite();
    }
    ~SdlBackend() override {
        if (white_)
            SDL_DestroyTexture(white_);
    }
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Untextured geometry is drawn with a 1 × 1 white texture: SDL2's software renderer ignores the
    // draw blend mode for untextured quads (it always blends), while textured draws honour it.
    void makeWhite() {
        if (white_)
            SDL_DestroyTexture(white_);
        static const uint8_t kWhite[4] = {255, 255, 255, 255};
        white_ = static_cast<SDL_Texture*>(createTexture(1, 1, kWhite));
    }

    bool outputSize(int& w, int& h) override { return SDL_GetRendererOutputSize(renderer_, &w, &h) == 0; }

    void setViewport(int x, int y, int w, int h) override {
        const SDL_Rect rect{x, y, w, h};
        SDL_RenderSetViewport(renderer_, &rect);
    }

    void setClipRect(int x, int y, int w, int h) override {
        const SDL_Rect rect{x, y, w, h};
        SDL_RenderSetClipRect(renderer_, &rect);
    }

    void clearClipRect() override { SDL_RenderSetClipRect(renderer_, nullptr); }

    void clear(float r, float g, float b, float a) override {
        SDL_SetRenderDrawColor(renderer_, toByte(r), toByte(g), toByte(b), toByte(a));
        SDL_RenderClear(renderer_);
    }

    void* createTexture(int w, int h, const uint8_t* rgba) override {
        // ABGR8888 holds the bytes R, G, B, A in memory on little- and big-endian machines alike.
        SDL_Texture* t =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!t)
            return nullptr;
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        if (SDL_UpdateTexture(t, nullptr, rgba, w * 4) != 0) {
            SDL_DestroyTexture(t);
            return nullptr;
        }
        return t;
    }

    void destroyTexture(void* texture) override { SDL_DestroyTexture(static_cast<SDL_Texture*>(texture)); }

    void drawGeometry(void* texture, const BlendRequest& blend, const ShimVertex* v, int vertexCount,
                      const int* indices, int indexCount) override {
        if (vertices_.size() < static_cast<size_t>(vertexCount))
            vertices_.resize(vertexCount);
        for (int i = 0; i < vertexCount; ++i) {
            SDL_Vertex& o = vertices_[i];
            o.position = {v[i].x, v[i].y};
            o.color = {toByte(v[i].r), toByte(v[i].g), toByte(v[i].b), toByte(v[i].a)};
            o.tex_coord = {v[i].u, v[i].v};
        }
        SDL_Texture* tex = static_cast<SDL_Texture*>(texture);
        if (!tex && white_) {
            // Spread the white texture over the corners (the software renderer draws nothing for
            // a quad whose texture area is empty); any texel of it is white.
            static const SDL_FPoint kCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int i = 0; i < vertexCount; ++i)
                vertices_[i].tex_coord = kCorners[i % 4];
            tex = white_;
            SDL_Rect viewport;
            SDL_RenderGetViewport(renderer_, &viewport);
            clipFlatRect(vertices_.data(), vertexCount, static_cast<float>(viewport.w),
                         static_cast<float>(viewport.h));
        }
        // Textures are created with blending off, so the mode is set on every draw. Renderers that
        // refuse composed modes (the software one) get the nearest built-in mode instead.
        SDL_BlendMode mode = builtinMode(blend.kind);
        if (blend.kind == BlendKind::Custom) {
            const auto src = static_cast<SDL_BlendFactor>(blend.src);
            const auto dst = static_cast<SDL_BlendFactor>(blend.dst);
            mode = SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, src, dst,
                                              SDL_BLENDOPERATION_ADD);
        }
        const SDL_BlendMode fallback = builtinMode(blend.fallback);
        if (tex) {
            if (SDL_SetTextureBlendMode(tex, mode) != 0)
                SDL_SetTextureBlendMode(tex, fallback);
        } else {
            if (SDL_SetRenderDrawBlendMode(renderer_, mode) != 0)
                SDL_SetRenderDrawBlendMode(renderer_, fallback);
        }
        SDL_RenderGeometry(renderer_, tex, vertices_.data(), vertexCount, indices, indexCount);
    }

  private:
    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    std::vector<SDL_Vertex> vertices_; // only grows
};

SdlBackend* gBackend = nullptr;

} // namespace

bool glShimBindSdl(SDL_Renderer* renderer) {
    if (!renderer)
        return false;
    glShimUnbindSdl();
    gBackend = new SdlBackend(renderer);
    glShimAttach(gBackend);
    glShimForgetRendererState();
    return true;
}

void glShimUnbindSdl() {
    if (!gBackend)
        return;
    glShimDetach();
    delete gBackend;
    gBackend = nullptr;
}

void glShimSdlRenderReset() {
    glShimForgetRendererState();
    if (gBackend)
        gBackend->makeWhite();
}
