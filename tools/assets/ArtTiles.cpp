// Board pictures: the five tile kinds in eight variants each, the special
// potions, the 32 special monsters, the fixed board pictures and the status
// strip. Everything is drawn in a 100 x 100 design box mapped onto the cell,
// as outlined "stickers": an ink pass under all parts, then shaded fills.
#include "ArtTiles.h"

#include "ArtCommon.h"

#include <cmath>

namespace art {

using namespace atlas;

namespace {

// inkUnder strokes at twice this width, centred on the path, and the fill drawn next covers the
// inner half, so L units of ink stay outside each shape. drawSkull passes L / s because cairo
// reads the line width in the current, scaled user space when it strokes; pictures drawn under an
// extra scale without that correction get a proportionally thinner outline.
constexpr double L = 3.0; // outline width in design units (about 1.5 px on a board cell)

// Maps the cell onto a 100 x 100 box for the lifetime of the object.
class Box {
  public:
    // The state is saved before the scale, so every transform, clip, source and line setting a
    // painter makes afterwards is undone by the restore in the destructor, also on the early
    // returns in paintSpecial and paintBoardPicture. Example: on a 64 x 64 cell, design point (50,
    // 50) lands on pixel (32, 32).
    Box(cairo_t* cr, double w, double h) : cr_(cr) {
        cairo_save(cr);
        cairo_scale(cr, w / 100.0, h / 100.0);
    }
    ~Box() { cairo_restore(cr_); }
    // Copying is disabled because a copy would call cairo_restore a second time and pop a state it
    // never saved.
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

  private:
    // Kept only so the destructor restores the same context the constructor saved.
    cairo_t* cr_;
};

// Strokes the current path in ink at twice the outline width and keeps it,
// so a fill drawn over it leaves a clean outline around the union of parts.
void inkUnder(cairo_t* cr, double width = L) {
    setColour(cr, kInk);
    cairo_set_line_width(cr, width * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The path is kept so the caller can fill the same outline next. The round join and cap, the
    // doubled width and the ink source stay set on the context afterwards, so later strokes inside
    // the same Box inherit them unless they set their own.
    cairo_stroke_preserve(cr);
}

// Three stops: a lighter shade of base at (x0, y0), base itself halfway, a darker shade at (x1,
// y1); lift and drop go to lighter and darker. The pattern can be destroyed right after
// cairo_set_source because the context holds its own reference to it.
void setLinear(cairo_t* cr, Rgb base, double x0, double y0, double x1, double y1, double lift = 0.35,
               double drop = 0.45) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    const Rgb hi = lighter(base, lift), lo = darker(base, drop);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// The inner circle is tiny and pushed up and to the left of the centre, the outer one is centred
// and slightly larger than r, so the bright spot reads as light from the upper left. Example with
// r 36 at (0, -4): inner circle at (-10.8, -16.6) with radius 1.8, outer radius 39.6, base colour
// reached 55 percent of the way out.
void setRadial(cairo_t* cr, Rgb base, double cx, double cy, double r, double lift = 0.45, double drop = 0.5) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.05, cx, cy, r * 1.1);
    const Rgb hi = lighter(base, lift), lo = darker(base, drop);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.55, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// Board figures fill a little more of the cell than the 100-unit design.
void figureScale(cairo_t* cr) {
    // Scales by 1.08 about (50, 52), the one point that stays put; everything else moves outwards,
    // so the box edges land just outside the cell: x 0 goes to -4, x 100 to 104, y 0 to about -4.2
    // and y 100 to about 103.8.
    cairo_translate(cr, 50, 52);
    cairo_scale(cr, 1.08, 1.08);
    cairo_translate(cr, -50, -52);
}

// ---------------------------------------------------------------- potions

// Flask outline for shape 0..7, as a path around the glass.
void pathFlask(cairo_t* cr, int shape) {
    // The new path drops anything the caller left, so the flask is the only shape. Shape is taken
    // modulo 8, so 8 draws the same as 0, and a negative shape gives a negative remainder and
    // falls to the wide jar.
    cairo_new_path(cr);
    switch (shape % 8) {
    case 0: // round flask
        cairo_move_to(cr, 43, 18);
        cairo_line_to(cr, 43, 36);
        // The negative arc goes the long way round, under the bulb. Its start, 27 units from (50,
        // 62) at angle -π/2 - 0.27, is about (42.8, 36), which is why the neck line above ends at
        // (43, 36); it ends near (57.2, 36), where the right side of the neck rises.
        cairo_arc_negative(cr, 50, 62, 27, -M_PI / 2 - 0.27, -M_PI / 2 + 0.27);
        cairo_line_to(cr, 57, 18);
        cairo_close_path(cr);
        break;
    case 1: { // conical
        const double p[] = {43, 18, 57, 18, 57, 38, 80, 84, 20, 84, 43, 38};
        pathPoly(cr, p, 6);
        break;
    }
    case 2: // tall vial
        cairo_move_to(cr, 40, 14);
        cairo_line_to(cr, 60, 14);
        cairo_line_to(cr, 60, 22);
        cairo_line_to(cr, 64, 26);
        cairo_line_to(cr, 64, 78);
        cairo_arc(cr, 50, 78, 14, 0, M_PI);
        cairo_line_to(cr, 36, 26);
        cairo_line_to(cr, 40, 22);
        cairo_close_path(cr);
        break;
    case 3: // heart bottle
        cairo_move_to(cr, 44, 18);
        cairo_line_to(cr, 56, 18);
        cairo_line_to(cr, 56, 34);
        cairo_curve_to(cr, 70, 24, 92, 36, 84, 56);
        cairo_curve_to(cr, 78, 70, 62, 78, 50, 90);
        cairo_curve_to(cr, 38, 78, 22, 70, 16, 56);
        cairo_curve_to(cr, 8, 36, 30, 24, 44, 34);
        cairo_close_path(cr);
        break;
    case 4: // square bottle
        cairo_move_to(cr, 43, 16);
        cairo_line_to(cr, 57, 16);
        cairo_line_to(cr, 57, 30);
        cairo_line_to(cr, 74, 38);
        cairo_line_to(cr, 74, 86);
        cairo_line_to(cr, 26, 86);
        cairo_line_to(cr, 26, 38);
        cairo_line_to(cr, 43, 30);
        cairo_close_path(cr);
        break;
    case 5: // gourd
        cairo_move_to(cr, 44, 16);
        cairo_line_to(cr, 56, 16);
        cairo_line_to(cr, 56, 26);
        cairo_curve_to(cr, 70, 30, 68, 44, 60, 48);
        cairo_curve_to(cr, 86, 54, 86, 90, 50, 90);
        cairo_curve_to(cr, 14, 90, 14, 54, 40, 48);
        cairo_curve_to(cr, 32, 44, 30, 30, 44, 26);
        cairo_close_path(cr);
        break;
    case 6: // teardrop
        cairo_move_to(cr, 44, 16);
        cairo_line_to(cr, 56, 16);
        cairo_line_to(cr, 56, 30);
        cairo_curve_to(cr, 76, 44, 84, 60, 78, 74);
        cairo_curve_to(cr, 72, 90, 28, 90, 22, 74);
        cairo_curve_to(cr, 16, 60, 24, 44, 44, 30);
        cairo_close_path(cr);
        break;
    default: // wide jar
        cairo_move_to(cr, 38, 20);
        cairo_line_to(cr, 62, 20);
        cairo_line_to(cr, 62, 30);
        cairo_curve_to(cr, 84, 34, 86, 50, 84, 66);
        cairo_curve_to(cr, 82, 86, 72, 88, 50, 88);
        cairo_curve_to(cr, 28, 88, 18, 86, 16, 66);
        cairo_curve_to(cr, 14, 50, 16, 34, 38, 30);
        cairo_close_path(cr);
        break;
    }
}

// The wide jar's neck runs from x 38 to 62, 24 units, so it gets a 28-unit cork; every other shape
// uses 18. As in pathFlask, only a non-negative shape can give a remainder of 7.
double corkWidth(int shape) {
    return shape % 8 == 7 ? 28 : 18;
}

void drawPotion(cairo_t* cr, int shape, Rgb liquid, uint32_t seed, bool fuse = false) {
    // Ink under glass and cork.
    pathFlask(cr, shape);
    const double cw = corkWidth(shape);
    // Flask and a box slightly larger than the cork are inked together, so one outline goes round
    // glass and cork. For the 18-unit cork the box spans x 39 to 61 and y 8 to 21, two units wider
    // on each side and one taller than the cork drawn at the end; the new path then throws this
    // shape away.
    pathRoundRect(cr, 50 - cw / 2 - 2, 8, cw + 4, 13, 3);
    inkUnder(cr);
    cairo_new_path(cr);
    // Dark glass.
    pathFlask(cr, shape);
    setLinear(cr, hex(0x55506a), 20, 20, 80, 90, 0.25, 0.45);
    // fill_preserve keeps the flask outline for the clip below; the clip consumes it, so every
    // liquid, surface and bubble fill that follows is confined to the glass.
    cairo_fill_preserve(cr);
    // Liquid: the lower part of the glass.
    cairo_save(cr);
    cairo_clip(cr);
    // The surface height moves with the seed through jitter, so flasks of the same shape show
    // different levels; the rectangle runs from there past the bottom of the box and the clip
    // trims it to the glass.
    const double level = 42 + jitter(seed, 0, 10);
    cairo_rectangle(cr, 0, level, 100, 100);
    setLinear(cr, liquid, 20, level, 80, 92, 0.3, 0.55);
    cairo_fill(cr);
    // Surface line and bubbles.
    setColour(cr, lighter(liquid, 0.55), 0.9);
    cairo_rectangle(cr, 0, level, 100, 2.2);
    cairo_fill(cr);
    for (int i = 0; i < 3; ++i) {
        // Each bubble takes separate seeds for x and y (seed times 7 and times 13, plus its index)
        // so the three land apart; y starts 10 units below the surface, and the radii shrink from
        // 2.6 to 2.1 to 1.6.
        const double bx = jitter(seed * 7 + i, 34, 66), by = jitter(seed * 13 + i, level + 10, 82);
        pathEllipse(cr, bx, by, 2.6 - i * 0.5, 2.6 - i * 0.5);
        setColour(cr, lighter(liquid, 0.7), 0.85);
        cairo_fill(cr);
    }
    // The clip is dropped before the rim is stroked, so the L-wide ink line centred on the glass
    // edge is drawn whole instead of being cut in half.
    cairo_restore(cr);
    // Glass rim and shine.
    pathFlask(cr, shape);
    setColour(cr, kInk);
    cairo_set_line_width(cr, L);
    cairo_stroke(cr);
    cairo_move_to(cr, 33, 58);
    cairo_curve_to(cr, 30, 66, 31, 72, 35, 78);
    strokeHighlight(cr, Rgb{1, 1, 1}, 3.2, 0.75);
    // Cork or fuse cap.
    pathRoundRect(cr, 50 - cw / 2, 9, cw, 11, 2.5);
    setLinear(cr, fuse ? hex(0x5a5560) : hex(0xa8743c), 40, 9, 60, 20);
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
}

// ---------------------------------------------------------------- skulls

struct SkullLook {
    // The defaults give a plain skull with unlit sockets. SkullLook{colour}, as used for the acid
    // label and poison icon, sets bone only and keeps every other default.
    Rgb bone = hex(0xe9dfc4);
    Rgb socket = hex(0x1b1117);
    Rgb eye = hex(0xff3a28); // glow colour in the sockets
    double eyeGlow = 0.0;    // 0 none .. 1 bright
    // drawSkull tests only for 1 and 2; any other value, 3 included, draws the plain row of teeth.
    int jaw = 0;             // 0 plain teeth, 1 fangs, 2 open maw, 3 grin
    bool cracked = false;
    bool cyclops = false;
    // Multiplies the horizontal scale only, so 1.2 makes the skull 20 percent wider at the same
    // height.
    double squash = 1.0; // width factor
};

// Skull centred on (cx, cy), s = scale (1 fills about 64 units of width).
void drawSkull(cairo_t* cr, double cx, double cy, double s, const SkullLook& k) {
    // Works in a local frame centred on (cx, cy), x scaled by s times squash and y by s, restored
    // at the end. Line widths are divided by s so they come out at the caller's width whatever the
    // scale; squash still widens them sideways.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s * k.squash, s);
    // Outline pass: cranium and jaw.
    cairo_new_path(cr);
    // The cranium is a circle of radius 30 about (0, -6), the jaw a rounded box from x -18 to 18
    // and y 4 to 32. Both are inked as one path, then the path is cleared and built again for the
    // fill, because inkUnder leaves the source set to ink.
    cairo_arc(cr, 0, -6, 30, 0, 2 * M_PI);
    pathRoundRect(cr, -18, 4, 36, 28, 8);
    inkUnder(cr, L / s);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -6, 30, 0, 2 * M_PI);
    pathRoundRect(cr, -18, 4, 36, 28, 8);
    setRadial(cr, k.bone, 0, -4, 36, 0.5, 0.55);
    cairo_fill(cr);
    // Cheek shadow under the sockets.
    pathEllipse(cr, 0, 14, 24, 8);
    // At 35 percent opacity the shadow darkens the bone below the sockets without hiding it.
    setColour(cr, darker(k.bone, 0.45), 0.35);
    cairo_fill(cr);
    // Sockets.
    if (k.cyclops) {
        pathEllipse(cr, 0, -3, 13, 12);
    } else {
        pathEllipse(cr, -12, -2, 9, 10);
        pathEllipse(cr, 12, -2, 9, 10);
    }
    setColour(cr, k.socket);
    // fill_preserve keeps the socket outlines so a thin ink stroke edges each one.
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1.5 / s);
    cairo_stroke(cr);
    // Nothing is drawn unless eyeGlow is positive, and it scales the glow's strength. Each pass
    // draws a glow and then a small lighter pupil: one pass at (0, -3) for a cyclops, otherwise
    // two at x -12 and 12 with the pupils at y -1, one unit below the socket centres.
    if (k.eyeGlow > 0) {
        const double ex[2] = {-12, 12};
        for (int i = 0; i < (k.cyclops ? 1 : 2); ++i) {
            const double x = k.cyclops ? 0 : ex[i], y = k.cyclops ? -3 : -1;
            glow(cr, x, y, k.cyclops ? 11 : 7.5, k.eye, 0.95 * k.eyeGlow);
            pathEllipse(cr, x, y, k.cyclops ? 4.5 : 2.8, k.cyclops ? 4.5 : 3);
            setColour(cr, lighter(k.eye, 0.6));
            cairo_fill(cr);
        }
    }
    // Nose.
    cairo_move_to(cr, 0, 7);
    cairo_line_to(cr, -4.5, 14);
    cairo_line_to(cr, 4.5, 14);
    cairo_close_path(cr);
    setColour(cr, k.socket);
    cairo_fill(cr);
    // Teeth.
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1.6 / s);
    // Open maw: a dark rounded mouth, then six triangles hanging from y 19 and six rising from y
    // 29, each 4.4 wide starting at x -11, filled together in a lighter bone shade.
    if (k.jaw == 2) {
        pathRoundRect(cr, -13, 19, 26, 10, 4);
        setColour(cr, hex(0x2a0c10));
        cairo_fill(cr);
        for (int i = 0; i < 6; ++i) {
            const double x = -11 + i * 4.4;
            cairo_move_to(cr, x, 19);
            cairo_line_to(cr, x + 2.2, 24);
            cairo_line_to(cr, x + 4.4, 19);
            cairo_move_to(cr, x, 29);
            cairo_line_to(cr, x + 2.2, 24.5);
            cairo_line_to(cr, x + 4.4, 29);
        }
        setColour(cr, lighter(k.bone, 0.2));
        cairo_fill(cr);
    } else {
        // Plain teeth: one line across at y 24 and five upright ones at x -11, -5.5, 0, 5.5 and
        // 11, stroked together.
        cairo_move_to(cr, -14, 24);
        cairo_line_to(cr, 14, 24);
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, i * 5.5, 19.5);
            cairo_line_to(cr, i * 5.5, 30);
        }
        setColour(cr, kInk);
        cairo_set_line_width(cr, 1.7 / s);
        cairo_stroke(cr);
        // Fangs are triangles at x -8 and 8 reaching down to y 35, past the jaw's bottom edge at
        // 32, so their points show below the chin.
        if (k.jaw == 1) {
            const double fx[2] = {-8, 8};
            for (double x : fx) {
                cairo_move_to(cr, x - 3, 23);
                cairo_line_to(cr, x, 35);
                cairo_line_to(cr, x + 3, 23);
                cairo_close_path(cr);
            }
            setColour(cr, hex(0xfffaf0));
            cairo_fill_preserve(cr);
            setColour(cr, kInk);
            cairo_set_line_width(cr, 1.4 / s);
            cairo_stroke(cr);
        }
    }
    // The crack starts at y -35, just inside the dome's top at -36, and zigzags down right of
    // centre to y -12.
    if (k.cracked) {
        cairo_move_to(cr, 6, -35);
        cairo_line_to(cr, 2, -26);
        cairo_line_to(cr, 8, -20);
        cairo_line_to(cr, 4, -12);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 1.8 / s);
        cairo_stroke(cr);
    }
    // Shine on the dome.
    cairo_arc(cr, 0, -6, 24, -2.6, -1.9);
    strokeHighlight(cr, Rgb{1, 1, 1}, 3 / s, 0.6);
    cairo_restore(cr);
}

