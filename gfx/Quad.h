// Quad: the one drawable primitive, a textured, coloured rectangle of four interleaved vertices with
// its own position, scale and rotation. Token: the flying picture of a collected tile.
#pragma once

#include <cstdint>

#include "gfx/MathUtil.h"

// 20 bytes; the stride of all three client arrays. Colour bytes in memory are R, G, B, A.
struct QuadVertex {
    float x, y;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(QuadVertex) == 20, "QuadVertex must be 20 bytes");

// A 32-bit colour whose bytes in memory are R, G, B, A (whatever the machine's byte order).
uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

class Quad {
  public:
    Quad();
    Quad(const Quad&) = default;
    Quad& operator=(const Quad&) = default;
    virtual ~Quad() = default;
    virtual void draw();

    void setSize(float w, float h);
    void setTexRect(float left, float top, float right, float bottom);
    void texRect(float* left, float* top, float* right, float* bottom) const; // each output optional
    void setColour(uint32_t colour);
    void setAlpha(uint8_t a);
    void offsetVertices(float dx, float dy);
    bool contains(float x, float y) const; // ignores rotation

    // Vertices in strip order: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
    QuadVertex vertices[4];
    Vec2 position{0.5f, 0.75f};
    Vec2 size{1.0f, 1.0f};
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f; // degrees; positive turns clockwise on the y-down screen
    bool useColours = true;
    bool useTexCoords = true;
};

// A reward unit in flight; reused in place once it has arrived.
class Token : public Quad {
  public:
    bool active = false;
    int unitKind = 0;           // 0 potion, 1 experience, 2 gold, 3 shield
    int subKind = 0;            // 0 plain; potions 1 mana, 2 acid; experience 3 a thrown enemy
    Vec2 direction{0.0f, 0.0f}; // initial flight direction, length 0.1
    float speed = 0.0f;
    float progress = 0.0f;     // 0 at launch
    float acceleration = 0.0f; // progress per second
    float startDistance = 0.0f;
    int value = 0;               // mana unit's skill slot, or a thrown enemy's health
    Quad* destination = nullptr; // when set, the token flies to this quad's position
};
