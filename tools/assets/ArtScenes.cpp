// The title screen's dungeon gate, the story screen's dark chamber and the
// game-over letterings. The backgrounds are drawn on a 320 x 480 grid (one
// unit per design unit of the screen) and scaled to their cells; they keep
// the left side and the bottom right dim, where the title's choices and the
// version label are drawn over them.
#include "ArtScenes.h"

#include "ArtCommon.h"

#include <algorithm>
#include <cmath>

namespace art {

using namespace atlas;

namespace {

constexpr Rgb kStone = hex(0x383142);
constexpr Rgb kMortar = hex(0x0b0910);
constexpr Rgb kIron = hex(0x5c5a6c);
constexpr Rgb kBone = hex(0xe8dcc0);

void linearV(cairo_t* cr, double y0, double y1, Rgb a, double aa, Rgb b, double ab) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, aa);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, ab);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// Darkness falling off around a lit point: transparent inside r0, `alpha`
// black from r1 on.
void darkenAround(cairo_t* cr, double cx, double cy, double r0, double r1, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, alpha);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
}

// Warm or cold light added over what is drawn (a soft disc, brightest in the
// middle).
void lightSpot(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.45, c.r, c.g, c.b, alpha * 0.4);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pattern_destroy(p);
}

// Courses of stone blocks over the rectangle, every other course shifted by
// half a block; each block a little lighter or darker than its neighbours.
void stoneWall(cairo_t* cr, double x0, double y0, double x1, double y1, double course, double block,
               uint32_t seed) {
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    setColour(cr, kMortar);
    cairo_fill(cr);
    int row = 0;
    for (double y = y0; y < y1; y += course, ++row) {
        double x = x0 - ((row % 2) ? block * 0.5 : 0) - jitter(seed + row * 31, 0, block * 0.3);
        int col = 0;
        while (x < x1) {
            const uint32_t k = seed + uint32_t(row) * 977u + uint32_t(col) * 131u;
            const double bw = block * jitter(k, 0.75, 1.25);
            const Rgb c =
                mix(kStone, jitter(k + 7, 0, 1) < 0.5 ? hex(0x2a2533) : hex(0x443c50), jitter(k + 3, 0, 0.7));
            pathRoundRect(cr, x + 0.8, y + 0.8, bw - 1.6, course - 1.6, 2.2);
            setColour(cr, c);
            cairo_fill(cr);
            // Lit upper edge and a shade along the bottom.
            cairo_move_to(cr, x + 2, y + 1.5);
            cairo_line_to(cr, x + bw - 2, y + 1.5);
            setColour(cr, lighter(c, 0.35), 0.45);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            cairo_move_to(cr, x + 2, y + course - 1.6);
            cairo_line_to(cr, x + bw - 2, y + course - 1.6);
            setColour(cr, darker(c, 0.5), 0.6);
            cairo_stroke(cr);
            // Now and then a crack.
            if (jitter(k + 11, 0, 1) < 0.12) {
                const double cx = x + bw * jitter(k + 13, 0.3, 0.7);
                cairo_move_to(cr, cx, y + 2);
                cairo_line_to(cr, cx + jitter(k + 17, -3, 3), y + course * 0.5);
                cairo_line_to(cr, cx + jitter(k + 19, -4, 4), y + course - 2);
                setColour(cr, darker(c, 0.6), 0.8);
                cairo_set_line_width(cr, 0.9);
                cairo_stroke(cr);
            }
            x += bw;
            ++col;
        }
    }
}

