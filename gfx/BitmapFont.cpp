// BitmapFont: reads the BMFont text format (only the fields the game needs) into glyph metrics.
#include "gfx/BitmapFont.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kLineBufferSize = 256;

// Reads one line into buf (at most kLineBufferSize - 1 bytes kept). The rest of an over-long line
// is skipped, so a long line never counts as several. Returns false at the end of the file.
bool readLine(std::FILE* file, char (&buf)[kLineBufferSize]) {
    if (!std::fgets(buf, kLineBufferSize, file))
        return false;
    if (!std::strchr(buf, '\n')) {
        int c;
        while ((c = std::fgetc(file)) != EOF && c != '\n') {
        }
    }
    return true;
}

} // namespace

bool BitmapFont::load(const char* path, int slot) {
    ++version;
    textureSlot = slot;
    for (Glyph& g : glyphs)
        g = Glyph{};
    lineHeight = 0;
    base = 0;

    std::FILE* file = path ? std::fopen(path, "rb") : nullptr;
    if (!file)
        return false;

    char line[kLineBufferSize];
    int fileLineHeight = 0, fileBase = 0, scaleW = 0, scaleH = 0, count = 0;
    bool ok = readLine(file, line) // info
              && readLine(file, line) &&
              std::sscanf(line, "common lineHeight=%d base=%d scaleW=%d scaleH=%d", &fileLineHeight,
                          &fileBase, &scaleW, &scaleH) == 4 &&
              readLine(file, line) // page
              && readLine(file, line) && std::sscanf(line, "chars count=%d", &count) == 1;
    // Every metric is divided by these; a file that makes them zero or negative is unusable.
    if (!ok || fileLineHeight <= 0 || scaleW <= 0 || scaleH <= 0) {
        std::fclose(file);
        return false;
    }
    lineHeight = fileLineHeight;
    base = fileBase;

    const float lh = static_cast<float>(lineHeight);
    const float sw = static_cast<float>(scaleW);
    const float sh = static_cast<float>(scaleH);
    for (int i = 0; i < count && readLine(file, line); ++i) {
        int id = 0, x = 0, y = 0, w = 0, h = 0, xoffset = 0, yoffset = 0, xadvance = 0;
        std::sscanf(line, "char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d", &id,
                    &x, &y, &w, &h, &xoffset, &yoffset, &xadvance);
        if (id < 0 || id >= kGlyphCount)
            continue;
        Glyph& g = glyphs[id];
        g.left = static_cast<float>(x) / sw;
        g.top = static_cast<float>(y) / sh;
        // Summed as floats: a file's numbers may be as large as an int holds.
        g.right = (static_cast<float>(x) + static_cast<float>(w)) / sw;
        g.bottom = (static_cast<float>(y) + static_cast<float>(h)) / sh;
        g.width = static_cast<float>(w) / lh;
        g.height = static_cast<float>(h) / lh;
        g.offsetX = static_cast<float>(xoffset) / lh * 0.5f;
        g.offsetY = static_cast<float>(yoffset) / lh + g.height * 0.5f - static_cast<float>(base) / lh;
        g.advance = static_cast<float>(xadvance) / lh * 0.5f;
    }
    std::fclose(file);
    return true;
}

bool BitmapFont::load(const char* path, const FontSetup& setup) {
    const bool ok = load(path, setup.textureSlot);
    setSmallCaps(setup.smallCapsScale);
    extraSpacing = setup.extraSpacing;
    return ok;
}

void BitmapFont::setSmallCaps(float scale) {
    smallCapsScale = scale;
    if (scale < 0.0f)
        return;
    ++version;
    for (int c = 'a'; c <= 'z'; ++c) {
        const Glyph& upper = glyphs[c - 'a' + 'A'];
        Glyph& g = glyphs[c];
        g = upper;
        g.width *= scale;
        g.height *= scale;
        g.offsetX *= scale;
        g.offsetY *= scale;
        g.advance *= scale;
    }
}

const Glyph& BitmapFont::glyph(int ch) const {
    if (ch < 0 || ch >= kGlyphCount)
        ch = kGlyphCount - 1;
    return glyphs[ch];
}

float BitmapFont::advance(int ch, float spaceScale) const {
    if (ch == ' ')
        return spaceScale * glyphs[' '].advance + extraSpacing;
    return glyph(ch).advance + extraSpacing;
}

float BitmapFont::textWidth(std::string_view text, float spaceScale) const {
    float pen = 0.0f;
    for (const char ch : text) {
        const unsigned char raw = static_cast<unsigned char>(ch);
        const int c = raw == '\t' ? ' ' : raw;
        pen += glyph(c).width * 0.5f + advance(c, spaceScale);
    }
    return pen;
}
