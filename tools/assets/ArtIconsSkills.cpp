// Skill icons (42), stat-choice icons (8) and item-upgrade icons (one per
// item stat kind, 20). Each sits on a rounded bevelled ground whose colour
// tells the family (combat red, wealth gold, healing green, arcane purple,
// conversion teal, frost blue); the symbol on top says what the skill does.
#include "ArtIcons.h"
#include "ArtIconsKit.h"

#include <cmath>

using namespace art::kit;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Eight grounds, one per backdrop colour. paintSkillIcon and paintStatIcon pick theirs by index
// from their own tables, while paintItemUpgradeIcon always uses kGroundSteel.
const Ramp kGroundRed = ramp(0x9a4234, 0x4e1c16, 0x1c0806);
const Ramp kGroundGold = ramp(0x9a7a34, 0x4e3c14, 0x1c1406);
const Ramp kGroundGreen = ramp(0x428a50, 0x1e4428, 0x08180c);
const Ramp kGroundPurple = ramp(0x7a449a, 0x3a1e50, 0x140a1e);
const Ramp kGroundTeal = ramp(0x348a8a, 0x164646, 0x061a1a);
const Ramp kGroundBlue = ramp(0x4a6aa8, 0x203056, 0x0a101e);
const Ramp kGroundBrown = ramp(0x8a6a48, 0x46321e, 0x1a1008);
const Ramp kGroundSteel = ramp(0x6a7482, 0x333a44, 0x111418);

// ------------------------------------------------------------ local symbols

void chest(cairo_t* cr, double cx, double cy, double s) {
    // Draws a treasure chest centred on (cx, cy) with s as its overall size. h is half of s and
    // every offset is a fraction of it, so with s = 78 (Treasure) h is 39 and each coin's radius
    // is 39 × 0.26 ≈ 10. The coins are drawn first so the chest painted afterwards sits in front
    // of them.
    double h = s / 2;
    // coins spilling from the top
    drawCoin(cr, cx - h * 0.35, cy - h * 0.55, h * 0.26, mat::coinGold);
    drawCoin(cr, cx + h * 0.3, cy - h * 0.62, h * 0.26, mat::coinGold);
    drawCoin(cr, cx - h * 0.02, cy - h * 0.75, h * 0.26, mat::coinGold);
    pathRoundRect(cr, cx - h * 0.9, cy - h * 0.3, h * 1.8, h * 1.15, h * 0.1);
    fillShaded(cr, mat::wood, Shade::Vertical);
    // The lid is the top 0.4h of the body's rectangle, drawn again as its own shape over the body
    // so it is shaded separately from the part below.
    pathRoundRect(cr, cx - h * 0.9, cy - h * 0.3, h * 1.8, h * 0.4, h * 0.1);
    fillShaded(cr, mat::wood, Shade::Vertical);
    // sgn takes −1 then +1, giving two straps mirrored about cx at ±0.6h. Each is 0.2h wide and
    // runs the full 1.15h height of the body.
    for (int sgn = -1; sgn <= 1; sgn += 2) {
        pathRoundRect(cr, cx + sgn * h * 0.6 - h * 0.1, cy - h * 0.3, h * 0.2, h * 1.15, h * 0.04);
        fillShaded(cr, mat::gold, Shade::Horizontal, 0.7);
    }
    // The lock plate spans cy − 0.02h to cy + 0.38h, so it straddles the lid's lower edge at cy +
    // 0.1h.
    pathRoundRect(cr, cx - h * 0.16, cy - h * 0.02, h * 0.32, h * 0.4, h * 0.06);
    fillShaded(cr, mat::gold, Shade::Radial, 0.8);
}

// The bag body is one closed path of two mirrored Bézier curves. They run from the neck corners
// (cx ± 0.25h, cy − 0.55h) round to a shared bottom point (cx, cy + 0.95h). The frill, tie band
// and coin are then layered on top in drawing order.
void moneyBag(cairo_t* cr, double cx, double cy, double s) {
    double h = s / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - h * 0.25, cy - h * 0.55);
    cairo_curve_to(cr, cx - h * 0.95, cy - h * 0.1, cx - h * 1.0, cy + h * 0.95, cx, cy + h * 0.95);
    cairo_curve_to(cr, cx + h * 1.0, cy + h * 0.95, cx + h * 0.95, cy - h * 0.1, cx + h * 0.25,
                   cy - h * 0.55);
    cairo_close_path(cr);
    fillShaded(cr, mat::cloth, Shade::Radial);
    // The frill is five points: the two neck corners, two flared tips at cy − 0.95h and a dip at
    // cy − 0.78h between them. pathPoly is given the point count, half the array's length.
    double top[] = {cx - h * 0.25, cy - h * 0.55, cx - h * 0.5,  cy - h * 0.95, cx,
                    cy - h * 0.78, cx + h * 0.5,  cy - h * 0.95, cx + h * 0.25, cy - h * 0.55};
    pathPoly(cr, top, 5);
    fillShaded(cr, mat::cloth, Shade::Vertical);
    pathRoundRect(cr, cx - h * 0.35, cy - h * 0.62, h * 0.7, h * 0.16, h * 0.06);
    fillShaded(cr, mat::gold, Shade::Vertical, 0.7);
    drawCoin(cr, cx, cy + h * 0.3, h * 0.38, mat::coinGold);
}