// A little skull, as on the board's skull tiles, centred on (cx, cy).
void skullMotif(cairo_t* cr, double cx, double cy, double s, Rgb bone) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s / 20, s / 20);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -2, 9, M_PI * 0.85, M_PI * 2.15);
    cairo_line_to(cr, 6, 8);
    cairo_line_to(cr, -6, 8);
    cairo_close_path(cr);
    fillShaded(cr, bone, 2.2);
    pathEllipse(cr, -3.6, -1, 2.6, 3);
    pathEllipse(cr, 3.6, -1, 2.6, 3);
    setColour(cr, kInk);
    cairo_fill(cr);
    const double nose[] = {0, 2.5, -1.2, 5, 1.2, 5};
    pathPoly(cr, nose, 3);
    cairo_fill(cr);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, i * 2.4, 6.2);
        cairo_line_to(cr, i * 2.4, 8.5);
    }
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void torch(cairo_t* cr, double x, double y) {
    // Warm light on the wall first, the bracket and the flame over it.
    lightSpot(cr, x, y - 14, 80, hex(0xff8a2a), 0.34);
    lightSpot(cr, x, y - 12, 26, hex(0xffc060), 0.3);
    // Iron bracket: a plate on the wall, an arm and a cup.
    pathRoundRect(cr, x - 3.5, y + 4, 7, 16, 2);
    fillShaded(cr, kIron, 1.4);
    cairo_move_to(cr, x, y + 8);
    cairo_line_to(cr, x, y);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3.4);
    cairo_stroke(cr);
    const double cup[] = {x - 7, y - 4, x + 7, y - 4, x + 4, y + 2, x - 4, y + 2};
    pathPoly(cr, cup, 4);
    fillShaded(cr, hex(0x6a5a4a), 1.4);
    // Flame: an outer orange tongue and a yellow core.
    cairo_move_to(cr, x - 6, y - 5);
    cairo_curve_to(cr, x - 8, y - 14, x - 2, y - 18, x + 1, y - 30);
    cairo_curve_to(cr, x + 4, y - 20, x + 9, y - 13, x + 6, y - 5);
    cairo_close_path(cr);
    fillFlat(cr, hex(0xf07820), 1.3);
    cairo_move_to(cr, x - 3, y - 5);
    cairo_curve_to(cr, x - 4, y - 11, x, y - 14, x + 1, y - 21);
    cairo_curve_to(cr, x + 3, y - 14, x + 5, y - 10, x + 3, y - 5);
    cairo_close_path(cr);
    setColour(cr, hex(0xffe070));
    cairo_fill(cr);
}

// The stones of a round arch between radii r0 and r1 around (cx, cy), from
// the spring line up, in n wedges.
void archRing(cairo_t* cr, double cx, double cy, double r0, double r1, int n) {
    for (int i = 0; i < n; ++i) {
        const double a0 = M_PI + M_PI * i / n, a1 = M_PI + M_PI * (i + 1) / n;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r1, a0, a1);
        cairo_arc_negative(cr, cx, cy, r0, a1, a0);
        cairo_close_path(cr);
        const Rgb c = mix(hex(0x5a5168), hex(0x4a4258), jitter(900 + i, 0, 1));
        fillShaded(cr, c, 1.6);
    }
}

