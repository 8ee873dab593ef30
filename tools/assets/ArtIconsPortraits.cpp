// Class portraits (head and shoulders, one character per class), race icons
// (the bare head of each race) and the perk and flaw icons (perks on a blue
// ground, flaws on a red one).
#include "ArtIcons.h"
#include "ArtIconsKit.h"

#include <cmath>

using namespace art::kit;

namespace {

// Used only by the flaw icons, for the swirl's angle and the bell's ring arcs, all in radians.
constexpr double kPi = 3.14159265358979323846;

// The enumerators are the plain integers the painters receive: paintRaceIcon passes its race
// number straight into these switches, and kRaceOf turns a class number into one of them.
enum Race { Human, Elf, Dwarf, Sauren, Faun, Orc, Halfling, Werewolf, Dragonkin, Changeling };

// Every head helper scales its offsets by headW and headH, so one set of proportions fits each
// race's head size.
struct RaceLook {
    Ramp skin;
    Ramp hair;
    Rgb eye;
    // For example, Elf's 16 and 21 give a head about 32 units wide and 42 tall before any portrait
    // scaling.
    double headW, headH; // half extents of the head
};

// Returns by value. Human and any number that matches no case fall to the default look. Sauren and
// Werewolf reuse the skin ramp as hair, so anything drawn in hair.lo, such as their brows, matches
// their skin shadow.
RaceLook raceLook(int race) {
    switch (race) {
    case Elf:
        return {ramp(0xffe8d0, 0xf0c0a0, 0x9a6a50), ramp(0xfff6c0, 0xe8d080, 0x8a7030), hex(0x30a060), 16,
                21};
    case Dwarf:
        return {ramp(0xffd0b0, 0xd8926a, 0x7a4430), ramp(0xf08a50, 0xb04a1a, 0x50200a), hex(0x304060), 20,
                19};
    case Sauren:
        return {ramp(0xc8f0a0, 0x6aa848, 0x244a18), ramp(0xc8f0a0, 0x6aa848, 0x244a18), hex(0xffd020), 17,
                20};
    case Faun:
        return {ramp(0xffe0c0, 0xd8a078, 0x7a5030), ramp(0xc89a6a, 0x7a5434, 0x3a2410), hex(0x8a5a20), 17,
                20};
    case Orc:
        return {ramp(0xb8e090, 0x6a9a4a, 0x2a4a1a), ramp(0x4a4040, 0x201818, 0x080606), hex(0xff3020), 21,
                20};
    case Halfling:
        return {ramp(0xffe0c8, 0xf0aa88, 0x9a5a40), ramp(0xb07040, 0x6a3a18, 0x2a1408), hex(0x4a3020), 18,
                17};
    case Werewolf:
        return {ramp(0xb0a090, 0x6a5a4a, 0x2a2018), ramp(0xb0a090, 0x6a5a4a, 0x2a2018), hex(0xffc020), 18,
                20};
    case Dragonkin:
        return {ramp(0xff9a70, 0xc04a2a, 0x5a1a0a), ramp(0x3a2a2a, 0x1a1010, 0x080404), hex(0xffe040), 18,
                21};
    case Changeling:
        return {ramp(0xe0ecff, 0xa0b4d0, 0x4a5a7a), ramp(0xf0f0ff, 0xc0c0e0, 0x606080), hex(0x202030), 16,
                21};
    default:
        return {ramp(0xffdcc0, 0xe0a482, 0x8a5440), ramp(0x8a5a34, 0x4a2c14, 0x1a0e04), hex(0x3a5a8a), 17,
                20};
    }
}

// Ears, horns and other shapes that stand behind or beside the head.
void headBack(cairo_t* cr, int race, const RaceLook& l, double cx, double cy) {
    // Must be drawn before headShape so the head covers the inner roots of these shapes. Each loop
    // runs sgn = -1 then +1, mirroring one shape to the left and right.
    double w = l.headW, h = l.headH;
    switch (race) {
    case Elf:
    case Changeling:
        // Pointed ear. For the right side of an Elf head (w 16, h 21) at (50, 46), the points are
        // (62.8, 44.95), (78, 30.25) and (65.2, 53.35), so the tip rises well above and outside
        // the head.
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            double p[] = {cx + sgn * w * 0.8, cy - h * 0.05,       cx + sgn * w * 1.75,
                          cy - h * 0.75,      cx + sgn * w * 0.95, cy + h * 0.35};
            pathPoly(cr, p, 3);
            fillShaded(cr, l.skin, Shade::Horizontal);
        }
        break;
    case Orc:
    case Halfling:
    case Human:
    case Dwarf:
        // Round ears centred at 0.98w, almost on the head's edge, so headShape hides their inner
        // half.
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            pathEllipse(cr, cx + sgn * w * 0.98, cy + h * 0.05, w * 0.22, h * 0.22);
            fillShaded(cr, l.skin, Shade::Radial);
        }
        // Orcs get a pointed lobe on top of the round ear. It reaches 1.5w, past the round ear's
        // outer edge.
        if (race == Orc)
            for (int sgn = -1; sgn <= 1; sgn += 2) {
                double p[] = {cx + sgn * w * 0.9, cy - h * 0.1,       cx + sgn * w * 1.5,
                              cy - h * 0.4,       cx + sgn * w * 1.0, cy + h * 0.2};
                pathPoly(cr, p, 3);
                fillShaded(cr, l.skin, Shade::Horizontal);
            }
        break;
    // Goat ears at 1.25w and horns that rise above the head. No hair shape can cover them, because
    // hairTop is drawn after and only reaches 1.3h.
    case Faun:
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            // goat ears
            pathEllipse(cr, cx + sgn * w * 1.25, cy - h * 0.1, w * 0.45, h * 0.16);
            fillShaded(cr, l.skin, Shade::Vertical);
            // curled horns
            cairo_new_path(cr);
            // The horn is a crescent: an outer curve out to 1.45w, then an inner curve back to
            // 0.85w, closed and filled in bone.
            cairo_move_to(cr, cx + sgn * w * 0.45, cy - h * 0.8);
            cairo_curve_to(cr, cx + sgn * w * 0.7, cy - h * 1.6, cx + sgn * w * 1.6, cy - h * 1.4,
                           cx + sgn * w * 1.45, cy - h * 0.7);
            cairo_curve_to(cr, cx + sgn * w * 1.3, cy - h * 1.05, cx + sgn * w * 0.95, cy - h * 1.1,
                           cx + sgn * w * 0.85, cy - h * 0.65);
            cairo_close_path(cr);
            fillShaded(cr, mat::bone, Shade::Diagonal);
        }
        break;
    case Dragonkin:
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            // Horns sweep back to a tip at (1.6w, -1.55h), and the return curve comes in lower, so
            // each horn tapers.
            cairo_new_path(cr);
            cairo_move_to(cr, cx + sgn * w * 0.5, cy - h * 0.7);
            cairo_curve_to(cr, cx + sgn * w * 0.9, cy - h * 1.2, cx + sgn * w * 1.3, cy - h * 1.4,
                           cx + sgn * w * 1.6, cy - h * 1.55);
            cairo_curve_to(cr, cx + sgn * w * 1.3, cy - h * 1.1, cx + sgn * w * 1.1, cy - h * 0.7,
                           cx + sgn * w * 0.95, cy - h * 0.35);
            cairo_close_path(cr);
            fillShaded(cr, mat::obsidian, Shade::Diagonal);
            // cheek frills
            double f[] = {cx + sgn * w * 0.85, cy - h * 0.1,       cx + sgn * w * 1.45,
                          cy + h * 0.05,       cx + sgn * w * 0.9, cy + h * 0.4};
            pathPoly(cr, f, 3);
            fillShaded(cr, l.skin, Shade::Horizontal);
        }
        break;
    case Werewolf:
        // Tall triangular ears, then a smaller inner triangle filled without an ink outline.
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            double p[] = {cx + sgn * w * 0.3, cy - h * 0.75,      cx + sgn * w * 1.05,
                          cy - h * 1.5,       cx + sgn * w * 1.0, cy - h * 0.3};
            pathPoly(cr, p, 3);
            fillShaded(cr, l.skin, Shade::Horizontal);
            double in[] = {cx + sgn * w * 0.55, cy - h * 0.78,      cx + sgn * w * 0.95,
                           cy - h * 1.25,       cx + sgn * w * 0.9, cy - h * 0.55};
            pathPoly(cr, in, 3);
            setColour(cr, hex(0x5a3a3a));
            cairo_fill(cr);
        }
        break;
    // A crest of four spines. Each step moves down 0.3h and right 0.05w. For Sauren (w 17, h 20)
    // the bases sit at cy-19, -13, -7 and -1. The -3 and +2 offsets are fixed units, not scaled by
    // the head.
    case Sauren:
        // a crest of spines
        for (int i = 0; i < 4; ++i) {
            double x = cx - w * 0.1 + i * w * 0.05, y = cy - h * 0.95 + i * h * 0.3;
            double p[] = {x - 3, y, x + w * 0.9, y - h * 0.35, x + 2, y + h * 0.3};
            pathPoly(cr, p, 3);
            // The 0.8 width scale gives the spines a thinner outline than the head.
            fillShaded(cr, ramp(0xffa080, 0xd04a30, 0x601a10), Shade::Horizontal, 0.8);
        }
        break;
    default:
        break;
    }
}

