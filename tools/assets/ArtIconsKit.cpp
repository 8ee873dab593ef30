// Shared drawing kit of the icon painters (see ArtIconsKit.h).
#include "ArtIconsKit.h"

#include <algorithm>
#include <cmath>

namespace art::kit {

namespace {
// Width read by outline() and used in user units by strokeOutlined, the chain and the backdrop;
// each Cell constructor overwrites it, so it holds the value of the most recently built Cell, or
// 1.6 before any Cell exists.
double g_line = 1.6;       // outline width in drawing units, set by Cell
// Read only by strokeInk, which strokes under an identity matrix, so this value must already be in
// device pixels; Cell derives it from the cell's own transform.
double g_lineDevice = 1.6; // the same width in device pixels

constexpr double kPi = 3.14159265358979323846;
// Converts degrees to radians for cairo's angle arguments; cairo measures angles from the positive
// x axis toward positive y, which appears clockwise on a y-down surface.
double rad(double deg) {
    return deg * kPi / 180.0;
}
} // namespace

// Strokes the current path with the ink outline in device pixels, so that
// shapes drawn under a stretched or rotated transform keep an even outline.
void strokeInk(cairo_t* cr, double widthScale) {
    // The save/restore pair keeps both the caller's matrix and its source, so the next draw call
    // still sees its own transform even though this one resets it.
    cairo_save(cr);
    // The path was already recorded in device space when it was built, so resetting the matrix
    // leaves the shape where it is and only makes the line width below count in device pixels.
    cairo_identity_matrix(cr);
    cairo_set_source_rgb(cr, 0.078, 0.055, 0.047);
    cairo_set_line_width(cr, g_lineDevice * widthScale);
    // cairo_stroke consumes the path, so every fill helper that ends here leaves no current path
    // behind.
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Splits a 0xRRGGBB value into three channels scaled to 0..1; for example 0xff0000 gives {1, 0,
// 0}. Bits above the low 24 are masked away.
Rgb hex(uint32_t rgb) {
    return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0};
}

// Ramp order is light, middle, dark; setRamp places them at gradient offsets 0, 0.45 and 1.
Ramp ramp(uint32_t hi, uint32_t mid, uint32_t lo) {
    return {hex(hi), hex(mid), hex(lo)};
}

// Linear interpolation per channel: t = 0 gives a, t = 1 gives b and t = 0.5 the midpoint. t is
// not clamped, so values outside 0..1 extrapolate past either colour.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Pulls all three stops toward c by the same fraction, so the ramp keeps its light-to-dark order
// while shifting its hue.
Ramp tint(const Ramp& r, Rgb c, double t) {
    return {mix(r.hi, c, t), mix(r.mid, c, t), mix(r.lo, c, t)};
}

// strokeInk writes this same colour as literals rounded to three decimal places rather than
// reading kInk.
const Rgb kInk = hex(0x140e0c);

namespace mat {
// Each material is one light/middle/dark ramp, built once at static initialisation through hex and
// ramp.
const Ramp iron = ramp(0xb8bcc4, 0x6e737c, 0x363a42);
const Ramp steel = ramp(0xeef3f8, 0xa4b0be, 0x4c5666);
const Ramp bronze = ramp(0xf0c080, 0xb07a3a, 0x5a3614);
const Ramp gold = ramp(0xfff2a0, 0xe0b030, 0x8a5a10);
const Ramp silver = ramp(0xffffff, 0xc8ccd8, 0x707888);
const Ramp copper = ramp(0xffb0a0, 0xd0584a, 0x6a1c18);
const Ramp bone = ramp(0xfffbe8, 0xd8ccaa, 0x8a7a58);
const Ramp obsidian = ramp(0x8a7aa8, 0x3a3048, 0x120c1a);
const Ramp mithril = ramp(0xc0fff8, 0x38c8d0, 0x0a5060);
const Ramp bloodsteel = ramp(0xff9a8a, 0xb02a2a, 0x4a0a10);
const Ramp verdigris = ramp(0xb8f0d0, 0x4aa888, 0x1a5040);
const Ramp wood = ramp(0xd09a60, 0x8a5a2a, 0x4a2c10);
const Ramp leather = ramp(0xc88a58, 0x8a5430, 0x48280e);
const Ramp darkLeather = ramp(0x8a6a58, 0x4a3428, 0x20140c);
const Ramp cloth = ramp(0xc8b898, 0x8a7a5a, 0x4a3e2a);
const Ramp redCloth = ramp(0xf06a5a, 0xa82a28, 0x50100e);
const Ramp greenCloth = ramp(0x8ad070, 0x3a8a34, 0x163a14);
const Ramp blueCloth = ramp(0x7aa0f0, 0x3450a8, 0x141e50);
const Ramp purpleCloth = ramp(0xc08af0, 0x6a34a8, 0x2a1050);
const Ramp whiteCloth = ramp(0xffffff, 0xd8d8e0, 0x8a8a9a);
const Ramp skin = ramp(0xffd8b8, 0xe0a080, 0x8a5440);
const Ramp fire = ramp(0xfff6a0, 0xff9a20, 0xb02808);
const Ramp ice = ramp(0xffffff, 0x9ad8ff, 0x2a70c0);
const Ramp poison = ramp(0xd8ff8a, 0x6ac02a, 0x1e5a0e);
const Ramp holy = ramp(0xffffe0, 0xffe070, 0xc08a10);
const Ramp shadow = ramp(0x8a6ab0, 0x40285a, 0x140a20);
const Ramp blood = ramp(0xff7a6a, 0xd01818, 0x5a0408);
const Ramp mana = ramp(0xa8d0ff, 0x3a6aff, 0x101a8a);
const Ramp parchment = ramp(0xfff4d0, 0xe0c890, 0x8a6a3a);
const Ramp stone = ramp(0xc8c0b4, 0x847c70, 0x3e3a34);
const Ramp coinGold = ramp(0xfff7b0, 0xf2c02a, 0x9a6008);
const Ramp potionRed = ramp(0xff8a8a, 0xe01c2a, 0x6a0410);
const Ramp leaf = ramp(0xb0f070, 0x4aa02a, 0x1a4a10);
} // namespace mat

// Six gem ramps indexed 0..5; lookups here do not wrap, so callers must keep the index in range.
const Ramp kGems[6] = {
    ramp(0xffb0b8, 0xe0102a, 0x600410), // ruby
    ramp(0xb0d0ff, 0x1a5af0, 0x081a60), // sapphire
    ramp(0xb8ffc8, 0x10b040, 0x044a14), // emerald
    ramp(0xf0c8ff, 0x9a2ad8, 0x3a0a5a), // amethyst
    ramp(0xffffc0, 0xf0c010, 0x7a5a04), // topaz
    ramp(0xffffff, 0xc0f4ff, 0x5aa0c0), // diamond
};

// Outline width of the current Cell in drawing units, for callers that stroke in user space and
// want to match the ink outline.
double outline() {
    return g_line;
}

// Maps the largest centred square that fits inside w by h, less marginPx on each side, onto a
// 0..100 drawing space. Example: w = 64, h = 48, margin 4 gives side 48, avail 40, scale 0.4 and a
// translation of (12, 4). avail never drops below 1, so a margin larger than the cell still yields
// a positive scale.
Cell::Cell(cairo_t* cr, double w, double h, double marginPx) : cr_(cr) {
    double side = std::min(w, h);
    double avail = std::max(1.0, side - 2.0 * marginPx);
    scale_ = avail / 100.0;
    // Outline thickness grows with the cell, one unit per 32 pixels of the shorter side, held
    // between 1.1 and 3.0; a 48-pixel side gives 1.5.
    lineCell_ = std::clamp(side / 32.0, 1.1, 3.0);
    // Pairs with the cairo_restore in the destructor, so nested Cells must end in reverse order of
    // creation.
    cairo_save(cr);
    cairo_translate(cr, (w - avail) / 2.0, (h - avail) / 2.0);
    cairo_scale(cr, scale_, scale_);
    // Round joins and caps apply to every later stroke in this cell, including strokeInk, which
    // keeps the state because it saves and restores around its stroke.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Every kit call made while this Cell lives takes its outline width from here through
    // outline().
    g_line = px(lineCell_);
    // Takes the outline width back to user units and then measures it through the full current
    // matrix, including any transform the caller set before this Cell. With an identity base this
    // gives lineCell_ again, e.g. 1.5 device pixels, which strokeInk then uses.
    double dx = lineCell_ / scale_, dy = 0;
    cairo_user_to_device_distance(cr, &dx, &dy);
    g_lineDevice = std::hypot(dx, dy);
}

// Undoes the constructor's save, removing the translation, scale and line style. g_line and
// g_lineDevice are not reset here.
Cell::~Cell() {
    cairo_restore(cr_);
}

// The default alpha comes from the declaration in the header.
void setColour(cairo_t* cr, Rgb c, double a) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

// Builds a three-stop gradient over the box (x0, y0) to (x1, y1). Vertical ignores x1 and
// Horizontal ignores y1. Radial puts the light centre at 38% across and 35% down the box, offset
// toward the upper left, with an outer radius of 0.75 times the larger side. Example: a 0..100 box
// gives centre (38, 35), radius 75 and an inner radius of 3.75.
void setRamp(cairo_t* cr, const Ramp& r, double x0, double y0, double x1, double y1, Shade s) {
    cairo_pattern_t* p = nullptr;
    switch (s) {
    case Shade::Diagonal:
        p = cairo_pattern_create_linear(x0, y0, x1, y1);
        break;
    case Shade::Vertical:
        p = cairo_pattern_create_linear(x0, y0, x0, y1);
        break;
    case Shade::Horizontal:
        p = cairo_pattern_create_linear(x0, y0, x1, y0);
        break;
    case Shade::Radial: {
        double cx = x0 + (x1 - x0) * 0.38, cy = y0 + (y1 - y0) * 0.35;
        double rr = std::max(x1 - x0, y1 - y0) * 0.75;
        p = cairo_pattern_create_radial(cx, cy, rr * 0.05, cx, cy, rr);
        break;
    }
    }
    cairo_pattern_add_color_stop_rgb(p, 0.0, r.hi.r, r.hi.g, r.hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.45, r.mid.r, r.mid.g, r.mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, r.lo.r, r.lo.g, r.lo.b);
    cairo_set_source(cr, p);
    // cairo_set_source holds its own reference to the pattern, so releasing this one here does not
    // invalidate the source.
    cairo_pattern_destroy(p);
}

// Fills the current path with a ramp fitted to its own bounding box, then outlines it. The path is
// kept through the fill because strokeInk needs it, and strokeInk consumes it. widthScale thins or
// thickens only the outline.
void fillShaded(cairo_t* cr, const Ramp& r, Shade s, double widthScale) {
    double x0, y0, x1, y1;
    // The extents are in user coordinates, so under a rotated transform the gradient follows the
    // rotated shape.
    cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
    setRamp(cr, r, x0, y0, x1, y1, s);
    cairo_fill_preserve(cr);
    strokeInk(cr, widthScale);
}

// Same fill-then-ink order as fillShaded, but with one solid colour.
void fillFlat(cairo_t* cr, Rgb c, double widthScale) {
    setColour(cr, c);
    cairo_fill_preserve(cr);
    strokeInk(cr, widthScale);
}

// Unlike strokeInk, width here is in user units and scales with the current transform. The path is
// consumed.
void strokeLine(cairo_t* cr, Rgb c, double width) {
    setColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Strokes the current path twice: a wide ink line, then the colour inside it.
static void strokeOutlined(cairo_t* cr, Rgb c, double width) {
    setColour(cr, kInk);
    cairo_set_line_width(cr, width + 2 * g_line);
    cairo_stroke_preserve(cr);
    setColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// r is capped at half the smaller side. For example w = 10, h = 6, r = 5 gives r = 3, so the short
// ends become full semicircles. cairo_new_sub_path keeps the first arc from being joined by a line
// to any earlier point in the path.
void pathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    // The corners are traced top-right, bottom-right, bottom-left, top-left, each a 90-degree arc;
    // cairo inserts the straight edges between consecutive arcs.
    cairo_arc(cr, x + w - r, y + r, r, rad(-90), rad(0));
    cairo_arc(cr, x + w - r, y + h - r, r, rad(0), rad(90));
    cairo_arc(cr, x + r, y + h - r, r, rad(90), rad(180));
    cairo_arc(cr, x + r, y + r, r, rad(180), rad(270));
    cairo_close_path(cr);
}

// Places 2 * points vertices, 180 / points degrees apart, alternating between the outer radius
// (even i) and the inner radius (odd i). With points = 4 the step is 45 degrees, and rotDeg = -90
// puts the first outer tip straight up. If points is 0 or less, no vertices are added.
void pathStar(cairo_t* cr, double cx, double cy, int points, double rOut, double rIn, double rotDeg) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        double a = rad(rotDeg + i * 180.0 / points);
        double rr = (i % 2 == 0) ? rOut : rIn;
        double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Draws a unit circle under a translate-and-scale and then restores. Because the path stays in
// device space, later fills and strokes use the caller's unscaled matrix, so outlines are not
// stretched.
void pathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// xy holds points (x, y) pairs, read as xy[0] through xy[2 * points - 1]; points must be at least
// 1 because xy[0] and xy[1] are read unconditionally.
void pathPoly(cairo_t* cr, const double* xy, int points) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, xy[0], xy[1]);
    for (int i = 1; i < points; ++i)
        cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
    cairo_close_path(cr);
}

// Builds two mirrored halves from four Béziers, with the point at cy + 0.475 s and the notch
// between the lobes at cy - 0.225 s. The shape spans about s in width and in height.
void pathHeart(cairo_t* cr, double cx, double cy, double s) {
    double h = s / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy + h * 0.95);
    cairo_curve_to(cr, cx - h * 0.2, cy + h * 0.6, cx - h * 1.05, cy + h * 0.15, cx - h * 0.95,
                   cy - h * 0.35);
    cairo_curve_to(cr, cx - h * 0.85, cy - h * 0.95, cx - h * 0.15, cy - h * 0.95, cx, cy - h * 0.45);
    cairo_curve_to(cr, cx + h * 0.15, cy - h * 0.95, cx + h * 0.85, cy - h * 0.95, cx + h * 0.95,
                   cy - h * 0.35);
    cairo_curve_to(cr, cx + h * 1.05, cy + h * 0.15, cx + h * 0.2, cy + h * 0.6, cx, cy + h * 0.95);
    cairo_close_path(cr);
}