// Draws two jaw arcs, a row of teeth, a base bar and a pivot, in that order, so each later part
// covers the earlier ones where they meet.
void bearTrap(cairo_t* cr, double cx, double cy, double s) {
    double h = s / 2;
    for (int sgn = -1; sgn <= 1; sgn += 2) {
        cairo_new_path(cr);
        // For sgn = −1 the arc is centred 0.08h left of cx and runs from π to 1.5π − 0.1, the
        // upper-left quarter, because cairo's y grows downward. For sgn = +1 it is centred 0.08h
        // right and runs from −π/2 + 0.1 to 0. The 0.1-radian trims and the offset centres keep
        // the jaws apart at the top.
        cairo_arc(cr, cx + sgn * h * 0.08, cy + h * 0.3, h * 0.85, sgn < 0 ? kPi : -kPi / 2 + 0.1,
                  sgn < 0 ? kPi * 1.5 - 0.1 : 0);
        // Each jaw is stroked twice on the same path: first in ink, 2·outline() wider, then in
        // iron at width 7. This leaves an ink border of outline() on both sides; stroke_preserve
        // keeps the path for the second pass.
        setColour(cr, kInk);
        cairo_set_line_width(cr, 7 + 2 * outline());
        cairo_stroke_preserve(cr);
        setColour(cr, mat::iron.mid);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    // teeth along both jaws
    for (int i = 0; i < 7; ++i) {
        // Seven teeth are spaced evenly from π + 0.2 to 2π − 0.2, in steps of (π − 0.4)/6 ≈ 0.457
        // rad, all above the pivot (cx, cy + 0.3h). Each tooth's base lies on radius 0.78h and its
        // tip points inward to radius 0.5h.
        double a = kPi + 0.2 + i * (kPi - 0.4) / 6;
        double x = cx + std::cos(a) * h * 0.78, y = cy + h * 0.3 + std::sin(a) * h * 0.78;
        double tx = cx + std::cos(a) * h * 0.5, ty = cy + h * 0.3 + std::sin(a) * h * 0.5;
        // (nx, ny) is the tangent at angle a scaled to 4, so each tooth's base is 8 units wide
        // whatever s is.
        double nx = -std::sin(a) * 4, ny = std::cos(a) * 4;
        double t[] = {x - nx, y - ny, tx, ty, x + nx, y + ny};
        pathPoly(cr, t, 3);
        fillShaded(cr, mat::steel, Shade::Radial, 0.6);
    }
    pathRoundRect(cr, cx - h * 1.0, cy + h * 0.22, h * 2.0, h * 0.2, h * 0.08);
    fillShaded(cr, mat::iron, Shade::Vertical);
    pathEllipse(cr, cx, cy + h * 0.32, h * 0.22, h * 0.14);
    fillShaded(cr, mat::bronze, Shade::Radial);
}

// Draws a ring of radius r and four ticks at 0°, 90°, 180° and 270°. The ticks run from 0.55r to
// 1.3r, so they cross the ring and jut beyond it; with r = 28 a tick spans 15.4 to 36.4 units from
// the centre. Ring and ticks each get the same ink-then-colour double stroke.
void crosshair(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 5 + 2 * outline());
    cairo_stroke_preserve(cr);
    setColour(cr, c);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    // The four ticks are separate subpaths of one path, so a single stroke pair draws them all.
    for (int i = 0; i < 4; ++i) {
        double a = i * kPi / 2;
        cairo_move_to(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55);
        cairo_line_to(cr, cx + std::cos(a) * r * 1.3, cy + std::sin(a) * r * 1.3);
    }
    setColour(cr, kInk);
    cairo_set_line_width(cr, 5 + 2 * outline());
    cairo_stroke_preserve(cr);
    setColour(cr, c);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// The body has straight sides from cy + 0.8h up to cy − 0.2h, a domed top reaching toward cy − h,
// and a hem of three scallops along the bottom.
void ghost(cairo_t* cr, double cx, double cy, double s) {
    double h = s / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - h * 0.6, cy + h * 0.8);
    cairo_line_to(cr, cx - h * 0.6, cy - h * 0.2);
    cairo_curve_to(cr, cx - h * 0.6, cy - h * 1.0, cx + h * 0.6, cy - h * 1.0, cx + h * 0.6, cy - h * 0.2);
    cairo_line_to(cr, cx + h * 0.6, cy + h * 0.8);
    // Each scallop ends 0.4h left of where it starts. From cx + 0.6h the ends fall at cx + 0.2h,
    // cx − 0.2h and cx − 0.6h; the last is the path's start point, so close_path adds no visible
    // edge.
    for (int i = 0; i < 3; ++i) {
        double x0 = cx + h * 0.6 - i * h * 0.4;
        cairo_curve_to(cr, x0 - h * 0.1, cy + h * 0.5, x0 - h * 0.3, cy + h * 0.5, x0 - h * 0.4,
                       cy + h * 0.8);
    }
    cairo_close_path(cr);
    fillShaded(cr, ramp(0xffffff, 0xd8e8ff, 0x8aa0c8), Shade::Diagonal);
    // Both eyes go into one path and are filled together by the single fill below.
    pathEllipse(cr, cx - h * 0.22, cy - h * 0.2, h * 0.12, h * 0.18);
    pathEllipse(cr, cx + h * 0.22, cy - h * 0.2, h * 0.12, h * 0.18);
    setColour(cr, kInk);
    cairo_fill(cr);
}