void headShape(cairo_t* cr, int race, const RaceLook& l, double cx, double cy) {
    double w = l.headW, h = l.headH;
    // Starts a fresh path so no leftover path from earlier drawing joins the outline. Every case
    // builds one closed shape, and a single radial fill at the end shades it.
    cairo_new_path(cr);
    switch (race) {
    // The snout reaches out to -1.5w on the left. face() shifts its features left by 0.2w to match
    // this lopsided head.
    case Sauren: // long snout to the lower left
        cairo_move_to(cr, cx + w * 0.9, cy - h * 0.2);
        cairo_curve_to(cr, cx + w * 0.9, cy - h * 1.0, cx - w * 0.6, cy - h * 1.0, cx - w * 0.7,
                       cy - h * 0.3);
        cairo_curve_to(cr, cx - w * 1.5, cy - h * 0.1, cx - w * 1.5, cy + h * 0.45, cx - w * 1.25,
                       cy + h * 0.5);
        cairo_curve_to(cr, cx - w * 0.6, cy + h * 0.6, cx + w * 0.2, cy + h * 1.0, cx + w * 0.7,
                       cy + h * 0.6);
        cairo_close_path(cr);
        break;
    // The skull arc runs over the top, then the sides pinch in to ±0.45w at 0.9h, so the muzzle
    // hangs below the head.
    case Werewolf: // muzzle forward and down
        cairo_move_to(cr, cx - w, cy - h * 0.2);
        cairo_curve_to(cr, cx - w, cy - h * 1.05, cx + w, cy - h * 1.05, cx + w, cy - h * 0.2);
        cairo_curve_to(cr, cx + w * 1.1, cy + h * 0.3, cx + w * 0.55, cy + h * 0.35, cx + w * 0.45,
                       cy + h * 0.9);
        cairo_curve_to(cr, cx + w * 0.3, cy + h * 1.1, cx - w * 0.3, cy + h * 1.1, cx - w * 0.45,
                       cy + h * 0.9);
        cairo_curve_to(cr, cx - w * 0.55, cy + h * 0.35, cx - w * 1.1, cy + h * 0.3, cx - w, cy - h * 0.2);
        cairo_close_path(cr);
        break;
    case Orc:
    // The sides stay at the full width down to 0.7h before rounding to the chin at cy+h, which
    // gives a square jaw.
    case Dwarf: // broad jaw
        cairo_move_to(cr, cx - w, cy - h * 0.1);
        cairo_curve_to(cr, cx - w, cy - h * 1.15, cx + w, cy - h * 1.15, cx + w, cy - h * 0.1);
        cairo_curve_to(cr, cx + w, cy + h * 0.7, cx + w * 0.6, cy + h, cx, cy + h);
        cairo_curve_to(cr, cx - w * 0.6, cy + h, cx - w, cy + h * 0.7, cx - w, cy - h * 0.1);
        cairo_close_path(cr);
        break;
    default: // oval tapering to the chin
        // The top arc's control points sit at -1.12h, and the lower half tapers in from ±0.45w to
        // a single chin point at cy+h.
        cairo_move_to(cr, cx - w, cy - h * 0.15);
        cairo_curve_to(cr, cx - w, cy - h * 1.12, cx + w, cy - h * 1.12, cx + w, cy - h * 0.15);
        cairo_curve_to(cr, cx + w, cy + h * 0.55, cx + w * 0.45, cy + h, cx, cy + h);
        cairo_curve_to(cr, cx - w * 0.45, cy + h, cx - w, cy + h * 0.55, cx - w, cy - h * 0.15);
        cairo_close_path(cr);
        break;
    }
    fillShaded(cr, l.skin, Shade::Radial);
}