// Pointed tip at cy - s/2 and round base at cy + s/2, at most 0.35 s either side of cx.
void pathDrop(cairo_t* cr, double cx, double cy, double s) {
    double h = s / 2;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - h);
    cairo_curve_to(cr, cx + h * 0.2, cy - h * 0.5, cx + h * 0.7, cy, cx + h * 0.7, cy + h * 0.35);
    cairo_curve_to(cr, cx + h * 0.7, cy + h * 0.8, cx + h * 0.35, cy + h, cx, cy + h);
    cairo_curve_to(cr, cx - h * 0.35, cy + h, cx - h * 0.7, cy + h * 0.8, cx - h * 0.7, cy + h * 0.35);
    cairo_curve_to(cr, cx - h * 0.7, cy, cx - h * 0.2, cy - h * 0.5, cx, cy - h);
    cairo_close_path(cr);
}

// lean moves only the tip sideways by lean * s/2; the base stays centred. With s = 40 and lean
// 0.05 the tip sits 1 unit right of cx. The last two curves dip to cx - 0.04 s, cutting a notch
// that splits off a second, smaller tongue on the left.
void pathFlame(cairo_t* cr, double cx, double cy, double s, double lean) {
    double h = s / 2;
    double tx = cx + lean * h;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, tx, cy - h);
    cairo_curve_to(cr, tx + h * 0.1, cy - h * 0.55, cx + h * 0.75, cy - h * 0.25, cx + h * 0.68,
                   cy + h * 0.35);
    cairo_curve_to(cr, cx + h * 0.62, cy + h * 0.8, cx + h * 0.3, cy + h, cx, cy + h);
    cairo_curve_to(cr, cx - h * 0.3, cy + h, cx - h * 0.62, cy + h * 0.8, cx - h * 0.68, cy + h * 0.35);
    cairo_curve_to(cr, cx - h * 0.72, cy - h * 0.05, cx - h * 0.45, cy - h * 0.2, cx - h * 0.35,
                   cy - h * 0.55);
    cairo_curve_to(cr, cx - h * 0.15, cy - h * 0.3, cx - h * 0.1, cy - h * 0.25, cx - h * 0.08, cy - h * 0.2);
    cairo_curve_to(cr, cx - h * 0.05, cy - h * 0.55, tx - h * 0.1, cy - h * 0.75, tx, cy - h);
    cairo_close_path(cr);
}

