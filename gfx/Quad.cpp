// Quad drawing and vertex editing.
#include "gfx/Quad.h"

#include <cstring>

#include "gfx/Atlas.h"
#include "gfx/GlShim.h"

// Copying the bytes in order fixes their memory layout as R, G, B, A whatever the byte order; an
// integer built by shifts would not.
uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const uint8_t bytes[4] = {r, g, b, a};
    uint32_t c;
    std::memcpy(&c, bytes, sizeof c);
    return c;
}

Quad::Quad() {
    const uint32_t white = rgba(255, 255, 255, 255);
    // A unit square centred on the origin, opaque white, with the whole texture mapped corner to
    // corner.
    vertices[0] = {-0.5f, -0.5f, white, 0.0f, 0.0f};
    vertices[1] = {0.5f, -0.5f, white, 1.0f, 0.0f};
    vertices[2] = {-0.5f, 0.5f, white, 0.0f, 1.0f};
    vertices[3] = {0.5f, 0.5f, white, 1.0f, 1.0f};
}

// Translate, then scale, then rotate: a vertex is rotated first, then scaled, then moved to
// position; z scale 0 flattens depth.
void Quad::draw() {
    glPushMatrix();
    glTranslatef(position.x, position.y, 0.0f);
    glScalef(scale.x, scale.y, 0.0f);
    glRotatef(rotation, 0.0f, 0.0f, 1.0f);
    glVertexPointer(2, GL_FLOAT, sizeof(QuadVertex), &vertices[0].x);
    // When a flag is off, the colour or texture-coordinate pointer last given to the state machine
    // stays as it was.
    if (useColours)
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), &vertices[0].colour);
    if (useTexCoords)
        glTexCoordPointer(2, GL_FLOAT, sizeof(QuadVertex), &vertices[0].u);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glPopMatrix();
}

// Rewrites all corners around the centre, dropping any offsetVertices shift; setSize(2, 1) gives x
// from -1 to 1 and y from -0.5 to 0.5.
void Quad::setSize(float w, float h) {
    size = {w, h};
    vertices[0].x = -w / 2;
    vertices[0].y = -h / 2;
    vertices[1].x = w / 2;
    vertices[1].y = -h / 2;
    vertices[2].x = -w / 2;
    vertices[2].y = h / 2;
    vertices[3].x = w / 2;
    vertices[3].y = h / 2;
}

void Quad::setTexRect(float left, float top, float right, float bottom) {
    vertices[0].u = left;
    vertices[0].v = top;
    vertices[1].u = right;
    vertices[1].v = top;
    vertices[2].u = left;
    vertices[2].v = bottom;
    vertices[3].u = right;
    vertices[3].v = bottom;
}

// Reads corners 0 and 3, which setTexRect writes as (left, top) and (right, bottom).
void Quad::texRect(float* left, float* top, float* right, float* bottom) const {
    if (left)
        *left = vertices[0].u;
    if (top)
        *top = vertices[0].v;
    if (right)
        *right = vertices[3].u;
    if (bottom)
        *bottom = vertices[3].v;
}

void Quad::setColour(uint32_t colour) {
    for (QuadVertex& v : vertices)
        v.colour = colour;
}

// Byte 3 is alpha in the layout rgba produces; the other three bytes are kept.
void Quad::setAlpha(uint8_t a) {
    for (QuadVertex& v : vertices)
        std::memcpy(reinterpret_cast<uint8_t*>(&v.colour) + 3, &a, 1);
}

void Quad::offsetVertices(float dx, float dy) {
    for (QuadVertex& v : vertices) {
        v.x += dx;
        v.y += dy;
    }
}

// Takes corners 0 and 3 as the box, scaled then moved; the default quad at (0.5, 0.75) with scale
// 2 spans x from -0.5 to 1.5. A negative scale puts left past right, so nothing is inside.
bool Quad::contains(float x, float y) const {
    const float left = scale.x * vertices[0].x + position.x, right = scale.x * vertices[3].x + position.x;
    const float top = scale.y * vertices[0].y + position.y, bottom = scale.y * vertices[3].y + position.y;
    return x >= left && x <= right && y >= top && y <= bottom;
}

void atlas::setPicture(Quad& q, CellId id) {
    const TexRect r = texRect(id);
    q.setTexRect(r.u0, r.v0, r.u1, r.v1);
}