// Fills a disc with the ramp, then strokes an 81-point spiral from the centre outward in the
// ramp's highlight. t runs 0..1, the angle reaches 4.2π (2.1 turns) and the radius grows linearly
// to 0.9r, so the spiral stops inside the disc's edge. A white dot of radius 0.14r covers the
// spiral's start.
void spiral(cairo_t* cr, double cx, double cy, double r, const Ramp& c) {
    pathEllipse(cr, cx, cy, r, r);
    fillShaded(cr, c, Shade::Radial);
    cairo_new_path(cr);
    for (int i = 0; i <= 80; ++i) {
        double t = i / 80.0;
        double a = t * 4.2 * kPi;
        double rr = r * 0.9 * t;
        double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
        // At i = 0 the radius is 0, so the path starts exactly at the centre; every later point
        // extends it.
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    strokeLine(cr, c.hi, 3.5);
    pathEllipse(cr, cx, cy, r * 0.14, r * 0.14);
    setColour(cr, hex(0xffffff));
    cairo_fill(cr);
}

// Draws two arched outlines, stone with half-width 0.75h and wood inside it with 0.55h, both flat
// along cy + h. Each arc runs from π to 2π, which in cairo's downward y sweeps over the top.
void door(cairo_t* cr, double cx, double cy, double s) {
    double h = s / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - h * 0.75, cy + h);
    cairo_line_to(cr, cx - h * 0.75, cy - h * 0.25);
    cairo_arc(cr, cx, cy - h * 0.25, h * 0.75, kPi, 2 * kPi);
    cairo_line_to(cr, cx + h * 0.75, cy + h);
    cairo_close_path(cr);
    fillShaded(cr, mat::stone, Shade::Diagonal);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - h * 0.55, cy + h);
    cairo_line_to(cr, cx - h * 0.55, cy - h * 0.25);
    cairo_arc(cr, cx, cy - h * 0.25, h * 0.55, kPi, 2 * kPi);
    cairo_line_to(cr, cx + h * 0.55, cy + h);
    cairo_close_path(cr);
    fillShaded(cr, mat::wood, Shade::Horizontal);
    // The plank seam starts at cy − 0.8h, the apex of the wooden arch (cy − 0.25h − 0.55h), and
    // runs down to the sill.
    cairo_move_to(cr, cx, cy - h * 0.8);
    cairo_line_to(cr, cx, cy + h);
    strokeLine(cr, mat::wood.lo, 2);
    // Two iron bands sit at cy − 0.2h and cy + 0.5h, each as wide as the wooden door.
    for (int i = 0; i < 2; ++i) {
        pathRoundRect(cr, cx - h * 0.55, cy - h * 0.2 + i * h * 0.7, h * 1.1, h * 0.12, 1);
        fillShaded(cr, mat::iron, Shade::Vertical, 0.6);
    }
}

// Uses fixed cell coordinates rather than a centre and size. It draws a slab from about y = 54
// down to 94, a dark crack polygon cut into the slab's top middle, and three loose stones above.
// Each pathPoly count (7, 8, 5, 5, 4) is half its array's length.
void crackedGround(cairo_t* cr) {
    double g[] = {6, 62, 30, 56, 52, 62, 74, 54, 94, 60, 94, 94, 6, 94};
    pathPoly(cr, g, 7);
    fillShaded(cr, mat::stone, Shade::Vertical);
    double c[] = {50, 60, 44, 72, 54, 78, 46, 94, 56, 94, 62, 78, 54, 72, 58, 60};
    pathPoly(cr, c, 8);
    setColour(cr, kInk);
    cairo_fill(cr);
    double r1[] = {18, 20, 32, 14, 38, 26, 28, 36, 16, 32};
    pathPoly(cr, r1, 5);
    fillShaded(cr, mat::stone, Shade::Diagonal);
    double r2[] = {62, 26, 76, 18, 86, 30, 76, 42, 64, 38};
    pathPoly(cr, r2, 5);
    fillShaded(cr, mat::stone, Shade::Diagonal);
    double r3[] = {42, 36, 50, 30, 56, 40, 48, 46};
    pathPoly(cr, r3, 4);
    fillShaded(cr, mat::stone, Shade::Diagonal);
}

// A ten-point star whose inner radius is 0.55 of the outer one, filled radially; it serves as a
// glow behind other symbols.
void burst(cairo_t* cr, double cx, double cy, double r, const Ramp& c) {
    pathStar(cr, cx, cy, 10, r, r * 0.55, -90);
    fillShaded(cr, c, Shade::Radial);
}

// A curved arrow from the upper left to the lower right: "this becomes that".
void turnArrow(cairo_t* cr) {
    // The curve runs from (24, 50) down and round to (50, 80). The head triangle has its tip at
    // (60, 80) and its base at x = 48, straddling the curve's end. The coordinates fit the source
    // and result positions used by conversion.
    cairo_new_path(cr);
    cairo_move_to(cr, 24, 50);
    cairo_curve_to(cr, 22, 72, 36, 80, 50, 80);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 5 + 2 * outline());
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0xffffff));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    double h[] = {48, 70, 60, 80, 48, 90};
    pathPoly(cr, h, 3);
    fillFlat(cr, hex(0xffffff));
}

// The things conversion and boost can show; thing maps each value to a kit drawing.
enum class Thing { Sword, Coin, Shield, Skull, Potion, ManaPotion, BombPotion, Arrow };

