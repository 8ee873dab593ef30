// Colours, fills, captions and SVG rendering shared by the sheet painters.
#include "ArtCommon.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <librsvg/rsvg.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace art {

// Linear interpolation per channel. t = 0 gives a and t = 1 gives b. t is not clamped, so values
// outside 0..1 extrapolate past either colour. Example: mixing r 0.2 towards 1.0 at t 0.25 gives
// 0.2 + 0.8 × 0.25 = 0.4.
Rgb mix(Rgb a, Rgb b, double t) {
    return Rgb{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighter(Rgb c, double t) {
    return mix(c, Rgb{1, 1, 1}, t);
}
// Mixing towards zero leaves c × (1 − t), so darker of a channel at 0.5 by 0.45 gives 0.275.
Rgb darker(Rgb c, double t) {
    return mix(c, Rgb{0, 0, 0}, t);
}

void setColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

namespace {

// A width of zero or less clears the path instead of stroking it. Either way every fill helper
// leaves no path behind, outlined or not. Round joins and caps keep the sharp corners of small
// shapes from spiking out.
void strokeInk(cairo_t* cr, double w) {
    if (w <= 0) {
        cairo_new_path(cr);
        return;
    }
    setColour(cr, kInk);
    cairo_set_line_width(cr, w);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

} // namespace

// The gradient runs from the top-left corner of the path's fill extents to a point on the bottom
// edge 35% of the way across, so light falls from the upper left. It steps from the lighter
// colour, through the base at 0.45, to the darker one. fill_preserve keeps the path so strokeInk
// can outline the same shape. The pattern is released once it has been made the source.
void fillShaded(cairo_t* cr, Rgb base, double outlineWidth) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1 * 0.35 + x0 * 0.65, y1);
    const Rgb hi = lighter(base, 0.35), lo = darker(base, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0.0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    strokeInk(cr, outlineWidth);
}

// The lit spot sits 36% across and 32% down the extents, with a radius of 5% of the larger side.
// The outer circle is centred, with a radius of 72% of that side. Example: extents of 40 × 20 give
// r 40, an inner circle of radius 2 at (x0 + 14.4, y0 + 6.4) and an outer circle of radius 28.8 at
// the centre.
void fillRound(cairo_t* cr, Rgb base, double outlineWidth) {
    double x0, y0, x1, y1;
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    const double w = x1 - x0, h = y1 - y0, r = std::max(w, h);
    cairo_pattern_t* p = cairo_pattern_create_radial(x0 + w * 0.36, y0 + h * 0.32, r * 0.05, x0 + w * 0.5,
                                                     y0 + h * 0.5, r * 0.72);
    const Rgb hi = lighter(base, 0.45), lo = darker(base, 0.55);
    cairo_pattern_add_color_stop_rgb(p, 0.0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    strokeInk(cr, outlineWidth);
}

// Same contract as the gradient fills: the path is kept for the outline and then consumed by
// strokeInk.
void fillFlat(cairo_t* cr, Rgb base, double outlineWidth) {
    setColour(cr, base);
    cairo_fill_preserve(cr);
    strokeInk(cr, outlineWidth);
}

// Unlike strokeInk, this always strokes at whatever width it is given and consumes the path.
void strokeHighlight(cairo_t* cr, Rgb c, double width, double alpha) {
    setColour(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The radius is capped at half the smaller side so opposite corner arcs never overlap. A 10 × 30
// box asked for r 8 gets r 5 and fully round ends. The four arcs run clockwise on screen from the
// top-right corner. The new sub-path keeps a line from joining any previous point.
void pathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min(r, std::min(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

// A unit circle drawn under a translate and scale becomes the ellipse. The path keeps that shape
// after cairo_restore, while later strokes use the restored matrix, so their line width is not
// stretched.
void pathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Emits 2 × points vertices alternating between the outer and inner radius, each 180 / points
// degrees after the last, starting at rotDeg. With 5 points the steps are 36°. rotDeg −90 puts the
// first outer point straight up because cairo's y axis points down.
void pathStar(cairo_t* cr, double cx, double cy, int points, double rOut, double rIn, double rotDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double a = (rotDeg + 180.0 * i / points) * M_PI / 180.0;
        const double r = (i % 2) ? rIn : rOut;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// xy holds points (x, y) pairs, so the caller must supply 2 × points values. The shape is closed
// back to the first pair.
void pathPoly(cairo_t* cr, const double* xy, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points; ++i) {
        if (i == 0)
            cairo_move_to(cr, xy[0], xy[1]);
        else
            cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    }
    cairo_close_path(cr);
}

// Alpha falls from coreAlpha at the centre to 60% of it at 0.45 of the radius, and to zero at r.
// The fill covers only the disc of radius r.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double coreAlpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0.0, c.r, c.g, c.b, coreAlpha);
    cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, coreAlpha * 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1.0, c.r, c.g, c.b, 0.0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

namespace {

// Shared font state, filled by loadFonts and cleared by closeFonts. The three slots follow the
// order of the Face enum, which fontFace uses as the index.
FT_Library gFt = nullptr;
FT_Face gFtFaces[3] = {};
cairo_font_face_t* gFaces[3] = {};

const char* const kFontFiles[3] = {
    "/usr/share/fonts/truetype/vollkorn/Vollkorn-Black.ttf",
    "/usr/share/fonts/truetype/vollkorn/Vollkorn-Bold.ttf",
    "/usr/share/fonts/truetype/cardo/Cardo104s.ttf",
};

} // namespace

// Returns at once when the library is already up. If any face fails, closeFonts releases what was
// already loaded and resets gFt, so a later call starts over rather than finding a half-loaded
// set.
bool loadFonts() {
    if (gFt)
        return true;
    if (FT_Init_FreeType(&gFt) != 0) {
        gFt = nullptr;
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (FT_New_Face(gFt, kFontFiles[i], 0, &gFtFaces[i]) != 0) {
            std::fprintf(stderr, "cannot load font %s\n", kFontFiles[i]);
            closeFonts();
            return false;
        }
        // The cairo face wraps the FreeType face; closeFonts destroys the cairo face before the
        // FreeType face under it.
        gFaces[i] = cairo_ft_font_face_create_for_ft_face(gFtFaces[i], 0);
    }
    return true;
}

// Each pointer is nulled after release, so a second call, or one made before loadFonts, releases
// nothing more.
void closeFonts() {
    for (int i = 0; i < 3; ++i) {
        if (gFaces[i])
            cairo_font_face_destroy(gFaces[i]);
        gFaces[i] = nullptr;
        if (gFtFaces[i])
            FT_Done_Face(gFtFaces[i]);
        gFtFaces[i] = nullptr;
    }
    if (gFt)
        FT_Done_FreeType(gFt);
    gFt = nullptr;
}

// Null until loadFonts succeeds and again after closeFonts. The caption functions check this and
// fall back instead of drawing.
cairo_font_face_t* fontFace(Face f) {
    return gFaces[static_cast<int>(f)];
}

namespace {

// Each caption function calls this inside a cairo_save/cairo_restore pair, so the face, size and
// options set here do not leak into the caller's context.
void selectFace(cairo_t* cr, Face f, double size) {
    cairo_set_font_face(cr, fontFace(f));
    cairo_set_font_size(cr, size);
    // Unhinted outlines: the same pixels on every machine and at every size.
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
}

} // namespace

// Measures once at size 100 and scales linearly, since advance and extents grow in proportion to
// size. Example: an advance of 250 with maxW 125 limits the size to 50. Ascent 90 and descent 25
// give 90 × 0.72 + 25 × 0.6 = 79.8, so maxH 40 allows about 50.1. The result is the smallest of
// these and maxSize. A zero advance, as with empty text, skips the width limit.
double fitCaption(cairo_t* cr, const char* text, Face f, double maxW, double maxH, double maxSize) {
    if (!fontFace(f))
        return maxSize;
    cairo_save(cr);
    selectFace(cr, f, 100.0);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text, &te);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    cairo_restore(cr);
    double size = maxSize;
    if (te.x_advance > 0)
        size = std::min(size, maxW / te.x_advance * 100.0);
    // Capitals are about 0.7 of the ascent; keep room for descenders.
    size = std::min(size, maxH / (fe.ascent * 0.72 + fe.descent * 0.6) * 100.0);
    return size;
}

// Returns zero when no face is loaded.
double captionWidth(cairo_t* cr, const char* text, Face f, double size) {
    if (!fontFace(f))
        return 0;
    cairo_save(cr);
    selectFace(cr, f, size);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text, &te);
    cairo_restore(cr);
    return te.x_advance;
}

// x centres the advance width on cx. y is the baseline, placed half an estimated capital height
// below cy so capitals straddle cy. The shadow is offset by a fraction of the size and drawn first
// so the letters cover it. The outline is stroked before the fill, so the gradient covers its
// inner half. The gradient spans capital top to baseline and pads beyond it, so descenders keep
// the bottom colour.
void drawCaption(cairo_t* cr, const char* text, Face f, double size, double cx, double cy,
                 const CaptionStyle& s) {
    if (!fontFace(f))
        return;
    cairo_save(cr);
    selectFace(cr, f, size);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text, &te);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    const double capH = fe.ascent * 0.68;
    const double x = cx - te.x_advance / 2, y = cy + capH / 2;
    if (s.shadow) {
        cairo_move_to(cr, x + size * 0.05, y + size * 0.07);
        cairo_text_path(cr, text);
        setColour(cr, Rgb{0, 0, 0}, 0.8);
        cairo_set_line_width(cr, s.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
    if (s.outlineWidth > 0) {
        setColour(cr, s.outline);
        cairo_set_line_width(cr, s.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y - capH, 0, y);
    cairo_pattern_add_color_stop_rgb(p, 0, s.top.r, s.top.g, s.top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, s.bottom.r, s.bottom.g, s.bottom.b);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
}

// Fits the size to the box, then centres the caption on the box middle.
void drawCaptionInBox(cairo_t* cr, const char* text, Face f, double x, double y, double w, double h,
                      double maxSize, const CaptionStyle& s) {
    const double size = fitCaption(cr, text, f, w, h, maxSize);
    drawCaption(cr, text, f, size, x + w / 2, y + h / 2, s);
}

// A bad stylesheet is reported but is not fatal: rendering goes on without it, and err is reset so
// the render call gets an empty error slot. The handle is released on every path once it exists.
bool drawSvg(cairo_t* cr, const char* fileName, double x, double y, double w, double h, const char* css) {
    const std::string path = std::string(MURKHOLT_ART_DIR) + "/" + fileName;
    GError* err = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &err);
    if (!handle) {
        std::fprintf(stderr, "cannot read %s: %s\n", path.c_str(), err ? err->message : "unknown error");
        if (err)
            g_error_free(err);
        return false;
    }
    if (css &&
        !rsvg_handle_set_stylesheet(handle, reinterpret_cast<const guint8*>(css), std::strlen(css), &err)) {
        std::fprintf(stderr, "bad stylesheet for %s\n", path.c_str());
        if (err)
            g_error_free(err);
        err = nullptr;
    }
    RsvgRectangle viewport{x, y, w, h};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &err);
    if (!ok) {
        std::fprintf(stderr, "cannot render %s: %s\n", path.c_str(), err ? err->message : "unknown error");
        if (err)
            g_error_free(err);
    }
    g_object_unref(handle);
    return ok;
}

// Integer bit mixing by xor-shift and multiply. Equal inputs always give equal outputs, so art
// built from it repeats exactly on every run. Unsigned overflow wraps, which is defined.
uint32_t hash(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// hash % 10007 lies in 0..10006 and is divided by 10006, so the result covers lo to hi inclusive:
// a remainder of 0 gives lo and 10006 gives hi. When lo is greater than hi the range simply runs
// the other way.
double jitter(uint32_t seed, double lo, double hi) {
    return lo + (hi - lo) * (hash(seed) % 10007) / 10006.0;
}

} // namespace art