// stern lowers and tilts the brows and flattens the mouth. ey is the eye line, just above centre,
// and ex is each eye's offset from the centre.
void face(cairo_t* cr, int race, const RaceLook& l, double cx, double cy, bool stern) {
    double w = l.headW, h = l.headH;
    double ey = cy - h * 0.05, ex = w * 0.42;
    // cx is a local copy, so this shift moves every feature of a Sauren face left, nose and mouth
    // included, toward its snout.
    if (race == Sauren)
        cx -= w * 0.2;
    // eyes
    for (int sgn = -1; sgn <= 1; sgn += 2) {
        double x = cx + sgn * ex;
        // Changelings get large solid eyes with a white glint. The continue skips the outline,
        // pupil and brow that the other races get.
        if (race == Changeling) {
            pathEllipse(cr, x, ey, w * 0.26, h * 0.2);
            setColour(cr, l.eye);
            cairo_fill(cr);
            pathEllipse(cr, x - w * 0.06, ey - h * 0.06, w * 0.06, w * 0.06);
            setColour(cr, hex(0xffffff));
            cairo_fill(cr);
            continue;
        }
        pathEllipse(cr, x, ey, w * 0.2, h * 0.11);
        // Sauren, Werewolf and Dragonkin fill the whole eye with the eye colour. The other races
        // use a white eyeball with a coloured iris.
        setColour(cr, race == Sauren || race == Werewolf || race == Dragonkin ? l.eye : hex(0xffffff));
        cairo_fill_preserve(cr);
        setColour(cr, kInk);
        // The eye outline is 0.6 of the kit outline, which Cell sets, so it thins along with the
        // cell size.
        cairo_set_line_width(cr, outline() * 0.6);
        cairo_stroke(cr);
        // Slit pupils are a narrow vertical ellipse, 0.04w by 0.1h. Round irises are nudged 0.02w
        // outward, away from the nose.
        if (race == Sauren || race == Werewolf || race == Dragonkin) {
            pathEllipse(cr, x, ey, w * 0.04, h * 0.1);
            setColour(cr, kInk);
            cairo_fill(cr);
        } else {
            pathEllipse(cr, x + sgn * w * 0.02, ey, w * 0.1, w * 0.1);
            setColour(cr, l.eye);
            cairo_fill(cr);
        }
        // brows
        cairo_move_to(cr, x - w * 0.24, ey - h * (stern ? 0.26 : 0.3) + (stern ? -sgn * h * 0.06 : 0));
        cairo_line_to(cr, x + w * 0.24, ey - h * (stern ? 0.26 : 0.3) + (stern ? sgn * h * 0.06 : 0));
        setColour(cr, race == Changeling ? l.skin.lo : l.hair.lo);
        // The brow's thickness scales with head height, 0.09h, so taller heads get heavier brows.
        cairo_set_line_width(cr, h * 0.09);
        cairo_stroke(cr);
    }
    // nose and mouth
    switch (race) {
    // The nose sits on the muzzle at 0.55h and the mouth line at 0.85h. Two white fang triangles
    // hang from the mouth line down to 1.0h.
    case Werewolf:
        pathEllipse(cr, cx, cy + h * 0.55, w * 0.2, h * 0.12);
        setColour(cr, kInk);
        cairo_fill(cr);
        cairo_move_to(cr, cx - w * 0.3, cy + h * 0.85);
        cairo_line_to(cr, cx + w * 0.3, cy + h * 0.85);
        strokeLine(cr, kInk, outline());
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            double f[] = {cx + sgn * w * 0.2, cy + h * 0.83,       cx + sgn * w * 0.28,
                          cy + h * 0.83,      cx + sgn * w * 0.24, cy + h * 1.0};
            pathPoly(cr, f, 3);
            setColour(cr, hex(0xffffff));
            cairo_fill(cr);
        }
        break;
    case Sauren:
        // The nostril is at the snout tip, 1.0w left of the already shifted centre. The mouth
        // curve starts further out, at 1.2w.
        pathEllipse(cr, cx - w * 1.0, cy + h * 0.12, w * 0.07, h * 0.05);
        setColour(cr, kInk);
        cairo_fill(cr);
        cairo_move_to(cr, cx - w * 1.2, cy + h * 0.42);
        cairo_curve_to(cr, cx - w * 0.6, cy + h * 0.5, cx, cy + h * 0.5, cx + w * 0.3, cy + h * 0.35);
        strokeLine(cr, kInk, outline());
        break;
    case Changeling:
        cairo_move_to(cr, cx - w * 0.15, cy + h * 0.6);
        cairo_line_to(cr, cx + w * 0.15, cy + h * 0.6);
        strokeLine(cr, l.skin.lo, outline());
        break;
    default: {
        // The nose is an open two-segment line in the skin's shadow tone. The mouth is straight
        // when stern; otherwise a curve dips to 0.7h for a smile.
        cairo_move_to(cr, cx, cy + h * 0.05);
        cairo_line_to(cr, cx - w * 0.12, cy + h * 0.35);
        cairo_line_to(cr, cx + w * 0.05, cy + h * 0.38);
        strokeLine(cr, l.skin.lo, outline() * 0.8);
        cairo_move_to(cr, cx - w * 0.28, cy + h * 0.6);
        if (stern)
            cairo_line_to(cr, cx + w * 0.28, cy + h * 0.6);
        else
            cairo_curve_to(cr, cx - w * 0.1, cy + h * 0.7, cx + w * 0.1, cy + h * 0.7, cx + w * 0.28,
                           cy + h * 0.6);
        strokeLine(cr, hex(0x6a2a20), outline());
        // Orc tusks rise from the mouth line at 0.62h to tips at 0.28h.
        if (race == Orc)
            for (int sgn = -1; sgn <= 1; sgn += 2) {
                double t[] = {cx + sgn * w * 0.3, cy + h * 0.62,      cx + sgn * w * 0.45,
                              cy + h * 0.62,      cx + sgn * w * 0.4, cy + h * 0.28};
                pathPoly(cr, t, 3);
                fillFlat(cr, hex(0xfff6e0), 0.6);
            }
        // Dragonkin get three light scale dots across the forehead at -0.6h, spaced 0.3w apart.
        if (race == Dragonkin)
            for (int i = 0; i < 3; ++i) {
                pathEllipse(cr, cx + (i - 1) * w * 0.3, cy - h * 0.6, w * 0.09, h * 0.06);
                setColour(cr, l.skin.hi);
                cairo_fill(cr);
            }
        break;
    }
    }
}