// Octagon vertices start at 22.5 degrees and step 45, so the flat edges face the four axes.
void drawGem(cairo_t* cr, double cx, double cy, double r, const Ramp& g) {
    double o[16];
    for (int i = 0; i < 8; ++i) {
        double a = rad(22.5 + 45 * i);
        o[2 * i] = cx + std::cos(a) * r;
        o[2 * i + 1] = cy + std::sin(a) * r;
    }
    pathPoly(cr, o, 8);
    fillShaded(cr, g, Shade::Diagonal);
    // table facet
    double t[16];
    for (int i = 0; i < 8; ++i) {
        double a = rad(22.5 + 45 * i);
        t[2 * i] = cx - r * 0.1 + std::cos(a) * r * 0.5;
        t[2 * i + 1] = cy - r * 0.1 + std::sin(a) * r * 0.5;
    }
    pathPoly(cr, t, 8);
    setColour(cr, mix(g.mid, g.hi, 0.6));
    cairo_fill(cr);
    // The white glint is drawn only when r exceeds 5 drawing units, so small gems get no sparkle.
    if (r > 5) {
        pathEllipse(cr, cx - r * 0.3, cy - r * 0.32, r * 0.16, r * 0.16);
        setColour(cr, hex(0xffffff));
        cairo_fill(cr);
    }
}

// The radial fill puts the highlight upper left. The inner ring is stroked in the ramp's dark
// stop, and the four-point star keeps its first tip straight up because of rotDeg -90.
void drawCoin(cairo_t* cr, double cx, double cy, double r, const Ramp& m) {
    pathEllipse(cr, cx, cy, r, r);
    fillShaded(cr, m, Shade::Radial);
    pathEllipse(cr, cx, cy, r * 0.7, r * 0.7);
    strokeLine(cr, m.lo, outline() * 0.9);
    pathStar(cr, cx, cy, 4, r * 0.45, r * 0.16, -90);
    setColour(cr, m.lo);
    cairo_fill(cr);
}

