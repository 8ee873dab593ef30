// The 400 item icons: swords, curved swords, maces, hammers, axes, helmets,
// shields, body armour, amulets, rings, charms, rune stones and potions. The
// icon number picks the kind (by range) and, inside the kind, the shape,
// the material ramp and the ornament, so that every icon is distinct.
#include "ArtIcons.h"
#include "ArtIconsKit.h"

#include <cmath>

using namespace art::kit;

namespace {

// Used for the degree-to-radian turn in Axis and for the arcs and angle steps below.
constexpr double kPi = 3.14159265358979323846;

// Two metals of the armoury only: a pale violet "moon silver" and a deep
// blue steel, chosen to stay apart from steel and bronze at icon size.
const Ramp kMoonSilver = ramp(0xead0ff, 0x9a68d8, 0x3a1a70);
// Both custom metals are reached only through kMetals, which sets their place in the metal cycle.
const Ramp kBlueSteel = ramp(0xa0c0ff, 0x3a5ac8, 0x101c50);

// Metals for blades, heads and plates, in an order that spreads neighbours.
const Ramp* const kMetals[] = {&mat::iron,   &mat::steel,    &mat::bronze,   &mat::gold,
                               &mat::bone,   &mat::obsidian, &mat::mithril,  &mat::bloodsteel,
                               &kMoonSilver, &kBlueSteel,    &mat::verdigris};
// Must equal the number of entries in kMetals. metal() wraps by it, so a larger value would read
// past the array and a smaller one would leave the last metals unused.
constexpr int kMetalCount = 11;

// Six hilt metals; every lookup into this table takes its index modulo 6.
const Ramp* const kHilts[] = {&mat::gold, &mat::bronze, &mat::silver, &mat::iron, &mat::bone, &mat::obsidian};

// The double modulo keeps negative indices in range: i = −3 gives −3 % 11 = −3, plus 11 is 8, so
// kMetals[8]. Positive inputs wrap, so metal(13) and metal(2) are the same ramp.
const Ramp& metal(int i) {
    return *kMetals[((i % kMetalCount) + kMetalCount) % kMetalCount];
}

// Gem index 6 means "no gem".
void gemAt(cairo_t* cr, int gem, double x, double y, double r) {
    // Any value outside 0..5, not only 6, draws nothing. That is why weaponLook's seventh value
    // reads as no gem.
    if (gem >= 0 && gem < 6)
        drawGem(cr, x, y, r, kGems[gem]);
}

// Puts the weapon axis on the cell diagonal: local x runs from the lower
// left (grip) to the upper right (point); the cross direction is stretched
// so that the weapons read as solid shapes at icon size.
struct Axis {
    cairo_t* cr;
    // Moves the origin to the cell centre and turns local +x by angle degrees; −45 points it to
    // the upper right because y runs down. It then squeezes the axis to 0.86 and stretches the
    // cross direction by thick. A point at local x 60 lands 51.6 units from the centre along the
    // diagonal. Everything a weapon painter draws while the object lives uses this frame.
    explicit Axis(cairo_t* c, double angle = -45, double thick = 1.3) : cr(c) {
        cairo_save(cr);
        cairo_translate(cr, 50, 50);
        cairo_rotate(cr, angle * kPi / 180);
        cairo_scale(cr, 0.86, thick);
    }
    // Restores the saved state when the painter returns, so the next icon starts from the cell's
    // own frame.
    ~Axis() { cairo_restore(cr); }
};

// Enlarges a weapon head about its mount point on the axis.
struct HeadScale {
    cairo_t* cr;
    // Scales by k about (x, 0), so the mount point stays put and the rest of the head grows away
    // from it. With x 30 and k 1.25, local x 42 maps to 45. Painters create it after the shaft,
    // grip and pommel, so only what follows is enlarged, and it stays in force until the function
    // returns.
    HeadScale(cairo_t* c, double x, double k) : cr(c) {
        cairo_save(cr);
        cairo_translate(cr, x, 0);
        cairo_scale(cr, k, k);
        cairo_translate(cr, -x, 0);
    }
    ~HeadScale() { cairo_restore(cr); }
};

void grip(cairo_t* cr, double x0, double x1, double r, const Ramp& wrap) {
    pathRoundRect(cr, x0, -r, x1 - x0, 2 * r, r * 0.6);
    fillShaded(cr, wrap, Shade::Vertical);
    cairo_new_path(cr);
    for (double x = x0 + 3.5; x < x1 - 1; x += 4.5) {
        cairo_move_to(cr, x, -r);
        cairo_line_to(cr, x + 2.5, r);
    }
    strokeLine(cr, wrap.lo, outline() * 0.7);
}

// One line along the blade in the ramp's darkest tone.
void fuller(cairo_t* cr, double x0, double x1, double y, const Ramp& m) {
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    strokeLine(cr, m.lo, outline() * 0.9);
}

// Glowing rune marks along a blade.
void bladeRunes(cairo_t* cr, double x0, double x1, double y, int seed, Rgb c) {
    // Three glyphs sit at the centres of three equal parts of x0..x1. Each is turned a quarter
    // turn and seeded seed, seed + 1 and seed + 2, so the marks differ. Example: x0 −12 and x1 46
    // give a step of about 19.33 and centres near −2.3, 17 and 36.3.
    int n = 3;
    double step = (x1 - x0) / n;
    for (int i = 0; i < n; ++i) {
        cairo_save(cr);
        cairo_translate(cr, x0 + step * (i + 0.5), y);
        cairo_rotate(cr, kPi / 2);
        drawRuneGlyph(cr, 0, 0, 7, seed + i, c, 1.4);
        cairo_restore(cr);
    }
}

// The materials and ornament of one weapon, all chosen by weaponLook.
struct WeaponLook {
    const Ramp* blade;
    const Ramp* hilt;
    const Ramp* wrap;
    int gem;    // 0..5, 6 none
    bool runes; // glowing runes on the blade or head
};

// Each part uses its own mix of shape, combo and kindSeed, so weapons next to each other in the
// sheet change several parts at once. kindSeed keeps swords, maces, hammers and axes with equal
// numbers apart. Example: straight sword v 7 is shape 2, combo 1, seed 0. That gives blade
// metal(7), hilt kHilts[4], wrap (1 + 4) % 5 = 0 and gem (1 + 2) % 7 = 3, with runes because (1 +
// 2) % 4 is 3. All inputs are non-negative, so the plain modulos stay in range.
WeaponLook weaponLook(int shape, int combo, int kindSeed) {
    WeaponLook l;
    l.blade = &metal(combo * 5 + shape + kindSeed);
    l.hilt = kHilts[(combo * 2 + shape + kindSeed) % 6];
    static const Ramp* const wraps[] = {&mat::leather, &mat::darkLeather, &mat::redCloth, &mat::blueCloth,
                                        &mat::wood};
    l.wrap = wraps[(combo + shape * 2) % 5];
    l.gem = (combo + shape + kindSeed) % 7;
    l.runes = ((combo + shape) % 4) == 3;
    return l;
}

// Compares ramp addresses, so only the obsidian and bloodsteel ramps themselves get the warm
// colour; every other blade gets the cool one.
Rgb runeColour(const WeaponLook& l) {
    return l.blade == &mat::obsidian || l.blade == &mat::bloodsteel ? hex(0xffb040) : hex(0x60e8ff);
}

// style % 3 chooses a straight bar, quillons curving back toward the grip, or a winged plate. Each
// shape is mirrored across the axis, centred at x, about t thick and reaching half to either side;
// the curved and winged ends reach a little further.
void crossGuard(cairo_t* cr, double x, double half, double t, const Ramp& m, int style) {
    cairo_new_path(cr);
    switch (style % 3) {
    case 0:
        pathRoundRect(cr, x - t / 2, -half, t, 2 * half, t / 2);
        break;
    case 1: { // quillons drooping toward the grip
        cairo_move_to(cr, x + t / 2, -half * 0.6);
        cairo_curve_to(cr, x + t / 2, -half * 0.9, x - t, -half, x - t * 1.6, -half * 1.05);
        cairo_line_to(cr, x - t * 0.8, -half * 0.55);
        cairo_line_to(cr, x - t / 2, 0);
        cairo_line_to(cr, x - t * 0.8, half * 0.55);
        cairo_line_to(cr, x - t * 1.6, half * 1.05);
        cairo_curve_to(cr, x - t, half, x + t / 2, half * 0.9, x + t / 2, half * 0.6);
        cairo_close_path(cr);
        break;
    }
    default: { // winged guard
        // Seven points run from the upper wing tip, through the waist at (x − t/2, 0), to the
        // lower tip.
        double p[] = {x + t, -half * 0.3, x - t * 0.2, -half,       x - t * 0.6, -half * 0.45, x - t / 2,
                      0,     x - t * 0.6, half * 0.45, x - t * 0.2, half,        x + t,        half * 0.3};
        pathPoly(cr, p, 7);
        break;
    }
    }
    fillShaded(cr, m, Shade::Vertical);
}

// The gem needs a pommel radius above 4. Both callers pass 5.5 or more, so in this file only the
// look's gem choice decides.
void pommel(cairo_t* cr, double x, double r, const WeaponLook& l) {
    pathEllipse(cr, x, 0, r, r);
    fillShaded(cr, *l.hilt, Shade::Radial);
    if (l.gem < 6 && r > 4)
        gemAt(cr, l.gem, x, 0, r * 0.6);
}

// v runs 0..19. shape v % 5 picks the sword kind; combo v / 5 (0..3) picks the look and the guard
// style. The defaults are the arming sword, and the switch overrides them per kind. guard is the
// blade's base, tip its point, gripEnd the pommel centre, bw the blade width and gh the guard's
// half length.
void paintStraightSword(cairo_t* cr, int v) {
    int shape = v % 5, combo = v / 5;
    WeaponLook l = weaponLook(shape, combo, 0);
    Axis ax(cr, -45, 1.35);
    double tip = 60, guard = -18, bw = 8, gripEnd = -46, gh = 15;
    int guardStyle = combo % 3;
    switch (shape) {
    case 0: // arming sword
        break;
    case 1: // broadsword
        bw = 12, tip = 52, guard = -14, gripEnd = -40, gh = 17;
        break;
    case 2: // dagger, drawn large
        bw = 11, tip = 42, guard = -6, gripEnd = -32, gh = 12;
        break;
    case 3: // greatsword
        bw = 9.5, tip = 64, guard = -24, gripEnd = -62, gh = 20;
        break;
    case 4: // flamberge
        bw = 9, tip = 62, guard = -20, gripEnd = -52, gh = 16;
        break;
    }
    // blade
    cairo_new_path(cr);
    // The flamberge's edge is five curves, each seg long, bulging 3 out and 2 in around the edge
    // line. The lower edge runs back through the same segments with the offsets mirrored, so both
    // edges wave together. With guard −20 and tip 62, seg is (62 − 10 + 20) / 5 = 14.4, and the
    // waves end 10 short of the point.
    if (shape == 4) {
        cairo_move_to(cr, guard, -bw / 2);
        int waves = 5;
        double seg = (tip - 10 - guard) / waves;
        for (int i = 0; i < waves; ++i) {
            double x = guard + seg * i;
            cairo_curve_to(cr, x + seg * 0.3, -bw / 2 - 3, x + seg * 0.6, -bw / 2 + 2, x + seg, -bw / 2);
        }
        cairo_line_to(cr, tip, 0);
        cairo_line_to(cr, tip - 10, bw / 2);
        for (int i = waves - 1; i >= 0; --i) {
            double x = guard + seg * i;
            cairo_curve_to(cr, x + seg * 0.6, bw / 2 + 3, x + seg * 0.3, bw / 2 - 2, x, bw / 2);
        }
        cairo_close_path(cr);
    } else if (shape == 2) {
        double p[] = {guard, -bw / 2, tip - 18, -bw * 0.35, tip, 0, tip - 18, bw * 0.35, guard, bw / 2};
        pathPoly(cr, p, 5);
    } else {
        double p[] = {guard, -bw / 2, tip - bw * 1.2, -bw / 2, tip, 0, tip - bw * 1.2, bw / 2, guard, bw / 2};
        pathPoly(cr, p, 5);
    }
    // Parts go back to front: blade, fuller and runes, then the grip, then the guard over the
    // grip's end, the guard gem, and last the pommel over the grip's other end.
    fillShaded(cr, *l.blade, Shade::Vertical);
    // Stops 1.6 blade widths from the tip so the groove ends before the taper; for the arming
    // sword that is 47.2.
    fuller(cr, guard + 3, tip - bw * 1.6, 0, *l.blade);
    if (l.runes)
        bladeRunes(cr, guard + 6, tip - 14, 0, v, runeColour(l));
    // The grip starts 3 past the pommel centre so the pommel hides its end. The greatsword gets a
    // thicker grip.
    grip(cr, gripEnd + 3, guard, shape == 3 ? 4.2 : 3.6, *l.wrap);
    crossGuard(cr, guard, gh, 5.5, *l.hilt, guardStyle);
    // The dagger skips the guard gem; the other kinds set it on the guard at the blade's base.
    if (l.gem < 6 && shape != 2)
        gemAt(cr, l.gem, guard, 0, 3.6);
    pommel(cr, gripEnd, shape == 1 ? 7.5 : 6, l);
}

// Numbered like the straight swords, with kindSeed 3 for the look. The extra translate works in
// the rotated, scaled frame and shifts the whole sword within the cell. The defaults are the
// sabre. back and edge are the blade's half widths above and below the axis, bend lifts the point,
// and widen deepens the blade toward it.
void paintCurvedSword(cairo_t* cr, int v) {
    int shape = v % 5, combo = v / 5;
    WeaponLook l = weaponLook(shape, combo, 3);
    // the blade bows toward the upper left, so the axis turns a little flatter
    Axis ax(cr, -32, 1.2);
    cairo_translate(cr, -4, 7);
    double guard = -16, tip = 62, gripEnd = -46;
    double back = 4, edge = 6, bend = 14, widen = 0;
    switch (shape) {
    case 0: // sabre
        break;
    case 1: // scimitar: widens toward the point
        bend = 18, widen = 7, tip = 58;
        break;
    case 2: // katana: long slim, gentle curve
        back = 3.2, edge = 4.2, bend = 8, tip = 64, guard = -22, gripEnd = -60;
        break;
    case 3: // falchion: broad cleaver tip
        back = 4, edge = 9, bend = 6, widen = 9, tip = 52;
        break;
    case 4: // cutlass: short and wide
        back = 5, edge = 8, bend = 12, tip = 50, guard = -12, gripEnd = -40;
        break;
    }
    // blade: the back runs along the top (local -y), bows upward toward the point
    cairo_new_path(cr);
    // The back edge bows up to the point at −bend − back; the sabre's point sits at y −18. The
    // cutting edge comes back through a point whose depth widen adds to. The last curve returns
    // along edge to the guard.
    cairo_move_to(cr, guard, -back);
    cairo_curve_to(cr, guard + (tip - guard) * 0.45, -back - bend * 0.25, tip - 14, -back - bend * 0.6, tip,
                   -bend - back);
    cairo_curve_to(cr, tip - 6, -bend + edge * 0.2 + widen * 0.3, tip - 14, -bend * 0.4 + edge + widen,
                   guard + (tip - guard) * 0.55, edge + widen * 0.5 - bend * 0.15);
    cairo_curve_to(cr, guard + (tip - guard) * 0.3, edge, guard + 6, edge, guard, edge);
    cairo_close_path(cr);
    fillShaded(cr, *l.blade, Shade::Vertical);
    // A highlight two units inside the back edge, following the same bow.
    cairo_move_to(cr, guard + 3, -back + 2);
    cairo_curve_to(cr, guard + (tip - guard) * 0.45, -back - bend * 0.25 + 2, tip - 18,
                   -back - bend * 0.55 + 2, tip - 8, -bend - back + 3);
    strokeLine(cr, l.blade->hi, outline() * 0.9);
    if (l.runes)
        bladeRunes(cr, guard + 6, guard + (tip - guard) * 0.55, 1, v + 5, runeColour(l));
    grip(cr, gripEnd + 3, guard, shape == 2 ? 3.8 : 3.6, *l.wrap);
    // The katana gets an oval disc guard instead of a bar.
    if (shape == 2) { // disc guard
        pathEllipse(cr, guard, 0, 4, 11);
        fillShaded(cr, *l.hilt, Shade::Vertical);
    } else if (shape == 0 || shape == 4) { // knuckle bow
        cairo_new_path(cr);
        cairo_move_to(cr, guard, edge + 1);
        cairo_curve_to(cr, guard - 6, edge + 12, gripEnd + 4, edge + 12, gripEnd + 2, 3);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 3.2 + 2 * outline());
        cairo_stroke_preserve(cr);
        setColour(cr, l.hilt->mid);
        cairo_set_line_width(cr, 3.2);
        cairo_stroke(cr);
        if (shape == 4) {
            pathEllipse(cr, guard - 2, 3, 7, 10);
            fillShaded(cr, *l.hilt, Shade::Radial);
        }
        crossGuard(cr, guard, 10, 4.5, *l.hilt, 0);
    } else {
        // The scimitar (shape 1) takes the winged guard; the falchion (shape 3) takes the drooping
        // one.
        crossGuard(cr, guard, 12, 5, *l.hilt, shape == 1 ? 2 : 1);
    }
    if (l.gem < 6)
        gemAt(cr, l.gem, guard, 0, 3.2);
    pommel(cr, gripEnd, 5.5, l);
}