// Hair that sits on top of the head (no hat).
void hairTop(cairo_t* cr, int race, const RaceLook& l, double cx, double cy) {
    // Only the five races listed get a hair cap, and Orcs get a topknot. The other races draw
    // nothing here.
    double w = l.headW, h = l.headH;
    switch (race) {
    case Human:
    case Halfling:
    case Elf:
    case Dwarf:
    case Faun: {
        cairo_new_path(cr);
        // The cap's outer edge runs side to side at 1.05w. Its lower edge curves up to about -0.5h
        // in the middle, which leaves the forehead bare.
        cairo_move_to(cr, cx - w * 1.05, cy - h * 0.05);
        cairo_curve_to(cr, cx - w * 1.2, cy - h * 1.3, cx + w * 1.2, cy - h * 1.3, cx + w * 1.05,
                       cy - h * 0.05);
        cairo_curve_to(cr, cx + w * 0.8, cy - h * 0.5, cx + w * 0.2, cy - h * 0.55, cx - w * 0.1,
                       cy - h * 0.5);
        cairo_curve_to(cr, cx - w * 0.5, cy - h * 0.45, cx - w * 0.8, cy - h * 0.4, cx - w * 1.05,
                       cy - h * 0.05);
        cairo_close_path(cr);
        fillShaded(cr, l.hair, Shade::Diagonal);
        if (race == Halfling)
            for (int i = 0; i < 5; ++i) {
                // Five curls spaced 0.4w apart, from -0.8w to +0.8w. For a Halfling (w 18) that is
                // -14.4, -7.2, 0, 7.2 and 14.4. Every other curl sits 0.1h lower.
                pathEllipse(cr, cx - w * 0.8 + i * w * 0.4, cy - h * 0.85 + (i % 2) * h * 0.1, w * 0.25,
                            w * 0.25);
                fillShaded(cr, l.hair, Shade::Radial, 0.7);
            }
        break;
    }
    case Orc: // a topknot
        pathEllipse(cr, cx, cy - h * 1.05, w * 0.25, h * 0.25);
        fillShaded(cr, l.hair, Shade::Radial);
        break;
    default:
        break;
    }
}

// cy is the beard's top edge along the jaw, and len is its depth in head heights. The inner curve
// leaves a gap for the mouth near 0.45h, and a thick stroke across it forms the moustache. The
// Warrior's len of 2.1 on a Dwarf (h 19) reaches about 40 units below cy.
void beard(cairo_t* cr, const RaceLook& l, double cx, double cy, double len) {
    double w = l.headW, h = l.headH;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w * 1.0, cy);
    cairo_curve_to(cr, cx - w * 1.1, cy + h * len * 0.6, cx - w * 0.5, cy + h * len, cx, cy + h * len);
    cairo_curve_to(cr, cx + w * 0.5, cy + h * len, cx + w * 1.1, cy + h * len * 0.6, cx + w * 1.0, cy);
    cairo_curve_to(cr, cx + w * 0.7, cy + h * 0.5, cx + w * 0.4, cy + h * 0.4, cx, cy + h * 0.45);
    cairo_curve_to(cr, cx - w * 0.4, cy + h * 0.4, cx - w * 0.7, cy + h * 0.5, cx - w * 1.0, cy);
    cairo_close_path(cr);
    fillShaded(cr, l.hair, Shade::Vertical);
    cairo_move_to(cr, cx - w * 0.35, cy + h * 0.55);
    cairo_curve_to(cr, cx - w * 0.1, cy + h * 0.45, cx + w * 0.1, cy + h * 0.45, cx + w * 0.35,
                   cy + h * 0.55);
    strokeLine(cr, l.hair.lo, h * 0.12);
}

// top is the height of the neckline's peak, and halfW is half the width. The sides run down to y
// 102, beyond the 100-unit box, so the bust has no visible bottom edge.
void shoulders(cairo_t* cr, double cx, double top, double halfW, const Ramp& m) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - halfW, 102);
    cairo_curve_to(cr, cx - halfW, top + 6, cx - halfW * 0.6, top, cx, top);
    cairo_curve_to(cr, cx + halfW * 0.6, top, cx + halfW, top + 6, cx + halfW, 102);
    cairo_close_path(cr);
    fillShaded(cr, m, Shade::Diagonal);
}

void neck(cairo_t* cr, const RaceLook& l, double cx, double cy) {
    // The neck starts at 0.5h, inside the head's lower half, and is drawn before the head so the
    // jaw overlaps its top.
    pathRoundRect(cr, cx - l.headW * 0.45, cy + l.headH * 0.5, l.headW * 0.9, l.headH * 0.9, 3);
    fillShaded(cr, l.skin, Shade::Horizontal);
}

// back=true gives the whole hood silhouette, meant to be drawn behind the head. back=false gives
// only the brim: an outer arc out to 1.5w, then an inner arc back at 1.0w–1.1w, closed into one
// band around the face.
void hood(cairo_t* cr, double cx, double cy, double w, double h, const Ramp& c, bool back) {
    cairo_new_path(cr);
    if (back) {
        cairo_move_to(cr, cx - w * 1.5, cy + h * 1.6);
        cairo_curve_to(cr, cx - w * 1.6, cy - h * 0.6, cx - w * 0.8, cy - h * 1.45, cx, cy - h * 1.5);
        cairo_curve_to(cr, cx + w * 0.8, cy - h * 1.45, cx + w * 1.6, cy - h * 0.6, cx + w * 1.5,
                       cy + h * 1.6);
        cairo_close_path(cr);
    } else { // the brim that frames the face
        cairo_move_to(cr, cx - w * 1.4, cy + h * 0.9);
        cairo_curve_to(cr, cx - w * 1.5, cy - h * 0.6, cx - w * 0.8, cy - h * 1.45, cx, cy - h * 1.5);
        cairo_curve_to(cr, cx + w * 0.8, cy - h * 1.45, cx + w * 1.5, cy - h * 0.6, cx + w * 1.4,
                       cy + h * 0.9);
        cairo_line_to(cr, cx + w * 1.0, cy + h * 0.5);
        cairo_curve_to(cr, cx + w * 1.1, cy - h * 0.6, cx + w * 0.6, cy - h * 1.05, cx, cy - h * 1.08);
        cairo_curve_to(cr, cx - w * 0.6, cy - h * 1.05, cx - w * 1.1, cy - h * 0.6, cx - w * 1.0,
                       cy + h * 0.5);
        cairo_close_path(cr);
    }
    fillShaded(cr, c, Shade::Diagonal);
}

// Indexed by class number, in the same order as kRaceOf and the cases of paintPortrait.
const Ramp kClassGround[10] = {
    ramp(0x8a7a5a, 0x46382a, 0x1a140e), // Adventurer: earth
    ramp(0x5a8a4a, 0x284a20, 0x0c1a0a), // Ranger: forest
    ramp(0x9a6a3a, 0x4e2e14, 0x1c0e06), // Raider: rust
    ramp(0xa89a6a, 0x5a4e30, 0x201a0e), // Priest: pale gold
    ramp(0x9a4a30, 0x4e1e12, 0x1c0804), // Barbarian: blood
    ramp(0x6a4a9a, 0x32204e, 0x120a1c), // Mage: violet
    ramp(0x4a5a5a, 0x222c2c, 0x0a0e0e), // Rogue: shadow
    ramp(0xa8904a, 0x5a4620, 0x201808), // Paladin: gold
    ramp(0x6a7a8a, 0x323c48, 0x10141a), // Warrior: steel
    ramp(0x5a3a4a, 0x2a1620, 0x0e060a), // Assassin: dusk
};