// Draws one Thing centred on (cx, cy). s is a shared size that each case scales by its own factor,
// for example a coin's radius is 0.42s and a sword's size 1.15s.
void thing(cairo_t* cr, Thing t, double cx, double cy, double s) {
    switch (t) {
    case Thing::Sword:
        drawSword(cr, cx, cy, s * 1.15, -45, mat::steel, mat::gold);
        break;
    case Thing::Coin:
        drawCoin(cr, cx, cy, s * 0.42, mat::coinGold);
        break;
    case Thing::Shield:
        drawShieldBadge(cr, cx, cy, s, mat::blueCloth, mat::iron);
        break;
    case Thing::Skull:
        drawSkull(cr, cx, cy, s * 0.9, mat::bone);
        break;
    case Thing::Potion:
        drawPotion(cr, cx, cy, s, mat::potionRed, 0);
        break;
    case Thing::ManaPotion:
        drawPotion(cr, cx, cy, s, mat::mana, 0);
        break;
    case Thing::BombPotion:
        // The bomb is a fire burst of radius 0.55s with a smaller potion (0.8s, shifted 0.05s
        // down) drawn in front of it.
        burst(cr, cx, cy, s * 0.55, mat::fire);
        drawPotion(cr, cx, cy + s * 0.05, s * 0.8, ramp(0xffc070, 0xe06010, 0x6a1a04), 0);
        break;
    case Thing::Arrow:
        drawArrow(cr, cx, cy, s * 1.2, -45, mat::steel);
        break;
    }
}

// Conversion skills: a small source at the upper left, the larger result at
// the lower right and a curved arrow between them.
void conversion(cairo_t* cr, Thing from, Thing to) {
    // The source is drawn at (28, 28) with size 36 and the result at (64, 62) with size 52.
    // Drawing the result last lets it paint over any part of the arrow it overlaps.
    thing(cr, from, 28, 28, 36);
    turnArrow(cr);
    thing(cr, to, 64, 62, 52);
}

// The four boosts: the boosted thing in front of a hot glow, with an up arrow.
void boost(cairo_t* cr, Thing t) {
    // The glow, the thing and the arrow are drawn in that order. The burst shares the thing's
    // centre (46, 52) so it shows around it, and the up arrow sits in the upper right corner.
    burst(cr, 46, 52, 38, ramp(0xffe8a0, 0xf09020, 0x903010));
    thing(cr, t, 46, 52, 52);
    drawUpArrow(cr, 80, 24, 28, mat::leaf);
}

// A small green plus in the upper right corner: marks the stat choices.
void plusBadge(cairo_t* cr) {
    // Uses the same green ramp as the Heal skill's plus.
    drawPlus(cr, 80, 20, 26, ramp(0xd0ffb0, 0x40c040, 0x105010));
}

} // namespace