// A pill with fully round ends along the axis.
void shaft(cairo_t* cr, double x0, double x1, double r, const Ramp& m) {
    pathRoundRect(cr, x0, -r, x1 - x0, 2 * r, r);
    fillShaded(cr, m, Shade::Vertical);
}

// Five shaft materials, chosen by i % 5; every caller passes a non-negative value.
const Ramp& shaftRamp(int i) {
    static const Ramp* const shafts[] = {&mat::wood, &mat::darkLeather, &mat::iron, &mat::bone,
                                         &mat::leather};
    return *shafts[i % 5];
}

// Ten maces: shape v % 5, combo v / 5 (0 or 1), kindSeed 7. The head takes the look's blade metal.
// The club gets a cross scale of 1.25; the others keep 1.0.
void paintMace(cairo_t* cr, int v) {
    int shape = v % 5, combo = v / 5;
    WeaponLook l = weaponLook(shape, combo, 7);
    const Ramp& head = *l.blade;
    Axis ax(cr, -45, shape == 2 ? 1.25 : 1.0);
    double hx = 30;
    // The club returns early, so it has no shaft, butt knob, head scaling or runes. Its wood
    // depends on whether combo is zero.
    if (shape == 2) { // club: one tapered piece of wood with studs
        const Ramp& wood = combo ? mat::darkLeather : mat::wood;
        cairo_new_path(cr);
        cairo_move_to(cr, -58, -4);
        cairo_curve_to(cr, -10, -5, 30, -15, 50, -13);
        cairo_curve_to(cr, 60, -12, 60, 12, 50, 13);
        cairo_curve_to(cr, 30, 15, -10, 5, -58, 4);
        cairo_close_path(cr);
        fillShaded(cr, wood, Shade::Vertical);
        // Five studs from x 14 to 46, eight apart, alternating below and above the axis.
        for (int i = 0; i < 5; ++i) {
            double x = 14 + i * 8, y = (i % 2 ? -6 : 6);
            pathStar(cr, x, y, 4, 4.5, 1.8, 45);
            fillShaded(cr, head, Shade::Radial, 0.7);
        }
        grip(cr, -58, -36, 4.2, *l.wrap);
        return;
    }
    // Shaft, grip and butt knob are drawn before HeadScale, so only the head grows by 1.25 about
    // hx.
    shaft(cr, -58, hx, 4.2, shaftRamp(shape + combo));
    grip(cr, -56, -32, 5.2, *l.wrap);
    pathEllipse(cr, -58, 0, 6, 6);
    fillShaded(cr, *l.hilt, Shade::Radial);
    HeadScale hs(cr, hx, 1.25);
    switch (shape) {
    // Three flanges at −9, 0 and 9 go under the round head, which covers their roots. Two swept
    // wings and a collar in the hilt metal finish it.
    case 0: { // flanged
        for (int i = 0; i < 3; ++i) {
            double y = (i - 1) * 9;
            double p[] = {hx - 12, y - 2, hx + 14, y - 4, hx + 18, y, hx + 14, y + 4, hx - 12, y + 2};
            pathPoly(cr, p, 5);
            fillShaded(cr, head, Shade::Vertical);
        }
        double f[] = {hx - 14, -16, hx + 10, -19, hx + 16, -13, hx + 16, 13, hx + 10, 19, hx - 14, 16};
        (void)f;
        pathEllipse(cr, hx + 2, 0, 12, 13);
        fillShaded(cr, head, Shade::Radial);
        for (int i = -1; i <= 1; i += 2) {
            double p[] = {hx - 8, i * 10.0, hx + 12, i * 12.0, hx + 14, i * 22.0, hx - 4, i * 18.0};
            pathPoly(cr, p, 4);
            fillShaded(cr, head, Shade::Diagonal);
        }
        pathRoundRect(cr, hx - 14, -7, 6, 14, 2);
        fillShaded(cr, *l.hilt, Shade::Vertical);
        break;
    }
    case 1: { // morningstar
        // An eight-pointed star under a ball of its inner radius, so only the spikes stand out.
        pathStar(cr, hx + 4, 0, 8, 22, 12, 0);
        fillShaded(cr, head, Shade::Radial);
        pathEllipse(cr, hx + 4, 0, 12, 12);
        fillShaded(cr, head, Shade::Radial);
        pathRoundRect(cr, hx - 12, -6, 6, 12, 2);
        fillShaded(cr, *l.hilt, Shade::Vertical);
        break;
    }
    // The crown is a nine-point outline in the hilt metal. Its gem colour follows combo, and runes
    // are left out below because the gem fills the head.
    case 3: { // scepter: crowned head with a gem
        double p[] = {hx - 10, -6,      hx + 4, -16,    hx + 8, -8,     hx + 16, -14,     hx + 18,
                      0,       hx + 16, 14,     hx + 8, 8,      hx + 4, 16,      hx - 10, 6};
        pathPoly(cr, p, 9);
        fillShaded(cr, *l.hilt, Shade::Diagonal);
        drawGem(cr, hx + 5, 0, 7.5, kGems[(combo * 3 + 1) % 6]);
        pathEllipse(cr, hx + 21, 0, 3.5, 3.5);
        fillShaded(cr, *l.hilt, Shade::Radial);
        break;
    }
    // The top spike is drawn first so the cylinder covers its base. Three pairs of side spikes and
    // a hilt-coloured band follow.
    default: { // spiked cylinder with a top spike
        double s[] = {hx + 12, -7, hx + 28, 0, hx + 12, 7};
        pathPoly(cr, s, 3);
        fillShaded(cr, head, Shade::Vertical);
        pathRoundRect(cr, hx - 12, -11, 26, 22, 4);
        fillShaded(cr, head, Shade::Vertical);
        for (int i = 0; i < 3; ++i) {
            for (int sgn = -1; sgn <= 1; sgn += 2) {
                double p[] = {hx - 8 + i * 9, sgn * 11.0, hx - 4 + i * 9, sgn * 19.0, hx + i * 9, sgn * 11.0};
                pathPoly(cr, p, 3);
                fillShaded(cr, head, Shade::Diagonal, 0.8);
            }
        }
        pathRoundRect(cr, hx - 3, -11, 4, 22, 1);
        fillShaded(cr, *l.hilt, Shade::Vertical, 0.7);
        break;
    }
    }
    if (l.runes && shape != 3)
        drawRuneGlyph(cr, hx + 3, 0, 7, v, runeColour(l), 1.6);
}

