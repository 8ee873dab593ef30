// Generates the game's three bitmap fonts from Debian font files with FreeType: every printable
// ASCII glyph gets a white fill over a soft dark outline and drop shadow, packed into a
// 1024-pixel sheet, with a BMFont text file describing it.
#include "Fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "gfx/BitmapFont.h"

namespace {

constexpr int kSheetSize = 1024;
constexpr int kFirstChar = 32;
constexpr int kLastChar = 126;
constexpr int kReplacementChar = 127; // drawn for every code above 127: shows a question mark
constexpr int kGutter = 2;            // transparent pixels between packed glyphs

// The look and metrics of one font.
struct FontRecipe {
    const char* name; // sheet and file name without extension
    const char* facePath;
    const char* digitSuffix; // glyph-name suffix of the lining figures, or null for the default digits
    int setupIndex;          // into kFontSetups: the reader's small capitals and extra spacing
    int lineHeight;          // pixels
    int base;                // baseline, pixels below the top of the line
    int emPixels;            // FreeType pixel size
    float tracking;          // extra pen step of every visible glyph, in em
    float spaceStep;         // pen step of a space at space scale 1, in units of the face's space
    float outlineRadius;     // pixels
    float outlineAlpha;
    float shadowOffsetX, shadowOffsetY, shadowBlur, shadowAlpha; // pixels; alpha 0..1
    float gradientBottom; // fill brightness at the baseline; 1 at the cap height
};

// Line heights put the baseline just below the middle of the line: layouts step lines by
// (lineHeight - base) / lineHeight of the text size, and an em of half the line height keeps
// wrapped lines clear of each other at those steps.
//
// The menu and score fonts are drawn with lower-case letters as scaled capitals and a negative
// extra spacing. A constant spacing shrinks small capitals' gaps by a quarter of it, so the
// capitals carry some tracking to balance it.
const FontRecipe kRecipes[] = {
    {"font", "/usr/share/fonts/truetype/vollkorn/Vollkorn-Medium.ttf", ".lf", 0, 88, 42, 44, 0.0f, 0.55f,
     1.8f, 0.85f, 0.0f, 1.5f, 1.6f, 0.55f, 1.0f},
    {"font_menu", "/usr/share/fonts/truetype/cardo/Cardob101.ttf", nullptr, 1, 112, 54, 56, 0.06f, 1.0f, 2.3f,
     0.9f, 0.0f, 2.0f, 2.2f, 0.6f, 0.80f},
    {"font_score", "/usr/share/fonts/truetype/vollkorn/Vollkorn-Bold.ttf", ".tf", 2, 96, 46, 48, 0.02f, 1.0f,
     2.0f, 0.9f, 0.0f, 1.8f, 2.0f, 0.6f, 0.85f},
};

constexpr float kOutlineRed = 14.0f, kOutlineGreen = 9.0f, kOutlineBlue = 6.0f; // warm near-black

const char* const kDigitNames[10] = {"zero", "one", "two",   "three", "four",
                                     "five", "six", "seven", "eight", "nine"};

// One rendered glyph: straight-alpha RGBA pixels and its placement relative to the pen.
struct GlyphImage {
    int code = 0;
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    int left = 0;      // pixels from the pen to the image's left edge
    int top = 0;       // pixels from the baseline up to the image's top edge
    float advance = 0; // pen step in pixels
    int sheetX = 0, sheetY = 0;
};

// Separable Gaussian blur of a w x h float image in place.
void blur(std::vector<float>& img, int w, int h, float sigma) {
    if (sigma <= 0.0f)
        return;
    const int r = static_cast<int>(std::ceil(sigma * 3.0f));
    std::vector<float> kernel(2 * r + 1);
    float sum = 0.0f;
    for (int i = -r; i <= r; ++i)
        sum += kernel[i + r] = std::exp(-(i * i) / (2.0f * sigma * sigma));
    for (float& k : kernel)
        k /= sum;
    std::vector<float> tmp(img.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float acc = 0.0f;
            for (int i = -r; i <= r; ++i) {
                const int xx = x + i;
                if (xx >= 0 && xx < w)
                    acc += img[y * w + xx] * kernel[i + r];
            }
            tmp[y * w + x] = acc;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float acc = 0.0f;
            for (int i = -r; i <= r; ++i) {
                const int yy = y + i;
                if (yy >= 0 && yy < h)
                    acc += tmp[yy * w + x] * kernel[i + r];
            }
            img[y * w + x] = acc;
        }
}

// Grows the coverage by radius pixels with an anti-aliased edge.
std::vector<float> dilate(const std::vector<float>& cov, int w, int h, float radius) {
    std::vector<float> out(cov.size(), 0.0f);
    const int r = static_cast<int>(std::ceil(radius)) + 1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float best = 0.0f;
            for (int dy = -r; dy <= r; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= h)
                    continue;
                for (int dx = -r; dx <= r; ++dx) {
                    const int xx = x + dx;
                    if (xx < 0 || xx >= w)
                        continue;
                    const float weight = std::clamp(
                        radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
                    best = std::max(best, cov[yy * w + xx] * weight);
                }
            }
            out[y * w + x] = best;
        }
    return out;
}