// One outline mirrored with side -1 and +1. s multiplies coordinates instead of scaling the
// context, so the ink stays L wide at any size. Roots start at (cx ± 20s, cy - 18s); callers draw
// horns before the skull so it covers them.
void drawHorns(cairo_t* cr, double cx, double cy, double s, Rgb c, bool curled) {
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * 20 * s, cy - 18 * s);
        // Curled tips stop at (cx ± 30s, cy - 46s), turned back inwards; straight tips reach (cx ±
        // 40s, cy - 52s).
        if (curled)
            cairo_curve_to(cr, cx + side * 40 * s, cy - 20 * s, cx + side * 44 * s, cy - 44 * s,
                           cx + side * 30 * s, cy - 46 * s);
        else
            cairo_curve_to(cr, cx + side * 36 * s, cy - 26 * s, cx + side * 40 * s, cy - 40 * s,
                           cx + side * 40 * s, cy - 52 * s);
        cairo_curve_to(cr, cx + side * 30 * s, cy - 36 * s, cx + side * 24 * s, cy - 30 * s,
                       cx + side * 10 * s, cy - 28 * s);
        cairo_close_path(cr);
        inkUnder(cr);
        setLinear(cr, c, cx, cy - 50 * s, cx + side * 30 * s, cy - 20 * s);
        cairo_fill(cr);
    }
}

// ---------------------------------------------------------------- coins