// Ten hammers numbered like the maces, with kindSeed 2. The shaft ramp is shifted by one, so a
// hammer and a mace with the same shape and combo never share a shaft.
void paintHammer(cairo_t* cr, int v) {
    int shape = v % 5, combo = v / 5;
    WeaponLook l = weaponLook(shape, combo, 2);
    const Ramp& head = *l.blade;
    Axis ax(cr, -45, 1.0);
    double hx = 30;
    shaft(cr, -60, hx + 8, 4.2, shaftRamp(shape + combo + 1));
    grip(cr, -58, -34, 5.2, *l.wrap);
    pathEllipse(cr, -60, 0, 5.5, 5.5);
    fillShaded(cr, *l.hilt, Shade::Radial);
    HeadScale hs(cr, hx, 1.2);
    switch (shape) {
    // Across the axis the head block runs from −10 to 20, with a spike out to −32 on the other
    // side. The spike goes first so the block covers its base.
    case 0: { // warhammer: square face on one side, spike on the other
        double sp[] = {hx - 5, -10, hx + 5, -10, hx, -32};
        pathPoly(cr, sp, 3);
        fillShaded(cr, head, Shade::Horizontal);
        pathRoundRect(cr, hx - 8, -10, 16, 30, 2);
        fillShaded(cr, head, Shade::Horizontal);
        pathRoundRect(cr, hx - 10, 16, 20, 8, 2);
        fillShaded(cr, head, Shade::Horizontal);
        break;
    }
    case 1: { // maul: a big block
        pathRoundRect(cr, hx - 14, -22, 28, 44, 4);
        fillShaded(cr, head, Shade::Diagonal);
        pathRoundRect(cr, hx - 14, -22, 28, 7, 2);
        fillShaded(cr, *l.hilt, Shade::Vertical, 0.7);
        pathRoundRect(cr, hx - 14, 15, 28, 7, 2);
        fillShaded(cr, *l.hilt, Shade::Vertical, 0.7);
        break;
    }
    case 2: { // sledge: a round drum
        pathRoundRect(cr, hx - 11, -24, 22, 48, 8);
        fillShaded(cr, head, Shade::Horizontal);
        pathEllipse(cr, hx, -24, 11, 4);
        fillShaded(cr, head, Shade::Radial, 0.8);
        break;
    }
    case 3: { // hammer with a curved claw
        cairo_new_path(cr);
        cairo_move_to(cr, hx - 6, -8);
        cairo_curve_to(cr, hx - 6, -20, hx - 14, -30, hx - 24, -32);
        cairo_curve_to(cr, hx - 12, -24, hx + 4, -20, hx + 6, -8);
        cairo_close_path(cr);
        fillShaded(cr, head, Shade::Diagonal);
        pathRoundRect(cr, hx - 8, -10, 16, 22, 2);
        fillShaded(cr, head, Shade::Horizontal);
        pathRoundRect(cr, hx - 11, 10, 22, 12, 3);
        fillShaded(cr, head, Shade::Horizontal);
        break;
    }
    default: { // ornate double-faced hammer with an emblem
        pathRoundRect(cr, hx - 9, -26, 18, 52, 3);
        fillShaded(cr, head, Shade::Horizontal);
        pathRoundRect(cr, hx - 12, -28, 24, 8, 2);
        fillShaded(cr, *l.hilt, Shade::Vertical, 0.8);
        pathRoundRect(cr, hx - 12, 20, 24, 8, 2);
        fillShaded(cr, *l.hilt, Shade::Vertical, 0.8);
        drawGem(cr, hx, 0, 7, kGems[(combo * 2 + 3) % 6]);
        break;
    }
    }
    // The ornate hammer has a gem at its centre, so it gets no runes. On the warhammer the glyph
    // moves 5 toward the face, away from the spike.
    if (l.runes && shape != 4)
        drawRuneGlyph(cr, hx, shape == 0 ? 5 : 0, 8, v, runeColour(l), 1.6);
}

// Ten axes with kindSeed 5. Shapes 2 and 3 are pole arms: they get a steeper axis, a longer shaft,
// a grip further up, a head mounted further out and a smaller head scale. The double axe grows by
// 1.1 and the rest by 1.35.
void paintAxe(cairo_t* cr, int v) {
    int shape = v % 5, combo = v / 5;
    WeaponLook l = weaponLook(shape, combo, 5);
    const Ramp& head = *l.blade;
    bool pole = shape == 2 || shape == 3;
    Axis ax(cr, pole ? -55 : -45, 1.0);
    double hx = pole ? 22 : 20;
    shaft(cr, pole ? -66 : -58, hx + (pole ? 18 : 8), 4.0, shaftRamp(shape + combo * 2));
    grip(cr, pole ? -40 : -56, pole ? -20 : -34, 5.0, *l.wrap);
    HeadScale hs(cr, hx, pole ? 1.15 : shape == 1 ? 1.1 : 1.35);
    switch (shape) {
    case 0: { // bearded axe
        cairo_new_path(cr);
        cairo_move_to(cr, hx - 6, -4);
        cairo_line_to(cr, hx - 6, -12);
        cairo_curve_to(cr, hx, -16, hx + 6, -22, hx + 6, -32);
        cairo_curve_to(cr, hx + 14, -26, hx + 20, -14, hx + 20, 0);
        cairo_curve_to(cr, hx + 12, -2, hx + 4, 2, hx + 6, 8);
        cairo_line_to(cr, hx + 6, 6);
        cairo_line_to(cr, hx - 6, 6);
        cairo_close_path(cr);
        // rotate the blade to stand out from the haft
        fillShaded(cr, head, Shade::Diagonal);
        cairo_move_to(cr, hx + 8, -28);
        cairo_curve_to(cr, hx + 15, -22, hx + 18, -12, hx + 18, -2);
        strokeLine(cr, head.hi, outline());
        break;
    }
    case 1: { // double axe
        // sgn −1 and 1 draw the same blade on both sides of the axis, and the square hub covers
        // the two inner ends.
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, hx - 5, sgn * 5.0);
            cairo_curve_to(cr, hx - 10, sgn * 14.0, hx - 18, sgn * 22.0, hx - 16, sgn * 30.0);
            cairo_curve_to(cr, hx, sgn * 34.0, hx + 18, sgn * 30.0, hx + 20, sgn * 26.0);
            cairo_curve_to(cr, hx + 16, sgn * 20.0, hx + 9, sgn * 14.0, hx + 5, sgn * 5.0);
            cairo_close_path(cr);
            fillShaded(cr, head, Shade::Diagonal);
        }
        pathRoundRect(cr, hx - 7, -7, 14, 14, 3);
        fillShaded(cr, *l.hilt, Shade::Radial);
        break;
    }
    // A spear point, the main blade on the negative side of the axis, and a hook on the positive
    // side.
    case 2: { // halberd: blade, back hook and spear point
        double sp[] = {hx + 16, -4, hx + 36, 0, hx + 16, 4};
        pathPoly(cr, sp, 3);
        fillShaded(cr, head, Shade::Vertical);
        cairo_new_path(cr);
        cairo_move_to(cr, hx - 6, -3);
        cairo_line_to(cr, hx - 4, -22);
        cairo_curve_to(cr, hx + 4, -26, hx + 14, -24, hx + 18, -20);
        cairo_curve_to(cr, hx + 12, -12, hx + 10, -6, hx + 12, -3);
        cairo_close_path(cr);
        fillShaded(cr, head, Shade::Diagonal);
        double hook[] = {hx, 3, hx + 8, 3, hx + 2, 16};
        pathPoly(cr, hook, 3);
        fillShaded(cr, head, Shade::Diagonal);
        break;
    }
    case 3: { // bardiche: a long crescent
        cairo_new_path(cr);
        cairo_move_to(cr, hx - 20, -3);
        cairo_curve_to(cr, hx - 22, -14, hx - 14, -24, hx + 6, -26);
        cairo_curve_to(cr, hx + 20, -26, hx + 30, -16, hx + 30, -4);
        cairo_curve_to(cr, hx + 20, -10, hx, -8, hx - 8, -3);
        cairo_close_path(cr);
        fillShaded(cr, head, Shade::Diagonal);
        cairo_move_to(cr, hx - 16, -12);
        cairo_curve_to(cr, hx - 12, -20, hx, -23, hx + 10, -23);
        strokeLine(cr, head.hi, outline());
        break;
    }
    default: { // hatchet: small head, feathers on the haft
        cairo_new_path(cr);
        cairo_move_to(cr, hx - 2, -4);
        cairo_line_to(cr, hx + 2, -14);
        cairo_curve_to(cr, hx + 8, -20, hx + 16, -22, hx + 20, -22);
        cairo_curve_to(cr, hx + 20, -12, hx + 16, -4, hx + 10, 2);
        cairo_line_to(cr, hx + 6, 6);
        cairo_line_to(cr, hx - 2, 6);
        cairo_close_path(cr);
        fillShaded(cr, head, Shade::Diagonal);
        // Two feathers seven units apart on the haft, one red and one white.
        for (int i = 0; i < 2; ++i) {
            double p[] = {-20.0 + i * 7, 3, -14.0 + i * 7, 16, -18.0 + i * 7, 17, -24.0 + i * 7, 4};
            pathPoly(cr, p, 4);
            fillShaded(cr, i ? mat::redCloth : mat::whiteCloth, Shade::Vertical, 0.8);
        }
        break;
    }
    }
    // The gem sits at the mount point except on the double axe, whose hub already fills it.
    if (l.gem < 6 && shape != 1)
        gemAt(cr, l.gem, hx, 0, 3.6);
    // The glyph goes on the blade: on the positive side of the axis for the double axe, on the
    // negative side for the rest.
    if (l.runes)
        drawRuneGlyph(cr, hx + (shape == 3 ? 6 : 8), shape == 1 ? 20 : -14, 7, v, runeColour(l), 1.5);
}

