// A renderer that takes every call and draws nothing, counting the geometry it is handed. Headless
// play draws through it, so the drawing code runs (and can be measured) without a display.
#pragma once

#include "gfx/GlShim.h"

class NullBackend : public GlShimBackend {
  public:
    NullBackend(int w = 720, int h = 1080) : width(w), height(h) {}

    bool outputSize(int& w, int& h) override {
        w = width;
        h = height;
        return true;
    }
    void setViewport(int, int, int, int) override {}
    void setClipRect(int, int, int, int) override {}
    void clearClipRect() override {}
    void clear(float, float, float, float) override {}
    void* createTexture(int, int, const uint8_t*) override { return this; }
    void destroyTexture(void*) override {}
    void drawGeometry(void*, const BlendRequest&, const ShimVertex*, int vertexCount, const int*,
                      int indexCount) override {
        vertices += vertexCount;
        indices += indexCount;
    }

    int width, height;
    long long vertices = 0;
    long long indices = 0;
};