void titleGate(cairo_t* cr) {
    constexpr double cx = 242, spring = 276, ro = 46, rs = 64, floorY = 432;
    // Jambs: stacked blocks on both sides of the opening.
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = side < 0 ? cx - rs : cx + ro;
        for (int i = 0; i < 7; ++i) {
            const double y0 = spring + i * (floorY - spring) / 7;
            const double bh = (floorY - spring) / 7;
            const double inset = (i % 2) ? 2 : 0;
            cairo_rectangle(cr, x0 + (side < 0 ? inset : 0), y0, rs - ro - inset, bh);
            fillShaded(cr, mix(hex(0x544b62), hex(0x453e52), jitter(950 + i * 2 + side, 0, 1)), 1.6);
        }
    }
    // The opening: deep darkness with a violet mist rising from below.
    cairo_new_path(cr);
    cairo_arc(cr, cx, spring, ro, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + ro, floorY);
    cairo_line_to(cr, cx - ro, floorY);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    linearV(cr, spring - ro, floorY, hex(0x040306), 1, hex(0x17102a), 1);
    cairo_fill(cr);
    lightSpot(cr, cx, floorY + 6, 60, hex(0x7a48d0), 0.55);
    // Eyes in the dark under the raised portcullis.
    for (int e = -1; e <= 1; e += 2) {
        const double ex = cx + e * 11, ey = 396;
        lightSpot(cr, ex, ey, 11, hex(0xff5020), 0.7);
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        cairo_rotate(cr, e * 0.18);
        cairo_scale(cr, 4.2, 1.7);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        setColour(cr, hex(0xffd860));
        cairo_fill(cr);
    }
    // Portcullis, raised two thirds: bars with points, two cross rails.
    constexpr double teeth = 368;
    for (double x = cx - ro + 7; x < cx + ro; x += 11.5) {
        cairo_move_to(cr, x, spring - ro - 2);
        cairo_line_to(cr, x, teeth - 5);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_move_to(cr, x, spring - ro - 2);
        cairo_line_to(cr, x, teeth - 5);
        setColour(cr, kIron);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
        const double tip[] = {x - 3, teeth - 6, x + 3, teeth - 6, x, teeth + 2};
        pathPoly(cr, tip, 3);
        fillFlat(cr, kIron, 1.2);
    }
    for (double y : {262.0, 318.0, 356.0}) {
        cairo_rectangle(cr, cx - ro, y - 2.5, 2 * ro, 5);
        fillShaded(cr, kIron, 1.4);
        for (double x = cx - ro + 7; x < cx + ro; x += 11.5) {
            cairo_arc(cr, x, y, 1.2, 0, 2 * M_PI);
            setColour(cr, lighter(kIron, 0.5));
            cairo_fill(cr);
        }
    }
    cairo_restore(cr);
    // The arch stones and the keystone with its skull.
    archRing(cr, cx, spring, ro, rs, 9);
    const double key[] = {cx - 10, spring - rs - 6, cx + 10, spring - rs - 6,
                          cx + 7,  spring - ro + 2, cx - 7,  spring - ro + 2};
    pathPoly(cr, key, 4);
    fillShaded(cr, hex(0x6a6078), 1.8);
    skullMotif(cr, cx, spring - rs + 4, 15, kBone);
    // Threshold stone.
    cairo_rectangle(cr, cx - rs - 4, floorY - 3, 2 * rs + 8, 6);
    fillShaded(cr, hex(0x4a4256), 1.4);
}