// ---------------------------------------------------------------- helmets

const Ramp* const kPlumes[] = {&mat::redCloth, &mat::blueCloth, &mat::whiteCloth, &mat::purpleCloth,
                               &mat::greenCloth};
const Ramp kOchreHood = ramp(0xf8e090, 0xc09a30, 0x504008);
// Five wing ramps, chosen by combo % 5.
const Ramp* const kWings[] = {&mat::whiteCloth, &mat::shadow, &mat::gold, &mat::redCloth, &mat::bone};

// Eighty helmets: shape v % 8 picks the kind, and combo v / 8 (0..9) picks the metal, trim,
// ornament and gem. orn cycles through none, gem, trim, and plume or runes. Example: v 13 is shape
// 5, combo 1, giving metal(8), trim kHilts[0], orn 6 % 4 = 2 (trim) and gem 0.
void paintHelmet(cairo_t* cr, int v) {
    int shape = v % 8, combo = v / 8; // combo 0..9
    const Ramp& m = metal(combo * 3 + shape);
    const Ramp& trim = *kHilts[(combo + shape) % 6];
    int orn = (combo + shape) % 4; // 0 none, 1 gem, 2 trim, 3 plume or runes
    int gem = (combo + shape) % 6;
    switch (shape) {
    case 0: { // nasal helm
        // The plume goes first so the dome covers its root.
        if (orn == 3) {
            cairo_new_path(cr);
            cairo_move_to(cr, 50, 16);
            cairo_curve_to(cr, 60, 0, 80, 2, 88, 14);
            cairo_curve_to(cr, 74, 10, 64, 14, 56, 22);
            cairo_close_path(cr);
            fillShaded(cr, *kPlumes[combo % 5], Shade::Diagonal);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, 16, 70);
        cairo_curve_to(cr, 14, 30, 30, 16, 50, 16);
        cairo_curve_to(cr, 70, 16, 86, 30, 84, 70);
        cairo_close_path(cr);
        fillShaded(cr, m, Shade::Radial);
        // Two ridge lines down the dome, one on each side, stroked together.
        for (int i = -1; i <= 1; i += 2) {
            cairo_move_to(cr, 50 + i * 14, 20);
            cairo_curve_to(cr, 50 + i * 20, 34, 50 + i * 22, 50, 50 + i * 22, 62);
        }
        strokeLine(cr, m.lo, outline());
        // The brow band, then the nose bar over it; both take the trim metal when orn is 2.
        pathRoundRect(cr, 12, 58, 76, 12, 3);
        fillShaded(cr, orn == 2 ? trim : m, Shade::Vertical);
        pathRoundRect(cr, 45, 58, 10, 32, 3);
        fillShaded(cr, orn == 2 ? trim : m, Shade::Horizontal);
        if (orn == 1)
            drawGem(cr, 50, 45, 6, kGems[gem]);
        break;
    }
    case 1: { // great helm: a flat-topped bucket
        // An ink eye slit, a vertical bar below it, and two columns of three breathing holes.
        pathRoundRect(cr, 18, 14, 64, 76, 8);
        fillShaded(cr, m, Shade::Horizontal);
        pathRoundRect(cr, 24, 40, 52, 7, 2);
        setColour(cr, kInk);
        cairo_fill(cr);
        pathRoundRect(cr, 46, 47, 8, 36, 2);
        fillShaded(cr, orn == 2 ? trim : m, Shade::Horizontal, 0.8);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c) {
                pathEllipse(cr, 34 + c * 32, 58 + r * 8, 1.8, 1.8);
                setColour(cr, kInk);
                cairo_fill(cr);
            }
        if (orn == 2) {
            pathRoundRect(cr, 18, 14, 64, 8, 3);
            fillShaded(cr, trim, Shade::Vertical);
        }
        if (orn == 1)
            drawGem(cr, 50, 28, 6, kGems[gem]);
        if (orn == 3)
            drawRuneGlyph(cr, 32, 26, 9, v, hex(0x60e8ff), 1.6);
        break;
    }
    case 2: { // horned helm
        // The horns are drawn first so the dome covers their roots. Odd combos get bone, even ones
        // obsidian.
        const Ramp& horn = combo % 2 ? mat::bone : mat::obsidian;
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, 50 + sgn * 22, 46);
            cairo_curve_to(cr, 50 + sgn * 40, 44, 50 + sgn * 48, 30, 50 + sgn * 44, 6);
            cairo_curve_to(cr, 50 + sgn * 38, 22, 50 + sgn * 32, 30, 50 + sgn * 20, 32);
            cairo_close_path(cr);
            fillShaded(cr, horn, Shade::Horizontal);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, 22, 74);
        cairo_curve_to(cr, 20, 36, 32, 22, 50, 22);
        cairo_curve_to(cr, 68, 22, 80, 36, 78, 74);
        cairo_close_path(cr);
        fillShaded(cr, m, Shade::Radial);
        pathRoundRect(cr, 18, 64, 64, 12, 3);
        fillShaded(cr, orn == 2 ? trim : m, Shade::Vertical);
        pathRoundRect(cr, 32, 76, 10, 14, 3);
        fillShaded(cr, m, Shade::Horizontal);
        pathRoundRect(cr, 58, 76, 10, 14, 3);
        fillShaded(cr, m, Shade::Horizontal);
        if (orn == 1)
            drawGem(cr, 50, 48, 6, kGems[gem]);
        if (orn == 3)
            drawRuneGlyph(cr, 50, 44, 10, v, hex(0xffb040), 1.8);
        break;
    }
    case 3: { // crown
        // The crown body has four peaks. Every crown gets a centre gem and two side gems, whatever
        // orn is.
        double p[] = {14, 78, 14, 30, 30, 50, 40, 22, 50, 44, 60, 22, 70, 50, 86, 30, 86, 78};
        const Ramp& c = trim;
        pathPoly(cr, p, 9);
        fillShaded(cr, m, Shade::Vertical);
        for (int i = 0; i < 5; ++i) {
            double xs[] = {14, 40, 60, 86};
            if (i < 4) {
                pathEllipse(cr, xs[i], i == 1 || i == 2 ? 20 : 28, 4, 4);
                fillShaded(cr, c, Shade::Radial, 0.7);
            }
        }
        pathRoundRect(cr, 12, 62, 76, 18, 3);
        fillShaded(cr, m, Shade::Vertical);
        drawGem(cr, 50, 71, 7, kGems[gem]);
        drawGem(cr, 28, 71, 4.5, kGems[(gem + 2) % 6]);
        drawGem(cr, 72, 71, 4.5, kGems[(gem + 2) % 6]);
        break;
    }
    case 4: { // hood: cloth, dark face opening
        // Ten cloths indexed by combo directly; combo stays within 0..9 because v is below 80.
        static const Ramp* const cloths[] = {
            &mat::cloth,       &mat::redCloth,   &mat::greenCloth, &mat::blueCloth, &mat::purpleCloth,
            &mat::darkLeather, &mat::whiteCloth, &kOchreHood,      &mat::shadow,    &mat::verdigris};
        const Ramp& c = *cloths[combo];
        cairo_new_path(cr);
        cairo_move_to(cr, 12, 92);
        cairo_curve_to(cr, 14, 60, 20, 30, 40, 14);
        cairo_curve_to(cr, 52, 4, 62, 6, 66, 14);
        cairo_curve_to(cr, 84, 30, 88, 60, 88, 92);
        cairo_close_path(cr);
        fillShaded(cr, c, Shade::Diagonal);
        cairo_new_path(cr);
        cairo_move_to(cr, 30, 78);
        cairo_curve_to(cr, 28, 50, 38, 32, 50, 30);
        cairo_curve_to(cr, 62, 32, 72, 50, 70, 78);
        cairo_curve_to(cr, 62, 84, 38, 84, 30, 78);
        cairo_close_path(cr);
        // The face opening is a flat near-black fill. The eyes glow red for orn 3 and yellow
        // otherwise, and orn 1 or 2 adds a gem at the chin.
        fillFlat(cr, hex(0x0c0810));
        pathEllipse(cr, 42, 58, 3.5, 2);
        pathEllipse(cr, 58, 58, 3.5, 2);
        setColour(cr, orn == 3 ? hex(0xff5030) : hex(0xffe060));
        cairo_fill(cr);
        if (orn == 1 || orn == 2)
            drawGem(cr, 50, 88, 5.5, kGems[gem]);
        break;
    }
    // A pointed dome, then a visor whose lower tip reaches y 90, eye slits in ink and three
    // breathing holes.
    case 5: { // bascinet with a pointed visor
        cairo_new_path(cr);
        cairo_move_to(cr, 20, 80);
        cairo_curve_to(cr, 18, 40, 34, 20, 50, 8);
        cairo_curve_to(cr, 66, 20, 82, 40, 80, 80);
        cairo_close_path(cr);
        fillShaded(cr, m, Shade::Radial);
        cairo_new_path(cr);
        cairo_move_to(cr, 26, 44);
        cairo_curve_to(cr, 40, 40, 60, 40, 74, 44);
        cairo_line_to(cr, 62, 84);
        cairo_line_to(cr, 50, 90);
        cairo_line_to(cr, 38, 84);
        cairo_close_path(cr);
        fillShaded(cr, orn == 2 ? trim : m, Shade::Horizontal);
        cairo_move_to(cr, 32, 54);
        cairo_line_to(cr, 46, 56);
        cairo_move_to(cr, 54, 56);
        cairo_line_to(cr, 68, 54);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        for (int i = 0; i < 3; ++i) {
            pathEllipse(cr, 44 + i * 6, 72, 1.5, 1.5);
            cairo_fill(cr);
        }
        if (orn == 1)
            drawGem(cr, 50, 30, 5.5, kGems[gem]);
        // The orn 3 plume is drawn last here, over the dome's peak.
        if (orn == 3) {
            cairo_new_path(cr);
            cairo_move_to(cr, 50, 10);
            cairo_curve_to(cr, 56, -2, 74, 0, 84, 10);
            cairo_curve_to(cr, 70, 8, 60, 12, 54, 16);
            cairo_close_path(cr);
            fillShaded(cr, *kPlumes[combo % 5], Shade::Diagonal);
        }
        break;
    }
    case 6: { // barbute with a T-shaped opening
        cairo_new_path(cr);
        cairo_move_to(cr, 20, 88);
        cairo_curve_to(cr, 12, 50, 24, 12, 50, 12);
        cairo_curve_to(cr, 76, 12, 88, 50, 80, 88);
        cairo_close_path(cr);
        fillShaded(cr, m, Shade::Radial);
        // The T opening is one eight-point polygon filled in ink.
        double t[] = {30, 42, 70, 42, 70, 50, 55, 50, 55, 86, 45, 86, 45, 50, 30, 50};
        pathPoly(cr, t, 8);
        setColour(cr, kInk);
        cairo_fill(cr);
        cairo_move_to(cr, 50, 14);
        cairo_line_to(cr, 50, 40);
        strokeLine(cr, orn == 2 ? trim.mid : m.hi, 3);
        if (orn == 1)
            drawGem(cr, 50, 28, 5, kGems[gem]);
        if (orn == 3)
            drawRuneGlyph(cr, 32, 66, 10, v, hex(0x60e8ff), 1.6);
        break;
    }
    // The wings go first, then a dome whose path cuts a notch for the face.
    default: { // winged helm
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, 50 + sgn * 24, 54);
            cairo_curve_to(cr, 50 + sgn * 36, 40, 50 + sgn * 44, 24, 50 + sgn * 46, 8);
            cairo_curve_to(cr, 50 + sgn * 40, 16, 50 + sgn * 36, 20, 50 + sgn * 30, 22);
            cairo_curve_to(cr, 50 + sgn * 34, 28, 50 + sgn * 32, 34, 50 + sgn * 22, 38);
            cairo_close_path(cr);
            fillShaded(cr, *kWings[combo % 5], Shade::Horizontal);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, 24, 82);
        cairo_curve_to(cr, 20, 40, 34, 24, 50, 24);
        cairo_curve_to(cr, 66, 24, 80, 40, 76, 82);
        cairo_line_to(cr, 64, 82);
        cairo_line_to(cr, 62, 56);
        cairo_line_to(cr, 38, 56);
        cairo_line_to(cr, 36, 82);
        cairo_close_path(cr);
        fillShaded(cr, m, Shade::Radial);
        pathRoundRect(cr, 34, 52, 32, 6, 2);
        fillShaded(cr, trim, Shade::Vertical, 0.8);
        if (orn == 1 || orn == 3)
            drawGem(cr, 50, 40, 5.5, kGems[gem]);
        break;
    }
    }
}