// Draws nothing for a skill outside 0..kSkillIconCount − 1. Otherwise it sets up the cell, paints
// the ground chosen by the skill index, then draws that index's symbol over it. An in-range index
// without a case below leaves just the ground.
void paintSkillIcon(cairo_t* cr, int skill, double w, double h) {
    if (skill < 0 || skill >= art::kSkillIconCount)
        return;
    Cell cell(cr, w, h, 1.0);
    // There are exactly 42 entries, indexed by skill, so kSkillIconCount must not exceed 42 for
    // this lookup to stay in bounds. A new skill needs both an entry here and a case below.
    static const Ramp* const grounds[42] = {
        &kGroundGold,  &kGroundBlue,   &kGroundGreen,  &kGroundTeal,   &kGroundRed,    &kGroundRed,
        &kGroundGold,  &kGroundPurple, &kGroundTeal,   &kGroundGreen,  &kGroundPurple, &kGroundRed,
        &kGroundGold,  &kGroundBlue,   &kGroundSteel,  &kGroundGold,   &kGroundRed,    &kGroundGold,
        &kGroundGreen, &kGroundBlue,   &kGroundPurple, &kGroundPurple, &kGroundBrown,  &kGroundGreen,
        &kGroundGold,  &kGroundPurple, &kGroundBrown,  &kGroundRed,    &kGroundRed,    &kGroundTeal,
        &kGroundSteel, &kGroundTeal,   &kGroundPurple, &kGroundPurple, &kGroundRed,    &kGroundBlue,
        &kGroundGold,  &kGroundRed,    &kGroundBlue,   &kGroundTeal,   &kGroundBlue,   &kGroundPurple,
    };
    drawBackdrop(cr, *grounds[skill]);
    switch (skill) {
    case 0: // Steal: a grasping hand snatching a coin
        drawCoin(cr, 64, 34, 18, mat::coinGold);
        // The coin is drawn before the hand so the hand overlaps it.
        drawHand(cr, 42, 60, 58, mat::skin);
        break;
    case 1: // Freeze
        drawSnowflake(cr, 50, 50, 36, hex(0xd8f4ff));
        // A small ice disc covers the snowflake's centre.
        pathEllipse(cr, 50, 50, 8, 8);
        fillShaded(cr, mat::ice, Shade::Radial);
        break;
    case 2: // Heal: collect the healing potions
        drawPotion(cr, 46, 54, 66, mat::potionRed, 0);
        drawPlus(cr, 78, 24, 24, ramp(0xd0ffb0, 0x40c040, 0x105010));
        break;
    case 3: // Repair: hammer over a shield
        drawShieldBadge(cr, 44, 54, 64, mat::blueCloth, mat::iron);
        // The hammer is drawn in a frame moved to (68, 34) and turned 45°. The handle runs 34
        // units down from y = −4, and the 24 × 12 head lies across its top end. save/restore keeps
        // the transform to the hammer alone.
        cairo_save(cr);
        cairo_translate(cr, 68, 34);
        cairo_rotate(cr, kPi / 4);
        pathRoundRect(cr, -3, -4, 6, 34, 2);
        fillShaded(cr, mat::wood, Shade::Horizontal);
        pathRoundRect(cr, -12, -12, 24, 12, 2);
        fillShaded(cr, mat::iron, Shade::Vertical);
        cairo_restore(cr);
        break;
    case 4: { // Counterattack: a sword turned back on a skull
        drawSkull(cr, 36, 60, 44, mat::bone);
        cairo_new_path(cr);
        // The arc goes from 1.1π forward to 0.25π. Because the end is below the start, cairo adds
        // 2π, so it sweeps 1.15π and ends near (71.6, 59.6); the triangle hd puts the arrow head
        // there.
        cairo_arc(cr, 56, 44, 22, kPi * 1.1, kPi * 0.25);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 6 + 2 * outline());
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0xff6040));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        double hd[] = {62, 70, 80, 58, 82, 76};
        pathPoly(cr, hd, 3);
        fillFlat(cr, hex(0xff6040));
        drawSword(cr, 66, 32, 40, 160, mat::steel, mat::gold);
        break;
    }
    case 5: { // Shatter: a shield broken in two
        // The shield is drawn twice, each copy clipped to one half. The left copy is shifted by
        // (−6, 2) and the right by (6, −2), so the halves part by 12 units sideways and 4
        // vertically. The clip rectangles are given in each copy's shifted space, so each still
        // cuts at the shield's own centre line x = 50.
        cairo_save(cr);
        cairo_translate(cr, -6, 2);
        cairo_rectangle(cr, 0, 0, 50, 100);
        cairo_clip(cr);
        drawShieldBadge(cr, 50, 50, 76, mat::redCloth, mat::iron);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 6, -2);
        cairo_rectangle(cr, 50, 0, 50, 100);
        cairo_clip(cr);
        drawShieldBadge(cr, 50, 50, 76, mat::redCloth, mat::iron);
        cairo_restore(cr);
        // The ink zigzag runs down the seam from y = 8 to 94 and fills the gap between the halves.
        double c[] = {50, 8, 40, 30, 52, 46, 42, 64, 50, 94, 60, 62, 50, 46, 62, 30};
        pathPoly(cr, c, 8);
        setColour(cr, kInk);
        cairo_fill(cr);
        break;
    }
    case 6: // Golden Touch: sword becomes coin
        conversion(cr, Thing::Sword, Thing::Coin);
        drawSpark(cr, 82, 36, 9, mat::holy);
        break;
    case 7: // Teleport: a swirling portal
        spiral(cr, 50, 50, 38, ramp(0xe0b0ff, 0x7a3ad0, 0x20084a));
        drawSpark(cr, 80, 20, 9, mat::holy);
        drawSpark(cr, 20, 80, 7, mat::holy);
        break;
    case 8: // Explosive Potion
        conversion(cr, Thing::Potion, Thing::BombPotion);
        break;
    case 9: // Skill Elixir: potions become experience
        drawPotion(cr, 40, 56, 62, mat::poison, 2);
        pathStar(cr, 74, 28, 5, 18, 8);
        fillShaded(cr, mat::holy, Shade::Radial);
        break;
    case 10: // Enchant: an anvil with a magic spark
        anvil(cr, 50, 62, 76);
        drawSpark(cr, 50, 26, 20, ramp(0xffffff, 0xb080ff, 0x5020a0));
        drawSpark(cr, 78, 34, 8, mat::holy);
        drawSpark(cr, 22, 36, 8, mat::holy);
        break;
    case 11: { // Slash: a row cut by a sweeping blade
        // Three strokes 16 units apart, with line widths 6, 5 and 4 from the top down. Only the
        // middle one (i == 1) takes the second colour.
        for (int i = 0; i < 3; ++i) {
            cairo_new_path(cr);
            cairo_move_to(cr, 14, 34 + i * 16);
            cairo_curve_to(cr, 40, 24 + i * 16, 64, 26 + i * 16, 88, 40 + i * 16);
            setColour(cr, kInk);
            cairo_set_line_width(cr, 6 - i + 2 * outline());
            cairo_stroke_preserve(cr);
            setColour(cr, i == 1 ? hex(0xffffff) : hex(0xff8a70));
            cairo_set_line_width(cr, 6 - i);
            cairo_stroke(cr);
        }
        break;
    }
    case 12: // Treasure
        chest(cr, 50, 56, 78);
        break;
    case 13: // Scavenge: sword becomes shield
        conversion(cr, Thing::Sword, Thing::Shield);
        break;
    case 14: // Disarm: enemy becomes sword
        conversion(cr, Thing::Skull, Thing::Sword);
        break;
    case 15: // Dazzle: coin becomes sword
        conversion(cr, Thing::Coin, Thing::Sword);
        break;
    case 16: // Boost Damage
        boost(cr, Thing::Sword);
        break;
    case 17: // Boost Gold
        boost(cr, Thing::Coin);
        break;
    case 18: // Boost Health
        boost(cr, Thing::Potion);
        break;
    case 19: // Boost Armour
        boost(cr, Thing::Shield);
        break;
    case 20: // Exorcise: the spirit leaves the monster
        drawSkull(cr, 40, 64, 44, mat::bone);
        ghost(cr, 66, 38, 44);
        break;
    case 21: { // Banish: a forbidding ring over a skull
        drawSkull(cr, 50, 52, 56, mat::bone);
        // The ring and the diagonal bar are one path, so one ink-then-colour stroke pair draws
        // both.
        cairo_new_path(cr);
        cairo_arc(cr, 50, 50, 34, 0, 2 * kPi);
        cairo_move_to(cr, 26, 26);
        cairo_line_to(cr, 74, 74);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 8 + 2 * outline());
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0xe02020));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        break;
    }
    case 22: // Trap
        bearTrap(cr, 50, 50, 80);
        break;
    case 23: // Big Game Hunter: a skull in the sights
        drawSkull(cr, 50, 52, 50, mat::bone);
        // The crosshair is drawn after the skull so its ring and ticks lie over it.
        crosshair(cr, 50, 50, 28, hex(0xff4030));
        break;
    case 24: // Treasure Chamber: a door and coins
        door(cr, 44, 50, 70);
        drawCoin(cr, 74, 74, 14, mat::coinGold);
        drawCoin(cr, 80, 54, 11, mat::coinGold);
        break;
    case 25: // Magic Sword
        burst(cr, 50, 50, 34, ramp(0xf0d0ff, 0x9a50f0, 0x3a1070));
        drawSword(cr, 50, 50, 84, -45, ramp(0xffffff, 0xc8a8ff, 0x5a30a0), mat::gold);
        drawSpark(cr, 76, 24, 9, mat::holy);
        break;
    case 26: // Earthquake
        crackedGround(cr);
        break;
    case 27: // Explosive Armour
        burst(cr, 50, 50, 44, mat::fire);
        drawShieldBadge(cr, 50, 52, 54, mat::redCloth, mat::iron);
        break;
    case 28: { // Fireball: a blazing ball trailing flame to the upper right
        // The flame path is built under a 45° rotation about (56, 44). restore then drops the
        // rotation but keeps the path, so fillShaded runs with the plain transform. The ball is
        // drawn last, over the flame's base.
        cairo_save(cr);
        cairo_translate(cr, 56, 44);
        cairo_rotate(cr, kPi / 4);
        pathFlame(cr, 0, 0, 76, 0.1);
        cairo_restore(cr);
        fillShaded(cr, mat::fire, Shade::Diagonal);
        pathEllipse(cr, 42, 60, 24, 24);
        fillShaded(cr, ramp(0xffffe0, 0xffc040, 0xd04010), Shade::Radial);
        break;
    }
    case 29: // Mana Potion
        conversion(cr, Thing::Potion, Thing::ManaPotion);
        break;
    case 30: // Hack: a column of swords
        // Three upright swords at y = 24, 50 and 76.
        for (int i = 0; i < 3; ++i)
            drawSword(cr, 50, 24 + i * 26, 74, 0, mat::steel, mat::gold);
        break;
    case 31: // Volley: a spread of arrows
        // i − 1 takes −1, 0 and 1, placing arrows at (34, 60), (48, 54) and (62, 48) with angles
        // −28, −40 and −52: a fan.
        for (int i = 0; i < 3; ++i)
            drawArrow(cr, 48 + (i - 1) * 14, 54 - (i - 1) * 6, 66, -40 - (i - 1) * 12, mat::steel);
        break;
    case 32: // Masochism: coin becomes a skull
        conversion(cr, Thing::Coin, Thing::Skull);
        break;
    case 33: // Wish: a falling star
        // The three trail lines start 6 units apart across and 14 up, and close in toward the
        // star. A single strokeLine draws all three subpaths.
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 20 + i * 6, 82 - i * 14);
            cairo_line_to(cr, 52 + i * 4, 50 - i * 4);
        }
        strokeLine(cr, hex(0xfff0a0), 3);
        pathStar(cr, 62, 38, 5, 30, 13);
        fillShaded(cr, mat::holy, Shade::Radial);
        drawSpark(cr, 24, 24, 8, mat::holy);
        break;
    case 34: { // Berserk: a bloody axe and a heart
        drawHeart(cr, 70, 70, 34, mat::blood);
        // In the −45° frame at (40, 54), the handle is 62 long and centred on the origin. The
        // blade is a closed curve on the handle's positive end, from x = 14 out to about 40 and
        // from y = −30 to 30.
        cairo_save(cr);
        cairo_translate(cr, 40, 54);
        cairo_rotate(cr, -kPi / 4);
        pathRoundRect(cr, -32, -3.5, 62, 7, 3);
        fillShaded(cr, mat::wood, Shade::Vertical);
        cairo_new_path(cr);
        cairo_move_to(cr, 14, -4);
        cairo_curve_to(cr, 18, -20, 26, -26, 36, -30);
        cairo_curve_to(cr, 40, -10, 40, 10, 36, 30);
        cairo_curve_to(cr, 26, 26, 18, 20, 14, 4);
        cairo_close_path(cr);
        fillShaded(cr, mat::steel, Shade::Diagonal);
        cairo_restore(cr);
        // The drop is drawn after restore, in plain cell coordinates.
        pathDrop(cr, 40, 76, 14);
        fillShaded(cr, mat::blood, Shade::Radial);
        break;
    }
    case 35: { // Rune: a glowing closed loop with a rune inside
        cairo_new_path(cr);
        cairo_arc(cr, 50, 50, 34, 0, 2 * kPi);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 7 + 2 * outline());
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0x5082ff));
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
        // The glyph is centred in the ring's 34-unit radius.
        drawRuneGlyph(cr, 50, 50, 36, 4, hex(0xa8c8ff), 5);
        break;
    }
    case 36: // Greed
        moneyBag(cr, 50, 52, 76);
        break;
    case 37: // Last Stand: a heart guarded by crossed swords
        drawSword(cr, 50, 50, 84, -45, mat::steel, mat::gold);
        drawSword(cr, 50, 50, 84, -135, mat::steel, mat::gold);
        drawHeart(cr, 50, 56, 44, mat::blood);
        break;
    case 38: { // Charge: the board's rim
        // A 4 × 4 grid of 15-unit squares on a 19-unit pitch spans 14 to 86. The inner four, where
        // both i and j are 1 or 2, are skipped, leaving 12 rim squares. (i + j) % 2 alternates
        // their colours like a checkerboard.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                if (i != 0 && i != 3 && j != 0 && j != 3)
                    continue;
                pathRoundRect(cr, 14 + i * 19, 14 + j * 19, 15, 15, 3);
                fillShaded(cr, (i + j) % 2 ? mat::fire : mat::holy, Shade::Diagonal, 0.8);
            }
        drawSpark(cr, 50, 50, 14, ramp(0xffffff, 0xa0c0ff, 0x3050a0));
        break;
    }
    case 39: // Haste: a chain link
        drawChain(cr, 18, 78, 82, 22, 4, mat::steel);
        break;
    case 40: // Shock: lightning in the top half
        drawBolt(cr, 50, 50, 80, ramp(0xffffff, 0xfff060, 0xc08010));
        break;
    case 41: // Awe: a radiant eye
        // A twelve-point star with radii 42 and 30 forms a halo behind the eye.
        pathStar(cr, 50, 50, 12, 42, 30, 0);
        fillShaded(cr, mat::holy, Shade::Radial);
        drawEye(cr, 50, 50, 58, mat::mana);
        break;
    }
}