// The figure is painted back to front. Roughly: shoulders, neck, back shapes, head, face and hair,
// then each class's gear drawn on top.
void paintPortrait(cairo_t* cr, int cls) {
    // Maps each class number to the race that wears it. For example, class 2 (Raider) is Halfling.
    static const int kRaceOf[10] = {Human,      Elf,    Halfling,  Faun,  Orc,
                                    Changeling, Sauren, Dragonkin, Dwarf, Werewolf};
    int race = kRaceOf[cls];
    RaceLook l = raceLook(race);
    const double cx = 50, cy = 46;
    drawBackdrop(cr, kClassGround[cls]);
    // The clip keeps the enlarged figure inside the tile's rounded face. The restore after the
    // switch removes both the clip and the scaling.
    cairo_save(cr);
    pathRoundRect(cr, 2, 2, 96, 96, 13);
    cairo_clip(cr);
    // head and shoulders fill the frame
    cairo_translate(cr, 50, 62);
    cairo_scale(cr, 1.22, 1.22);
    cairo_translate(cr, -50, -60);
    switch (cls) {
    case 0: // Adventurer: brown hair, leather jerkin, red scarf
        shoulders(cr, cx, 74, 40, mat::leather);
        neck(cr, l, cx, cy);
        headBack(cr, race, l, cx, cy);
        headShape(cr, race, l, cx, cy);
        face(cr, race, l, cx, cy, false);
        hairTop(cr, race, l, cx, cy);
        // Scarf band across the neckline, then a dark leather strap drawn diagonally over the
        // chest.
        pathRoundRect(cr, cx - 16, 74, 32, 9, 4);
        fillShaded(cr, mat::redCloth, Shade::Vertical);
        cairo_move_to(cr, cx + 28, 80);
        cairo_line_to(cr, cx - 10, 102);
        strokeLine(cr, mat::darkLeather.lo, 5);
        break;
    case 1: // Ranger: elf in a green hood and cloak
        // The back hood comes first, behind everything. The ears are drawn after the head. The
        // brim then covers the face edge from 1.0w to 1.5w, while Elf ears reach 1.75w, so their
        // tips show past it.
        hood(cr, cx, cy, l.headW, l.headH, mat::greenCloth, true);
        shoulders(cr, cx, 72, 42, mat::greenCloth);
        neck(cr, l, cx, cy);
        headShape(cr, race, l, cx, cy);
        face(cr, race, l, cx, cy, false);
        hairTop(cr, race, l, cx, cy);
        headBack(cr, race, l, cx, cy); // ears poke out of the hood
        hood(cr, cx, cy, l.headW, l.headH, mat::greenCloth, false);
        // A round bronze clasp at the cloak's throat.
        pathEllipse(cr, cx, 80, 5, 5);
        fillShaded(cr, mat::bronze, Shade::Radial);
        break;
    case 2: // Raider: halfling, red bandana, eye patch
        shoulders(cr, cx, 76, 36, mat::darkLeather);
        // Every head part is drawn 2 units lower, and the bandana, patch and knot below are placed
        // relative to that.
        neck(cr, l, cx, cy + 2);
        headBack(cr, race, l, cx, cy + 2);
        headShape(cr, race, l, cx, cy + 2);
        face(cr, race, l, cx, cy + 2, false);
        hairTop(cr, race, l, cx, cy + 2);
        cairo_new_path(cr);
        // The bandana's lower edge curves up to cy-10 in the middle, so it covers the hair cap's
        // crown.
        cairo_move_to(cr, cx - l.headW * 1.05, cy - 4);
        cairo_curve_to(cr, cx - l.headW * 1.1, cy - l.headH * 1.35, cx + l.headW * 1.1, cy - l.headH * 1.35,
                       cx + l.headW * 1.05, cy - 4);
        cairo_curve_to(cr, cx + l.headW * 0.5, cy - 10, cx - l.headW * 0.5, cy - 10, cx - l.headW * 1.05,
                       cy - 4);
        cairo_close_path(cr);
        fillShaded(cr, mat::redCloth, Shade::Diagonal);
        {
            // The bandana knot: a triangle sticking out past the head's right edge.
            double t[] = {cx + l.headW, cy - 6, cx + l.headW + 12, cy + 2, cx + l.headW + 6, cy + 8};
            pathPoly(cr, t, 3);
            fillShaded(cr, mat::redCloth, Shade::Diagonal);
        }
        // Covers the right eye. With the head at cy+2 and h 17, face() puts that eye at cy+2-0.85,
        // so about cy+1.15, and at x = cx+0.42w.
        pathEllipse(cr, cx + l.headW * 0.42, cy + 1, 5, 4.5);
        setColour(cr, kInk);
        cairo_fill(cr);
        cairo_move_to(cr, cx - l.headW, cy - 8);
        cairo_line_to(cr, cx + l.headW, cy + 2);
        strokeLine(cr, kInk, 1.5);
        break;
    case 3: // Priest: faun in white and gold vestments
        shoulders(cr, cx, 74, 40, mat::whiteCloth);
        // The gold stole and holy plus are drawn before the neck and head, so the chin overlaps
        // the top of the stole.
        pathRoundRect(cr, cx - 6, 74, 12, 30, 2);
        fillShaded(cr, mat::gold, Shade::Horizontal);
        drawPlus(cr, cx, 88, 10, mat::holy);
        neck(cr, l, cx, cy);
        headBack(cr, race, l, cx, cy);
        headShape(cr, race, l, cx, cy);
        face(cr, race, l, cx, cy, false);
        hairTop(cr, race, l, cx, cy);
        // A small holy-coloured dot on the forehead, between the horns, at 0.55h above centre.
        pathEllipse(cr, cx, cy - l.headH * 0.55, 3, 3);
        setColour(cr, mat::holy.mid);
        cairo_fill(cr);
        break;
    case 4: // Barbarian: orc with a fur mantle and war paint
        shoulders(cr, cx, 76, 46, mat::skin.hi.r > 0 ? l.skin : l.skin);
        // Seven fur tufts, from cx-40 in steps of 13.3 to about cx+39.8. Every other tuft sits 3
        // units lower.
        for (int i = 0; i < 7; ++i) {
            pathEllipse(cr, cx - 40 + i * 13.3, 78 + (i % 2) * 3, 9, 7);
            fillShaded(cr, ramp(0xd8c0a0, 0x8a7050, 0x3a2a1a), Shade::Radial, 0.7);
        }
        neck(cr, l, cx, cy);
        headBack(cr, race, l, cx, cy);
        headShape(cr, race, l, cx, cy);
        // The red war paint is stroked before face(), so the eyes and brows are painted over it.
        // The two dashes lie beside the nose, a little below the eye line.
        cairo_move_to(cr, cx - l.headW * 0.8, cy + 4);
        cairo_line_to(cr, cx - l.headW * 0.2, cy + 4);
        cairo_move_to(cr, cx + l.headW * 0.2, cy + 4);
        cairo_line_to(cr, cx + l.headW * 0.8, cy + 4);
        strokeLine(cr, hex(0xc02020), 2.5);
        face(cr, race, l, cx, cy, true);
        hairTop(cr, race, l, cx, cy);
        break;
    case 5: { // Mage: changeling in a tall violet hat
        // The head sits 4 units lower, and hairTop is skipped because the hat covers the crown.
        shoulders(cr, cx, 74, 40, mat::purpleCloth);
        neck(cr, l, cx, cy + 4);
        headBack(cr, race, l, cx, cy + 4);
        headShape(cr, race, l, cx, cy + 4);
        face(cr, race, l, cx, cy + 4, false);
        cairo_new_path(cr);
        // The hat's brim curve spans cx±30. The cone then rises from ±16 and bends its tip over to
        // (cx+26, cy-42).
        cairo_move_to(cr, cx - 30, cy - 8);
        cairo_curve_to(cr, cx - 10, cy - 14, cx + 10, cy - 14, cx + 30, cy - 8);
        cairo_line_to(cr, cx + 16, cy - 14);
        cairo_curve_to(cr, cx + 10, cy - 30, cx + 14, cy - 40, cx + 26, cy - 42);
        cairo_curve_to(cr, cx + 6, cy - 44, cx - 6, cy - 30, cx - 16, cy - 14);
        cairo_close_path(cr);
        fillShaded(cr, mat::purpleCloth, Shade::Diagonal);
        pathStar(cr, cx + 2, cy - 22, 5, 5, 2.2);
        fillShaded(cr, mat::holy, Shade::Radial, 0.6);
        break;
    }
    case 6: // Rogue: sauren in a dark hood, half-masked
        // The whole head is moved 4 units right to balance the Sauren snout reaching left. There
        // is no neck or hair. The front hood is drawn after the face to frame it.
        hood(cr, cx + 4, cy, l.headW, l.headH, mat::shadow, true);
        shoulders(cr, cx, 74, 40, mat::darkLeather);
        headBack(cr, race, l, cx + 4, cy);
        headShape(cr, race, l, cx + 4, cy);
        face(cr, race, l, cx + 4, cy, true);
        hood(cr, cx + 4, cy, l.headW, l.headH, mat::shadow, false);
        cairo_move_to(cr, cx + 26, 82);
        cairo_line_to(cr, cx - 10, 100);
        strokeLine(cr, mat::leather.mid, 4);
        break;
    case 7: { // Paladin: dragonkin with a golden gorget and pauldrons
        shoulders(cr, cx, 74, 44, mat::steel);
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            // Gold pauldrons over the steel shoulders.
            pathEllipse(cr, cx + sgn * 32, 84, 16, 12);
            fillShaded(cr, mat::gold, Shade::Radial);
        }
        neck(cr, l, cx, cy);
        headBack(cr, race, l, cx, cy);
        headShape(cr, race, l, cx, cy);
        face(cr, race, l, cx, cy, true);
        // The gorget band spans y 70–80, just below the chin at cy+h = 67, and a gem is set on the
        // chest under it.
        pathRoundRect(cr, cx - 14, 70, 28, 10, 4);
        fillShaded(cr, mat::gold, Shade::Vertical);
        drawGem(cr, cx, 86, 5, kGems[1]);
        break;
    }
    case 8: { // Warrior: dwarf with a steel helm and a great beard
        // No neck is drawn, because the long beard covers where it would be.
        shoulders(cr, cx, 74, 44, mat::iron);
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            pathEllipse(cr, cx + sgn * 30, 82, 16, 11);
            fillShaded(cr, mat::steel, Shade::Radial);
        }
        headBack(cr, race, l, cx, cy + 2);
        headShape(cr, race, l, cx, cy + 2);
        face(cr, race, l, cx, cy + 2, true);
        // The beard's top is set 6 units below cy, so it starts 4 below the head's own centre at
        // cy+2.
        beard(cr, l, cx, cy + 6, 2.1);
        cairo_new_path(cr);
        // The helm dome closes with a straight bottom at cy-2, so it covers the head's crown. The
        // bronze band over that edge and a nose guard from cy-6 to cy+10 follow.
        cairo_move_to(cr, cx - l.headW * 1.1, cy - 2);
        cairo_curve_to(cr, cx - l.headW * 1.15, cy - l.headH * 1.45, cx + l.headW * 1.15, cy - l.headH * 1.45,
                       cx + l.headW * 1.1, cy - 2);
        cairo_close_path(cr);
        fillShaded(cr, mat::steel, Shade::Radial);
        pathRoundRect(cr, cx - l.headW * 1.15, cy - 6, l.headW * 2.3, 6, 2);
        fillShaded(cr, mat::bronze, Shade::Vertical);
        pathRoundRect(cr, cx - 2.5, cy - 6, 5, 16, 2);
        fillShaded(cr, mat::steel, Shade::Horizontal);
        break;
    }
    default: { // Assassin: werewolf in black with a red scarf
        shoulders(cr, cx, 76, 40, mat::shadow);
        headBack(cr, race, l, cx, cy + 2);
        headShape(cr, race, l, cx, cy + 2);
        face(cr, race, l, cx, cy + 2, true);
        cairo_new_path(cr);
        // The scarf band spans y 74–90 and curves down in the middle. A separate quadrilateral
        // tail hangs to the lower right.
        cairo_move_to(cr, cx - 22, 74);
        cairo_curve_to(cr, cx - 10, 82, cx + 10, 82, cx + 22, 74);
        cairo_line_to(cr, cx + 22, 84);
        cairo_curve_to(cr, cx + 10, 90, cx - 10, 90, cx - 22, 84);
        cairo_close_path(cr);
        fillShaded(cr, mat::redCloth, Shade::Vertical);
        double tail[] = {cx + 14, 84, cx + 24, 100, cx + 30, 96, cx + 20, 82};
        pathPoly(cr, tail, 4);
        fillShaded(cr, mat::redCloth, Shade::Vertical);
        break;
    }
    }
    cairo_restore(cr);
    // the frame again on top so the clipped figure sits inside it
    pathRoundRect(cr, 1 + outline() / 2, 1 + outline() / 2, 98 - outline(), 98 - outline(), 14);
    setColour(cr, kInk);
    cairo_set_line_width(cr, outline() * 1.2);
    cairo_stroke(cr);
}