// ---------------------------------------------------------------- shields

const Ramp kOchre = ramp(0xf8e090, 0xc09a30, 0x504008);
// Ten field colours; paintShield picks one by (combo + 3 × shape) % 10.
const Ramp kTealField = ramp(0x90f0e0, 0x209a8a, 0x063a34);

const Ramp* const kFields[] = {&mat::redCloth,    &mat::blueCloth,   &mat::greenCloth, &mat::shadow,
                               &mat::whiteCloth,  &mat::purpleCloth, &mat::wood,       &kOchre,
                               &mat::darkLeather, &kTealField};

// e % 8 chooses the device, so callers may pass values above 7. Only the cross, star and chevron
// use c. The gem device takes its colour from its position: a centre at (50, 46) gives 96 % 6 = 0.
void emblem(cairo_t* cr, int e, double cx, double cy, double s, const Ramp& c) {
    switch (e % 8) {
    case 0: // cross
        drawPlus(cr, cx, cy, s, c);
        break;
    case 1: // star
        pathStar(cr, cx, cy, 5, s * 0.5, s * 0.22);
        fillShaded(cr, c, Shade::Radial);
        break;
    case 2: // skull
        drawSkull(cr, cx, cy, s * 0.9, mat::bone);
        break;
    case 3: { // chevron
        double p[] = {cx - s / 2, cy + s * 0.25, cx, cy - s * 0.3,  cx + s / 2, cy + s * 0.25,
                      cx + s / 2, cy + s * 0.5,  cx, cy - s * 0.02, cx - s / 2, cy + s * 0.5};
        pathPoly(cr, p, 6);
        fillShaded(cr, c, Shade::Vertical);
        break;
    }
    case 4: // sun
        pathStar(cr, cx, cy, 8, s * 0.5, s * 0.3, 0);
        fillShaded(cr, mat::gold, Shade::Radial);
        break;
    case 5: // gem
        drawGem(cr, cx, cy, s * 0.32, kGems[(int)(cx + cy) % 6]);
        break;
    case 6: // flame
        drawFlame(cr, cx, cy, s * 0.9, mat::fire);
        break;
    default: // eye
        drawEye(cr, cx, cy, s * 0.9, mat::poison);
        break;
    }
}

// Eighty shields: shape v % 8, combo v / 8. Field, rim, emblem metal and emblem number each mix
// the two differently. The later shapes add 1 to 4 to the emblem number, so shapes sharing a combo
// show different devices.
void paintShield(cairo_t* cr, int v) {
    int shape = v % 8, combo = v / 8;
    const Ramp& field = *kFields[(combo + shape * 3) % 10];
    const Ramp& rim = metal(combo * 2 + shape + 1);
    const Ramp& embl = *kHilts[(combo + shape) % 6];
    int em = (combo * 3 + shape) % 8;
    switch (shape) {
    case 0: { // round shield of planks with a boss
        // A rim disc, then the field inset by 7, then plank lines clipped to the field, with a
        // boss on top. Odd emblem numbers put a gem on the boss.
        pathEllipse(cr, 50, 50, 44, 44);
        fillShaded(cr, rim, Shade::Diagonal);
        pathEllipse(cr, 50, 50, 37, 37);
        fillShaded(cr, field, Shade::Radial, 0.7);
        // The clip keeps the plank lines inside the field circle, and the restore removes it
        // before the boss is drawn.
        cairo_save(cr);
        pathEllipse(cr, 50, 50, 37, 37);
        cairo_clip(cr);
        for (int i = -2; i <= 2; ++i) {
            cairo_move_to(cr, 50 + i * 14, 10);
            cairo_line_to(cr, 50 + i * 14, 90);
        }
        strokeLine(cr, field.lo, outline() * 0.8);
        cairo_restore(cr);
        pathEllipse(cr, 50, 50, 12, 12);
        fillShaded(cr, rim, Shade::Radial);
        if (em % 2)
            drawGem(cr, 50, 50, 5, kGems[combo % 6]);
        break;
    }
    case 1: { // heater with a divided field
        drawShieldBadge(cr, 50, 50, 92, field, rim);
        cairo_save(cr);
        cairo_move_to(cr, 50, 20);
        cairo_line_to(cr, 50, 82);
        strokeLine(cr, rim.mid, 2.5);
        cairo_restore(cr);
        emblem(cr, em, 50, 46, 30, embl);
        break;
    }
    case 2: { // kite
        cairo_new_path(cr);
        cairo_move_to(cr, 50, 4);
        cairo_curve_to(cr, 74, 4, 84, 16, 82, 30);
        cairo_curve_to(cr, 78, 58, 62, 80, 50, 96);
        cairo_curve_to(cr, 38, 80, 22, 58, 18, 30);
        cairo_curve_to(cr, 16, 16, 26, 4, 50, 4);
        cairo_close_path(cr);
        fillShaded(cr, rim, Shade::Diagonal);
        cairo_new_path(cr);
        cairo_move_to(cr, 50, 11);
        cairo_curve_to(cr, 68, 11, 76, 20, 75, 31);
        cairo_curve_to(cr, 71, 54, 60, 72, 50, 86);
        cairo_curve_to(cr, 40, 72, 29, 54, 25, 31);
        cairo_curve_to(cr, 24, 20, 32, 11, 50, 11);
        cairo_close_path(cr);
        fillShaded(cr, field, Shade::Diagonal, 0.7);
        emblem(cr, em + 1, 50, 38, 26, embl);
        break;
    }
    case 3: { // tower shield
        pathRoundRect(cr, 16, 4, 68, 92, 6);
        fillShaded(cr, rim, Shade::Horizontal);
        pathRoundRect(cr, 22, 10, 56, 80, 4);
        fillShaded(cr, field, Shade::Horizontal, 0.7);
        pathRoundRect(cr, 46, 10, 8, 80, 2);
        fillShaded(cr, rim, Shade::Horizontal, 0.7);
        for (int i = 0; i < 4; ++i) {
            pathEllipse(cr, 28 + (i % 2) * 44, 16 + (i / 2) * 68, 2.5, 2.5);
            fillShaded(cr, rim, Shade::Radial, 0.6);
        }
        emblem(cr, em + 2, 50, 48, 22, embl);
        break;
    }
    case 4: { // buckler with a spike
        pathEllipse(cr, 50, 50, 36, 36);
        fillShaded(cr, rim, Shade::Radial);
        pathEllipse(cr, 50, 50, 28, 28);
        fillShaded(cr, field, Shade::Radial, 0.7);
        // The star's point count follows combo: 4 + combo % 4 gives four to seven.
        pathStar(cr, 50, 50, 4 + combo % 4, 20, 12, -90);
        fillShaded(cr, embl, Shade::Radial, 0.8);
        pathEllipse(cr, 50, 50, 9, 9);
        fillShaded(cr, rim, Shade::Radial);
        pathStar(cr, 50, 50, 4, 6, 2, -45);
        fillShaded(cr, mat::steel, Shade::Radial, 0.6);
        break;
    }
    case 5: { // scutum: a tall curved oblong
        // The field is filled, then the same rounded rectangle is built again for a plain ink
        // outline, then an inner rim line.
        pathRoundRect(cr, 20, 6, 60, 88, 14);
        fillShaded(cr, field, Shade::Horizontal);
        pathRoundRect(cr, 20, 6, 60, 88, 14);
        setColour(cr, kInk);
        cairo_set_line_width(cr, outline());
        cairo_stroke(cr);
        pathRoundRect(cr, 24, 10, 52, 80, 11);
        strokeLine(cr, rim.mid, 2.5);
        pathEllipse(cr, 50, 50, 10, 12);
        fillShaded(cr, rim, Shade::Radial);
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            double w[] = {50 + sgn * 10.0, 46, 50 + sgn * 24.0, 34, 50 + sgn * 20.0, 48,
                          50 + sgn * 24.0, 62, 50 + sgn * 10.0, 54};
            pathPoly(cr, w, 5);
            fillShaded(cr, embl, Shade::Vertical, 0.7);
        }
        break;
    }
    case 6: { // targe: round with studs
        pathEllipse(cr, 50, 50, 44, 44);
        fillShaded(cr, field, Shade::Radial);
        pathEllipse(cr, 50, 50, 38, 38);
        strokeLine(cr, rim.lo, outline() * 0.8);
        // Twelve studs every 30° on a circle of radius 32.
        for (int i = 0; i < 12; ++i) {
            double a = i * kPi / 6;
            pathEllipse(cr, 50 + std::cos(a) * 32, 50 + std::sin(a) * 32, 3, 3);
            fillShaded(cr, rim, Shade::Radial, 0.6);
        }
        emblem(cr, em + 3, 50, 50, 32, embl);
        break;
    }
    // The inner outline is built twice: once to fill the field, and again as a clip so the
    // diagonal band stays inside it.
    default: { // escutcheon with a notched, scalloped top
        cairo_new_path(cr);
        cairo_move_to(cr, 12, 10);
        cairo_curve_to(cr, 24, 18, 36, 18, 50, 8);
        cairo_curve_to(cr, 64, 18, 76, 18, 88, 10);
        cairo_curve_to(cr, 90, 40, 84, 70, 50, 94);
        cairo_curve_to(cr, 16, 70, 10, 40, 12, 10);
        cairo_close_path(cr);
        fillShaded(cr, rim, Shade::Diagonal);
        cairo_new_path(cr);
        cairo_move_to(cr, 19, 18);
        cairo_curve_to(cr, 28, 24, 38, 24, 50, 16);
        cairo_curve_to(cr, 62, 24, 72, 24, 81, 18);
        cairo_curve_to(cr, 82, 42, 76, 66, 50, 86);
        cairo_curve_to(cr, 24, 66, 18, 42, 19, 18);
        cairo_close_path(cr);
        fillShaded(cr, field, Shade::Diagonal, 0.7);
        cairo_save(cr);
        cairo_move_to(cr, 19, 18);
        cairo_curve_to(cr, 28, 24, 38, 24, 50, 16);
        cairo_curve_to(cr, 62, 24, 72, 24, 81, 18);
        cairo_curve_to(cr, 82, 42, 76, 66, 50, 86);
        cairo_curve_to(cr, 24, 66, 18, 42, 19, 18);
        cairo_clip(cr);
        double band[] = {10, 30, 30, 30, 90, 80, 90, 100, 70, 100, 10, 50};
        pathPoly(cr, band, 6);
        setColour(cr, field.hi);
        cairo_fill(cr);
        cairo_restore(cr);
        emblem(cr, em + 4, 50, 46, 26, embl);
        break;
    }
    }
}