void drawCoinAt(cairo_t* cr, double cx, double cy, double r, double squash, int emblem, Rgb gold) {
    // The face is r wide and r times squash high, so a squash below 1 shows a coin tilted away.
    // The emblem frame is scaled by r / 30 across and r times squash / 30 down, so emblem
    // coordinates assume radius 30 and tilt with the face. Example: r 24 gives 0.8, so the star's
    // outer radius 13 becomes 10.4.
    pathEllipse(cr, cx, cy, r, r * squash);
    inkUnder(cr);
    setRadial(cr, gold, cx, cy, r, 0.55, 0.5);
    cairo_fill(cr);
    pathEllipse(cr, cx, cy, r * 0.74, r * 0.74 * squash);
    setColour(cr, darker(gold, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, r / 30, r * squash / 30);
    switch (emblem % 4) {
    case 0: { // crown
        const double p[] = {-12, 8, -14, -8, -6, 0, 0, -12, 6, 0, 14, -8, 12, 8};
        pathPoly(cr, p, 7);
        break;
    }
    case 1: // skull-less star
        pathStar(cr, 0, 0, 5, 13, 5.5, -90);
        break;
    case 2: // square hole
        cairo_rectangle(cr, -6, -6, 12, 12);
        break;
    default: // rune M
        cairo_move_to(cr, -10, 10);
        cairo_line_to(cr, -10, -10);
        cairo_line_to(cr, 0, 2);
        cairo_line_to(cr, 10, -10);
        cairo_line_to(cr, 10, 10);
        setColour(cr, darker(gold, 0.45));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // The rune is stroked, not filled, and returns after its own restore, so it skips the
        // shared fill and the glint below: rune coins never get a glint.
        cairo_restore(cr);
        return;
    }
    // The square emblem gets a much darker colour than the crown and star so it reads as a hole
    // through the coin.
    setColour(cr, emblem % 4 == 2 ? hex(0x1a1216) : darker(gold, 0.4));
    cairo_fill(cr);
    cairo_restore(cr);
    // Glint.
    pathStar(cr, cx - r * 0.45, cy - r * 0.45 * squash, 4, r * 0.32, r * 0.07, -90);
    setColour(cr, hex(0xfffbe6), 0.95);
    cairo_fill(cr);
}

// One slice is a disc 4 units thick seen at an angle. Bottom ellipse, side band and top ellipse
// are inked as one shape; band and bottom ellipse are then filled dark as the edge and the top
// ellipse gets the gradient. Callers draw the lowest slice first so each higher one covers the
// face below it.
void drawCoinStackSlice(cairo_t* cr, double cx, double cy, double r, Rgb gold) {
    cairo_new_path(cr);
    pathEllipse(cr, cx, cy + 4, r, r * 0.35);
    cairo_rectangle(cr, cx - r, cy, 2 * r, 4);
    pathEllipse(cr, cx, cy, r, r * 0.35);
    inkUnder(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, cx - r, cy, 2 * r, 4);
    pathEllipse(cr, cx, cy + 4, r, r * 0.35);
    setColour(cr, darker(gold, 0.4));
    cairo_fill(cr);
    pathEllipse(cr, cx, cy, r, r * 0.35);
    setLinear(cr, gold, cx - r, cy - 5, cx + r, cy + 5);
    cairo_fill(cr);
}

// ---------------------------------------------------------------- shields

void pathShield(cairo_t* cr, int shape) {
    // Shape is taken modulo 4; all four outlines sit about (50, 52) and span roughly x 20 to 80,
    // the round one being a circle of radius 36.
    cairo_new_path(cr);
    switch (shape % 4) {
    case 0: // heater
        cairo_move_to(cr, 20, 16);
        cairo_line_to(cr, 80, 16);
        cairo_curve_to(cr, 82, 52, 72, 76, 50, 90);
        cairo_curve_to(cr, 28, 76, 18, 52, 20, 16);
        cairo_close_path(cr);
        break;
    case 1: // round
        cairo_arc(cr, 50, 52, 36, 0, 2 * M_PI);
        break;
    case 2: // kite
        cairo_move_to(cr, 50, 10);
        cairo_curve_to(cr, 70, 12, 80, 22, 78, 36);
        cairo_curve_to(cr, 74, 58, 62, 76, 50, 92);
        cairo_curve_to(cr, 38, 76, 26, 58, 22, 36);
        cairo_curve_to(cr, 20, 22, 30, 12, 50, 10);
        cairo_close_path(cr);
        break;
    default: // tower
        cairo_move_to(cr, 24, 18);
        cairo_curve_to(cr, 40, 12, 60, 12, 76, 18);
        cairo_line_to(cr, 76, 76);
        cairo_curve_to(cr, 64, 86, 36, 86, 24, 76);
        cairo_close_path(cr);
        break;
    }
}

void drawShield(cairo_t* cr, int variant, Rgb face, Rgb rim) {
    // No round shields among the tiles: round is the coin's shape.
    static const int kShapes[8] = {0, 0, 2, 3, 0, 3, 2, 3};
    // The table maps the eight variants to shapes 0, 2 and 3, so pathShield's round shape 1 never
    // appears here; variant & 7 keeps the index within 0..7 for any int.
    const int shape = kShapes[variant & 7];
    pathShield(cr, shape);
    inkUnder(cr);
    // The whole outline is filled as the rim; the face drawn next is the same shape at 0.8 about
    // (50, 52), leaving a band of rim showing all round.
    setLinear(cr, rim, 20, 10, 80, 90, 0.4, 0.5);
    cairo_fill(cr);
    // Inner face.
    cairo_save(cr);
    cairo_translate(cr, 50, 52);
    cairo_scale(cr, 0.8, 0.8);
    cairo_translate(cr, -50, -52);
    // The path is built under the scaled transform and survives the restore, since cairo converts
    // path points to device space as they are added; the gradient and line width set after it work
    // in the unscaled frame.
    pathShield(cr, shape);
    cairo_restore(cr);
    setLinear(cr, face, 25, 15, 75, 88, 0.3, 0.5);
    cairo_fill_preserve(cr);
    setColour(cr, kInk, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // Emblem by variant.
    const Rgb metal = hex(0xd9dde4);
    // This switch reads the raw variant, not variant & 7: 0 and 3 get a cross, 1 and 5 a boss, 2
    // and 7 a chevron, and 4, 6 and any other value a diamond. Variants 4 and up get a different
    // gradient colour from the metal one.
    switch (variant) {
    case 0: // cross
    case 3:
        cairo_rectangle(cr, 46, 26, 8, 52);
        cairo_rectangle(cr, 32, 40, 36, 8);
        break;
    case 1: // boss
    case 5:
        cairo_arc(cr, 50, 52, 10, 0, 2 * M_PI);
        break;
    case 2: // chevron
    case 7: {
        const double p[] = {30, 50, 50, 34, 70, 50, 70, 60, 50, 44, 30, 60};
        pathPoly(cr, p, 6);
        break;
    }
    default: { // diamond
        const double p[] = {50, 30, 62, 52, 50, 74, 38, 52};
        pathPoly(cr, p, 4);
        break;
    }
    }
    setLinear(cr, variant >= 4 ? hex(0xf0c050) : metal, 30, 26, 70, 78, 0.4, 0.5);
    cairo_fill_preserve(cr);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Rivets on the rim.
    for (int i = 0; i < 4; ++i) {
        const double a = -M_PI / 2 + (i - 1.5) * 0.55;
        // The table above never yields shape 1, so in every pass the arc at (x, 21) is cleared by
        // the new path and the rivet goes on a straight row at y 21.5, at x 30, 43.3, 56.6 and
        // 69.9.
        const double x = 50 + 32 * std::cos(a) * (shape == 1 ? 1.0 : 0.85), y = 52 + 32 * std::sin(a) * 0.95;
        cairo_arc(cr, x, shape == 1 ? y : 21, 2.2, 0, 2 * M_PI);
        if (shape != 1) {
            cairo_new_path(cr);
            cairo_arc(cr, 30 + i * 13.3, 21.5, 2.2, 0, 2 * M_PI);
        }
        setColour(cr, hex(0xf4f0e0));
        cairo_fill(cr);
    }
    // Shine.
    cairo_move_to(cr, 30, 26);
    cairo_curve_to(cr, 29, 42, 32, 56, 38, 66);
    strokeHighlight(cr, Rgb{1, 1, 1}, 3, 0.55);
}

// ---------------------------------------------------------------- swords

struct SwordLook {
    double length = 74; // tip to pommel
    double bladeWidth = 11;
    double guard = 30; // crossguard width
    // drawSword treats 1 and 2 specially; 3 only moves the taper and drops the fuller; any other
    // value draws straight.
    int blade = 0;     // 0 straight, 1 curved, 2 wavy, 3 thin
    Rgb steel = hex(0xc9d2dc);
    Rgb hilt = hex(0x7a4a26);
    Rgb guardColour = hex(0xd4a640);
};

// A sword along the diagonal from the lower left (pommel) to the upper right.
void drawSword(cairo_t* cr, const SwordLook& k, double angleDeg = -45) {
    // Local frame: origin at the box centre, rotated so +x runs along the blade towards the tip;
    // positive cairo angles turn clockwise on screen, so -45 points the tip up and right. For the
    // defaults: half 37, bladeLen 74 - 15 - 6 = 53, guard at x0 = -37 + 15 + 4 = -18, so blade -18
    // to 35, guard -23 to -17, grip -38 to -22, pommel centred at -40 with radius 5.2.
    cairo_save(cr);
    cairo_translate(cr, 50, 50);
    cairo_rotate(cr, angleDeg * M_PI / 180);
    const double half = k.length / 2;
    const double grip = 15, bladeLen = k.length - grip - 6;
    const double x0 = -half + grip + 4; // guard position
    const double bw = k.bladeWidth / 2;
    auto bladePath = [&]() {
        cairo_new_path(cr);
        cairo_move_to(cr, x0, -bw);
        // Curved: the back edge bows outwards so the tip ends 7 units beyond the edge's starting
        // line, and the other edge sweeps back to the base.
        if (k.blade == 1) {
            cairo_curve_to(cr, x0 + bladeLen * 0.5, -bw - 2, x0 + bladeLen * 0.85, -bw - 6, x0 + bladeLen,
                           -bw - 7);
            cairo_curve_to(cr, x0 + bladeLen * 0.8, bw, x0 + bladeLen * 0.4, bw + 2, x0, bw);
        } else if (k.blade == 2) {
            // Wavy: six points on each edge at sevenths of the blade, alternating 2.2 units out
            // and 1.2 in, meeting at the tip on the centre line.
            for (int i = 1; i <= 6; ++i)
                cairo_line_to(cr, x0 + bladeLen * (i / 7.0), -bw + ((i % 2) ? -2.2 : 1.2));
            cairo_line_to(cr, x0 + bladeLen, 0);
            for (int i = 6; i >= 1; --i)
                cairo_line_to(cr, x0 + bladeLen * (i / 7.0), bw + ((i % 2) ? 2.2 : -1.2));
            cairo_line_to(cr, x0, bw);
        } else {
            // Straight and thin blades keep their full width to 86 percent of the length (70 for
            // thin) and then taper to a point on the centre line.
            const double tipStart = k.blade == 3 ? 0.7 : 0.86;
            cairo_line_to(cr, x0 + bladeLen * tipStart, -bw);
            cairo_line_to(cr, x0 + bladeLen, 0);
            cairo_line_to(cr, x0 + bladeLen * tipStart, bw);
            cairo_line_to(cr, x0, bw);
        }
        cairo_close_path(cr);
    };
    auto guardPath = [&]() {
        cairo_new_path(cr);
        pathRoundRect(cr, x0 - 5, -k.guard / 2, 6, k.guard, 2.5);
    };
    auto gripPath = [&]() {
        cairo_new_path(cr);
        pathRoundRect(cr, x0 - 5 - grip, -3.6, grip + 1, 7.2, 2);
    };
    auto pommelPath = [&]() {
        cairo_new_path(cr);
        cairo_arc(cr, x0 - 7 - grip, 0, 5.2, 0, 2 * M_PI);
    };
    // Ink under everything.
    bladePath();
    // Each part is inked on its own; every path lambda starts with a new path, which also drops
    // the path inkUnder preserved. Fills then go blade, grip, guard, pommel, so the guard covers
    // the grip's end and one unit of the blade's base.
    inkUnder(cr);
    guardPath();
    inkUnder(cr);
    gripPath();
    inkUnder(cr);
    pommelPath();
    inkUnder(cr);
    cairo_new_path(cr);
    bladePath();
    // The gradient runs across the blade, from one edge to the other, so the light band runs along
    // its length.
    setLinear(cr, k.steel, 0, -bw - 4, 0, bw + 4, 0.55, 0.5);
    cairo_fill(cr);
    // Fuller and edge shine.
    if (k.blade != 3) {
        cairo_move_to(cr, x0 + 3, 0);
        cairo_line_to(cr, x0 + bladeLen * 0.7, 0);
        setColour(cr, darker(k.steel, 0.4), 0.9);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, x0 + 4, -bw + 1.8);
    // The edge highlight runs near the back edge; for curved blades its far end rises 5 units to
    // follow the bowed edge.
    cairo_line_to(cr, x0 + bladeLen * 0.8, -bw + 1.8 - (k.blade == 1 ? 5 : 0));
    strokeHighlight(cr, Rgb{1, 1, 1}, 1.6, 0.8);
    gripPath();
    setLinear(cr, k.hilt, 0, -4, 0, 4, 0.3, 0.5);
    cairo_fill(cr);
    // Three slanted lines at quarters of the grip's length suggest a wrapping.
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, x0 - 5 - grip + i * grip / 4, -3.4);
        cairo_line_to(cr, x0 - 5 - grip + i * grip / 4 + 2, 3.4);
    }
    setColour(cr, darker(k.hilt, 0.5));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    guardPath();
    setLinear(cr, k.guardColour, x0 - 5, -k.guard / 2, x0 + 1, k.guard / 2, 0.45, 0.5);
    cairo_fill(cr);
    pommelPath();
    setRadial(cr, k.guardColour, x0 - 7 - grip, 0, 5.2);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Starts from the defaults, which are variant 0; any value outside 1..6, negative or 7 and up,
// takes the last case. Variant 4 is the short one, also used as the base of the assassin's dagger.
SwordLook swordVariant(int v) {
    SwordLook k;
    switch (v) {
    case 0:
        break;
    case 1:
        k.length = 82;
        k.bladeWidth = 9;
        k.guard = 26;
        k.guardColour = hex(0xb8c0cc);
        break;
    case 2:
        k.blade = 1;
        k.bladeWidth = 12;
        k.guard = 22;
        k.hilt = hex(0x3c2a4a);
        break;
    case 3:
        k.blade = 3;
        k.bladeWidth = 6;
        k.guard = 20;
        k.length = 80;
        k.guardColour = hex(0xe8c860);
        break;
    case 4:
        k.length = 58;
        k.bladeWidth = 10;
        k.guard = 22;
        k.hilt = hex(0x2e2a30);
        k.guardColour = hex(0x8a929e);
        break;
    case 5:
        k.blade = 2;
        k.bladeWidth = 10;
        k.guard = 30;
        k.hilt = hex(0x6a1c24);
        break;
    case 6:
        k.length = 84;
        k.bladeWidth = 13;
        k.guard = 38;
        k.guardColour = hex(0x9aa4b0);
        k.hilt = hex(0x4a3020);
        break;
    default:
        k.blade = 1;
        k.bladeWidth = 10;
        k.guard = 18;
        k.hilt = hex(0x1e4a5a);
        k.guardColour = hex(0xd0a030);
        break;
    }
    return k;
}

// ---------------------------------------------------------------- kinds

const Rgb kPotionRed = hex(0xd3203a);
// kBone repeats SkullLook's default bone colour; the phylactery cage uses it.
const Rgb kBone = hex(0xe9dfc4);
const Rgb kGold = hex(0xf2bd3c);
const Rgb kShieldBlue = hex(0x3f6fc8);
const Rgb kShieldRim = hex(0x9aa6b8);

// Horns for variant 2 and the default case are drawn before the skull so it covers their roots;
// variant 6 adds its band after. Any v outside 0..6 draws the horned, cracked default.
void paintSkullVariant(cairo_t* cr, int v) {
    SkullLook k;
    switch (v) {
    case 0:
        break;
    case 1:
        k.cracked = true;
        break;
    case 2:
        drawHorns(cr, 50, 56, 1.0, hex(0x8c7a64), false);
        break;
    case 3:
        k.jaw = 1;
        k.bone = hex(0xd9c59a);
        break;
    case 4:
        k.eyeGlow = 0.9;
        k.eye = hex(0x50ff70);
        k.bone = hex(0xcfcfc4);
        break;
    case 5:
        k.squash = 1.1;
        k.bone = hex(0xd8ccb0);
        break;
    case 6:
        k.jaw = 2;
        break;
    default:
        drawHorns(cr, 50, 56, 1.0, hex(0x9a7a5e), true);
        k.cracked = true;
        break;
    }
    // At (50, 56) and scale 0.95 the cranium's centre lands at y 56 - 6 × 0.95 ≈ 50.3 with radius
    // 28.5.
    drawSkull(cr, 50, 56, 0.95, k);
    if (v == 6) {
        // Iron helmet band.
        cairo_new_path(cr);
        // The band is the top of a circle of radius 30 about (50, 52), cut off by a chord from
        // about (20.9, 44.5) to (79.1, 44.5); slightly larger than the cranium, it sits over the
        // dome like a cap.
        cairo_arc(cr, 50, 52, 30, M_PI * 1.08, M_PI * 1.92);
        cairo_close_path(cr);
        inkUnder(cr);
        setLinear(cr, hex(0x8a929e), 20, 20, 70, 50);
        cairo_fill(cr);
    }
}

// Where several coins show, the farthest is drawn first. Variant 1 stacks four slices from y 78 up
// to 51, 9 apart, topped by a coin at y 36 flattened by 0.35 like the slice ellipses; variant 3
// puts a darker coin behind; variant 4 tilts one coin to 0.62.
void paintCoinVariant(cairo_t* cr, int v) {
    switch (v) {
    case 0:
        drawCoinAt(cr, 50, 52, 32, 1.0, 0, kGold);
        break;
    case 1:
        for (int i = 0; i < 4; ++i)
            drawCoinStackSlice(cr, 50, 78 - i * 9, 28, kGold);
        drawCoinAt(cr, 50, 36, 28, 0.35, 1, kGold);
        break;
    case 2:
        drawCoinAt(cr, 50, 52, 32, 1.0, 1, kGold);
        break;
    case 3:
        drawCoinAt(cr, 38, 44, 24, 1.0, 3, darker(kGold, 0.1));
        drawCoinAt(cr, 60, 60, 26, 1.0, 0, kGold);
        break;
    case 4:
        drawCoinAt(cr, 50, 52, 32, 0.62, 2, kGold);
        break;
    case 5:
        drawCoinAt(cr, 50, 52, 32, 1.0, 3, kGold);
        break;
    case 6:
        drawCoinAt(cr, 50, 52, 32, 1.0, 2, hex(0xe8b040));
        break;
    default:
        drawCoinStackSlice(cr, 30, 76, 18, kGold);
        drawCoinStackSlice(cr, 30, 68, 18, kGold);
        drawCoinStackSlice(cr, 70, 78, 18, kGold);
        drawCoinAt(cr, 52, 50, 26, 1.0, 0, kGold);
        break;
    }
}

} // namespace