// Grounds for the perk, flaw and race tiles. Class portraits use kClassGround instead.
const Ramp kPerkGround = ramp(0x4a6ad0, 0x203a80, 0x0a1430);
const Ramp kFlawGround = ramp(0xd04a40, 0x80201a, 0x300a08);
const Ramp kRaceGround = ramp(0x8a8270, 0x443e32, 0x181510);

} // namespace

// Out-of-range numbers draw nothing. The Cell is made first: it maps the box into the cell and
// sets the outline width that every helper reads, and it restores the cairo state when the
// function returns.
void paintClassPortrait(cairo_t* cr, int cls, double w, double h) {
    if (cls < 0 || cls >= art::kClassPortraitCount)
        return;
    Cell cell(cr, w, h, 1.0);
    paintPortrait(cr, cls);
}

// Draws the same head helpers as the portraits, with no body or gear. Orc, Werewolf and Dragonkin
// get the stern face.
void paintRaceIcon(cairo_t* cr, int race, double w, double h) {
    if (race < 0 || race >= art::kRaceCount)
        return;
    Cell cell(cr, w, h, 1.0);
    drawBackdrop(cr, kRaceGround);
    RaceLook l = raceLook(race);
    // the bare head, drawn larger than in the portraits
    cairo_save(cr);
    pathRoundRect(cr, 2, 2, 96, 96, 13);
    cairo_clip(cr);
    // Net mapping: (x, y) goes to (50 + 1.45(x - 50), 54 + 1.45(y - 50)). A head half height of 20
    // therefore spans 58 units, and the head sits 4 units below the tile centre.
    cairo_translate(cr, 50, 54);
    cairo_scale(cr, 1.45, 1.45);
    cairo_translate(cr, -50, -50);
    const double cx = 50, cy = 50;
    headBack(cr, race, l, cx, cy);
    headShape(cr, race, l, cx, cy);
    face(cr, race, l, cx, cy, race == Orc || race == Werewolf || race == Dragonkin);
    hairTop(cr, race, l, cx, cy);
    // The Dwarf is the only race given a beard here, shorter than the Warrior's (1.7 instead of
    // 2.1).
    if (race == Dwarf)
        beard(cr, l, cx, cy + 4, 1.7);
    cairo_restore(cr);
    pathRoundRect(cr, 1 + outline() / 2, 1 + outline() / 2, 98 - outline(), 98 - outline(), 14);
    setColour(cr, kInk);
    cairo_set_line_width(cr, outline() * 1.2);
    cairo_stroke(cr);
}