// Builds the body outline up to three times, because fill, clip and stroke each consume the path.
void drawPotion(cairo_t* cr, double cx, double cy, double s, const Ramp& liquid, int shape) {
    const Rgb glass = hex(0xcfe2ea);
    const Rgb glassDark = hex(0x7a93a0);
    double h = s / 2;
    // Clears any path the caller left open, so it cannot leak into the first glass fill.
    cairo_new_path(cr);
    double neckW = s * 0.2, neckTop = cy - h * 0.8, bodyTop = cy - h * 0.3;
    // body path
    auto body = [&]() {
        cairo_new_path(cr);
        // A negative shape gives a negative remainder, which falls through to the squat jar: for
        // example, -1 % 5 is -1.
        switch (shape % 5) {
        case 0: // round flask
            cairo_move_to(cr, cx - neckW / 2, neckTop);
            cairo_line_to(cr, cx - neckW / 2, bodyTop);
            // cairo_arc_negative runs from -100 to -80 degrees the long way round, about 340
            // degrees, forming the round bowl. cairo adds a straight line from the neck to the
            // start of the arc.
            cairo_arc_negative(cr, cx, cy + h * 0.28, h * 0.68, rad(-100), rad(-80));
            cairo_line_to(cr, cx + neckW / 2, neckTop);
            cairo_close_path(cr);
            break;
        case 1: { // tall bottle
            double bw = s * 0.5;
            cairo_move_to(cr, cx - neckW / 2, neckTop);
            cairo_line_to(cr, cx - neckW / 2, bodyTop - h * 0.1);
            cairo_curve_to(cr, cx - bw / 2, bodyTop, cx - bw / 2, bodyTop, cx - bw / 2, bodyTop + h * 0.2);
            cairo_line_to(cr, cx - bw / 2, cy + h * 0.9);
            cairo_line_to(cr, cx + bw / 2, cy + h * 0.9);
            cairo_line_to(cr, cx + bw / 2, bodyTop + h * 0.2);
            cairo_curve_to(cr, cx + bw / 2, bodyTop, cx + bw / 2, bodyTop, cx + neckW / 2, bodyTop - h * 0.1);
            cairo_line_to(cr, cx + neckW / 2, neckTop);
            cairo_close_path(cr);
            break;
        }
        case 2: // conical
            cairo_move_to(cr, cx - neckW / 2, neckTop);
            cairo_line_to(cr, cx - neckW / 2, bodyTop);
            cairo_line_to(cr, cx - h * 0.8, cy + h * 0.9);
            cairo_line_to(cr, cx + h * 0.8, cy + h * 0.9);
            cairo_line_to(cr, cx + neckW / 2, bodyTop);
            cairo_line_to(cr, cx + neckW / 2, neckTop);
            cairo_close_path(cr);
            break;
        case 3: { // heart-shaped vial
            cairo_move_to(cr, cx - neckW / 2, neckTop);
            cairo_line_to(cr, cx - neckW / 2, bodyTop);
            cairo_curve_to(cr, cx - h * 0.9, bodyTop - h * 0.1, cx - h * 0.9, cy + h * 0.4, cx,
                           cy + h * 0.92);
            cairo_curve_to(cr, cx + h * 0.9, cy + h * 0.4, cx + h * 0.9, bodyTop - h * 0.1, cx + neckW / 2,
                           bodyTop);
            cairo_line_to(cr, cx + neckW / 2, neckTop);
            cairo_close_path(cr);
            break;
        }
        default: { // squat jar
            double bw = s * 0.72;
            cairo_move_to(cr, cx - neckW * 0.7, neckTop);
            cairo_line_to(cr, cx - neckW * 0.7, bodyTop);
            cairo_curve_to(cr, cx - bw / 2, bodyTop, cx - bw / 2, bodyTop, cx - bw / 2, bodyTop + h * 0.35);
            cairo_curve_to(cr, cx - bw / 2, cy + h * 0.95, cx - bw / 2, cy + h * 0.9, cx, cy + h * 0.9);
            cairo_curve_to(cr, cx + bw / 2, cy + h * 0.9, cx + bw / 2, cy + h * 0.95, cx + bw / 2,
                           bodyTop + h * 0.35);
            cairo_curve_to(cr, cx + bw / 2, bodyTop, cx + bw / 2, bodyTop, cx + neckW * 0.7, bodyTop);
            cairo_line_to(cr, cx + neckW * 0.7, neckTop);
            cairo_close_path(cr);
            break;
        }
        }
    };
    body();
    setColour(cr, glass);
    cairo_fill(cr);
    // liquid: the body clipped below the fill line
    cairo_save(cr);
    // The clip limits the liquid, the surface line and the glint to the inside of the glass. The
    // rectangle is 2 s wide, far wider than any body, so the clip alone gives the liquid its
    // sides.
    body();
    cairo_clip(cr);
    cairo_rectangle(cr, cx - s, cy - h * 0.05, 2 * s, s);
    // The fill line is at cy - 0.05 h; the gradient spans from there to the bottom of the body.
    setRamp(cr, liquid, cx - h * 0.7, cy - h * 0.05, cx + h * 0.7, cy + h, Shade::Diagonal);
    cairo_fill(cr);
    cairo_move_to(cr, cx - s, cy - h * 0.05);
    cairo_line_to(cr, cx + s, cy - h * 0.05);
    strokeLine(cr, liquid.hi, outline() * 0.8);
    // glint
    cairo_move_to(cr, cx - h * 0.38, cy + h * 0.05);
    cairo_line_to(cr, cx - h * 0.4, cy + h * 0.4);
    strokeLine(cr, hex(0xffffff), outline() * 1.1);
    // Removes the clip before the outline, so the ink stroke is not cut in half at the body edge.
    cairo_restore(cr);
    body();
    setColour(cr, kInk);
    cairo_set_line_width(cr, outline());
    cairo_stroke(cr);
    (void)glassDark;
    // cork
    pathRoundRect(cr, cx - neckW * 0.62, neckTop - h * 0.22, neckW * 1.24, h * 0.26, 1.5);
    fillShaded(cr, mat::wood, Shade::Vertical);
}

