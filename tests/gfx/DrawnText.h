// What a label puts on screen: draws it through a recording backend and reads its glyph quads back
// in the label's logical units, for tests of layout and colour.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "gfx/BitmapFont.h"
#include "gfx/GlShim.h"
#include "gfx/Quad.h"
#include "gfx/TextLabel.h"
#include "tests/gfx/RecordingBackend.h"

// One glyph quad as drawn: its box in logical units, the left edge of its picture on the sheet and
// its colour.
struct DrawnGlyph {
    float left, top, right, bottom;
    float texLeft;
    uint32_t colour;
};

// The glyph quads of label in drawing order, with the number of backend draws they took. The
// drawing state is put back as it was afterwards.
struct DrawnText {
    std::vector<DrawnGlyph> glyphs;
    int draws = 0;
};

inline DrawnText drawnText(const TextLabelBase& label) {
    constexpr float kPixelsPerUnit = 1000.0f;
    const GlShimState saved = glShim();
    RecordingBackend backend;
    backend.outW = 1000;
    backend.outH = 1500;
    glShimReset();
    glShimAttach(&backend);
    glViewport(0, 0, backend.outW, backend.outH);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, 1, 1.5f, 0, -10, 10);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // A sheet in the font's slot, so the quads carry their texture coordinates.
    const uint8_t texel[4] = {255, 255, 255, 255};
    if (label.font)
        glShimUploadTexture(label.font->textureSlot, 1, 1, texel);
    label.draw();

    DrawnText out;
    out.draws = static_cast<int>(backend.draws.size());
    for (const RecordedDraw& d : backend.draws) {
        for (size_t q = 0; q + 4 <= d.vertices.size(); q += 4) {
            DrawnGlyph g{1e9f, 1e9f, -1e9f, -1e9f, 1e9f, 0};
            for (size_t k = q; k < q + 4; ++k) {
                const ShimVertex& v = d.vertices[k];
                g.left = std::fmin(g.left, v.x / kPixelsPerUnit);
                g.right = std::fmax(g.right, v.x / kPixelsPerUnit);
                g.top = std::fmin(g.top, v.y / kPixelsPerUnit);
                g.bottom = std::fmax(g.bottom, v.y / kPixelsPerUnit);
                g.texLeft = std::fmin(g.texLeft, v.u);
            }
            const ShimVertex& v = d.vertices[q];
            const auto byte = [](float c) { return static_cast<uint8_t>(std::lround(c * 255.0f)); };
            g.colour = rgba(byte(v.r), byte(v.g), byte(v.b), byte(v.a));
            out.glyphs.push_back(g);
        }
    }
    glShimDetach();
    glShim() = saved;
    return out;
}