void titleFloor(cairo_t* cr) {
    constexpr double top = 432, vx = 242, vy = 250;
    cairo_rectangle(cr, 0, top, 320, 480 - top);
    linearV(cr, top, 480, hex(0x221c2a), 1, hex(0x15111b), 1);
    cairo_fill(cr);
    // Flagstone joints: rows widening towards the viewer, seams running to
    // a vanishing point behind the gate.
    setColour(cr, kMortar, 0.9);
    cairo_set_line_width(cr, 1.1);
    for (double y : {top + 8.0, top + 19.0, top + 33.0, top + 50.0}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, 320, y);
    }
    cairo_stroke(cr);
    for (int i = -9; i <= 9; ++i) {
        const double xb = vx + i * 44; // where the seam meets the bottom edge
        const double t0 = (top - vy) / (480 - vy);
        cairo_move_to(cr, vx + (xb - vx) * t0, top);
        cairo_line_to(cr, xb, 480);
    }
    cairo_stroke(cr);
    // Mist spilling out of the gate over the floor.
    cairo_save(cr);
    cairo_translate(cr, 242, top + 4);
    cairo_scale(cr, 2.4, 0.5);
    lightSpot(cr, 0, 0, 60, hex(0x6a48b0), 0.4);
    cairo_restore(cr);
    // A few bones near the threshold.
    for (int i = 0; i < 3; ++i) {
        const double bx = 178 + i * 52 + jitter(70 + i, -6, 6), by = 446 + jitter(80 + i, -4, 6);
        cairo_save(cr);
        cairo_translate(cr, bx, by);
        cairo_rotate(cr, jitter(90 + i, -0.6, 0.6));
        cairo_move_to(cr, -7, 0);
        cairo_line_to(cr, 7, 0);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_move_to(cr, -7, 0);
        cairo_line_to(cr, 7, 0);
        setColour(cr, darker(kBone, 0.35));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// Chains hanging from the dark vault on the right.
void chain(cairo_t* cr, double x, double y0, double y1) {
    for (double y = y0; y < y1; y += 7) {
        const bool side = int((y - y0) / 7) % 2;
        if (side) {
            cairo_rectangle(cr, x - 1, y, 2, 8);
        } else {
            cairo_save(cr);
            cairo_translate(cr, x, y + 4);
            cairo_scale(cr, 2.6, 4.6);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
        }
        setColour(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        setColour(cr, kIron);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
}

void titleBackground(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_scale(cr, w / 320, h / 480);
    stoneWall(cr, 0, 0, 320, 432, 16, 36, 17);
    // The hall's light comes from the gate and its torches; the rest of the
    // wall sinks into the dark.
    darkenAround(cr, 242, 330, 30, 330, 0.88);
    chain(cr, 300, 0, 150);
    chain(cr, 312, 0, 118);
    titleGate(cr);
    titleFloor(cr);
    torch(cr, 166, 264);
    torch(cr, 322, 264);
    // Dim the left side, where the choices are written, and the vault above,
    // where the name is.
    cairo_pattern_t* left = cairo_pattern_create_linear(0, 0, 210, 0);
    cairo_pattern_add_color_stop_rgba(left, 0, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(left, 1, 0, 0, 0, 0);
    cairo_set_source(cr, left);
    cairo_paint(cr);
    cairo_pattern_destroy(left);
    linearV(cr, 0, 130, Rgb{0, 0, 0}, 0.7, Rgb{0, 0, 0}, 0);
    cairo_paint(cr);
    linearV(cr, 440, 480, Rgb{0, 0, 0}, 0, Rgb{0, 0, 0}, 0.45);
    cairo_paint(cr);
    cairo_restore(cr);
}

// A dark cell lit by a grate high above: a faint shaft of cold light falls
// to the floor. Low contrast everywhere, the story's lines are read over it.
void storyBackground(cairo_t* cr, double w, double h) {
    cairo_save(cr);
    cairo_scale(cr, w / 320, h / 480);
    stoneWall(cr, 0, 0, 320, 400, 22, 44, 501);
    cairo_rectangle(cr, 0, 400, 320, 80);
    linearV(cr, 400, 480, hex(0x1e1a24), 1, hex(0x100d14), 1);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 400);
    cairo_line_to(cr, 320, 400);
    setColour(cr, kMortar);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The whole chamber lies in deep shadow.
    cairo_rectangle(cr, 0, 0, 320, 480);
    setColour(cr, Rgb{0, 0, 0}, 0.62);
    cairo_fill(cr);
    // The shaft: a soft trapezoid from the grate to a pool on the floor.
    cairo_move_to(cr, 130, 0);
    cairo_line_to(cr, 190, 0);
    cairo_line_to(cr, 236, 440);
    cairo_line_to(cr, 84, 440);
    cairo_close_path(cr);
    cairo_pattern_t* shaft = cairo_pattern_create_linear(0, 0, 0, 440);
    cairo_pattern_add_color_stop_rgba(shaft, 0, 0.55, 0.6, 0.8, 0.14);
    cairo_pattern_add_color_stop_rgba(shaft, 1, 0.55, 0.6, 0.8, 0.05);
    cairo_set_source(cr, shaft);
    cairo_fill(cr);
    cairo_pattern_destroy(shaft);
    cairo_save(cr);
    cairo_translate(cr, 160, 440);
    cairo_scale(cr, 1, 0.25);
    lightSpot(cr, 0, 0, 90, hex(0x8c98c8), 0.22);
    cairo_restore(cr);
    // Grate bars against the light at the top.
    for (int i = 0; i < 4; ++i) {
        cairo_rectangle(cr, 136 + i * 14, 0, 4, 12);
        setColour(cr, kInk);
        cairo_fill(cr);
    }
    darkenAround(cr, 160, 240, 120, 330, 0.75);
    cairo_restore(cr);
}

struct LetterStyle {
    Rgb top, bottom;  // gradient of the letters
    double ink;       // outline width
    double haloAlpha; // dark glow behind the letters
};

// Sets the text's path, centred on (cx, baseline) horizontally.
void textPath(cairo_t* cr, const char* text, double size, double cx, double baseline) {
    cairo_set_font_face(cr, fontFace(Face::Title));
    cairo_set_font_size(cr, size);
    cairo_font_options_t* o = cairo_font_options_create();
    cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, o);
    cairo_font_options_destroy(o);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text, &te);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - te.x_advance / 2, baseline);
    cairo_text_path(cr, text);
}