// Each case composes kit symbols at fixed places in the 100-unit box. The default case covers the
// last perk and any other in-range number not listed.
void paintPerkIcon(cairo_t* cr, int perk, double w, double h) {
    if (perk < 0 || perk >= art::kPerkCount)
        return;
    Cell cell(cr, w, h, 1.0);
    drawBackdrop(cr, kPerkGround);
    switch (perk) {
    case 0: // Unexpected: a quiet hourglass behind a shield
        drawHourglass(cr, 36, 44, 56);
        drawShieldBadge(cr, 66, 64, 44, mat::blueCloth, mat::steel);
        break;
    case 1: // Gifted: a mana potion
        drawPotion(cr, 50, 54, 72, mat::mana, 3);
        drawSpark(cr, 78, 24, 10, mat::holy);
        break;
    case 2: { // Daring: a long winding path
        // The winding path is stroked twice. First a wide ink stroke 8 + 2 × outline, kept by
        // stroke_preserve, then an 8-wide colour stroke, which leaves one outline width of ink on
        // each side.
        cairo_new_path(cr);
        cairo_move_to(cr, 16, 80);
        cairo_line_to(cr, 34, 54);
        cairo_line_to(cr, 52, 70);
        cairo_line_to(cr, 66, 40);
        cairo_line_to(cr, 76, 30);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 8 + 2 * outline());
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0x60ff60));
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        // Arrowhead placed just beyond the path's end at (76, 30).
        double hd[] = {88, 16, 70, 24, 82, 38};
        pathPoly(cr, hd, 3);
        fillFlat(cr, hex(0x60ff60));
        break;
    }
    case 3: // Cunning: a sly eye
        drawEye(cr, 50, 52, 74, mat::gold);
        // A heavy lid line arched over the eye gives it the sly look.
        cairo_move_to(cr, 16, 36);
        cairo_curve_to(cr, 36, 28, 64, 28, 84, 40);
        strokeLine(cr, kInk, 5);
        break;
    case 4: // Strong: a fist
        fist(cr, 50, 52, 66, mat::skin);
        break;
    case 5: { // Faithful: a radiant cross
        // A 12-point star with radii 42 and 28 and no rotation makes the halo behind the plus.
        pathStar(cr, 50, 50, 12, 42, 28, 0);
        fillShaded(cr, mat::holy, Shade::Radial);
        drawPlus(cr, 50, 50, 50, ramp(0xffffff, 0xf0f0f0, 0xb0a080));
        break;
    }
    case 6: // Agile: swift arrows
        drawArrow(cr, 50, 50, 84, -35, mat::steel);
        // Three speed lines, each 20 units long and stacked 10 apart. The path builds up through
        // the loop and one strokeLine draws all three.
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 14 + i * 4, 56 + i * 10);
            cairo_line_to(cr, 34 + i * 4, 48 + i * 10);
        }
        strokeLine(cr, hex(0xd0e0ff), 3);
        break;
    case 7: // Frugal: a neat stack of coins
        // Four coin edges, from y 78 up to 42. Each later ellipse overlaps the one below it, and a
        // full coin face tops the stack at y 34.
        for (int i = 0; i < 4; ++i) {
            pathEllipse(cr, 50, 78 - i * 12, 26, 9);
            fillShaded(cr, mat::coinGold, Shade::Vertical);
        }
        drawCoin(cr, 50, 34, 20, mat::coinGold);
        break;
    case 8: { // Intimidating: a glaring horned mask
        // The horns are drawn before the mask so the mask covers their bases.
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            double hn[] = {50 + sgn * 18.0, 34, 50 + sgn * 40.0, 10, 50 + sgn * 30.0, 40};
            pathPoly(cr, hn, 3);
            fillShaded(cr, mat::bone, Shade::Diagonal);
        }
        pathEllipse(cr, 50, 54, 28, 32);
        fillShaded(cr, mat::iron, Shade::Radial);
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            double e[] = {50 + sgn * 6.0, 48, 50 + sgn * 20.0, 42, 50 + sgn * 18.0, 54};
            pathPoly(cr, e, 3);
            fillFlat(cr, hex(0xff3020), 0.7);
        }
        cairo_move_to(cr, 38, 72);
        cairo_line_to(cr, 62, 72);
        strokeLine(cr, kInk, 4);
        break;
    }
    default: // Tough: an armoured heart
        drawHeart(cr, 50, 54, 70, mat::blood);
        pathRoundRect(cr, 20, 44, 60, 10, 3);
        fillShaded(cr, mat::steel, Shade::Vertical);
        // Four rivets at x 27, 42, 57 and 72 along the steel band.
        for (int i = 0; i < 4; ++i) {
            pathEllipse(cr, 27 + i * 15, 49, 2, 2);
            setColour(cr, kInk);
            cairo_fill(cr);
        }
        break;
    }
}

