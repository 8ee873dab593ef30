// TextLabel: lays a string out along a baseline and draws its glyph quads as one transformed batch.
#include "gfx/TextLabel.h"

#include <cstring>

#include "gfx/BitmapFont.h"
#include "gfx/GlShim.h"
#include "gfx/Quad.h"

namespace {

// Stands in for a label created without a font: every glyph is empty, nothing is visible.
const BitmapFont& emptyFont() {
    static const BitmapFont font;
    return font;
}

// The one vertex list every label's glyph quads are made into while it is drawn, reused by each
// label in turn and every frame (drawing happens on one thread). A longer label is drawn in rows of
// this many glyphs.
constexpr int kRowGlyphs = 128;
QuadVertex rowVertices[kRowGlyphs * 4];
float rowCentres[kRowGlyphs]; // each glyph's centre on the baseline
static_assert(kRowGlyphs * 4 <= kGlShimVertexReserve,
              "a row of text fits the vertex lists reserved at start-up");

// The character a glyph is looked up by: a tab is laid out as a space.
int layoutChar(char ch) {
    const unsigned char raw = static_cast<unsigned char>(ch);
    return raw == '\t' ? ' ' : raw;
}

} // namespace

bool TextLabelBase::layoutStale() const {
    const int fontVersion = font ? font->version : 0;
    return font != layoutFont || fontVersion != layoutFontVersion || spaceScale != layoutSpaceScale;
}

void TextLabelBase::setText(std::string_view newText, int count) {
    size_t n = newText.size();
    if (count >= 0 && static_cast<size_t>(count) < n)
        n = static_cast<size_t>(count);
    if (n > static_cast<size_t>(capacity_))
        n = static_cast<size_t>(capacity_);
    const bool stale = layoutStale();
    if (!stale && n == static_cast<size_t>(textLength) && (n == 0 || std::memcmp(newText.data(), text, n) == 0))
        return;
    layoutFont = font;
    layoutFontVersion = font ? font->version : 0;
    layoutSpaceScale = spaceScale;

    const int count32 = static_cast<int>(n);
    while (colouredCount < count32)
        colours[colouredCount++] = colour;

    const BitmapFont& f = font ? *font : emptyFont();
    float pen = 0.0f;
    for (int i = 0; i < count32; ++i) {
        const int c = layoutChar(newText[i]);
        const float centre = pen + f.glyph(c).width * 0.5f;
        pen = centre + f.advance(c, spaceScale);
    }
    width = pen;
    if (n > 0) // an empty view may hold no pointer at all
        std::memcpy(text, newText.data(), n);
    text[n] = '\0';
    textLength = count32;
}

void TextLabelBase::setColour(uint32_t c) {
    colour = c;
    for (int i = 0; i < colouredCount; ++i)
        colours[i] = c;
}

void TextLabelBase::setRangeColour(int from, int to, uint32_t c) {
    if (from < 0)
        from = 0;
    if (to > colouredCount)
        to = colouredCount;
    for (int i = from; i < to; ++i)
        colours[i] = c;
}

void TextLabelBase::setAlpha(uint8_t a) {
    std::memcpy(reinterpret_cast<uint8_t*>(&colour) + 3, &a, 1);
    for (int i = 0; i < colouredCount; ++i)
        std::memcpy(reinterpret_cast<uint8_t*>(&colours[i]) + 3, &a, 1);
}

uint32_t TextLabelBase::charColour(int i) const {
    return i >= 0 && i < colouredCount ? colours[i] : colour;
}

void TextLabelBase::draw() const {
    if (textLength == 0)
        return;
    glBindTexture(GL_TEXTURE_2D, font ? font->textureSlot : 0);
    // Without a font every glyph is empty; a stale layout waits for its text to be set again.
    if (!font || layoutStale())
        return;
    glPushMatrix();
    glTranslatef(position.x, position.y, 0.0f);
    glScalef(scale.x, scale.y, 0.0f);
    glRotatef(rotation, 0.0f, 0.0f, 1.0f);
    glVertexPointer(2, GL_FLOAT, sizeof(QuadVertex), &rowVertices[0].x);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), &rowVertices[0].colour);
    glTexCoordPointer(2, GL_FLOAT, sizeof(QuadVertex), &rowVertices[0].u);

    // Each glyph is a quad of its own size centred on its pen position and shifted by its offsets,
    // its corners in strip order as a Quad keeps them.
    int made = 0;
    float pen = 0.0f;
    for (int i = 0; i < textLength; ++i) {
        const int c = layoutChar(text[i]);
        const Glyph& g = font->glyph(c);
        const float centre = pen + g.width * 0.5f;
        pen = centre + font->advance(c, spaceScale);
        if (g.width == 0.0f || g.height == 0.0f)
            continue; // no area, nothing to draw (the space)
        const float x0 = -g.width / 2 + g.offsetX, x1 = g.width / 2 + g.offsetX;
        const float y0 = -g.height / 2 + g.offsetY, y1 = g.height / 2 + g.offsetY;
        const uint32_t rgba = colours[i];
        QuadVertex* v = rowVertices + 4 * made;
        v[0] = {x0, y0, rgba, g.left, g.top};
        v[1] = {x1, y0, rgba, g.right, g.top};
        v[2] = {x0, y1, rgba, g.left, g.bottom};
        v[3] = {x1, y1, rgba, g.right, g.bottom};
        rowCentres[made++] = centre;
        if (made == kRowGlyphs) {
            glShimDrawQuadRow(0, 4 * made, rowCentres);
            made = 0;
        }
    }
    if (made > 0)
        glShimDrawQuadRow(0, 4 * made, rowCentres);
    glPopMatrix();
}