// Size at which the capitals of `text` are capH high, and its width then.
double sizeForCaps(cairo_t* cr, const char* text, double capH, double maxW) {
    cairo_set_font_face(cr, fontFace(Face::Title));
    cairo_set_font_size(cr, 100);
    cairo_text_extents_t te;
    cairo_text_extents(cr, "H", &te);
    double size = capH / -te.y_bearing * 100;
    cairo_text_extents(cr, text, &te);
    size = std::min(size, maxW / te.x_advance * 100);
    return size;
}

// The blood line across the letters' lower part: ragged, higher here and
// lower there.
double bloodLine(double x, double baseline, double capH) {
    return baseline - capH * (0.32 + 0.09 * std::sin(x * 0.19) + jitter(1500 + int(x / 4), 0, 0.07));
}

// A drop running down from (x, y0): a narrow neck swelling to a round end at
// y0 + len.
void dripPath(cairo_t* cr, double x, double y0, double len, double neck, double r) {
    const double yEnd = y0 + len;
    cairo_new_path(cr);
    cairo_move_to(cr, x - neck * 1.8, y0);
    cairo_curve_to(cr, x - neck, y0 + len * 0.3, x - neck * 0.8, yEnd - r * 2, x - r, yEnd);
    cairo_arc_negative(cr, x, yEnd, r, M_PI, 0);
    cairo_curve_to(cr, x + neck * 0.8, yEnd - r * 2, x + neck, y0 + len * 0.3, x + neck * 1.8, y0);
    cairo_close_path(cr);
}