void paintTileKind(cairo_t* cr, int kind, int variant, double w, double h) {
    // Box maps the cell and figureScale enlarges every kind slightly. Variant passes straight
    // through to each kind's picker, and any kind other than 0..3, negative included, draws a
    // sword.
    Box box(cr, w, h);
    // No plate behind the figure: skull pictures are drawn shifted left to
    // make room for their numbers, and a plate would break the board's grid.
    figureScale(cr);
    switch (kind) {
    case 0:
        // Variant is both the flask shape and, as 11 + variant, the seed, so each variant gets its
        // own shape and liquid level.
        drawPotion(cr, variant, kPotionRed, 11 + variant);
        break;
    case 1:
        paintSkullVariant(cr, variant);
        break;
    case 2:
        paintCoinVariant(cr, variant);
        break;
    case 3:
        // Odd variants switch to a second pair of face and rim colours.
        drawShield(cr, variant, variant % 2 ? hex(0x2c56a8) : kShieldBlue,
                   variant % 2 ? hex(0xc0a060) : kShieldRim);
        break;
    default:
        // Swords fill the tile along its diagonal.
        cairo_translate(cr, 50, 50);
        cairo_scale(cr, 1.22, 1.22);
        cairo_translate(cr, -50, -50);
        drawSword(cr, swordVariant(variant));
        break;
    }
}

void paintPotion(cairo_t* cr, int flavour, int variant, double w, double h) {
    Box box(cr, w, h);
    const Rgb liquids[4] = {kPotionRed, hex(0x3a74f2), hex(0x74d62a), hex(0xf07a18)};
    // flavour & 3 keeps the table index in range for any int, but the touches below compare
    // flavour itself, so flavour 5 gets the second liquid without the star, and only flavour 3
    // gets the fuse cap.
    const Rgb liquid = liquids[flavour & 3];
    figureScale(cr);
    drawPotion(cr, variant, liquid, 31 * flavour + variant, flavour == 3);
    if (flavour == 1) {
        // Mana: a bright star sparkles in the liquid.
        pathStar(cr, 50, 66, 4, 11, 3, -90);
        setColour(cr, hex(0xdff0ff));
        cairo_fill(cr);
    } else if (flavour == 2) {
        // Acid: a skull mark on a label and a drip down the glass.
        drawSkull(cr, 50, 66, 0.3, SkullLook{hex(0xe8ffd0)});
        cairo_move_to(cr, 62, 22);
        cairo_curve_to(cr, 66, 30, 68, 34, 64, 38);
        cairo_curve_to(cr, 60, 34, 60, 28, 62, 22);
        setColour(cr, hex(0x9cff40));
        cairo_fill(cr);
    } else if (flavour == 3) {
        // Explosive: a lit fuse out of the cap.
        cairo_move_to(cr, 50, 10);
        cairo_curve_to(cr, 54, 2, 64, 6, 68, 2);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0xd8c8a0));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        glow(cr, 70, 6, 9, hex(0xffd040), 1.0);
        pathStar(cr, 70, 6, 6, 6, 2.2, 0);
        setColour(cr, hex(0xfff4c0));
        cairo_fill(cr);
    }
}

namespace {

// ---------------------------------------------------------------- specials

void hood(cairo_t* cr, Rgb c) {
    // Hood outline from its peak at (46, 14) down to y 92 on both sides, then a dark opening of 26
    // by 30 about (46, 58) for the face; callers draw a smaller skull into it. Centred on x 46
    // like the other monster parts.
    cairo_new_path(cr);
    cairo_move_to(cr, 46, 14);
    cairo_curve_to(cr, 80, 14, 84, 60, 80, 92);
    cairo_line_to(cr, 12, 92);
    cairo_curve_to(cr, 8, 60, 12, 14, 46, 14);
    cairo_close_path(cr);
    inkUnder(cr);
    setLinear(cr, c, 20, 10, 70, 95, 0.25, 0.6);
    cairo_fill(cr);
    pathEllipse(cr, 46, 58, 26, 30);
    setColour(cr, hex(0x0c080c));
    cairo_fill(cr);
}

void flames(cairo_t* cr, double cx, double cy, double s, Rgb outer, Rgb inner) {
    // Pass 0 draws five full-size tongues with ink; pass 1 draws the same five at 0.6 in spread
    // and height as the bright core, without ink. Bases sit on y = cy and the lean is not shrunk.
    // Example s 1, outer pass: bases centred at cx - 26, -13, 0, 13 and 26, tips 36 units up for
    // even tongues and 46 for odd ones; the inner tips reach 21.6 and 27.6.
    for (int pass = 0; pass < 2; ++pass) {
        const double k = pass ? 0.6 : 1.0;
        cairo_new_path(cr);
        for (int i = 0; i < 5; ++i) {
            const double x = cx + (i - 2) * 13 * s * k, lean = (i - 2) * 3 * s;
            cairo_move_to(cr, x - 8 * s * k, cy);
            cairo_curve_to(cr, x - 10 * s * k, cy - 18 * s * k, x + lean, cy - 26 * s * k, x + lean * 1.5,
                           cy - (36 + (i % 2) * 10) * s * k);
            cairo_curve_to(cr, x + 6 * s * k, cy - 20 * s * k, x + 12 * s * k, cy - 12 * s * k, x + 8 * s * k,
                           cy);
            cairo_close_path(cr);
        }
        if (pass == 0)
            inkUnder(cr, 2.2);
        setLinear(cr, pass ? inner : outer, cx, cy - 40 * s, cx, cy, 0.3, 0.2);
        cairo_fill(cr);
    }
}

// n spikes, the first straight up; each has its base on a circle of 0.75 r spanning 80 percent of
// its share of the circle and its tip at 1.3 r. Example n 12, r 34: base radius 25.5, half-angle
// about 0.21 rad, tips at 44.2. The middle stays open for the skull drawn over it.
void spikesRing(cairo_t* cr, double cx, double cy, double r, int n, Rgb c) {
    cairo_new_path(cr);
    for (int i = 0; i < n; ++i) {
        const double a = 2 * M_PI * i / n - M_PI / 2, da = M_PI / n * 0.8;
        cairo_move_to(cr, cx + r * 0.75 * std::cos(a - da), cy + r * 0.75 * std::sin(a - da));
        cairo_line_to(cr, cx + r * 1.3 * std::cos(a), cy + r * 1.3 * std::sin(a));
        cairo_line_to(cr, cx + r * 0.75 * std::cos(a + da), cy + r * 0.75 * std::sin(a + da));
        cairo_close_path(cr);
    }
    inkUnder(cr, 2.2);
    setLinear(cr, c, cx - r, cy - r, cx + r, cy + r, 0.5, 0.5);
    cairo_fill(cr);
}

// A teardrop with its point at (x, y - 8s) and round bottom at y + 6s. The ink width 1.6 is fixed
// in the caller's units whatever s is. Example s 4.2, the poison icon: it runs from y 22.4 to
// 81.2.
void drop(cairo_t* cr, double x, double y, double s, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - 8 * s);
    cairo_curve_to(cr, x + 6 * s, y, x + 6 * s, y + 6 * s, x, y + 6 * s);
    cairo_curve_to(cr, x - 6 * s, y + 6 * s, x - 6 * s, y, x, y - 8 * s);
    cairo_close_path(cr);
    inkUnder(cr, 1.6);
    setRadial(cr, c, x, y + 2 * s, 6 * s);
    cairo_fill(cr);
}

// Brim and crown are two subpaths inked and filled together, so one outline goes round both; a
// small star sits on the crown at (50, 22).
void hat(cairo_t* cr, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 34);
    cairo_curve_to(cr, 40, 26, 60, 26, 80, 34);
    cairo_curve_to(cr, 66, 40, 30, 40, 14, 34);
    cairo_close_path(cr);
    cairo_move_to(cr, 28, 33);
    cairo_curve_to(cr, 36, 20, 44, 8, 66, 4);
    cairo_curve_to(cr, 58, 14, 62, 24, 66, 33);
    cairo_close_path(cr);
    inkUnder(cr);
    setLinear(cr, c, 20, 0, 70, 40);
    cairo_fill(cr);
    pathStar(cr, 50, 22, 5, 5, 2, -90);
    setColour(cr, hex(0xffe070));
    cairo_fill(cr);
}

// A six-point zigzag about (x, y), 28s tall from top to bottom tip.
void bolt(cairo_t* cr, double x, double y, double s, Rgb c) {
    const double p[] = {x + 2 * s, y - 14 * s, x - 6 * s, y + 2 * s, x,         y + 2 * s,
                        x - 3 * s, y + 14 * s, x + 7 * s, y - 3 * s, x + 1 * s, y - 3 * s};
    pathPoly(cr, p, 6);
    inkUnder(cr, 1.6);
    setColour(cr, c);
    cairo_fill(cr);
}