// The arc from 150 to 30 degrees wraps forward through 180, 270 and 360, which on a y-down surface
// traces the dome over the top; the jaw lines then close it.
void drawSkull(cairo_t* cr, double cx, double cy, double s, const Ramp& b) {
    double h = s / 2;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - h * 0.15, h * 0.78, rad(150), rad(30));
    cairo_line_to(cr, cx + h * 0.45, cy + h * 0.55);
    cairo_line_to(cr, cx + h * 0.38, cy + h * 0.9);
    cairo_line_to(cr, cx - h * 0.38, cy + h * 0.9);
    cairo_line_to(cr, cx - h * 0.45, cy + h * 0.55);
    cairo_close_path(cr);
    fillShaded(cr, b, Shade::Radial);
    // Both eye sockets are added to one path and filled together in ink. The nose and the three
    // tooth lines below reuse the same source.
    setColour(cr, kInk);
    pathEllipse(cr, cx - h * 0.32, cy + h * 0.05, h * 0.22, h * 0.25);
    pathEllipse(cr, cx + h * 0.32, cy + h * 0.05, h * 0.22, h * 0.25);
    cairo_fill(cr);
    double n[] = {cx, cy + h * 0.3, cx - h * 0.1, cy + h * 0.5, cx + h * 0.1, cy + h * 0.5};
    pathPoly(cr, n, 3);
    cairo_fill(cr);
    // Three tooth lines at -0.16 h, 0 and +0.16 h are collected into one path and stroked once, at
    // 0.8 of the outline width.
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * h * 0.16, cy + h * 0.66);
        cairo_line_to(cr, cx + i * h * 0.16, cy + h * 0.88);
    }
    cairo_set_line_width(cr, outline() * 0.8);
    cairo_stroke(cr);
}

// The inner flame is 55% of the size, dropped by 0.18 s, leaning the other way, and filled flat in
// the ramp's light stop with no outline.
void drawFlame(cairo_t* cr, double cx, double cy, double s, const Ramp& f) {
    pathFlame(cr, cx, cy, s, 0.05);
    fillShaded(cr, f, Shade::Vertical);
    pathFlame(cr, cx + s * 0.02, cy + s * 0.18, s * 0.55, -0.1);
    setColour(cr, f.hi);
    cairo_fill(cr);
}

// Six arms are spaced 60 degrees apart, starting at 90 degrees, which points straight down. Each
// arm has two branches at 58% of its length, angled 50 degrees either side and 0.33 r long. All
// arms and branches are stroked as one path by strokeOutlined.
void drawSnowflake(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_new_path(cr);
    for (int i = 0; i < 6; ++i) {
        double a = rad(90 + 60 * i);
        double ca = std::cos(a), sa = std::sin(a);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + ca * r, cy + sa * r);
        double bx = cx + ca * r * 0.58, by = cy + sa * r * 0.58;
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            double b = a + sgn * rad(50);
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + std::cos(b) * r * 0.33, by + std::sin(b) * r * 0.33);
        }
    }
    strokeOutlined(cr, c, r * 0.16);
}

// A small white oval is placed upper left as a highlight, with no outline.
void drawHeart(cairo_t* cr, double cx, double cy, double s, const Ramp& r) {
    pathHeart(cr, cx, cy, s);
    fillShaded(cr, r, Shade::Radial);
    pathEllipse(cr, cx - s * 0.22, cy - s * 0.2, s * 0.08, s * 0.06);
    setColour(cr, hex(0xffffff));
    cairo_fill(cr);
}

// All geometry is in a local frame whose +x runs toward the blade tip, rotated by angleDeg
// (clockwise on a y-down surface). Example with L = 80: the blade spans x = -14.4 to 41.6 and is
// 13.6 wide. The grip (-0.42 L to -0.18 L) is drawn before the guard (x = -0.22 L, spanning plus
// or minus 0.2 L), so the guard overlaps it. The pommel sits at -0.46 L.
void drawSword(cairo_t* cr, double cx, double cy, double len, double angleDeg, const Ramp& blade,
               const Ramp& hilt) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(angleDeg));
    double L = len, bw = L * 0.085;
    double b[] = {-L * 0.18, -bw, L * 0.4, -bw, L * 0.52, 0, L * 0.4, bw, -L * 0.18, bw};
    pathPoly(cr, b, 5);
    fillShaded(cr, blade, Shade::Vertical);
    cairo_move_to(cr, -L * 0.16, 0);
    cairo_line_to(cr, L * 0.42, 0);
    // The fuller line is stroked in user units, so its width scales with the cell but not with the
    // rotation; fillShaded outlines stay even because strokeInk works in device pixels.
    strokeLine(cr, blade.lo, outline() * 0.7);
    pathRoundRect(cr, -L * 0.42, -L * 0.04, L * 0.24, L * 0.08, L * 0.02);
    fillShaded(cr, mat::leather, Shade::Vertical);
    pathRoundRect(cr, -L * 0.22, -L * 0.2, L * 0.07, L * 0.4, L * 0.03);
    fillShaded(cr, hilt, Shade::Diagonal);
    pathEllipse(cr, -L * 0.46, 0, L * 0.06, L * 0.06);
    fillShaded(cr, hilt, Shade::Radial);
    cairo_restore(cr);
}

// Uses the same rotated local frame as drawSword. The shaft runs from -0.45 L to 0.3 L, the
// fletching covers the tail back to -0.5 L, and the head's tip is at +0.5 L, overlapping the end
// of the shaft.
void drawArrow(cairo_t* cr, double cx, double cy, double len, double angleDeg, const Ramp& head) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(angleDeg));
    double L = len;
    cairo_move_to(cr, -L * 0.45, 0);
    cairo_line_to(cr, L * 0.3, 0);
    strokeOutlined(cr, mat::wood.mid, L * 0.05);
    double f[] = {-L * 0.5,  -L * 0.12, -L * 0.32, -L * 0.12, -L * 0.22, 0,
                  -L * 0.32, L * 0.12,  -L * 0.5,  L * 0.12,  -L * 0.4,  0};
    pathPoly(cr, f, 6);
    fillShaded(cr, mat::redCloth, Shade::Vertical);
    double h[] = {L * 0.5, 0, L * 0.26, -L * 0.12, L * 0.3, 0, L * 0.26, L * 0.12};
    pathPoly(cr, h, 4);
    fillShaded(cr, head, Shade::Vertical);
    cairo_restore(cr);
}

// path(k) scales the shield outline about its centre by k. The face at 0.74 is drawn over the
// full-size rim with a thinner, 0.7 outline, so the rim shows as a band.
void drawShieldBadge(cairo_t* cr, double cx, double cy, double s, const Ramp& face, const Ramp& rim) {
    double h = s / 2;
    auto path = [&](double k) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - h * 0.8 * k, cy - h * 0.8 * k);
        cairo_curve_to(cr, cx - h * 0.3 * k, cy - h * 0.75 * k, cx - h * 0.1 * k, cy - h * 0.9 * k, cx,
                       cy - h * 0.98 * k);
        cairo_curve_to(cr, cx + h * 0.1 * k, cy - h * 0.9 * k, cx + h * 0.3 * k, cy - h * 0.75 * k,
                       cx + h * 0.8 * k, cy - h * 0.8 * k);
        cairo_curve_to(cr, cx + h * 0.85 * k, cy + h * 0.1 * k, cx + h * 0.5 * k, cy + h * 0.65 * k, cx,
                       cy + h * 0.98 * k);
        cairo_curve_to(cr, cx - h * 0.5 * k, cy + h * 0.65 * k, cx - h * 0.85 * k, cy + h * 0.1 * k,
                       cx - h * 0.8 * k, cy - h * 0.8 * k);
        cairo_close_path(cr);
    };
    path(1.0);
    fillShaded(cr, rim, Shade::Diagonal);
    path(0.74);
    fillShaded(cr, face, Shade::Diagonal, 0.7);
}