// Draws nothing for a stat outside 0..kStatIconCount − 1. The symbols centre near x = 46 rather
// than 50, leaving the upper right for the badge drawn after the switch.
void paintStatIcon(cairo_t* cr, int stat, double w, double h) {
    if (stat < 0 || stat >= art::kStatIconCount)
        return;
    Cell cell(cr, w, h, 1.0);
    // There are 8 entries indexed by stat, so kStatIconCount must not exceed 8.
    static const Ramp* const grounds[8] = {&kGroundRed, &kGroundTeal, &kGroundGreen, &kGroundGold,
                                           &kGroundRed, &kGroundBlue, &kGroundGreen, &kGroundPurple};
    drawBackdrop(cr, *grounds[stat]);
    switch (stat) {
    case 0: // Strength
        fist(cr, 46, 54, 62, mat::skin);
        break;
    case 1: // Dexterity
        boot(cr, 46, 56, 64);
        break;
    case 2: // Vitality: a heart in a laurel
        for (int sgn = -1; sgn <= 1; sgn += 2)
            for (int i = 0; i < 4; ++i) {
                // The leaves sit on a circle of radius 30 around the heart. a starts at π/2,
                // straight down in cairo's y, and steps out 0.5, 0.95, 1.4 and 1.85 rad on each
                // side, with sgn mirroring them. The result is 8 leaves with a narrow gap at the
                // bottom and a wide one at the top.
                double a = kPi / 2 + sgn * (0.5 + i * 0.45);
                pathEllipse(cr, 46 + std::cos(a) * 30, 54 + std::sin(a) * 30, 6, 4);
                fillShaded(cr, mat::leaf, Shade::Radial, 0.7);
            }
        drawHeart(cr, 46, 54, 42, mat::blood);
        break;
    case 3: // Luck
        clover(cr, 46, 52, 60);
        break;
    case 4: // Damage: crossed swords
        drawSword(cr, 46, 54, 74, -45, mat::steel, mat::gold);
        drawSword(cr, 46, 54, 74, -135, mat::steel, mat::gold);
        break;
    case 5: // Defence
        drawShieldBadge(cr, 46, 54, 66, mat::blueCloth, mat::steel);
        break;
    case 6: // Health: a big heart with a plus
        drawHeart(cr, 46, 56, 62, mat::blood);
        // A small plus over the heart's middle.
        drawPlus(cr, 46, 52, 20, ramp(0xffffff, 0xf0f0f0, 0xa0a0a0));
        break;
    case 7: { // Charisma: a crown
        // The crown's base runs from (16, 74) to (76, 74), with peaks at x = 16, 46 and 76 and
        // dips at (30, 52) and (62, 52). The gems along its band have the larger one in the
        // middle.
        double p[] = {16, 74, 16, 36, 30, 52, 46, 28, 62, 52, 76, 36, 76, 74};
        pathPoly(cr, p, 7);
        fillShaded(cr, mat::gold, Shade::Vertical);
        drawGem(cr, 46, 62, 7, kGems[0]);
        drawGem(cr, 27, 64, 4.5, kGems[1]);
        drawGem(cr, 65, 64, 4.5, kGems[2]);
        break;
    }
    }
    // Runs after the switch for every valid stat, so each stat icon carries the badge on top of
    // its symbol.
    plusBadge(cr);
}

