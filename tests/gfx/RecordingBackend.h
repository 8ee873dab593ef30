// A drawing backend that records what the state machine sends, for tests without a renderer.
#pragma once

#include <cstdint>
#include <vector>

#include "gfx/GlShim.h"

// One drawGeometry call: the texture handle as passed, the blend request, and copies of the vertex
// and index arrays, so later reuse of the caller's buffers leaves what was recorded unchanged.
struct RecordedDraw {
    void* texture;
    BlendRequest blend;
    std::vector<ShimVertex> vertices;
    std::vector<int> indices;
};

struct RecordedTexture {
    int w, h;
    std::vector<uint8_t> pixels;
    // destroyTexture only sets this flag, so a test can see that a texture was destroyed while its
    // handle still points at live memory.
    bool destroyed = false;
};

class RecordingBackend : public GlShimBackend {
  public:
    // outputSize reports outW × outH; the vectors below keep each call's arguments in call order.
    int outW = 800, outH = 1000;
    std::vector<std::vector<int>> viewports;
    std::vector<std::vector<int>> clips;
    int clipClears = 0;
    std::vector<std::vector<float>> clears;
    std::vector<RecordedDraw> draws;
    std::vector<RecordedTexture*> textures;
    // When set, createTexture returns null.
    bool failCreate = false;

    // The backend owns every texture it created and deletes each here, destroyed or not.
    ~RecordingBackend() override {
        for (RecordedTexture* t : textures)
            delete t;
    }
    bool outputSize(int& w, int& h) override {
        w = outW;
        h = outH;
        return true;
    }
    void setViewport(int x, int y, int w, int h) override { viewports.push_back({x, y, w, h}); }
    void setClipRect(int x, int y, int w, int h) override { clips.push_back({x, y, w, h}); }
    void clearClipRect() override { ++clipClears; }
    void clear(float r, float g, float b, float a) override { clears.push_back({r, g, b, a}); }
    void* createTexture(int w, int h, const uint8_t* rgba) override {
        if (failCreate)
            return nullptr;
        auto* t =
            new RecordedTexture{w, h, std::vector<uint8_t>(rgba, rgba + static_cast<size_t>(w) * h * 4)};
        textures.push_back(t);
        return t;
    }
    void destroyTexture(void* texture) override { static_cast<RecordedTexture*>(texture)->destroyed = true; }
    void drawGeometry(void* texture, const BlendRequest& blend, const ShimVertex* v, int vertexCount,
                      const int* indices, int indexCount) override {
        draws.push_back({texture, blend, std::vector<ShimVertex>(v, v + vertexCount),
                         std::vector<int>(indices, indices + indexCount)});
    }
};

// Fresh drawing state bound to a recording backend, with the game's usual set-up: a viewport of
// w × h pixels at the bottom-left of the output and the portrait projection (0, 1, 1.5, 0).
struct ShimFixture {
    RecordingBackend backend;
    explicit ShimFixture(int w = 400, int h = 600) {
        // Resetting before attaching keeps state from an earlier test out of this one.
        glShimReset();
        glShimAttach(&backend);
        glViewport(0, 0, w, h);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // Bottom 1.5 and top 0 make y grow down the screen, so pixel y counts from the top; 400 ×
        // 600 pixels over 1 × 1.5 units gives 400 pixels per unit on both axes.
        glOrthof(0, 1, 1.5f, 0, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glEnable(GL_TEXTURE_2D);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    }
    ~ShimFixture() {
        // Detaching in the body, before the backend member is destroyed, leaves the shim without a
        // pointer to a dead backend.
        glShimDetach();
        glShimReset();
    }
};