// The inner radius is fixed at 32% of r, and the first tip points up.
void drawSpark(cairo_t* cr, double cx, double cy, double r, const Ramp& c, int points) {
    pathStar(cr, cx, cy, points, r, r * 0.32, -90);
    fillShaded(cr, c, Shade::Radial);
}

// A closed seven-vertex zigzag from the top edge to the bottom edge of an s by s box.
void drawBolt(cairo_t* cr, double cx, double cy, double s, const Ramp& c) {
    double h = s / 2;
    double p[] = {cx + h * 0.15, cy - h,        cx - h * 0.55, cy + h * 0.1, cx - h * 0.05,
                  cy + h * 0.1,  cx - h * 0.25, cy + h,        cx + h * 0.6, cy - h * 0.2,
                  cx + h * 0.08, cy - h * 0.2,  cx + h * 0.35, cy - h};
    pathPoly(cr, p, 7);
    fillShaded(cr, c, Shade::Diagonal);
}

// The glass is outlined in user units rather than through strokeInk. The two sand triangles share
// the gold source set once, since cairo_fill leaves the source in place. The wooden caps are
// centred at plus or minus 0.85 h.
void drawHourglass(cairo_t* cr, double cx, double cy, double s) {
    double h = s / 2;
    double g[] = {cx - h * 0.55, cy - h * 0.8, cx + h * 0.55, cy - h * 0.8, cx + h * 0.08, cy,
                  cx + h * 0.55, cy + h * 0.8, cx - h * 0.55, cy + h * 0.8, cx - h * 0.08, cy};
    pathPoly(cr, g, 6);
    setColour(cr, hex(0xd8ecf4));
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, outline());
    cairo_stroke(cr);
    double sand[] = {cx - h * 0.4, cy + h * 0.78, cx + h * 0.4, cy + h * 0.78, cx, cy + h * 0.35};
    pathPoly(cr, sand, 3);
    setColour(cr, mat::gold.mid);
    cairo_fill(cr);
    double top[] = {cx - h * 0.3, cy - h * 0.45, cx + h * 0.3, cy - h * 0.45, cx, cy - h * 0.1};
    pathPoly(cr, top, 3);
    cairo_fill(cr);
    for (int sgn = -1; sgn <= 1; sgn += 2) {
        pathRoundRect(cr, cx - h * 0.75, cy + sgn * h * 0.85 - h * 0.1, h * 1.5, h * 0.2, h * 0.05);
        fillShaded(cr, mat::wood, Shade::Vertical);
    }
}

// Layers are drawn back to front: eye white, iris, ink pupil, white catch-light. Each later shape
// covers part of the one before.
void drawEye(cairo_t* cr, double cx, double cy, double s, const Ramp& iris) {
    double h = s / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - h, cy);
    cairo_curve_to(cr, cx - h * 0.5, cy - h * 0.75, cx + h * 0.5, cy - h * 0.75, cx + h, cy);
    cairo_curve_to(cr, cx + h * 0.5, cy + h * 0.75, cx - h * 0.5, cy + h * 0.75, cx - h, cy);
    cairo_close_path(cr);
    fillFlat(cr, hex(0xf4f0e8));
    pathEllipse(cr, cx, cy, h * 0.36, h * 0.36);
    fillShaded(cr, iris, Shade::Radial, 0.7);
    pathEllipse(cr, cx, cy, h * 0.15, h * 0.15);
    setColour(cr, kInk);
    cairo_fill(cr);
    pathEllipse(cr, cx - h * 0.12, cy - h * 0.12, h * 0.07, h * 0.07);
    setColour(cr, hex(0xffffff));
    cairo_fill(cr);
}

// drawDownArrow is this shape mirrored about cy. Both shade across the width, so the light side
// stays on the left.
void drawUpArrow(cairo_t* cr, double cx, double cy, double s, const Ramp& c) {
    double h = s / 2;
    double p[] = {
        cx,     cy - h,        cx + h * 0.8, cy - h * 0.1,  cx + h * 0.32, cy - h * 0.1, cx + h * 0.32,
        cy + h, cx - h * 0.32, cy + h,       cx - h * 0.32, cy - h * 0.1,  cx - h * 0.8, cy - h * 0.1};
    pathPoly(cr, p, 7);
    fillShaded(cr, c, Shade::Horizontal);
}

void drawDownArrow(cairo_t* cr, double cx, double cy, double s, const Ramp& c) {
    double h = s / 2;
    double p[] = {
        cx,     cy + h,        cx + h * 0.8, cy + h * 0.1,  cx + h * 0.32, cy + h * 0.1, cx + h * 0.32,
        cy - h, cx - h * 0.32, cy - h,       cx - h * 0.32, cy + h * 0.1,  cx - h * 0.8, cy + h * 0.1};
    pathPoly(cr, p, 7);
    fillShaded(cr, c, Shade::Horizontal);
}

// Four fingers of width 0.26 h are traced left to right, each rising to its own height from tops
// (a fraction of h above cy) and capped with a half circle. The path then runs to the thumb on the
// right and around the palm, and the whole outline is filled as one shape.
void drawHand(cairo_t* cr, double cx, double cy, double s, const Ramp& sk) {
    double h = s / 2;
    cairo_new_path(cr);
    // four fingers and the palm as one outline
    double fw = h * 0.26;
    double tops[4] = {-0.55, -0.8, -0.85, -0.7};
    double x0 = cx - h * 0.52;
    cairo_move_to(cr, x0, cy + h * 0.1);
    for (int i = 0; i < 4; ++i) {
        double fx = x0 + i * fw;
        cairo_line_to(cr, fx, cy + tops[i] * h + fw / 2);
        cairo_arc(cr, fx + fw / 2, cy + tops[i] * h + fw / 2, fw / 2, rad(180), rad(360));
        cairo_line_to(cr, fx + fw, cy - h * 0.05);
    }
    // thumb on the right
    cairo_line_to(cr, cx + h * 0.55, cy - h * 0.05);
    cairo_line_to(cr, cx + h * 0.85, cy - h * 0.35);
    // The arc runs clockwise on screen from 225 to 45 degrees, capping the thumb tip with a half
    // circle.
    cairo_arc(cr, cx + h * 0.93, cy - h * 0.25, h * 0.13, rad(225), rad(45));
    cairo_line_to(cr, cx + h * 0.5, cy + h * 0.5);
    cairo_curve_to(cr, cx + h * 0.4, cy + h * 0.9, cx - h * 0.4, cy + h * 0.9, cx - h * 0.5, cy + h * 0.5);
    cairo_close_path(cr);
    fillShaded(cr, sk, Shade::Diagonal);
}