// A collar rising from the bottom corners to points at (24, 40) and (68, 40), dipping to (46, 70)
// under the chin; drawn before the skull so the skull covers its middle.
void cape(cairo_t* cr, Rgb c) {
    cairo_new_path(cr);
    cairo_move_to(cr, 8, 92);
    cairo_curve_to(cr, 10, 60, 20, 46, 24, 40);
    cairo_line_to(cr, 46, 70);
    cairo_line_to(cr, 68, 40);
    cairo_curve_to(cr, 72, 46, 84, 60, 86, 92);
    cairo_close_path(cr);
    inkUnder(cr);
    setLinear(cr, c, 10, 40, 80, 95);
    cairo_fill(cr);
}

void wings(cairo_t* cr, Rgb c) {
    // One wing per side, mirrored about x 46 and reaching 50 units out; drawn before the skull.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, 46 + side * 16, 50);
        cairo_curve_to(cr, 46 + side * 30, 28, 46 + side * 44, 24, 46 + side * 50, 30);
        cairo_curve_to(cr, 46 + side * 44, 38, 46 + side * 46, 46, 46 + side * 44, 56);
        cairo_curve_to(cr, 46 + side * 36, 54, 46 + side * 30, 60, 46 + side * 18, 62);
        cairo_close_path(cr);
        inkUnder(cr);
        setLinear(cr, c, 46, 26, 46 + side * 50, 60);
        cairo_fill(cr);
    }
}

// A horseshoe: outer arc of radius 12 about (74, 24) over the top, right leg down to y 40, inner
// arc of radius 5 back over, left leg down. The two light rectangles then cover the bottom 5 units
// of each leg as the tips.
void magnet(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_arc(cr, 74, 24, 12, M_PI, 2 * M_PI);
    cairo_line_to(cr, 86, 40);
    cairo_line_to(cr, 79, 40);
    cairo_line_to(cr, 79, 24);
    cairo_arc_negative(cr, 74, 24, 5, 0, M_PI);
    cairo_line_to(cr, 69, 40);
    cairo_line_to(cr, 62, 40);
    cairo_close_path(cr);
    inkUnder(cr, 2);
    setColour(cr, hex(0xd02830));
    cairo_fill(cr);
    cairo_rectangle(cr, 62, 35, 7, 5);
    cairo_rectangle(cr, 79, 35, 7, 5);
    setColour(cr, hex(0xe8eef4));
    cairo_fill(cr);
}

// Dome of radius 33 about (46, 50) over the top, sides straight down to y 70. The visor slit spans
// x 20 to 72 at y 44 to 51 with glows at x 34 and 58, 12 either side of centre; a nose guard runs
// from y 52 to 70 and five rivets sit on y 62 from x 20 to 72.
void helmet(cairo_t* cr) {
    cairo_new_path(cr);
    cairo_arc(cr, 46, 50, 33, M_PI, 2 * M_PI);
    cairo_line_to(cr, 79, 70);
    cairo_line_to(cr, 13, 70);
    cairo_close_path(cr);
    inkUnder(cr);
    setLinear(cr, hex(0x8e98a6), 14, 16, 78, 70, 0.5, 0.55);
    cairo_fill(cr);
    // Visor slit and rivets.
    cairo_rectangle(cr, 20, 44, 52, 7);
    setColour(cr, hex(0x0c080c));
    cairo_fill(cr);
    glow(cr, 34, 47.5, 5, hex(0xff4020), 0.9);
    glow(cr, 58, 47.5, 5, hex(0xff4020), 0.9);
    cairo_rectangle(cr, 43, 52, 6, 18);
    setColour(cr, hex(0x5a626e));
    cairo_fill(cr);
    for (int i = 0; i < 5; ++i) {
        cairo_arc(cr, 20 + i * 13, 62, 1.8, 0, 2 * M_PI);
        setColour(cr, hex(0xe8ecf0));
        cairo_fill(cr);
    }
    cairo_arc(cr, 46, 50, 28, M_PI * 1.15, M_PI * 1.45);
    strokeHighlight(cr, Rgb{1, 1, 1}, 2.5, 0.6);
}

} // namespace