// ---------------------------------------------------------------- body armour

void torsoPath(cairo_t* cr, double shoulder, double waist, double top, double bottom, double neck) {
    // shoulder, waist and neck are half widths about x 50, so the torso is mirrored. The neck dips
    // 6 below top, the shoulders sit 4 below it, and the sides curve down to the waist at bottom.
    cairo_new_path(cr);
    cairo_move_to(cr, 50 - neck, top);
    cairo_curve_to(cr, 50 - neck, top + 6, 50 + neck, top + 6, 50 + neck, top);
    cairo_line_to(cr, 50 + shoulder, top + 4);
    cairo_curve_to(cr, 50 + shoulder + 2, top + 20, 50 + waist + 4, bottom - 30, 50 + waist, bottom);
    cairo_line_to(cr, 50 - waist, bottom);
    cairo_curve_to(cr, 50 - waist - 4, bottom - 30, 50 - shoulder - 2, top + 20, 50 - shoulder, top + 4);
    cairo_close_path(cr);
}

// 16 rows of 14 open half rings, with odd rows shifted by half a ring (3.5). Each ring starts a
// sub-path so no line joins them, and all are stroked at once. The grid runs past any garment, so
// callers clip first.
void mailTexture(cairo_t* cr, const Ramp& m) {
    cairo_new_path(cr);
    for (int r = 0; r < 16; ++r)
        for (int c = 0; c < 14; ++c) {
            double x = 6 + c * 7 + (r % 2) * 3.5, y = 8 + r * 6;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 2.6, 0.2, kPi - 0.2);
        }
    strokeLine(cr, m.lo, 1.2);
}

// Eighty armours: shape v % 8, combo v / 8, metal index combo × 4 + shape + 2. ornGem holds when
// the sum combo + shape is divisible by 3.
void paintArmour(cairo_t* cr, int v) {
    int shape = v % 8, combo = v / 8;
    const Ramp& m = metal(combo * 4 + shape + 2);
    const Ramp& trim = *kHilts[(combo + shape * 2) % 6];
    static const Ramp* const cloths[] = {
        &mat::redCloth,   &mat::blueCloth, &mat::greenCloth,  &mat::purpleCloth, &mat::cloth,
        &mat::whiteCloth, &mat::shadow,    &mat::darkLeather, &kTealField,       &kOchre};
    const Ramp& cloth = *cloths[(combo + shape) % 10];
    int gem = (combo * 2 + shape) % 6;
    bool ornGem = (combo + shape) % 3 == 0;
    switch (shape) {
    case 0: { // cuirass
        torsoPath(cr, 34, 26, 10, 86, 10);
        fillShaded(cr, m, Shade::Horizontal);
        cairo_move_to(cr, 50, 20);
        cairo_line_to(cr, 50, 84);
        strokeLine(cr, m.hi, 2.2);
        cairo_move_to(cr, 24, 62);
        cairo_curve_to(cr, 36, 68, 64, 68, 76, 62);
        strokeLine(cr, m.lo, outline());
        pathRoundRect(cr, 22, 80, 56, 10, 3);
        fillShaded(cr, trim, Shade::Vertical);
        if (ornGem)
            drawGem(cr, 50, 40, 6.5, kGems[gem]);
        break;
    }
    // The shirt is filled, then clipped for the mail rings. The outline is then stroked again over
    // the rings that reach its edge.
    case 1: { // mail shirt with short sleeves
        double p[] = {38, 8, 62, 8, 90, 22, 84, 46, 72, 40, 72, 92, 28, 92, 28, 40, 16, 46, 10, 22};
        pathPoly(cr, p, 10);
        fillShaded(cr, m, Shade::Diagonal);
        cairo_save(cr);
        pathPoly(cr, p, 10);
        cairo_clip(cr);
        mailTexture(cr, m);
        cairo_restore(cr);
        pathPoly(cr, p, 10);
        setColour(cr, kInk);
        cairo_set_line_width(cr, outline());
        cairo_stroke(cr);
        pathRoundRect(cr, 26, 62, 48, 8, 2);
        fillShaded(cr, mat::leather, Shade::Vertical);
        pathRoundRect(cr, 45, 60, 10, 12, 2);
        fillShaded(cr, trim, Shade::Radial, 0.8);
        break;
    }
    case 2: { // robe / shroud with a hood behind the neck
        double p[] = {36, 8, 64, 8, 84, 24, 80, 50, 74, 48, 82, 94, 18, 94, 26, 48, 20, 50, 16, 24};
        pathPoly(cr, p, 10);
        fillShaded(cr, cloth, Shade::Diagonal);
        cairo_move_to(cr, 50, 24);
        cairo_line_to(cr, 50, 94);
        strokeLine(cr, trim.mid, 3);
        cairo_move_to(cr, 36, 8);
        cairo_curve_to(cr, 40, 22, 60, 22, 64, 8);
        strokeLine(cr, trim.mid, 3);
        pathRoundRect(cr, 28, 50, 44, 7, 2);
        fillShaded(cr, trim, Shade::Vertical, 0.8);
        if (ornGem)
            drawGem(cr, 50, 53, 5, kGems[gem]);
        else
            drawRuneGlyph(cr, 36, 74, 8, v, hex(0x60e8ff), 1.5);
        break;
    }
    case 3: { // battleplate with round pauldrons
        torsoPath(cr, 26, 24, 14, 90, 9);
        fillShaded(cr, m, Shade::Horizontal);
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            pathEllipse(cr, 50 + sgn * 30, 24, 17, 14);
            fillShaded(cr, m, Shade::Radial);
            pathEllipse(cr, 50 + sgn * 30, 24, 10, 7);
            fillShaded(cr, trim, Shade::Radial, 0.6);
        }
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 30, 54 + i * 10);
            cairo_curve_to(cr, 40, 58 + i * 10, 60, 58 + i * 10, 70, 54 + i * 10);
        }
        strokeLine(cr, m.lo, outline());
        if (ornGem)
            drawGem(cr, 50, 38, 6, kGems[gem]);
        break;
    }
    case 4: { // leather vest, laced
        static const Ramp* const hides[] = {
            &mat::leather, &mat::darkLeather, &mat::redCloth, &mat::greenCloth,  &mat::blueCloth,
            &mat::shadow,  &mat::whiteCloth,  &kOchre,        &mat::purpleCloth, &kTealField};
        // The hide is tinted 15% toward the leather mid tone, so even the cloth colours read as
        // leather.
        const Ramp hide = tint(*hides[combo], mat::leather.mid, 0.15);
        torsoPath(cr, 30, 28, 10, 88, 12);
        fillShaded(cr, hide, Shade::Horizontal);
        // The dark opening down the front, then six crossed laces eleven units apart over it.
        double open[] = {44, 12, 56, 12, 52, 86, 48, 86};
        pathPoly(cr, open, 4);
        setColour(cr, kInk);
        cairo_fill(cr);
        cairo_new_path(cr);
        for (int i = 0; i < 6; ++i) {
            cairo_move_to(cr, 42, 22 + i * 11);
            cairo_line_to(cr, 58, 28 + i * 11);
            cairo_move_to(cr, 58, 22 + i * 11);
            cairo_line_to(cr, 42, 28 + i * 11);
        }
        strokeLine(cr, cloth.hi, 1.6);
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            pathRoundRect(cr, 50 + sgn * 20 - 5, 40, 10, 14, 2);
            fillShaded(cr, hide, Shade::Vertical, 0.7);
        }
        pathRoundRect(cr, 22, 74, 56, 8, 2);
        fillShaded(cr, trim, Shade::Vertical, 0.8);
        break;
    }
    case 5: { // scale carapace
        torsoPath(cr, 34, 26, 10, 88, 10);
        fillShaded(cr, m, Shade::Horizontal);
        cairo_save(cr);
        torsoPath(cr, 34, 26, 10, 88, 10);
        cairo_clip(cr);
        // 9 × 9 scales, with odd rows shifted by half a scale; every third one by (r + c) takes
        // the light tone. After the clip is lifted, the torso outline is stroked again over the
        // scale edges.
        for (int r = 0; r < 9; ++r)
            for (int c = 0; c < 9; ++c) {
                double x = 14 + c * 9 + (r % 2) * 4.5, y = 20 + r * 8;
                cairo_new_path(cr);
                cairo_move_to(cr, x - 4.5, y);
                cairo_curve_to(cr, x - 4.5, y + 6, x + 4.5, y + 6, x + 4.5, y);
                setColour(cr, (r + c) % 3 ? m.mid : m.hi);
                cairo_fill_preserve(cr);
                strokeLine(cr, m.lo, 1.0);
            }
        cairo_restore(cr);
        torsoPath(cr, 34, 26, 10, 88, 10);
        setColour(cr, kInk);
        cairo_set_line_width(cr, outline());
        cairo_stroke(cr);
        pathRoundRect(cr, 38, 8, 24, 8, 3);
        fillShaded(cr, trim, Shade::Vertical, 0.8);
        break;
    }
    case 6: { // brigandine coat with rivets and a long skirt
        // An eight-point coat with a 5 × 4 grid of rivets, a skirt split at x 50, a belt and a
        // buckle.
        double p[] = {34, 8, 66, 8, 84, 16, 80, 58, 88, 94, 12, 94, 20, 58, 16, 16};
        pathPoly(cr, p, 8);
        fillShaded(cr, cloth, Shade::Horizontal);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 4; ++c) {
                pathEllipse(cr, 29 + c * 14, 22 + r * 9, 2.2, 2.2);
                fillShaded(cr, m, Shade::Radial, 0.5);
            }
        cairo_move_to(cr, 50, 68);
        cairo_line_to(cr, 50, 94);
        strokeLine(cr, kInk, outline());
        pathRoundRect(cr, 18, 62, 64, 7, 2);
        fillShaded(cr, mat::leather, Shade::Vertical, 0.8);
        pathRoundRect(cr, 44, 60, 12, 11, 2);
        fillShaded(cr, trim, Shade::Radial, 0.8);
        break;
    }
    default: { // half plate with gorget and tassets
        // A shorter torso ending at 68. The two tassets are mirrored through sgn, and each gets a
        // line across it.
        torsoPath(cr, 30, 24, 14, 68, 10);
        fillShaded(cr, m, Shade::Horizontal);
        cairo_move_to(cr, 50, 24);
        cairo_line_to(cr, 50, 66);
        strokeLine(cr, m.hi, 2);
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            double t[] = {50 + sgn * 2.0, 68, 50 + sgn * 26.0, 68, 50 + sgn * 30.0, 92, 50 + sgn * 6.0, 90};
            pathPoly(cr, t, 4);
            fillShaded(cr, m, Shade::Vertical);
            cairo_move_to(cr, 50 + sgn * 4.0, 79);
            cairo_line_to(cr, 50 + sgn * 28.0, 80);
            strokeLine(cr, m.lo, outline() * 0.8);
        }
        pathRoundRect(cr, 34, 6, 32, 12, 5);
        fillShaded(cr, trim, Shade::Vertical);
        if (ornGem)
            drawGem(cr, 50, 42, 6, kGems[gem]);
        break;
    }
    }
}

