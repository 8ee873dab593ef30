// Shared drawing helpers of the sheet painters: colours, the outlined and
// shaded fill of the house style, captions set in a Debian font through
// FreeType, and SVG pictures from tools/assets/art rendered with librsvg.
#pragma once

#include <cairo.h>
#include <cstdint>

namespace art {

struct Rgb {
    double r, g, b;
};

constexpr Rgb hex(uint32_t v) {
    return Rgb{((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t); // t = 0 gives a
Rgb lighter(Rgb c, double t);    // towards white
Rgb darker(Rgb c, double t);     // towards black

// The dark outline shared by every picture.
constexpr Rgb kInk = hex(0x140c12);

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// Fills the current path with a soft light-from-the-top-left gradient of the
// base colour (extents of the path), then strokes the ink outline. The path
// is consumed.
void fillShaded(cairo_t* cr, Rgb base, double outlineWidth);
// Same with a radial gradient (lit spot at the upper left).
void fillRound(cairo_t* cr, Rgb base, double outlineWidth);
// Flat fill with outline.
void fillFlat(cairo_t* cr, Rgb base, double outlineWidth);
// A thin bright line along the current path (highlights), consumed.
void strokeHighlight(cairo_t* cr, Rgb c, double width, double alpha = 0.85);

void pathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void pathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void pathStar(cairo_t* cr, double cx, double cy, int points, double rOut, double rIn, double rotDeg);
void pathPoly(cairo_t* cr, const double* xy, int points);

// A soft radial glow (for auras and sparks). The game blends premultiplied
// texels with their alpha once more, so glows are authored brighter and more
// opaque in their core than they will look.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double coreAlpha);

// Caption fonts (Debian's Vollkorn and Cardo through FreeType).
enum class Face { Title, Bold, Body };
bool loadFonts();
void closeFonts();
cairo_font_face_t* fontFace(Face f);

struct CaptionStyle {
    Rgb top = hex(0xffe7a8); // gradient of the letters, top to bottom
    Rgb bottom = hex(0xd08a2a);
    Rgb outline = kInk;
    double outlineWidth = 2.0;
    bool shadow = true;
};

// Largest size at which the text fits in maxW x maxH (capped at maxSize).
double fitCaption(cairo_t* cr, const char* text, Face f, double maxW, double maxH, double maxSize);
// Advance width of the text at a size.
double captionWidth(cairo_t* cr, const char* text, Face f, double size);
// Draws text centred on (cx, cy) (the visual middle of capitals).
void drawCaption(cairo_t* cr, const char* text, Face f, double size, double cx, double cy,
                 const CaptionStyle& s);
// Centred caption fitted to a box.
void drawCaptionInBox(cairo_t* cr, const char* text, Face f, double x, double y, double w, double h,
                      double maxSize, const CaptionStyle& s);

// Renders an SVG file from the art folder into the box; false when the file
// is missing or damaged (nothing is drawn then).
bool drawSvg(cairo_t* cr, const char* fileName, double x, double y, double w, double h,
             const char* css = nullptr);

// Deterministic hash for per-variant jitter.
uint32_t hash(uint32_t x);
double jitter(uint32_t seed, double lo, double hi);

} // namespace art