void paintSpecial(cairo_t* cr, int s, double w, double h) {
    Box box(cr, w, h);
    struct Accent {
        uint32_t tint, rim;
    };
    // Plate tint and rim colour per monster: the rim tells the ability's
    // element at a glance.
    static const Accent acc[33] = {
        {0x000000, 0x000000}, {0x8a1c1c, 0xff5030}, {0x606070, 0xd8dce4}, {0x9a7010, 0xffd040},
        {0x1c7a3c, 0x60ff90}, {0x4a5a7a, 0xa0b8ff}, {0x3a7a10, 0x9cff40}, {0xa03a08, 0xff8a20},
        {0x2a6a9a, 0x90e0ff}, {0x5a1c7a, 0xc060ff}, {0x8a4a08, 0xffa030}, {0x6a1c4a, 0xff60c0},
        {0x6a3a1c, 0xc07030}, {0x3a3a3a, 0xb0b0b0}, {0x4a1c7a, 0xd080ff}, {0x1c2a8a, 0x6080ff},
        {0x1c1c24, 0x8a8aa0}, {0x4a4a6a, 0xe0e0ff}, {0x2a6a5a, 0x70ffd0}, {0x1c4a9a, 0x80c0ff},
        {0x7a0c1c, 0xff3050}, {0x8a1010, 0xff2020}, {0x6a4a2a, 0xd0a060}, {0x3a3a1c, 0xa0a040},
        {0x5a3a1c, 0xe0a040}, {0x7a1c1c, 0xff4040}, {0x6a3010, 0xe08030}, {0x4a525e, 0xc8d0dc},
        {0x5a0c3a, 0xff3090}, {0x2a1c2a, 0x9040a0}, {0x8a3a3a, 0xff9090}, {0x4a6a2a, 0xc0ff80},
        {0x1c3a5a, 0x70d0ff},
    };
    // Numbers below 1 draw monster 1 and numbers above 32 draw monster 32, so acc is only read at
    // 1..32 and 32 always reaches the switch's default case.
    s = s < 1 ? 1 : (s > 32 ? 32 : s);
    // A glow in the monster's colour marks it as special and hints at its
    // ability; it stays soft, so the picture's shift for its numbers does
    // not show as a misaligned edge.
    glow(cr, 50, 54, 50, hex(acc[s].rim), 0.75);
    figureScale(cr);
    // Applied after figureScale, so the shift acts in the units the monsters use: x 46 moves to
    // 50, which figureScale leaves in place, putting the monster's centre on the cell's centre.
    cairo_translate(cr, 4, 0); // the monsters are laid out around x 46
    // Every monster starts from the default look with eye glow 0.8, at (46, 56) and scale 0.92
    // unless a case changes them. Cases 2, 11 and 24 break out and get the plain drawSkull at the
    // end; every other case draws its own skull, or none, and returns.
    SkullLook k;
    k.eyeGlow = 0.8;
    double cx = 46, cy = 56, sc = 0.92;
    switch (s) {
    case 1: // Boss: a big horned skull with a crown
        // Horns first so the skull covers them; the skull is full scale and moved down 6, the
        // crown drawn on top.
        drawHorns(cr, cx, cy + 4, 1.1, hex(0x3a2a2a), false);
        drawSkull(cr, cx, cy + 6, 1.0, k);
        drawSvg(cr, "crown.svg", cx - 22, 8, 44, 26);
        return;
    case 2: // Spiky
        // Twelve spikes round radius 34; the skull drawn after the switch covers their inner ends.
        spikesRing(cr, cx, cy, 34, 12, hex(0xc8ccd4));
        break;
    case 3: // Golden
        k.bone = hex(0xf6c640);
        k.eye = hex(0xfff4a0);
        drawSkull(cr, cx, cy - 4, sc, k);
        drawCoinAt(cr, 22, 82, 11, 1.0, 0, kGold);
        drawCoinAt(cr, 72, 80, 12, 1.0, 1, kGold);
        return;
    case 4: // Healer: halo and a green cross
        // The halo is stroked twice, 6 wide in ink and then 3 wide in colour, leaving 1.5 units of
        // ink each side. The cross's arms meet at (74, 76).
        cairo_new_path(cr);
        pathEllipse(cr, cx, 14, 20, 5);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0xfff08a));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        k.eye = hex(0x60ff90);
        drawSkull(cr, cx, cy + 4, sc, k);
        cairo_rectangle(cr, 70, 64, 8, 24);
        cairo_rectangle(cr, 62, 72, 24, 8);
        inkUnder(cr, 1.8);
        setColour(cr, hex(0x40e070));
        cairo_fill(cr);
        return;
    case 5: // Invisible: a ghostly cloak
        // Hood first; the skull at 0.72 fits inside its dark face opening.
        hood(cr, hex(0x5a6a8a));
        k.bone = hex(0xb0c4e8);
        k.eye = hex(0xa0e0ff);
        drawSkull(cr, cx, cy + 4, 0.72, k);
        return;
    case 6: // Acidic: dripping green
        k.bone = hex(0xc8e8a0);
        k.eye = hex(0x9cff40);
        drawSkull(cr, cx, cy - 2, sc, k);
        drop(cr, 28, 84, 1.1, hex(0x80f020));
        drop(cr, 62, 88, 0.9, hex(0x80f020));
        return;
    case 7: // Flaming
        glow(cr, cx, cy, 42, hex(0xff6010), 0.8);
        // Tall, narrow flames: they rise above the head without reaching
        // the cell's sides.
        cairo_save(cr);
        cairo_translate(cr, cx, 94);
        cairo_scale(cr, 0.5, 0.84);
        cairo_translate(cr, -cx, -94);
        flames(cr, cx, 94, 2.0, hex(0xe85010), hex(0xffd040));
        cairo_restore(cr);
        k.eye = hex(0xffd040);
        k.bone = hex(0xf0d8b0);
        // A smaller skull, 10 lower than usual, drawn over the flames.
        drawSkull(cr, cx, cy + 10, 0.78, k);
        return;
    case 8: // Freezing: ice-blue with icicles
        k.bone = hex(0xc8ecff);
        k.eye = hex(0x60d0ff);
        drawSkull(cr, cx, cy - 4, sc, k);
        // Four icicles at x 26, 40, 54 and 68, hanging from y 82 to 95, inked and filled in one
        // go.
        for (int i = 0; i < 4; ++i) {
            const double x = 26 + i * 14;
            const double p[] = {x - 4, 82, x + 4, 82, x, 95};
            pathPoly(cr, p, 3);
        }
        inkUnder(cr, 1.4);
        setColour(cr, hex(0xbff0ff));
        cairo_fill(cr);
        return;
    case 9: // Poisonous: purple with fumes
        k.bone = hex(0xd8b8e8);
        k.eye = hex(0xc060ff);
        k.jaw = 1;
        drawSkull(cr, cx, cy, sc, k);
        drop(cr, 76, 26, 1.0, hex(0xa040e0));
        drop(cr, 18, 30, 0.8, hex(0xa040e0));
        return;
    case 10: { // Kamikaze: a skull bomb with a fuse
        // A bomb of radius 34, centred 4 below the usual spot, with a fuse curling off its upper
        // right and a glow at the fuse's end; the skull at 0.6 sits on the bomb's face.
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy + 4, 34, 0, 2 * M_PI);
        inkUnder(cr);
        setRadial(cr, hex(0x3a3640), cx, cy + 4, 34, 0.35, 0.5);
        cairo_fill(cr);
        cairo_move_to(cr, cx + 18, cy - 24);
        cairo_curve_to(cr, cx + 28, cy - 40, cx + 38, cy - 34, cx + 40, cy - 46);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0xd8c8a0));
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        glow(cr, cx + 40, cy - 46, 9, hex(0xffc030), 1.0);
        k.bone = hex(0xf0e0c0);
        drawSkull(cr, cx, cy + 6, 0.6, k);
        return;
    }
    case 11: // Overseer: one great eye
        // A single socket and full eye glow; the curled horns go down now and the skull is drawn
        // over them after the switch.
        k.cyclops = true;
        k.eye = hex(0xff60c0);
        k.eyeGlow = 1.0;
        drawHorns(cr, cx, cy, 0.9, hex(0x4a2a3a), true);
        break;
    case 12: // Corrosive: rusty, with a broken plate
        k.bone = hex(0xc08a5a);
        k.cracked = true;
        k.eye = hex(0xff9a30);
        drawSkull(cr, cx, cy - 2, sc, k);
        drop(cr, 74, 82, 1.0, hex(0xb06020));
        drop(cr, 20, 78, 0.8, hex(0xb06020));
        return;
    case 13: // Thief: bandit mask and a coin
        drawSkull(cr, cx, cy, sc, k);
        // The mask spans x 14 to 78 and y 44 to 55, over the upper part of the sockets; the glows
        // at cx ± 11 match the socket centres, 12 × 0.92 ≈ 11 from the middle.
        cairo_rectangle(cr, 14, 44, 64, 11);
        inkUnder(cr, 1.6);
        setColour(cr, hex(0x262230));
        cairo_fill(cr);
        glow(cr, cx - 11, 49, 5, hex(0xffe070), 0.9);
        glow(cr, cx + 11, 49, 5, hex(0xffe070), 0.9);
        drawCoinAt(cr, 78, 80, 12, 1.0, 0, kGold);
        return;
    case 14: { // Chaotic: a purple swirl
        cairo_new_path(cr);
        // Eighty points, 0.22 rad apart, with radius 6 + 0.5 i, so the spiral ends at radius 45.5
        // after about 17.4 rad, close to 2.8 turns; it is stroked 7 wide in ink and then 3.5 wide
        // in colour.
        for (int i = 0; i < 80; ++i) {
            const double a = i * 0.22, r = 6 + i * 0.5;
            const double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        setColour(cr, kInk);
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0xb060ff));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        k.eye = hex(0xd080ff);
        // drawSkull treats jaw 3 like the plain teeth.
        k.jaw = 3;
        drawSkull(cr, cx, cy + 2, 0.75, k);
        return;
    }
    case 15: // Mage: wizard hat
        k.eye = hex(0x6080ff);
        drawSkull(cr, cx, cy + 8, 0.85, k);
        // The hat comes after the skull so its brim sits over the dome.
        hat(cr, hex(0x2a3aa0));
        return;
    case 16: // Assassin: dark hood and a dagger
        hood(cr, hex(0x2a2834));
        k.eye = hex(0xff2020);
        drawSkull(cr, cx, cy + 4, 0.7, k);
        {
            // Variant 4 shortened to length 40 leaves a blade of 40 - 15 - 6 = 19 units. drawSword
            // centres on its own (50, 50), so after the shift to (48, 46) and the 0.55 scale that
            // point lands at (75.5, 73.5); at -120 degrees the tip points up and to the left. The
            // ink outline shrinks with the scale.
            SwordLook d = swordVariant(4);
            d.length = 40;
            cairo_save(cr);
            cairo_translate(cr, 48, 46);
            cairo_scale(cr, 0.55, 0.55);
            drawSword(cr, d, -120);
            cairo_restore(cr);
        }
        return;
    case 17: { // Doppelganger: two halves of different colour
        // A full skull first; a copy in other colours is then drawn clipped to x cx to cx + 60,
        // covering the right half, and an ink line from y 18 to 92 marks the seam.
        drawSkull(cr, cx, cy, sc, k);
        cairo_save(cr);
        cairo_rectangle(cr, cx, 0, 60, 100);
        cairo_clip(cr);
        SkullLook m = k;
        m.bone = hex(0x8a8ab8);
        m.eye = hex(0x80ffff);
        drawSkull(cr, cx, cy, sc, m);
        cairo_restore(cr);
        cairo_move_to(cr, cx, 18);
        cairo_line_to(cr, cx, 92);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return;
    }
    case 18: // Alchemist: goggles and a flask
        drawSkull(cr, cx, cy, sc, k);
        // Goggle rings of radius 9 at cx ± 11.5, y cy - 2, close to the socket centres; each gets
        // its own ink and frame fill, then a lens of radius 6.
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            cairo_arc(cr, cx + side * 11.5, cy - 2, 9, 0, 2 * M_PI);
            inkUnder(cr, 2);
            setColour(cr, hex(0xb08a3a));
            cairo_fill(cr);
            cairo_arc(cr, cx + side * 11.5, cy - 2, 6, 0, 2 * M_PI);
            setColour(cr, hex(0x70ffd0));
            cairo_fill(cr);
        }
        cairo_save(cr);
        // The conical flask at 0.38 turns the 100-unit box into 38 units, spanning x 62 to 100 and
        // y 56 to 94 at the lower right.
        cairo_translate(cr, 62, 56);
        cairo_scale(cr, 0.38, 0.38);
        drawPotion(cr, 1, hex(0x40e0b0), 5);
        cairo_restore(cr);
        return;
    case 19: // Unstable: crackling with lightning
        k.eye = hex(0x80c0ff);
        k.cracked = true;
        drawSkull(cr, cx, cy, sc, k);
        // One bolt at the upper left and one at the lower right, clear of the skull.
        bolt(cr, 18, 28, 1.1, hex(0x9ad8ff));
        bolt(cr, 78, 74, 1.0, hex(0x9ad8ff));
        return;
    case 20: // Vampire: high collar and fangs
        // The cape goes first so the skull covers the collar's middle.
        cape(cr, hex(0x8a0c20));
        k.bone = hex(0xf4ecf0);
        k.jaw = 1;
        k.eye = hex(0xff2040);
        drawSkull(cr, cx, cy - 2, 0.85, k);
        return;
    case 21: // Vengeful: red, with angry brows
        k.bone = hex(0xe8a090);
        k.eye = hex(0xff1010);
        k.eyeGlow = 1.0;
        drawSkull(cr, cx, cy, sc, k);
        // Two brows slanting down towards the middle, from (cx ± 22, cy - 16) to (cx ± 4, cy - 8),
        // above the sockets.
        cairo_move_to(cr, cx - 22, cy - 16);
        cairo_line_to(cr, cx - 4, cy - 8);
        cairo_move_to(cr, cx + 22, cy - 16);
        cairo_line_to(cr, cx + 4, cy - 8);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
        return;
    case 22: // Trampling: bull horns and a nose ring
        // Horns sit 6 lower and the skull is 8 percent wider. The ring is an arc of radius 6 about
        // (cx, cy + 18) from 0.2 to π - 0.2, the lower half in cairo's y-down frame, stroked 4
        // wide in ink and 2 in gold.
        drawHorns(cr, cx, cy + 6, 1.1, hex(0xe8dcc0), false);
        k.squash = 1.08;
        drawSkull(cr, cx, cy, sc, k);
        cairo_arc(cr, cx, cy + 18, 6, 0.2, M_PI - 0.2);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 4);
        cairo_stroke_preserve(cr);
        setColour(cr, kGold);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        return;
    case 23: // Greasy: dark and glossy, with oil drops
        k.bone = hex(0x6a6440);
        k.eye = hex(0xe0e060);
        drawSkull(cr, cx, cy - 4, sc, k);
        drop(cr, 30, 86, 1.0, hex(0x3a3620));
        drop(cr, 60, 88, 1.2, hex(0x3a3620));
        return;
    case 24: // Alpha: a wolf's mane of spikes, gold eyes
        spikesRing(cr, cx, cy + 2, 30, 9, hex(0x7a5a3a));
        k.eye = hex(0xffc030);
        k.jaw = 1;
        break;
    case 25: // Magnetic
        k.eye = hex(0xff4040);
        // The skull moves 4 left to leave room for the magnet at the upper right, x 62 to 86.
        drawSkull(cr, cx - 4, cy + 4, 0.85, k);
        magnet(cr);
        return;
    case 26: // Brute: wide skull, big jaw, a club
        // The club slants from the lower right up to about x 84 to 94 near y 30; drawn first so
        // the wide skull at x 42 overlaps its handle.
        cairo_new_path(cr);
        cairo_move_to(cr, 72, 90);
        cairo_line_to(cr, 84, 30);
        cairo_line_to(cr, 94, 32);
        cairo_line_to(cr, 80, 92);
        cairo_close_path(cr);
        inkUnder(cr);
        setLinear(cr, hex(0x8a5a30), 70, 30, 94, 90);
        cairo_fill(cr);
        k.squash = 1.2;
        k.jaw = 2;
        drawSkull(cr, 42, cy, 0.88, k);
        return;
    case 27: // Armoured: a closed helm
        // A helmet alone; no skull is drawn for this monster.
        helmet(cr);
        k.eyeGlow = 0;
        return;
    case 28: // Devourer: a huge maw
        k.jaw = 2;
        k.eye = hex(0xffe020);
        k.squash = 1.1;
        // The skull rises 8 with its open jaw. The lower maw is an ellipse of 26 by 10 about (cx,
        // 84) with seven teeth from above (y 76 to 84) and seven from below (92 to 85), 7 apart
        // from cx - 21.
        drawSkull(cr, cx, cy - 8, 1.0, k);
        // A second ring of teeth below: the maw that eats upgrades.
        cairo_new_path(cr);
        pathEllipse(cr, cx, 84, 26, 10);
        inkUnder(cr);
        setColour(cr, hex(0x3a0810));
        cairo_fill(cr);
        for (int i = 0; i < 7; ++i) {
            const double x = cx - 21 + i * 7;
            cairo_move_to(cr, x - 3, 76);
            cairo_line_to(cr, x, 84);
            cairo_line_to(cr, x + 3, 76);
            cairo_move_to(cr, x - 3, 92);
            cairo_line_to(cr, x, 85);
            cairo_line_to(cr, x + 3, 92);
        }
        setColour(cr, hex(0xfff4e0));
        cairo_fill(cr);
        return;
    case 29: // Defiler: dark miasma and a broken shield
        glow(cr, cx, cy, 44, hex(0x6a1c7a), 0.9);
        k.bone = hex(0xb8a8c0);
        k.eye = hex(0xc040ff);
        drawSkull(cr, cx, cy - 4, 0.85, k);
        cairo_save(cr);
        cairo_translate(cr, 60, 58);
        cairo_scale(cr, 0.36, 0.36);
        // At 0.36 from (60, 58) the shield covers about x 60 to 96 and y 58 to 94; the ink line
        // after it marks a break across its face.
        drawShield(cr, 0, hex(0x5a5a6a), hex(0x6a6a7a));
        cairo_restore(cr);
        cairo_move_to(cr, 70, 62);
        cairo_line_to(cr, 78, 72);
        cairo_line_to(cr, 74, 80);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        return;
    case 30: // Meat Shield: a slab of meat in front
        // The skull rises 10 so the slab, an ellipse of 34 by 16 about (cx, 76), covers its jaw;
        // two small light ellipses sit on the slab.
        drawSkull(cr, cx, cy - 10, 0.8, k);
        cairo_new_path(cr);
        pathEllipse(cr, cx, 76, 34, 16);
        inkUnder(cr);
        setRadial(cr, hex(0xc84a4a), cx, 74, 34);
        cairo_fill(cr);
        pathEllipse(cr, cx - 6, 74, 12, 5);
        setColour(cr, hex(0xf4d0c0));
        cairo_fill(cr);
        pathEllipse(cr, cx + 16, 78, 5, 3);
        setColour(cr, hex(0xf4f0e8));
        cairo_fill(cr);
        return;
    case 31: // Fleeing: little wings, an arrow upwards
        // Wings first, then the skull, then an arrow at the top right: head from (72, 26) and (92,
        // 26) to the tip at (82, 10), shaft from x 78 to 86 down to y 44.
        wings(cr, hex(0xc0d8a0));
        k.eye = hex(0xc0ff80);
        drawSkull(cr, cx, cy + 6, 0.75, k);
        {
            const double p[] = {82, 10, 92, 26, 86, 26, 86, 44, 78, 44, 78, 26, 72, 26};
            pathPoly(cr, p, 7);
            inkUnder(cr, 1.6);
            setColour(cr, hex(0xc0ff80));
            cairo_fill(cr);
        }
        return;
    default: // Lich: blue soul glow, crown
        // Monster 32 after the clamp. The crown call passes a style string restyling the hi, mid
        // and lo stops and the gem fills.
        glow(cr, cx, cy + 2, 40, hex(0x40a0ff), 0.75);
        k.bone = hex(0xd8e4f0);
        k.eye = hex(0x70d0ff);
        k.eyeGlow = 1.0;
        drawSkull(cr, cx, cy + 8, 0.85, k);
        drawSvg(cr, "crown.svg", cx - 20, 10, 40, 24,
                ".hi{stop-color:#e8f4ff}.mid{stop-color:#8aa8d0}.lo{stop-color:#2a3a5a}"
                ".gem,.gem2{fill:#40c0ff}");
        return;
    }
    // Shared ending for the cases that break: Spiky, Overseer and Alpha.
    drawSkull(cr, cx, cy, sc, k);
}