FT_UInt glyphIndexFor(FT_Face face, const FontRecipe& recipe, int code) {
    if (recipe.digitSuffix && code >= '0' && code <= '9') {
        const std::string name = std::string(kDigitNames[code - '0']) + recipe.digitSuffix;
        if (const FT_UInt index = FT_Get_Name_Index(face, name.c_str()))
            return index;
        std::fprintf(stderr, "font %s: no glyph %s, using the default digit\n", recipe.name, name.c_str());
    }
    return FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
}

// Renders one character with its outline and shadow. A printable character that comes out empty
// fails: some fonts list glyphs that have no outline.
bool renderGlyph(FT_Face face, const FontRecipe& recipe, int code, GlyphImage& out) {
    out.code = code;
    const FT_UInt index = glyphIndexFor(face, recipe, code);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        std::fprintf(stderr, "font %s: cannot render character %d\n", recipe.name, code);
        return false;
    }
    const FT_GlyphSlot slot = face->glyph;
    const float em = static_cast<float>(recipe.emPixels);
    out.advance = static_cast<float>(slot->linearHoriAdvance) / 65536.0f;
    if (code == ' ') {
        out.advance *= recipe.spaceStep;
        return true;
    }
    out.advance += recipe.tracking * em;

    const FT_Bitmap& bm = slot->bitmap;
    bool inked = false;
    for (unsigned y = 0; y < bm.rows; ++y)
        for (unsigned x = 0; x < bm.width; ++x)
            inked = inked || bm.buffer[y * bm.pitch + x] > 0;
    if (!inked) {
        std::fprintf(stderr, "font %s: character %d has an empty glyph\n", recipe.name, code);
        return false;
    }

    // Room around the ink for the outline, its blur and the shadow.
    const int margin = static_cast<int>(
        std::ceil(recipe.outlineRadius + 2.0f +
                  std::max(std::fabs(recipe.shadowOffsetX), std::fabs(recipe.shadowOffsetY)) +
                  recipe.shadowBlur * 2.5f));
    const int w = static_cast<int>(bm.width) + 2 * margin;
    const int h = static_cast<int>(bm.rows) + 2 * margin;
    std::vector<float> cov(static_cast<size_t>(w) * h, 0.0f);
    for (unsigned y = 0; y < bm.rows; ++y)
        for (unsigned x = 0; x < bm.width; ++x)
            cov[(y + margin) * w + x + margin] = bm.buffer[y * bm.pitch + x] / 255.0f;

    std::vector<float> outline = dilate(cov, w, h, recipe.outlineRadius);
    blur(outline, w, h, 0.7f);
    std::vector<float> shadow(cov.size(), 0.0f);
    const int sx = static_cast<int>(std::lround(recipe.shadowOffsetX));
    const int sy = static_cast<int>(std::lround(recipe.shadowOffsetY));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int xx = x - sx, yy = y - sy;
            if (xx >= 0 && xx < w && yy >= 0 && yy < h)
                shadow[y * w + x] = outline[yy * w + xx];
        }
    blur(shadow, w, h, recipe.shadowBlur);

    // Fill brightness runs from 1 at the cap height down to gradientBottom at the baseline.
    const float capTop = em * 0.66f;
    out.width = w;
    out.height = h;
    out.left = slot->bitmap_left - margin;
    out.top = slot->bitmap_top + margin;
    out.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    for (int y = 0; y < h; ++y) {
        const float aboveBaseline = static_cast<float>(out.top - y) - 0.5f;
        const float t = std::clamp(aboveBaseline / capTop, 0.0f, 1.0f);
        const float fill = 255.0f * (recipe.gradientBottom + (1.0f - recipe.gradientBottom) * t);
        for (int x = 0; x < w; ++x) {
            const size_t i = static_cast<size_t>(y) * w + x;
            const float c = cov[i];
            const float back = 1.0f - (1.0f - std::min(outline[i], 1.0f) * recipe.outlineAlpha) *
                                          (1.0f - std::min(shadow[i], 1.0f) * recipe.shadowAlpha);
            const float a = c + back * (1.0f - c);
            if (a <= 0.0f)
                continue;
            const float under = back * (1.0f - c);
            const float red = (fill * c + kOutlineRed * under) / a;
            const float green = (fill * c + kOutlineGreen * under) / a;
            const float blue = (fill * c + kOutlineBlue * under) / a;
            uint8_t* p = &out.rgba[i * 4];
            p[0] = static_cast<uint8_t>(std::lround(std::clamp(red, 0.0f, 255.0f)));
            p[1] = static_cast<uint8_t>(std::lround(std::clamp(green, 0.0f, 255.0f)));
            p[2] = static_cast<uint8_t>(std::lround(std::clamp(blue, 0.0f, 255.0f)));
            p[3] = static_cast<uint8_t>(std::lround(std::clamp(a * 255.0f, 0.0f, 255.0f)));
        }
    }
    return true;
}