// Draws nothing for an index outside 0..kItemUpgradeIconCount − 1. Every upgrade shares the steel
// ground, and upGreen colours both the up arrows and the Regenerate ring.
void paintItemUpgradeIcon(cairo_t* cr, int up, double w, double h) {
    if (up < 0 || up >= art::kItemUpgradeIconCount)
        return;
    Cell cell(cr, w, h, 1.0);
    drawBackdrop(cr, kGroundSteel);
    const Ramp upGreen = ramp(0xd0ffb0, 0x40c040, 0x105010);
    switch (up) {
    case 0: // Weapon Damage
        drawSword(cr, 50, 50, 86, -45, mat::steel, mat::gold);
        break;
    case 1: // Base Damage
        fist(cr, 50, 52, 64, mat::skin);
        break;
    case 2: // Life Leech: a drop of blood feeding a heart
        // The drop sits upper left and the heart lower right.
        pathDrop(cr, 40, 42, 56);
        fillShaded(cr, mat::blood, Shade::Radial);
        drawHeart(cr, 70, 72, 30, mat::potionRed);
        break;
    case 3: // Poison
        pathDrop(cr, 50, 50, 72);
        fillShaded(cr, mat::poison, Shade::Radial);
        drawSkull(cr, 50, 60, 28, mat::bone);
        break;
    case 4: // Armour Piercing: an arrow through a shield
        drawShieldBadge(cr, 54, 54, 60, mat::redCloth, mat::iron);
        drawArrow(cr, 46, 50, 88, -40, mat::steel);
        break;
    case 5: // Quicken
        drawHourglass(cr, 50, 50, 76);
        break;
    case 6: // Boost XP
        pathStar(cr, 44, 54, 5, 32, 14);
        fillShaded(cr, mat::holy, Shade::Radial);
        drawUpArrow(cr, 80, 26, 28, upGreen);
        break;
    case 7: // Boost Gold
        drawCoin(cr, 38, 66, 18, mat::coinGold);
        drawCoin(cr, 56, 56, 18, mat::coinGold);
        drawCoin(cr, 42, 40, 18, mat::coinGold);
        drawUpArrow(cr, 80, 26, 28, upGreen);
        break;
    case 8: // Boost Strength
        fist(cr, 44, 56, 56, mat::skin);
        drawUpArrow(cr, 80, 26, 28, upGreen);
        break;
    case 9: // Boost Luck
        clover(cr, 44, 52, 56);
        drawUpArrow(cr, 80, 26, 28, upGreen);
        break;
    case 10: // Health
        drawHeart(cr, 50, 54, 66, mat::blood);
        drawPlus(cr, 50, 50, 22, ramp(0xffffff, 0xf0f0f0, 0xa0a0a0));
        break;
    case 11: // Armour
        drawShieldBadge(cr, 50, 50, 76, mat::blueCloth, mat::steel);
        break;
    case 12: // Spikes
        // A ten-point star with radii 40 and 18; the hub disc of radius 16 then covers the star's
        // inner corners.
        pathStar(cr, 50, 50, 10, 40, 18);
        fillShaded(cr, mat::iron, Shade::Radial);
        pathEllipse(cr, 50, 50, 16, 16);
        fillShaded(cr, mat::iron, Shade::Radial);
        break;
    case 13: // Boost UP: upgrade points per shield
        drawShieldBadge(cr, 44, 56, 54, mat::purpleCloth, mat::iron);
        drawUpArrow(cr, 78, 28, 30, ramp(0xf0d0ff, 0xa060f0, 0x40107a));
        break;
    case 14: // Durability: an anvil-tempered shield
        anvil(cr, 50, 70, 58);
        drawShieldBadge(cr, 50, 34, 44, mat::steel, mat::iron);
        break;
    case 15: // Blunting: the enemy's attack goes down
        drawSkull(cr, 42, 54, 56, mat::bone);
        // The down arrow and the small inverted sword share the right side, above and beside the
        // skull.
        drawDownArrow(cr, 78, 60, 34, ramp(0xffb0a0, 0xe03020, 0x600a04));
        drawSword(cr, 70, 26, 34, 180, mat::iron, mat::bronze);
        break;
    case 16: { // Repair
        drawShieldBadge(cr, 42, 56, 60, mat::blueCloth, mat::iron);
        // The same hammer frame as the Repair skill: moved to (68, 34), turned 45°, with the
        // handle and head drawn in that frame.
        cairo_save(cr);
        cairo_translate(cr, 68, 34);
        cairo_rotate(cr, kPi / 4);
        pathRoundRect(cr, -3, -4, 6, 34, 2);
        fillShaded(cr, mat::wood, Shade::Horizontal);
        pathRoundRect(cr, -12, -12, 24, 12, 2);
        fillShaded(cr, mat::iron, Shade::Vertical);
        cairo_restore(cr);
        break;
    }
    case 17: { // Regenerate: a heart inside a circling arrow
        cairo_new_path(cr);
        // The arc runs from 0.3π to 1.9π, sweeping 1.6π and leaving a gap on the right. It ends
        // near (82, 39), where the triangle hd forms the arrow head.
        cairo_arc(cr, 50, 50, 34, kPi * 0.3, kPi * 1.9);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 6 + 2 * outline());
        cairo_stroke_preserve(cr);
        setColour(cr, upGreen.mid);
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        double hd[] = {76, 18, 90, 36, 70, 38};
        pathPoly(cr, hd, 3);
        fillFlat(cr, upGreen.mid);
        drawHeart(cr, 50, 52, 40, mat::blood);
        break;
    }
    case 18: // Boost Dexterity
        boot(cr, 44, 58, 56);
        drawUpArrow(cr, 80, 26, 28, upGreen);
        break;
    case 19: // Boost Vitality
        drawHeart(cr, 44, 58, 52, mat::poison);
        drawUpArrow(cr, 80, 26, 28, upGreen);
        break;
    }
}