// ---------------------------------------------------------------- accessories

const Ramp* const kJewelMetals[] = {&mat::gold, &mat::silver, &mat::verdigris, &mat::copper, &mat::obsidian};

// Twenty amulets: shape v % 4, g v / 4 (0..4). The chain is stroked wide in ink, then in dashed
// metal on the kept path. The dash is cleared afterwards so later strokes are solid.
void paintAmulet(cairo_t* cr, int v) {
    int shape = v % 4, g = v / 4; // g 0..4
    const Ramp& m = *kJewelMetals[(g + shape) % 5];
    const Ramp& gem = kGems[(g + shape * 2) % 6];
    // chain from the upper corners down to the pendant
    cairo_new_path(cr);
    cairo_move_to(cr, 18, 6);
    cairo_curve_to(cr, 20, 28, 34, 38, 50, 40);
    cairo_curve_to(cr, 66, 38, 80, 28, 82, 6);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3 + 2 * outline());
    cairo_stroke_preserve(cr);
    double d[] = {2.5, 2.0};
    cairo_set_dash(cr, d, 2, 0);
    setColour(cr, m.hi);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    // Scales the pendant by 1.15 and moves its bail from (50, 47) to (50, 42), just below the
    // chain's low point at 40. A medallion centred at y 68 lands at 42 + 21 × 1.15 = 66.15.
    cairo_save(cr);
    cairo_translate(cr, 50, 42);
    cairo_scale(cr, 1.15, 1.15);
    cairo_translate(cr, -50, -47);
    switch (shape) {
    case 0: // round medallion
        pathEllipse(cr, 50, 68, 22, 22);
        fillShaded(cr, m, Shade::Radial);
        pathEllipse(cr, 50, 68, 15, 15);
        strokeLine(cr, m.lo, outline());
        drawGem(cr, 50, 68, 10, gem);
        break;
    case 1: // teardrop
        pathDrop(cr, 50, 68, 44);
        fillShaded(cr, m, Shade::Diagonal);
        pathDrop(cr, 50, 72, 25);
        fillShaded(cr, gem, Shade::Radial, 0.8);
        break;
    case 2: { // crescent torc pendant
        cairo_new_path(cr);
        cairo_arc(cr, 50, 64, 24, 0, kPi);
        cairo_arc_negative(cr, 50, 58, 18, kPi * 0.95, kPi * 0.05);
        cairo_close_path(cr);
        fillShaded(cr, m, Shade::Diagonal);
        drawGem(cr, 50, 70, 8, gem);
        drawGem(cr, 30, 68, 4, gem);
        drawGem(cr, 70, 68, 4, gem);
        break;
    }
    default: // star medal
        pathStar(cr, 50, 68, 6, 23, 12, -90);
        fillShaded(cr, m, Shade::Radial);
        drawGem(cr, 50, 68, 8, gem);
        break;
    }
    // The bail ring is drawn last so it covers the top of every pendant.
    pathEllipse(cr, 50, 47, 4, 4);
    fillShaded(cr, m, Shade::Radial, 0.8);
    cairo_restore(cr);
}

// Twenty rings: shape v % 4, g v / 4. The metal and gem indices are offset from the amulets'
// choice.
void paintRing(cairo_t* cr, int v) {
    int shape = v % 4, g = v / 4;
    const Ramp& m = *kJewelMetals[(g + shape + 2) % 5];
    const Ramp& gem = kGems[(g + shape + 1) % 6];
    // The band is an outer ellipse plus an inner one traced the opposite way. The even-odd rule
    // leaves the inside empty, and the winding rule is set back for later fills. The inner radii
    // shrink by t across and by 0.7 t down, so (30, 26, 8) gives 22 by 20.4. Save and restore wrap
    // only the scaling, so each arc keeps its scaled shape.
    auto band = [&](double cx, double cy, double rx, double ry, double t) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        cairo_new_sub_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx - t, ry - t * 0.7);
        cairo_arc_negative(cr, 0, 0, 1, 0, -2 * kPi);
        cairo_restore(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillShaded(cr, m, Shade::Diagonal);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    };
    switch (shape) {
    case 0: // gem ring
        band(50, 62, 30, 26, 8);
        pathRoundRect(cr, 38, 26, 24, 14, 4);
        fillShaded(cr, m, Shade::Vertical);
        drawGem(cr, 50, 26, 14, gem);
        break;
    case 1: { // signet
        band(50, 62, 30, 26, 9);
        pathEllipse(cr, 50, 34, 18, 12);
        fillShaded(cr, m, Shade::Radial);
        pathEllipse(cr, 50, 34, 12, 7);
        fillShaded(cr, gem, Shade::Radial, 0.6);
        pathStar(cr, 50, 34, 5, 6, 2.5);
        setColour(cr, m.hi);
        cairo_fill(cr);
        break;
    }
    case 2: { // rune band
        band(50, 54, 36, 30, 12);
        for (int i = 0; i < 3; ++i)
            drawRuneGlyph(cr, 32 + i * 18, 78, 9, v + i, gem.hi, 1.6);
        break;
    }
    default: { // bracelet with studs
        band(50, 52, 40, 24, 10);
        // Five studs from 0.15π to 0.85π in steps of 0.175π. With y growing downward they sit on
        // the lower, front half of the bracelet.
        for (int i = 0; i < 5; ++i) {
            double a = kPi * (0.15 + 0.175 * i);
            pathEllipse(cr, 50 - std::cos(a) * 35, 52 + std::sin(a) * 19, 4, 4);
            fillShaded(cr, gem, Shade::Radial, 0.7);
        }
        break;
    }
    }
}