// Shelf packing in character order; false when the glyphs do not fit the sheet.
bool pack(std::vector<GlyphImage>& glyphs) {
    int x = kGutter, y = kGutter, rowHeight = 0;
    for (GlyphImage& g : glyphs) {
        if (g.width == 0 || g.code == kReplacementChar)
            continue;
        if (x + g.width + kGutter > kSheetSize) {
            x = kGutter;
            y += rowHeight + kGutter;
            rowHeight = 0;
        }
        if (y + g.height + kGutter > kSheetSize)
            return false;
        g.sheetX = x;
        g.sheetY = y;
        x += g.width + kGutter;
        rowHeight = std::max(rowHeight, g.height);
    }
    return true;
}

void putBigEndian(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    putBigEndian(out, static_cast<uint32_t>(crc));
}

// Writes 8-bit RGBA pixels as a PNG file (no time or text chunks, so the bytes are reproducible),
// through a temporary file and a rename.
bool writePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(h) * (w * 4 + 1));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0); // filter: none
        raw.insert(raw.end(), rgba.begin() + static_cast<size_t>(y) * w * 4,
                   rgba.begin() + static_cast<size_t>(y + 1) * w * 4);
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 9) != Z_OK)
        return false;
    packed.resize(packedSize);

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    putBigEndian(header, static_cast<uint32_t>(w));
    putBigEndian(header, static_cast<uint32_t>(h));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter set, no interlace
    putChunk(file, "IHDR", header);
    putChunk(file, "IDAT", packed);
    putChunk(file, "IEND", {});

    const std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(file.data(), 1, file.size(), f) == file.size();
    if (std::fclose(f) != 0 || !written) {
        std::remove(tmp.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

bool writeText(const std::string& path, const std::string& text) {
    const std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) != 0 || !written) {
        std::remove(tmp.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

// The BMFont text the game's reader expects. The reader centres each glyph quad on the pen and
// halves xoffset and xadvance, and adds the font's extra spacing after every character, so the
// values written here are chosen to give back the face's own left bearings and advances.
std::string fontText(const FontRecipe& recipe, const std::vector<GlyphImage>& glyphs) {
    const FontSetup& setup = kFontSetups[recipe.setupIndex];
    const float extraPixels = setup.extraSpacing * static_cast<float>(recipe.lineHeight);
    char line[256];
    std::string s;
    std::snprintf(line, sizeof line,
                  "info face=\"%s\" size=%d bold=0 italic=0 padding=0,0,0,0 spacing=%d,%d\n", recipe.name,
                  recipe.emPixels, kGutter, kGutter);
    s += line;
    std::snprintf(line, sizeof line, "common lineHeight=%d base=%d scaleW=%d scaleH=%d pages=1 packed=0\n",
                  recipe.lineHeight, recipe.base, kSheetSize, kSheetSize);
    s += line;
    std::snprintf(line, sizeof line, "page id=0 file=\"%s.png\"\n", recipe.name);
    s += line;
    std::snprintf(line, sizeof line, "chars count=%d\n", static_cast<int>(glyphs.size()));
    s += line;
    for (const GlyphImage& g : glyphs) {
        const int xoffset = static_cast<int>(std::lround(2.0f * g.left));
        const int yoffset = recipe.base - g.top;
        const int xadvance = static_cast<int>(std::lround(2.0f * (g.advance - extraPixels) - g.width));
        std::snprintf(
            line, sizeof line,
            "char id=%d x=%d y=%d width=%d height=%d xoffset=%d yoffset=%d xadvance=%d page=0 chnl=15\n",
            g.code, g.sheetX, g.sheetY, g.width, g.height, xoffset, yoffset, xadvance);
        s += line;
    }
    return s;
}

bool writeFont(FT_Library library, const FontRecipe& recipe, const std::string& assetDir) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, recipe.facePath, 0, &face) != 0) {
        std::fprintf(stderr, "font %s: cannot open %s\n", recipe.name, recipe.facePath);
        return false;
    }
    bool ok = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(recipe.emPixels)) == 0;
    std::vector<GlyphImage> glyphs;
    for (int code = kFirstChar; ok && code <= kLastChar; ++code) {
        glyphs.emplace_back();
        ok = renderGlyph(face, recipe, code, glyphs.back());
    }
    FT_Done_Face(face);
    if (!ok)
        return false;
    GlyphImage replacement = glyphs['?' - kFirstChar];
    replacement.code = kReplacementChar;
    glyphs.push_back(replacement);

    if (!pack(glyphs)) {
        std::fprintf(stderr, "font %s: glyphs do not fit a %d-pixel sheet\n", recipe.name, kSheetSize);
        return false;
    }
    std::vector<uint8_t> sheet(static_cast<size_t>(kSheetSize) * kSheetSize * 4, 0);
    for (const GlyphImage& g : glyphs) {
        if (g.code == kReplacementChar)
            continue; // shares the question mark's picture
        for (int y = 0; y < g.height; ++y)
            std::copy_n(&g.rgba[static_cast<size_t>(y) * g.width * 4], g.width * 4,
                        &sheet[(static_cast<size_t>(g.sheetY + y) * kSheetSize + g.sheetX) * 4]);
    }
    // The replacement glyph points at the question mark's picture.
    glyphs.back().sheetX = glyphs['?' - kFirstChar].sheetX;
    glyphs.back().sheetY = glyphs['?' - kFirstChar].sheetY;

    const std::string png = assetDir + "/textures/" + recipe.name + ".png";
    const std::string fnt = assetDir + "/fonts/" + recipe.name + ".fnt";
    if (!writePng(png, kSheetSize, kSheetSize, sheet)) {
        std::fprintf(stderr, "cannot write %s\n", png.c_str());
        return false;
    }
    if (!writeText(fnt, fontText(recipe, glyphs))) {
        std::fprintf(stderr, "cannot write %s\n", fnt.c_str());
        return false;
    }
    return true;
}

} // namespace

bool writeFonts(const std::string& assetDir) {
    std::error_code ec;
    std::filesystem::create_directories(assetDir + "/fonts", ec);
    std::filesystem::create_directories(assetDir + "/textures", ec);
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "cannot start FreeType\n");
        return false;
    }
    bool ok = true;
    for (const FontRecipe& recipe : kRecipes)
        ok = writeFont(library, recipe, assetDir) && ok;
    FT_Done_FreeType(library);
    return ok;
}