void drawChain(cairo_t* cr, double x0, double y0, double x1, double y1, int links, const Ramp& m) {
    double dx = (x1 - x0) / links, dy = (y1 - y0) / links;
    double len = std::sqrt(dx * dx + dy * dy);
    double a = std::atan2(dy, dx);
    for (int i = 0; i < links; ++i) {
        cairo_save(cr);
        cairo_translate(cr, x0 + dx * (i + 0.5), y0 + dy * (i + 0.5));
        cairo_rotate(cr, a);
        // Odd links are narrow and darker, even links wide and lighter, so the chain reads as
        // alternating face-on and edge-on links.
        if (i % 2)
            pathEllipse(cr, 0, 0, len * 0.62, len * 0.14);
        else
            pathEllipse(cr, 0, 0, len * 0.62, len * 0.34);
        // Restores before stroking, so the rotation affects only the link's shape and not the
        // stroke width.
        cairo_restore(cr);
        setColour(cr, kInk);
        cairo_set_line_width(cr, len * 0.22 + 2 * outline());
        cairo_stroke_preserve(cr);
        setColour(cr, i % 2 ? m.lo : m.hi);
        cairo_set_line_width(cr, len * 0.22);
        cairo_stroke(cr);
    }
}

void drawRuneGlyph(cairo_t* cr, double cx, double cy, double s, int glyph, Rgb c, double width) {
    // Each glyph is a stave (the middle line) and two branches on a 3 x 4
    // grid (x 0..2, y 0..3).
    static const signed char kGlyphs[16][8] = {
        {1, 0, 2, 1, 1, 1, 2, 2}, {1, 0, 0, 1, 1, 2, 2, 3}, {0, 0, 1, 1, 2, 0, 1, 1},
        {1, 1, 2, 2, 1, 2, 0, 3}, {1, 0, 2, 1, 2, 1, 1, 2}, {0, 1, 2, 2, 0, 2, 2, 1},
        {1, 2, 0, 3, 1, 2, 2, 3}, {1, 0, 2, 1, 1, 2, 2, 1}, {0, 1, 1, 0, 1, 2, 2, 3},
        {0, 0, 1, 1, 1, 1, 2, 2}, {0, 1, 1, 2, 2, 1, 1, 2}, {1, 1, 0, 2, 1, 1, 2, 2},
        {1, 0, 2, 1, 1, 3, 0, 2}, {2, 0, 1, 1, 0, 2, 1, 3}, {0, 1, 2, 1, 1, 2, 2, 3},
        {1, 0, 0, 1, 2, 2, 1, 3},
    };
    // The double modulo maps any int into 0..15, including negatives: -3 gives (-3 + 16) % 16 =
    // 13.
    const signed char* g = kGlyphs[((glyph % 16) + 16) % 16];
    // Grid x = 0..2 spans cx - u to cx + u, and y = 0..3 spans cy - 1.5 u to cy + 1.5 u. The stave
    // is always the vertical line at x = 1.
    double u = s / 3.0;
    double ox = cx - u, oy = cy - 1.5 * u;
    cairo_new_path(cr);
    cairo_move_to(cr, ox + u, oy);
    cairo_line_to(cr, ox + u, oy + 3 * u);
    // Each table row is two segments stored as (x0, y0, x1, y1), four values apiece.
    for (int i = 0; i < 2; ++i) {
        cairo_move_to(cr, ox + g[4 * i] * u, oy + g[4 * i + 1] * u);
        cairo_line_to(cr, ox + g[4 * i + 2] * u, oy + g[4 * i + 3] * u);
    }
    strokeOutlined(cr, c, width);
}

// A twelve-vertex plus with arm half-width 0.14 s, built under a 45-degree rotation. The restore
// comes before the fill, so the gradient box and outline width use the unrotated matrix.
void drawCrossMark(cairo_t* cr, double cx, double cy, double s, const Ramp& c) {
    double h = s / 2, t = s * 0.14;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(45));
    cairo_new_path(cr);
    double p[] = {-t, -h, t, -h, t, -t, h, -t, h, t, t, t, t, h, -t, h, -t, t, -h, t, -h, -t, -t, -t};
    pathPoly(cr, p, 12);
    cairo_restore(cr);
    fillShaded(cr, c, Shade::Diagonal);
}

// The same twelve-vertex plus as drawCrossMark, unrotated and with a thicker arm half-width of
// 0.16 s.
void drawPlus(cairo_t* cr, double cx, double cy, double s, const Ramp& c) {
    double h = s / 2, t = s * 0.16;
    double p[] = {cx - t, cy - h, cx + t, cy - h, cx + t, cy - t, cx + h, cy - t,
                  cx + h, cy + t, cx + t, cy + t, cx + t, cy + h, cx - t, cy + h,
                  cx - t, cy + t, cx - h, cy + t, cx - h, cy - t, cx - t, cy - t};
    pathPoly(cr, p, 12);
    fillShaded(cr, c, Shade::Diagonal);
}

