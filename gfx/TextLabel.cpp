// TextLabel: lays a string out as one quad per character and draws them as one transformed batch.
#include "gfx/TextLabel.h"

#include <cstring>

#include "gfx/BitmapFont.h"
#include "gfx/GlShim.h"

namespace {

// Stands in for a label created without a font: every glyph is empty, nothing is visible.
const BitmapFont& emptyFont() {
    static const BitmapFont font;
    return font;
}

} // namespace

void TextLabelBase::setText(std::string_view newText, int count) {
    size_t n = newText.size();
    if (count >= 0 && static_cast<size_t>(count) < n)
        n = static_cast<size_t>(count);
    if (n > static_cast<size_t>(capacity_))
        n = static_cast<size_t>(capacity_);
    const int fontVersion = font ? font->version : 0;
    const bool stale =
        font != layoutFont || fontVersion != layoutFontVersion || spaceScale != layoutSpaceScale;
    if (!stale && n == static_cast<size_t>(textLength) && std::memcmp(newText.data(), text, n) == 0)
        return;
    // A stale layout keeps no picture: every quad is rebuilt.
    const int oldLength = stale ? 0 : textLength;
    layoutFont = font;
    layoutFontVersion = fontVersion;
    layoutSpaceScale = spaceScale;

    const BitmapFont& f = font ? *font : emptyFont();
    const int count32 = static_cast<int>(n);
    while (quadCount < count32) {
        Quad& q = glyphQuads[quadCount++];
        q = Quad();
        q.setColour(colour);
    }
    glyphCount = count32;
    width = 0.0f;

    float pen = 0.0f;
    for (int i = 0; i < count32; ++i) {
        const unsigned char raw = static_cast<unsigned char>(newText[i]);
        const int c = raw == '\t' ? ' ' : raw;
        const Glyph& g = f.glyph(c);
        Quad& q = glyphQuads[i];
        if (i >= oldLength || static_cast<unsigned char>(text[i]) != raw) {
            q.setTexRect(g.left, g.top, g.right, g.bottom);
            q.setSize(g.width, g.height);
            q.offsetVertices(g.offsetX, g.offsetY);
        }
        const float centre = pen + g.width * 0.5f;
        q.position = Vec2{centre, 0.0f};
        pen = centre + f.advance(c, spaceScale);
    }
    width = pen;
    std::memcpy(text, newText.data(), n);
    text[n] = '\0';
    textLength = count32;
}

void TextLabelBase::setColour(uint32_t c) {
    colour = c;
    for (int i = 0; i < quadCount; ++i)
        glyphQuads[i].setColour(c);
}

void TextLabelBase::setRangeColour(int from, int to, uint32_t c) {
    if (from < 0)
        from = 0;
    if (to > quadCount)
        to = quadCount;
    for (int i = from; i < to; ++i)
        glyphQuads[i].setColour(c);
}

void TextLabelBase::draw() {
    if (glyphCount == 0)
        return;
    glBindTexture(GL_TEXTURE_2D, font ? font->textureSlot : 0);
    glPushMatrix();
    glTranslatef(position.x, position.y, 0.0f);
    glScalef(scale.x, scale.y, 0.0f);
    glRotatef(rotation, 0.0f, 0.0f, 1.0f);
    for (int i = 0; i < glyphCount; ++i)
        glyphQuads[i].draw();
    glPopMatrix();
}