// Ten charms, one picture per v. m and gem follow v, though several pictures use fixed materials
// and gems instead.
void paintCharm(cairo_t* cr, int v) {
    const Ramp& m = *kJewelMetals[v % 5];
    const Ramp& gem = kGems[(v * 5 + 2) % 6];
    switch (v) {
    case 0: { // idol figurine
        pathEllipse(cr, 50, 24, 13, 14);
        fillShaded(cr, mat::gold, Shade::Radial);
        double b[] = {34, 40, 66, 40, 74, 90, 26, 90};
        pathPoly(cr, b, 4);
        fillShaded(cr, mat::gold, Shade::Diagonal);
        pathEllipse(cr, 45, 22, 2.5, 2.5);
        pathEllipse(cr, 55, 22, 2.5, 2.5);
        setColour(cr, kInk);
        cairo_fill(cr);
        drawGem(cr, 50, 60, 7, kGems[0]);
        break;
    }
    case 1: // bauble: a glass orb on a cap
        pathEllipse(cr, 50, 58, 32, 32);
        fillShaded(cr, kGems[1], Shade::Radial);
        pathEllipse(cr, 38, 46, 8, 6);
        setColour(cr, hex(0xffffff));
        cairo_fill(cr);
        pathRoundRect(cr, 40, 14, 20, 14, 3);
        fillShaded(cr, m, Shade::Vertical);
        break;
    case 2: { // phylactery: a small box
        double top[] = {20, 34, 50, 20, 80, 34, 50, 48};
        pathPoly(cr, top, 4);
        fillShaded(cr, mat::obsidian, Shade::Diagonal);
        double l[] = {20, 34, 50, 48, 50, 88, 20, 74};
        pathPoly(cr, l, 4);
        fillShaded(cr, mat::shadow, Shade::Vertical);
        double r[] = {50, 48, 80, 34, 80, 74, 50, 88};
        pathPoly(cr, r, 4);
        fillShaded(cr, mat::obsidian, Shade::Vertical);
        drawGem(cr, 65, 60, 7, kGems[2]);
        drawRuneGlyph(cr, 35, 60, 10, 3, hex(0x80ff80), 1.6);
        break;
    }
    case 3: { // claw on a cord
        cairo_move_to(cr, 30, 10);
        cairo_curve_to(cr, 36, 30, 64, 30, 70, 10);
        strokeLine(cr, mat::leather.mid, 3);
        cairo_new_path(cr);
        cairo_move_to(cr, 40, 28);
        cairo_curve_to(cr, 58, 30, 70, 56, 56, 92);
        cairo_curve_to(cr, 56, 64, 46, 46, 36, 40);
        cairo_close_path(cr);
        fillShaded(cr, mat::bone, Shade::Diagonal);
        pathRoundRect(cr, 34, 24, 16, 12, 3);
        fillShaded(cr, m, Shade::Vertical);
        break;
    }
    case 4: // skull trinket
        drawSkull(cr, 50, 52, 70, mat::bone);
        drawGem(cr, 50, 24, 6, kGems[0]);
        break;
    case 5: { // feather
        cairo_new_path(cr);
        cairo_move_to(cr, 24, 90);
        cairo_curve_to(cr, 30, 60, 50, 20, 80, 8);
        cairo_curve_to(cr, 78, 40, 60, 70, 24, 90);
        cairo_close_path(cr);
        fillShaded(cr, mat::blueCloth, Shade::Diagonal);
        cairo_move_to(cr, 18, 96);
        cairo_curve_to(cr, 40, 66, 56, 40, 76, 14);
        strokeLine(cr, mat::whiteCloth.mid, 2);
        pathEllipse(cr, 28, 80, 6, 6);
        fillShaded(cr, m, Shade::Radial);
        break;
    }
    case 6: { // horseshoe, open end down
        cairo_new_path(cr);
        // The arc runs from 0.72π to 2.28π, leaving a gap centred on π/2, which points down on
        // screen. Butt caps square the ends, and the cap is set back to round after the stroke.
        cairo_arc(cr, 50, 48, 30, kPi * 0.72, kPi * 2.28);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 16 + 2 * outline());
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
        cairo_stroke_preserve(cr);
        setRamp(cr, mat::iron, 20, 18, 80, 80);
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int i = 0; i < 6; ++i) {
            // Six nail holes along the arc, from 0.85π in steps of 0.26π.
            double a = kPi * (0.85 + 0.26 * i);
            pathEllipse(cr, 50 + std::cos(a) * 30, 48 + std::sin(a) * 30, 2.2, 2.2);
            setColour(cr, kInk);
            cairo_fill(cr);
        }
        break;
    }
    case 7: // eye talisman
        pathEllipse(cr, 50, 50, 40, 40);
        fillShaded(cr, mat::blueCloth, Shade::Radial);
        drawEye(cr, 50, 50, 60, gem);
        break;
    case 8: { // bone dice
        double top[] = {22, 30, 52, 18, 80, 30, 50, 42};
        pathPoly(cr, top, 4);
        fillShaded(cr, mat::bone, Shade::Diagonal);
        double l[] = {22, 30, 50, 42, 50, 86, 22, 72};
        pathPoly(cr, l, 4);
        fillShaded(cr, mat::bone, Shade::Vertical);
        double r[] = {50, 42, 80, 30, 80, 72, 50, 86};
        pathPoly(cr, r, 4);
        fillShaded(cr, mat::stone, Shade::Vertical);
        setColour(cr, kInk);
        // All six pips go into one path and take one ink fill.
        pathEllipse(cr, 51, 30, 3, 2);
        pathEllipse(cr, 30, 48, 2.5, 3);
        pathEllipse(cr, 42, 68, 2.5, 3);
        pathEllipse(cr, 58, 52, 2.5, 3);
        pathEllipse(cr, 72, 64, 2.5, 3);
        pathEllipse(cr, 65, 58, 2.5, 3);
        cairo_fill(cr);
        break;
    }
    default: { // key
        pathEllipse(cr, 32, 32, 18, 18);
        pathEllipse(cr, 32, 32, 8, 8);
        // The ring and hole of the bow are filled together under the even-odd rule, then the rule
        // is set back.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        fillShaded(cr, mat::gold, Shade::Radial);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        double s[] = {42, 38, 88, 84, 82, 90, 36, 44};
        pathPoly(cr, s, 4);
        fillShaded(cr, mat::gold, Shade::Diagonal);
        double b1[] = {70, 72, 62, 80, 68, 86, 76, 78};
        pathPoly(cr, b1, 4);
        fillShaded(cr, mat::gold, Shade::Diagonal);
        double b2[] = {80, 82, 72, 90, 76, 94, 84, 86};
        pathPoly(cr, b2, 4);
        fillShaded(cr, mat::gold, Shade::Diagonal);
        break;
    }
    }
}

// Ten stones: shape v % 5, and tone v / 5 picks stone with a cool glow or obsidian with a warm
// one. v 3 and 6 take a green glow instead. Each case only builds the outline; one fill and one
// glyph follow the switch.
void paintRuneStone(cairo_t* cr, int v) {
    int shape = v % 5, tone = v / 5;
    const Ramp& rock = tone ? mat::obsidian : mat::stone;
    Rgb glow = tone ? hex(0xff8a30) : hex(0x50e0ff);
    if (v == 3 || v == 6)
        glow = hex(0x80ff60);
    switch (shape) {
    case 0:
        pathEllipse(cr, 50, 52, 38, 42);
        break;
    case 1:
        pathRoundRect(cr, 18, 10, 64, 82, 10);
        break;
    case 2: {
        double p[] = {30, 8, 76, 20, 84, 62, 56, 94, 18, 74, 14, 34};
        pathPoly(cr, p, 6);
        break;
    }
    case 3: {
        double p[16];
        for (int i = 0; i < 6; ++i) {
            // Hexagon corners at 30° + 60° × i, radius 42, about (50, 52); only the first 12 of
            // the 16 slots are used.
            p[2 * i] = 50 + std::cos(kPi / 3 * i + kPi / 6) * 42;
            p[2 * i + 1] = 52 + std::sin(kPi / 3 * i + kPi / 6) * 42;
        }
        pathPoly(cr, p, 6);
        break;
    }
    default: {
        cairo_new_path(cr);
        cairo_move_to(cr, 20, 92);
        cairo_line_to(cr, 20, 36);
        cairo_curve_to(cr, 20, 4, 80, 4, 80, 36);
        cairo_line_to(cr, 80, 92);
        cairo_close_path(cr);
        break;
    }
    }
    fillShaded(cr, rock, Shade::Diagonal);
    // One large glyph per stone, seeded v × 3 + 1.
    drawRuneGlyph(cr, 50, 52, 34, v * 3 + 1, glow, 5);
}

// Twenty potions: shape v % 5, liquid v / 5 (0..3). When shape + liquid is even, the liquid is
// tinted 25% toward gold; otherwise the pure ramp is kept. So v 0 is tinted, v 1 is not, and v 5
// (shape 0, liquid 1) is not.
void paintPotionItem(cairo_t* cr, int v) {
    int shape = v % 5, liquid = v / 5;
    static const Ramp* const liquids[] = {&mat::potionRed, &mat::mana, &mat::poison, &mat::shadow};
    const Ramp& base = *liquids[liquid];
    // the second ten of each colour lean toward gold, the first keep the pure hue
    const Ramp l = (shape + liquid) % 2 ? base : tint(base, hex(0xffd040), 0.25);
    drawPotion(cr, 50, 54, 84, l, shape);
}

} // namespace

// Out-of-range numbers return before anything is set up, and the Cell object lives for the whole
// call. The number picks a kind by range: 0–19 straight swords, 20–39 curved swords, 40–49 maces,
// 50–59 hammers, 60–79 axes, 80–159 helmets, 160–239 shields, 240–319 armour, 320–339 amulets,
// 340–359 rings, 360–369 charms, 370–379 rune stones, 380–399 potions. Each painter gets the
// number less its range start.
void paintItemIcon(cairo_t* cr, int icon, double w, double h) {
    if (icon < 0 || icon >= art::kItemIconCount)
        return;
    Cell cell(cr, w, h, 1.5);
    if (icon < 20)
        paintStraightSword(cr, icon);
    else if (icon < 40)
        paintCurvedSword(cr, icon - 20);
    else if (icon < 50)
        paintMace(cr, icon - 40);
    else if (icon < 60)
        paintHammer(cr, icon - 50);
    else if (icon < 80)
        paintAxe(cr, icon - 60);
    else if (icon < 160)
        paintHelmet(cr, icon - 80);
    else if (icon < 240)
        paintShield(cr, icon - 160);
    else if (icon < 320)
        paintArmour(cr, icon - 240);
    else if (icon < 340)
        paintAmulet(cr, icon - 320);
    else if (icon < 360) {
        // rings are drawn a little larger: their band alone is a thin shape
        cairo_translate(cr, 50, 52);
        // Scales by 1.12 about (50, 52), so a point at y 90 moves to 52 + 38 × 1.12 = 94.56.
        cairo_scale(cr, 1.12, 1.12);
        cairo_translate(cr, -50, -52);
        paintRing(cr, icon - 340);
    } else if (icon < 370)
        paintCharm(cr, icon - 360);
    else if (icon < 380)
        paintRuneStone(cr, icon - 370);
    else
        paintPotionItem(cr, icon - 380);
}