// Assumes the 0..100 space that Cell sets up. Example with o = 1.6: the rounded square starts at
// 1.8 and is 96.4 wide, keeping its 1.92-wide ink stroke inside the cell.
void drawBackdrop(cairo_t* cr, const Ramp& ground) {
    double o = outline();
    pathRoundRect(cr, o / 2 + 1, o / 2 + 1, 98 - o, 98 - o, 14);
    double x0 = 0, y0 = 0, x1 = 100, y1 = 100;
    // The gradient uses fixed coordinates rather than the shape's extents: it is light near (40,
    // 30) and darkest 75 units out.
    cairo_pattern_t* p = cairo_pattern_create_radial(40, 30, 5, 50, 45, 75);
    cairo_pattern_add_color_stop_rgb(p, 0.0, ground.hi.r, ground.hi.g, ground.hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, ground.mid.r, ground.mid.g, ground.mid.b);
    cairo_pattern_add_color_stop_rgb(p, 1.0, ground.lo.r, ground.lo.g, ground.lo.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, o * 1.2);
    cairo_stroke(cr);
    (void)x0, (void)y0, (void)x1, (void)y1;
    // inner bevel: a light rim on the upper left, a dark one on the lower right
    double in = o * 1.7 + 1;
    pathRoundRect(cr, in, in, 100 - 2 * in, 100 - 2 * in, 11);
    cairo_pattern_t* b = cairo_pattern_create_linear(0, 0, 100, 100);
    cairo_pattern_add_color_stop_rgba(b, 0.0, 1, 1, 1, 0.55);
    // Two stops at 0.5, both fully transparent, switch from white to black at the diagonal without
    // a visible seam.
    cairo_pattern_add_color_stop_rgba(b, 0.5, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(b, 0.5, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(b, 1.0, 0, 0, 0, 0.45);
    cairo_set_source(cr, b);
    cairo_pattern_destroy(b);
    cairo_set_line_width(cr, o * 0.9);
    cairo_stroke(cr);
}

// Layers are drawn in order: palm block, four knuckles across the top, a horizontal thumb over the
// palm, then a leather cuff at the bottom.
void fist(cairo_t* cr, double cx, double cy, double s, const Ramp& sk) {
    double h = s / 2;
    pathRoundRect(cr, cx - h * 0.7, cy - h * 0.55, h * 1.4, h * 1.25, h * 0.3);
    fillShaded(cr, sk, Shade::Diagonal);
    for (int i = 0; i < 4; ++i) {
        pathRoundRect(cr, cx - h * 0.72 + i * h * 0.36, cy - h * 0.72, h * 0.36, h * 0.55, h * 0.16);
        fillShaded(cr, sk, Shade::Vertical, 0.8);
    }
    pathRoundRect(cr, cx - h * 0.85, cy - h * 0.05, h * 0.95, h * 0.34, h * 0.16);
    fillShaded(cr, sk, Shade::Horizontal, 0.8);
    pathRoundRect(cr, cx - h * 0.45, cy + h * 0.68, h * 0.9, h * 0.35, h * 0.08);
    fillShaded(cr, mat::leather, Shade::Vertical);
}

// The stem is stroked twice along the same curve: first in ink, widened by two outline widths,
// then 5 units of leaf colour on top. This gives the same outlined look as strokeOutlined, at a
// fixed width.
void clover(cairo_t* cr, double cx, double cy, double s) {
    double h = s / 2;
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + h * 0.1, cy + h * 0.5, cx + h * 0.3, cy + h * 0.8, cx + h * 0.45, cy + h);
    strokeLine(cr, kInk, 5 + outline() * 2);
    cairo_move_to(cr, cx, cy);
    cairo_curve_to(cr, cx + h * 0.1, cy + h * 0.5, cx + h * 0.3, cy + h * 0.8, cx + h * 0.45, cy + h);
    strokeLine(cr, mat::leaf.lo, 5);
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, kPi / 4 + i * kPi / 2);
        // Each leaf is a heart of size 0.72 h, rotated 45 + 90 i degrees around the centre. Its
        // tip lands at -0.38 h + 0.36 h * 0.95 = -0.038 h, just above the centre, so all four
        // leaves meet there.
        pathHeart(cr, 0, -h * 0.38, h * 0.72);
        cairo_restore(cr);
        fillShaded(cr, mat::leaf, Shade::Radial);
    }
}

// Draws the boot as one six-vertex polygon, then a gold band over the top of the shaft.
void boot(cairo_t* cr, double cx, double cy, double s) {
    double h = s / 2;
    double p[] = {cx - h * 0.25, cy - h * 0.9,  cx + h * 0.3, cy - h * 0.9,  cx + h * 0.3, cy + h * 0.25,
                  cx + h * 0.9,  cy + h * 0.45, cx + h * 0.9, cy + h * 0.85, cx - h * 0.3, cy + h * 0.85};
    pathPoly(cr, p, 6);
    fillShaded(cr, mat::leather, Shade::Diagonal);
    pathRoundRect(cr, cx - h * 0.3, cy - h * 0.95, h * 0.65, h * 0.22, h * 0.06);
    fillShaded(cr, mat::gold, Shade::Vertical, 0.8);
    // a wing on the heel, feathers sweeping back and up
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx - h * 0.2, cy - h * 0.25 + i * h * 0.2);
        cairo_rotate(cr, -0.5 + i * 0.25);
        pathEllipse(cr, -h * 0.42, 0, h * (0.5 - i * 0.08), h * 0.13);
        cairo_restore(cr);
        fillShaded(cr, mat::whiteCloth, Shade::Vertical, 0.8);
    }
}

// The horn curves out to the left at cx - h, and the face spans from cx - h to cx + 0.7 h. A
// 2-unit light line just under the top edge marks the face.
void anvil(cairo_t* cr, double cx, double cy, double s) {
    double h = s / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - h, cy - h * 0.5);
    cairo_line_to(cr, cx + h * 0.7, cy - h * 0.5);
    cairo_line_to(cr, cx + h * 0.7, cy - h * 0.1);
    cairo_curve_to(cr, cx + h * 0.3, cy - h * 0.05, cx + h * 0.25, cy + h * 0.2, cx + h * 0.3, cy + h * 0.4);
    cairo_line_to(cr, cx + h * 0.6, cy + h * 0.8);
    cairo_line_to(cr, cx - h * 0.6, cy + h * 0.8);
    cairo_line_to(cr, cx - h * 0.3, cy + h * 0.4);
    cairo_curve_to(cr, cx - h * 0.25, cy + h * 0.2, cx - h * 0.4, cy - h * 0.1, cx - h * 0.6, cy - h * 0.15);
    cairo_curve_to(cr, cx - h * 0.8, cy - h * 0.2, cx - h * 0.95, cy - h * 0.3, cx - h, cy - h * 0.5);
    cairo_close_path(cr);
    fillShaded(cr, mat::iron, Shade::Vertical);
    cairo_move_to(cr, cx - h * 0.8, cy - h * 0.42);
    cairo_line_to(cr, cx + h * 0.6, cy - h * 0.42);
    strokeLine(cr, mat::iron.hi, 2);
}

// Alternates xor-shift and multiply rounds so that every input bit affects many output bits. The
// result depends only on x, so the same seed always gives the same value, and 0 maps to 0.
uint32_t mixBits(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

} // namespace art::kit