namespace {

void paintChain(cairo_t* cr) {
    // Four links along the diagonal from (22, 78) to (77.5, 22.5), 18.5 apart. Links alternate
    // between -45 and +45 degrees, so each lies along the diagonal or across it and they read as
    // interlocked; each outline is stroked 9 wide in ink and then 4.5 wide in one of two metal
    // shades.
    for (int i = 0; i < 4; ++i) {
        const double x = 22 + i * 18.5, y = 78 - i * 18.5;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, i % 2 ? M_PI / 4 : -M_PI / 4);
        cairo_new_path(cr);
        pathRoundRect(cr, -15, -8, 30, 16, 8);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 9);
        cairo_stroke_preserve(cr);
        setColour(cr, i % 2 ? hex(0x8a92a0) : hex(0xc4ccd8));
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// Rebuilt for each stroke in brokenOverlay because cairo_stroke consumes the current path.
void crackPath(cairo_t* cr) {
    cairo_move_to(cr, 38, 10);
    cairo_line_to(cr, 52, 34);
    cairo_line_to(cr, 44, 50);
    cairo_line_to(cr, 60, 66);
    cairo_line_to(cr, 54, 92);
}

void brokenOverlay(cairo_t* cr) {
    crackPath(cr);
    // A 6-wide ink stroke under a 2.5-wide dark one leaves 1.75 units of ink either side of the
    // crack.
    setColour(cr, kInk);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    crackPath(cr);
    setColour(cr, hex(0x2a1418));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// With fill false it draws the empty vial: glass, dark interior of radius 31, highlight and cork.
// With fill true it draws only a liquid disc of radius 31 and a highlight, with no outline, the
// same circle as the empty vial's interior. The narrowing factor is about 0.90, taken about x 50.
void iconHeartVial(cairo_t* cr, bool fill) {
    // A round vial seen from the front; the liquid fills the whole bulb. The strip shows the square
    // cell 0.221875 wide and 0.2 high, so the picture is narrowed by that ratio to stay round there.
    cairo_save(cr);
    cairo_translate(cr, 50, 0);
    cairo_scale(cr, 0.2 / 0.221875, 1);
    cairo_translate(cr, -50, 0);
    cairo_new_path(cr);
    cairo_arc(cr, 50, 58, 38, 0, 2 * M_PI);
    cairo_rectangle(cr, 38, 6, 24, 18);
    // The bulb and neck built above serve only the empty vial; the filled case clears them with a
    // new path.
    if (!fill) {
        inkUnder(cr);
        setLinear(cr, hex(0x3a3244), 20, 10, 80, 96, 0.2, 0.4);
        cairo_fill(cr);
        cairo_arc(cr, 50, 58, 31, 0, 2 * M_PI);
        setColour(cr, hex(0x120c12));
        cairo_fill(cr);
        cairo_arc(cr, 50, 58, 31, -2.6, -1.9);
        strokeHighlight(cr, Rgb{1, 1, 1}, 3, 0.7);
        pathRoundRect(cr, 40, 4, 20, 10, 2);
        setColour(cr, hex(0xa8743c));
        cairo_fill(cr);
    } else {
        cairo_new_path(cr);
        cairo_arc(cr, 50, 58, 31, 0, 2 * M_PI);
        setRadial(cr, hex(0xd82c3c), 50, 58, 31, 0.5, 0.5);
        cairo_fill(cr);
        cairo_arc(cr, 50, 58, 22, -2.7, -2.0);
        strokeHighlight(cr, hex(0xffd0d0), 4, 0.8);
    }
    cairo_restore(cr);
}

} // namespace

bool paintBoardPicture(cairo_t* cr, CellId id, double w, double h) {
    // Each handled id returns true after drawing; any other id draws nothing and returns false.
    Box box(cr, w, h);
    switch (id) {
    case kPhylactery: {
        // A diamond gem with two facet lines, then a cage of two bone bars from (42, 12) and (58,
        // 12) bowing 34 units out to ends at (44, 92) and (56, 92), stroked 7 wide in ink and 3.5
        // wide in bone.
        glow(cr, 50, 56, 36, hex(0x3aa0ff), 0.8);
        // A gem in a bone cage.
        const double p[] = {50, 18, 72, 44, 50, 88, 28, 44};
        pathPoly(cr, p, 4);
        inkUnder(cr);
        setLinear(cr, hex(0x3ab0ff), 28, 18, 72, 88, 0.6, 0.5);
        cairo_fill(cr);
        cairo_move_to(cr, 50, 18);
        cairo_line_to(cr, 50, 88);
        cairo_move_to(cr, 28, 44);
        cairo_line_to(cr, 72, 44);
        setColour(cr, hex(0xe0f6ff), 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, 50 + side * 8, 12);
            cairo_curve_to(cr, 50 + side * 34, 24, 50 + side * 34, 70, 50 + side * 6, 92);
        }
        setColour(cr, kInk);
        cairo_set_line_width(cr, 7);
        cairo_stroke_preserve(cr);
        setColour(cr, kBone);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        return true;
    }
    case kBrokenSword: {
        SwordLook k = swordVariant(0);
        k.steel = hex(0x9a9aa2);
        k.guardColour = hex(0x7a6a50);
        // The hilt half, cut along a jagged line across the blade...
        auto breakLine = [cr](double dx, double dy, bool keepHilt) {
            cairo_new_path(cr);
            cairo_move_to(cr, 30 + dx, 42 + dy);
            cairo_line_to(cr, 50 + dx, 46 + dy);
            cairo_line_to(cr, 46 + dx, 52 + dy);
            cairo_line_to(cr, 62 + dx, 58 + dy);
            if (keepHilt) {
                cairo_line_to(cr, 100, 100);
                cairo_line_to(cr, 0, 100);
            } else {
                cairo_line_to(cr, 100, 0);
                cairo_line_to(cr, 30 + dx, 0);
            }
            cairo_close_path(cr);
        };
        // The hilt half is clipped to its region and drawn with the same 1.15 enlargement about
        // the centre as the tip, so the two halves match in size.
        cairo_save(cr);
        breakLine(0, 0, true);
        cairo_clip(cr);
        cairo_translate(cr, 50, 50);
        cairo_scale(cr, 1.15, 1.15);
        cairo_translate(cr, -50, -50);
        drawSword(cr, k);
        cairo_restore(cr);
        // ...and the tip, knocked askew.
        cairo_save(cr);
        // The shift and rotation come before the clip is built, so the clip moves with the tip:
        // the tip half is pushed 12 right and 4 up and turned 0.22 rad clockwise about that
        // shifted origin.
        cairo_translate(cr, 12, -4);
        cairo_rotate(cr, 0.22);
        breakLine(0, 0, false);
        cairo_clip(cr);
        cairo_translate(cr, 50, 50);
        cairo_scale(cr, 1.15, 1.15);
        cairo_translate(cr, -50, -50);
        drawSword(cr, k);
        cairo_restore(cr);
        return true;
    }
    case kBrokenShield:
        drawShield(cr, 0, hex(0x4a5060), hex(0x7a7e88));
        brokenOverlay(cr);
        return true;
    case kArrow: {
        // Rotated -45 degrees so the shaft, x -36 to 26, points up and right with the head's tip
        // at x 42. Shaft, head and both fletchings are inked as one shape, then filled separately
        // in their own colours.
        cairo_save(cr);
        cairo_translate(cr, 50, 50);
        cairo_rotate(cr, -M_PI / 4);
        cairo_new_path(cr);
        cairo_rectangle(cr, -36, -2.5, 62, 5);
        const double head[] = {24, -10, 42, 0, 24, 10, 28, 0};
        pathPoly(cr, head, 4);
        const double f1[] = {-40, -12, -26, -12, -18, -2, -32, -2};
        const double f2[] = {-40, 12, -26, 12, -18, 2, -32, 2};
        pathPoly(cr, f1, 4);
        pathPoly(cr, f2, 4);
        inkUnder(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, -36, -2.5, 62, 5);
        setColour(cr, hex(0xb08050));
        cairo_fill(cr);
        pathPoly(cr, head, 4);
        setLinear(cr, hex(0xd0d8e0), 24, -10, 42, 10, 0.5, 0.4);
        cairo_fill(cr);
        pathPoly(cr, f1, 4);
        pathPoly(cr, f2, 4);
        setColour(cr, hex(0xd04030));
        cairo_fill(cr);
        cairo_restore(cr);
        return true;
    }
    case kChain:
        paintChain(cr);
        return true;
    case kTrophy:
        glow(cr, 50, 44, 34, hex(0xffe070), 0.6);
        drawSvg(cr, "trophy.svg", 12, 10, 76, 80);
        return true;
    case kFrozenOverlay: {
        // Translucent ice over the whole tile, frost at the edges.
        pathRoundRect(cr, 3, 3, 94, 94, 15);
        // A radial pattern from radius 10 to 66; its alpha rises from 0.35 in the middle to 0.55
        // at 70 percent and 0.95 at the edge, so the tile below shows most clearly through the
        // centre. fill_preserve keeps the rounded rectangle for the frost rim stroke.
        cairo_pattern_t* p = cairo_pattern_create_radial(50, 50, 10, 50, 50, 66);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.75, 0.92, 1.0, 0.35);
        cairo_pattern_add_color_stop_rgba(p, 0.7, 0.7, 0.9, 1.0, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.9, 0.97, 1.0, 0.95);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        setColour(cr, hex(0xe8f8ff), 0.95);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        // Frost cracks and corner crystals.
        const double cracks[][4] = {{10, 20, 34, 38}, {90, 14, 70, 34}, {12, 86, 32, 66}, {88, 88, 66, 70}};
        for (const auto& c : cracks) {
            cairo_move_to(cr, c[0], c[1]);
            cairo_line_to(cr, c[2], c[3]);
        }
        setColour(cr, Rgb{1, 1, 1}, 0.95);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        // i % 2 picks the x and i / 2 the y, so the four stars land at (16, 16), (84, 16), (16,
        // 84) and (84, 84).
        for (int i = 0; i < 4; ++i) {
            pathStar(cr, i % 2 ? 84 : 16, i / 2 ? 84 : 16, 6, 8, 2.5, 0);
            setColour(cr, Rgb{1, 1, 1}, 1.0);
            cairo_fill(cr);
        }
        return true;
    }
    case kBurningOverlay:
        glow(cr, 50, 70, 42, hex(0xff6010), 0.7);
        // At scale 1.25 from a base at y 97, the tallest tongues rise 46 × 1.25 = 57.5 units, to y
        // 39.5, and the outer bases stand 32.5 units either side of centre.
        flames(cr, 50, 97, 1.25, hex(0xe84a10), hex(0xffd040));
        return true;
    case kLethalMark: {
        // A red crosshair with a small skull: "this path kills it".
        cairo_new_path(cr);
        // A ring of radius 36 and four ticks from radius 26 to 46 at 0, 90, 180 and 270 degrees,
        // crossing it; each is stroked 9 to 10 wide in ink and then about half as wide in red.
        cairo_arc(cr, 50, 50, 36, 0, 2 * M_PI);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 10);
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0xff3030));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        for (int i = 0; i < 4; ++i) {
            const double a = i * M_PI / 2;
            cairo_move_to(cr, 50 + 26 * std::cos(a), 50 + 26 * std::sin(a));
            cairo_line_to(cr, 50 + 46 * std::cos(a), 50 + 46 * std::sin(a));
        }
        setColour(cr, kInk);
        cairo_set_line_width(cr, 9);
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0xff3030));
        cairo_set_line_width(cr, 4.5);
        cairo_stroke(cr);
        return true;
    }
    case kMortalAura: {
        // A rotating ring of red flame tongues around a dark core.
        glow(cr, 50, 50, 50, hex(0xd01010), 0.85);
        cairo_new_path(cr);
        // Ten tongues, each starting on radius 30 at angle a - 0.25, curving out to radius 48 at a
        // + 0.35 and back in to radius 30 at a + 0.25, so all lean the same way round the circle;
        // filled without ink over the glow.
        for (int i = 0; i < 10; ++i) {
            const double a = 2 * M_PI * i / 10;
            cairo_move_to(cr, 50 + 30 * std::cos(a - 0.25), 50 + 30 * std::sin(a - 0.25));
            cairo_curve_to(cr, 50 + 42 * std::cos(a - 0.1), 50 + 42 * std::sin(a - 0.1),
                           50 + 44 * std::cos(a + 0.2), 50 + 44 * std::sin(a + 0.2),
                           50 + 48 * std::cos(a + 0.35), 50 + 48 * std::sin(a + 0.35));
            cairo_curve_to(cr, 50 + 38 * std::cos(a + 0.2), 50 + 38 * std::sin(a + 0.2),
                           50 + 34 * std::cos(a + 0.2), 50 + 34 * std::sin(a + 0.2),
                           50 + 30 * std::cos(a + 0.25), 50 + 30 * std::sin(a + 0.25));
            cairo_close_path(cr);
        }
        setColour(cr, hex(0xff5030), 0.95);
        cairo_fill(cr);
        return true;
    }
    case kExperienceToken:
        glow(cr, 50, 50, 40, hex(0x8060ff), 0.8);
        pathStar(cr, 50, 50, 4, 36, 12, -90);
        inkUnder(cr, 2.5);
        setRadial(cr, hex(0xb0a0ff), 50, 50, 30, 0.7, 0.3);
        cairo_fill(cr);
        return true;
    case kSpark:
        glow(cr, 50, 50, 44, Rgb{1, 1, 1}, 0.8);
        pathStar(cr, 50, 50, 4, 46, 7, -90);
        setColour(cr, Rgb{1, 1, 1});
        cairo_fill(cr);
        return true;
    case kHitFlash:
        // A nine-point burst, with the glow drawn after it and so over it.
        pathStar(cr, 50, 50, 9, 47, 22, -90);
        setColour(cr, Rgb{1, 1, 1}, 0.95);
        cairo_fill(cr);
        glow(cr, 50, 50, 30, Rgb{1, 1, 1}, 1.0);
        return true;
    case kDeathMark:
        // A blood-red cross slashed over a defeated enemy.
        for (int i = 0; i < 2; ++i) {
            cairo_move_to(cr, 16, i ? 84 : 16);
            cairo_line_to(cr, 84, i ? 16 : 84);
        }
        setColour(cr, kInk);
        cairo_set_line_width(cr, 18);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0xc01820));
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
        return true;
    case kArmourBreakLeft:
    case kArmourBreakRight: {
        // The two halves of a shield split along a jagged line; each cell
        // holds one half of an 84 x 80 shield.
        const bool left = id == kArmourBreakLeft;
        // The left cell keeps the area from x 0 to a jag at x 100, 88, 100 and 90 (y 0, 30, 55,
        // 100); the right keeps the area from a mirrored jag at 0, 12, 0 and 10 to x 100. The clip
        // is built before the scale, so these are cell units.
        const double jag[] = {left ? 100.0 : 0.0, 0,  left ? 88.0 : 12.0, 30,
                              left ? 100.0 : 0.0, 55, left ? 90.0 : 10.0, 100};
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, left ? 0 : 100, 0);
        for (int i = 0; i < 4; ++i)
            cairo_line_to(cr, jag[2 * i], jag[2 * i + 1]);
        cairo_line_to(cr, left ? 0 : 100, 100);
        cairo_close_path(cr);
        cairo_clip(cr);
        // After the scale and shift a shield point x lands at cell x 2x in the left cell and 2(x -
        // 50) in the right, so each cell shows one half of the shield stretched to its width. The
        // left cut at cell 88 is shield x 44; the right cut at cell 12 is shield x 56.
        cairo_scale(cr, 2.0, 1.0);
        cairo_translate(cr, left ? 0 : -50, 0);
        drawShield(cr, 0, kShieldBlue, kShieldRim);
        cairo_restore(cr);
        return true;
    }
    case kHudStrip: {
        // Dark carved stone with a bronze top edge.
        cairo_rectangle(cr, 0, 0, 100, 100);
        setLinear(cr, hex(0x2a2430), 0, 0, 0, 100, 0.1, 0.5);
        cairo_fill(cr);
        for (int i = 0; i < 14; ++i) {
            const double x = jitter(900 + i, 0, 100), y = jitter(950 + i, 20, 95);
            pathEllipse(cr, x, y, jitter(1000 + i, 3, 9), jitter(1100 + i, 2, 6));
            setColour(cr, Rgb{0, 0, 0}, 0.18);
            cairo_fill(cr);
        }
        cairo_rectangle(cr, 0, 0, 100, 7);
        setLinear(cr, hex(0xa87838), 0, 0, 0, 7, 0.4, 0.5);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 7, 100, 2);
        setColour(cr, kInk);
        cairo_fill(cr);
        return true;
    }
    case kHudSkillButton:
        // The inked frame is filled, then a dark well inset 6 units covers its middle, leaving a
        // raised border.
        pathRoundRect(cr, 4, 4, 92, 92, 16);
        inkUnder(cr, 2);
        setLinear(cr, hex(0x3a3346), 4, 4, 96, 96, 0.25, 0.5);
        cairo_fill(cr);
        pathRoundRect(cr, 10, 10, 80, 80, 11);
        setColour(cr, hex(0x100c14));
        cairo_fill(cr);
        return true;
    case kHudSkillHighlight:
        // Only outlines, so the button below shows through: the outer ring 7 wide at 95 percent
        // white, the inner one 4 wide at 45 percent.
        pathRoundRect(cr, 6, 6, 88, 88, 15);
        setColour(cr, Rgb{1, 1, 1}, 0.95);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        pathRoundRect(cr, 12, 12, 76, 76, 11);
        setColour(cr, Rgb{1, 1, 1}, 0.45);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        return true;
    case kHudMenuButton:
    case kHudStatsButton:
        // Both buttons share the frame. Menu bars are 48 wide at y 28, 44 and 60; stats bars stand
        // at x 24, 43 and 62 with tops at 62, 46 and 30 and heights 20, 36 and 52, all ending at y
        // 82. The glyph's subpaths are inked and filled in one go.
        pathRoundRect(cr, 6, 6, 88, 88, 18);
        inkUnder(cr, 2.5);
        setLinear(cr, hex(0x5a4a6e), 6, 6, 94, 94, 0.3, 0.5);
        cairo_fill(cr);
        if (id == kHudMenuButton) {
            for (int i = 0; i < 3; ++i)
                pathRoundRect(cr, 26, 28 + i * 16, 48, 9, 4);
        } else {
            for (int i = 0; i < 3; ++i)
                pathRoundRect(cr, 24 + i * 19, 70 - i * 16 - 8, 12, 20 + i * 16, 3);
        }
        inkUnder(cr, 1.5);
        setColour(cr, hex(0xf0e0c0));
        cairo_fill(cr);
        return true;
    case kHudArmourIcon:
        drawShield(cr, 0, kShieldBlue, kShieldRim);
        return true;
    case kHudWeaponIcon:
        drawSword(cr, swordVariant(0));
        return true;
    case kHudBaseDamageIcon: {
        // A clenched fist.
        cairo_new_path(cr);
        // Palm and thumb are inked and filled as one shape; knuckle lines run at x 36, 50 and 64
        // from y 32 to 50, and a cuff sits below from y 78 to 92.
        pathRoundRect(cr, 22, 30, 56, 50, 14);
        pathRoundRect(cr, 14, 46, 22, 30, 10);
        inkUnder(cr);
        setRadial(cr, hex(0xe0a878), 50, 55, 36);
        cairo_fill(cr);
        for (int i = 1; i < 4; ++i) {
            cairo_move_to(cr, 22 + i * 14, 32);
            cairo_line_to(cr, 22 + i * 14, 50);
        }
        setColour(cr, kInk);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
        pathRoundRect(cr, 20, 78, 44, 14, 4);
        inkUnder(cr, 2);
        setColour(cr, hex(0x7a4a26));
        cairo_fill(cr);
        return true;
    }
    case kHudPoisonIcon:
        // At s 4.2 the drop runs from y 22.4 to 81.2; the small skull at (50, 64) sits over its
        // lower half.
        drop(cr, 50, 56, 4.2, hex(0x9040d0));
        drawSkull(cr, 50, 64, 0.32, SkullLook{hex(0xf0e0ff)});
        return true;
    case kHudBarFrame: {
        // Bronze rim around a sunken groove; drawn in pixels, the cell is
        // much wider than high.
        cairo_scale(cr, 100.0 / w, 100.0 / h);
        pathRoundRect(cr, 0.5, 0.5, w - 1, h - 1, h / 2 - 0.5);
        setColour(cr, kInk);
        cairo_fill(cr);
        pathRoundRect(cr, 1.2, 1.2, w - 2.4, h - 2.4, h / 2 - 1.2);
        setLinear(cr, hex(0xa87838), 0, 0, 0, h, 0.4, 0.5);
        cairo_fill(cr);
        pathRoundRect(cr, 2.6, 2.6, w - 5.2, h - 5.2, h / 2 - 2.6);
        setColour(cr, kInk);
        cairo_fill(cr);
        pathRoundRect(cr, 3.2, 3.2, w - 6.4, h - 6.4, h / 2 - 3.2);
        setLinear(cr, hex(0x100c16), 0, 0, 0, h, 0.05, 0.4);
        cairo_fill(cr);
        return true;
    }
    case kHudBarExperience:
        // The bar fills cover the whole cell with flat gradients and no outline.
        cairo_rectangle(cr, 0, 0, 100, 100);
        setLinear(cr, hex(0x7a5cff), 0, 0, 0, 100, 0.5, 0.5);
        cairo_fill(cr);
        return true;
    case kHudBarUpgrade:
        cairo_rectangle(cr, 0, 0, 100, 100);
        setLinear(cr, hex(0x30c0a0), 0, 0, 0, 100, 0.5, 0.5);
        cairo_fill(cr);
        return true;
    case kHudBarGhost:
        cairo_rectangle(cr, 0, 0, 100, 100);
        setColour(cr, Rgb{1, 1, 1}, 0.8);
        cairo_fill(cr);
        return true;
    case kHudVial:
        iconHeartVial(cr, false);
        return true;
    case kHudVialFill:
        iconHeartVial(cr, true);
        return true;
    case kHudGoldCoin:
        // Ink first, then gold inset from it: the ink shows 3 units at the sides and 12 at the top
        // and bottom.
        pathRoundRect(cr, 2, 10, 96, 80, 30);
        setColour(cr, kInk);
        cairo_fill(cr);
        pathRoundRect(cr, 5, 22, 90, 56, 24);
        setLinear(cr, kGold, 0, 20, 0, 80, 0.5, 0.5);
        cairo_fill(cr);
        return true;
    default:
        // Any other id draws nothing; the Box still restores the context on return.
        return false;
    }
}

} // namespace art