// "YOU DIED" in bone-white capitals dipped in blood: the lower part of each
// letter is red and drops run from the letters' feet. Pale letters with a
// dark outline read over the red tint of the screen and over black alike.
// Drawn along `len`, `thick` across.
void diedLettering(cairo_t* cr, double len, double thick) {
    const char* text = "YOU DIED";
    const double capH = thick * 0.54, baseline = thick * 0.1 + capH, ink = std::max(3.0, thick * 0.07);
    const double size = sizeForCaps(cr, text, capH, len - 2 * ink - 4);
    const Rgb blood = hex(0xd0202a), bloodDark = hex(0x5a0408);
    // The feet of the letters, found by testing the outline just above the
    // baseline; a drop runs from some of them.
    textPath(cr, text, size, len / 2, baseline);
    double feet[24];
    int nFeet = 0;
    bool inside = false;
    double start = 0;
    for (double x = 0; x < len && nFeet < 24; x += 0.5) {
        const bool in = cairo_in_fill(cr, x, baseline - 1.5);
        if (in && !inside)
            start = x;
        if (!in && inside && x - start > 2.5)
            feet[nFeet++] = (start + x) / 2;
        inside = in;
    }
    cairo_new_path(cr);
    struct Drop {
        double x, len, neck, r;
    };
    Drop drops[24];
    int nDrops = 0;
    for (int i = 0; i < nFeet; ++i) {
        if (jitter(1200 + i, 0, 1) < 0.4)
            continue;
        drops[nDrops++] = Drop{feet[i], jitter(1300 + i, thick * 0.1, thick - baseline - 5),
                               jitter(1350 + i, 1.8, 2.4), jitter(1400 + i, 3.2, 4.4)};
    }
    // Dark halo behind letters and drops.
    cairo_push_group(cr);
    textPath(cr, text, size, len / 2, baseline);
    setColour(cr, hex(0x050204));
    cairo_set_line_width(cr, thick * 0.14);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.55);
    // Outlines of the drops and the letters, then their fills, so that a drop
    // runs out of its letter without a line between them.
    for (int i = 0; i < nDrops; ++i) {
        dripPath(cr, drops[i].x, baseline - 2, drops[i].len, drops[i].neck, drops[i].r);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
    textPath(cr, text, size, len / 2, baseline);
    setColour(cr, kInk);
    cairo_set_line_width(cr, ink);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    linearV(cr, baseline - capH, baseline, hex(0xfffaf0), 1, hex(0xcdbd9e), 1);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    cairo_move_to(cr, 0, baseline + ink);
    for (double x = 0; x <= len; x += 2)
        cairo_line_to(cr, x, bloodLine(x, baseline, capH));
    cairo_line_to(cr, len, baseline + ink);
    cairo_close_path(cr);
    linearV(cr, baseline - capH * 0.45, baseline, blood, 1, darker(blood, 0.35), 1);
    cairo_fill(cr);
    // A bright lip along the blood's upper edge.
    for (double x = 0; x <= len; x += 2)
        cairo_line_to(cr, x, bloodLine(x, baseline, capH) + 0.6);
    setColour(cr, hex(0xff7a70), 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
    for (int i = 0; i < nDrops; ++i) {
        dripPath(cr, drops[i].x, baseline - 2.5, drops[i].len + 0.5, drops[i].neck, drops[i].r);
        linearV(cr, baseline, baseline + drops[i].len + drops[i].r, darker(blood, 0.35), 1, bloodDark, 1);
        cairo_fill(cr);
        // A glint on the drop's end.
        cairo_arc(cr, drops[i].x - drops[i].r * 0.35, baseline - 2 + drops[i].len - drops[i].r * 0.2,
                  drops[i].r * 0.35, 0, 2 * M_PI);
        setColour(cr, hex(0xff8a80), 0.8);
        cairo_fill(cr);
    }
}

// "SURVIVED!" in gold on a dark ribbon with folded ends; the ribbon keeps the
// gold readable over the screen's bright green tint.
void survivedLettering(cairo_t* cr, double w, double h) {
    const double top = h * 0.14, bottom = h * 0.86, fold = w * 0.07;
    const Rgb ribbon = hex(0x1c3418), ribbonDark = hex(0x0e1c0c), gold = hex(0xe8b040);
    // The two tails behind the band, notched.
    for (int side = -1; side <= 1; side += 2) {
        const double xo = side < 0 ? 1.5 : w - 1.5, xi = side < 0 ? fold * 2.2 : w - fold * 2.2;
        const double p[] = {xi,
                            top + h * 0.1,
                            xo,
                            top + h * 0.1,
                            xo + side * -fold * 0.6,
                            (top + bottom) / 2 + h * 0.05,
                            xo,
                            bottom + h * 0.1 - 1.5,
                            xi,
                            bottom + h * 0.1 - 1.5};
        pathPoly(cr, p, 5);
        fillShaded(cr, ribbonDark, 2);
    }
    // The band.
    pathRoundRect(cr, fold, top, w - 2 * fold, bottom - top, 4);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
    const Rgb hi = lighter(ribbon, 0.2), lo = darker(ribbon, 0.3);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // Gold edging inside the band.
    for (double y : {top + 4.0, bottom - 4.0}) {
        cairo_move_to(cr, fold + 4, y);
        cairo_line_to(cr, w - fold - 4, y);
    }
    setColour(cr, gold, 0.9);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The word.
    const char* text = "SURVIVED!";
    const double capH = (bottom - top) * 0.56;
    const double size = sizeForCaps(cr, text, capH, w - 2 * fold - 16);
    const double baseline = (top + bottom) / 2 + capH / 2;
    textPath(cr, text, size, w / 2 + 1.5, baseline + 2);
    setColour(cr, Rgb{0, 0, 0}, 0.8);
    cairo_fill(cr);
    textPath(cr, text, size, w / 2, baseline);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    linearV(cr, baseline - capH, baseline, hex(0xfff8d0), 1, hex(0xe89a20), 1);
    cairo_fill(cr);
    // Two sparkles.
    for (int i = 0; i < 2; ++i) {
        const double sx = i ? w - fold * 1.6 : fold * 1.6, sy = i ? top + 2 : bottom - 2;
        pathStar(cr, sx, sy, 4, 7, 1.8, 0);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0xfff6c0));
        cairo_fill(cr);
    }
}

} // namespace

bool paintScenePicture(cairo_t* cr, CellId id, double w, double h) {
    switch (id) {
    case kTitleBackground:
        titleBackground(cr, w, h);
        return true;
    case kStoryBackground:
        storyBackground(cr, w, h);
        return true;
    case kDiedLettering:
        // Written along the cell's height: the game draws it rotated by -90
        // degrees, so it reads left to right.
        cairo_save(cr);
        cairo_translate(cr, w, 0);
        cairo_rotate(cr, M_PI / 2);
        diedLettering(cr, h, w);
        cairo_restore(cr);
        return true;
    case kSurvivedLettering:
        survivedLettering(cr, w, h);
        return true;
    default:
        return false;
    }
}

} // namespace art