void paintFlawIcon(cairo_t* cr, int flaw, double w, double h) {
    if (flaw < 0 || flaw >= art::kFlawCount)
        return;
    Cell cell(cr, w, h, 1.0);
    drawBackdrop(cr, kFlawGround);
    // Shared red ramp for the down arrows and the cross mark.
    const Ramp downRed = ramp(0xffb0a0, 0xe03020, 0x600a04);
    switch (flaw) {
    case 0: { // Confused: a dizzy swirl
        cairo_new_path(cr);
        // 91 points sweep the angle from 0 to 5π (two and a half turns) while the radius grows
        // from 0 to 36. At i = 45: t = 0.5, a = 2.5π, r = 18, which gives the point (50, 68).
        for (int i = 0; i <= 90; ++i) {
            double t = i / 90.0, a = t * 5 * kPi, r = 36 * t;
            double x = 50 + std::cos(a) * r, y = 50 + std::sin(a) * r;
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        // Same double stroke as the winding path, an ink band under a 6-wide yellow line.
        setColour(cr, kInk);
        cairo_set_line_width(cr, 6 + 2 * outline());
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0xfff080));
        cairo_set_line_width(cr, 6);
        cairo_stroke(cr);
        break;
    }
    case 1: { // Frail: a cracked heart
        drawHeart(cr, 50, 54, 72, ramp(0xffb0b0, 0xc04040, 0x501010));
        // The crack is an eight-point zigzag polygon filled solid ink, running from the heart's
        // top notch down to its tip.
        double c[] = {48, 28, 56, 44, 44, 56, 54, 70, 50, 84, 48, 70, 38, 56, 50, 44};
        pathPoly(cr, c, 8);
        setColour(cr, kInk);
        cairo_fill(cr);
        break;
    }
    case 2: // Cocky: a match of three tiles gives nothing
        // Three tiles at x 13, 39 and 65, each 22 wide with 4-unit gaps.
        for (int i = 0; i < 3; ++i) {
            pathRoundRect(cr, 13 + i * 26, 16, 22, 22, 4);
            fillShaded(cr, mat::holy, Shade::Diagonal, 0.8);
        }
        drawCrossMark(cr, 50, 66, 44, downRed);
        break;
    case 3: // Sneaky: monsters with more health
        drawSkull(cr, 42, 56, 56, mat::bone);
        drawHeart(cr, 74, 28, 26, mat::blood);
        drawPlus(cr, 74, 52, 14, ramp(0xd0ffb0, 0x40c040, 0x105010));
        break;
    case 4: // Reckless: fewer shields
        drawShieldBadge(cr, 42, 52, 60, mat::blueCloth, mat::iron);
        drawDownArrow(cr, 78, 62, 34, downRed);
        break;
    case 5: { // Cautious: an arrow whose head has snapped off
        // The clip keeps only y 36 and below, so the arrow's upper end, head included, is hidden.
        // The head is then drawn again on its own, off to the side, as the broken piece.
        cairo_save(cr);
        cairo_rectangle(cr, 0, 36, 100, 64);
        cairo_clip(cr);
        drawArrow(cr, 44, 58, 84, -35, mat::iron);
        cairo_restore(cr);
        double head[] = {70, 20, 84, 12, 80, 28};
        pathPoly(cr, head, 3);
        fillShaded(cr, mat::iron, Shade::Diagonal);
        drawDownArrow(cr, 24, 28, 28, downRed);
        break;
    }
    case 6: { // Slim: thin, cracked armour
        // A six-sided breastplate, then a thin eight-point crack filled in ink down its middle.
        double p[] = {36, 14, 64, 14, 74, 22, 68, 86, 32, 86, 26, 22};
        pathPoly(cr, p, 6);
        fillShaded(cr, mat::iron, Shade::Horizontal);
        double c[] = {52, 16, 46, 40, 54, 52, 46, 84, 50, 84, 58, 52, 50, 40, 56, 16};
        pathPoly(cr, c, 8);
        setColour(cr, kInk);
        cairo_fill(cr);
        drawDownArrow(cr, 82, 66, 26, downRed);
        break;
    }
    case 7: { // Clumsy: a shield fallen to pieces
        // The shield is drawn twice. Each time it is clipped to one half, inside a space shifted
        // and rotated by ±0.1 rad. The clip rectangle is set after the transform, so each cut edge
        // tilts with its half and the two halves lean apart.
        cairo_save(cr);
        cairo_translate(cr, -6, 4);
        cairo_rotate(cr, -0.1);
        cairo_rectangle(cr, 0, 0, 50, 100);
        cairo_clip(cr);
        drawShieldBadge(cr, 50, 50, 64, mat::cloth, mat::iron);
        cairo_restore(cr);
        cairo_save(cr);
        cairo_translate(cr, 6, 2);
        cairo_rotate(cr, 0.1);
        cairo_rectangle(cr, 50, 0, 50, 100);
        cairo_clip(cr);
        drawShieldBadge(cr, 50, 50, 64, mat::cloth, mat::iron);
        cairo_restore(cr);
        break;
    }
    case 8: // Zealous: the hourglass runs out early
        drawHourglass(cr, 38, 50, 64);
        drawSkull(cr, 72, 66, 34, mat::bone);
        break;
    default: { // Noisy: a clanging bell
        // The bell body, then the clapper under the rim at y 76 and the top loop at y 19.
        cairo_new_path(cr);
        cairo_move_to(cr, 26, 72);
        cairo_curve_to(cr, 34, 64, 30, 24, 50, 22);
        cairo_curve_to(cr, 70, 24, 66, 64, 74, 72);
        cairo_close_path(cr);
        fillShaded(cr, mat::bronze, Shade::Diagonal);
        pathEllipse(cr, 50, 76, 7, 7);
        fillShaded(cr, mat::bronze, Shade::Radial);
        pathEllipse(cr, 50, 19, 5, 5);
        fillShaded(cr, mat::bronze, Shade::Radial);
        // Ring arcs on each side at radii 34 and 42. The left arcs span 0.85π to 1.15π around the
        // left, and the right arcs span -0.15π to 0.15π around the right.
        for (int sgn = -1; sgn <= 1; sgn += 2)
            for (int i = 0; i < 2; ++i) {
                // Clears the path so cairo_arc does not add a line from any leftover current point
                // to the arc's start.
                cairo_new_path(cr);
                cairo_arc(cr, 50, 50, 34 + i * 8, sgn < 0 ? kPi * 0.85 : -kPi * 0.15,
                          sgn < 0 ? kPi * 1.15 : kPi * 0.15);
                strokeLine(cr, hex(0xfff0c0), 3);
            }
        break;
    }
    }
}
