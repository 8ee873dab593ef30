// Shared drawing kit of the icon painters: colour ramps, the cell frame that
// maps a 100 x 100 drawing box into a cell, outlined shaded fills, and the
// small symbols (coin, potion, skull, flame...) that several families reuse.
#pragma once

#include <cairo.h>
#include <cstdint>

namespace art::kit {

struct Rgb {
    double r, g, b;
};

// Three tones of one material: lit side, body, shadow side.
struct Ramp {
    Rgb hi, mid, lo;
};

Rgb hex(uint32_t rgb);
Ramp ramp(uint32_t hi, uint32_t mid, uint32_t lo);
Rgb mix(Rgb a, Rgb b, double t);
Ramp tint(const Ramp& r, Rgb c, double t);

// The outline colour shared by every icon.
extern const Rgb kInk;

namespace mat {
extern const Ramp iron, steel, bronze, gold, silver, copper, bone, obsidian, mithril, bloodsteel, verdigris,
    wood, leather, darkLeather, cloth, redCloth, greenCloth, blueCloth, purpleCloth, whiteCloth, skin, fire,
    ice, poison, holy, shadow, blood, mana, parchment, stone, coinGold, potionRed, leaf;
}

// Gem colours used as ornaments.
extern const Ramp kGems[6];

// Maps the 100 x 100 drawing box into the cell (keeping the aspect, centred)
// with a small margin; restores the cairo state when it goes out of scope.
class Cell {
  public:
    Cell(cairo_t* cr, double w, double h, double marginPx = 1.5);
    ~Cell();
    Cell(const Cell&) = delete;
    Cell& operator=(const Cell&) = delete;
    // Drawing units that cover the given number of device pixels.
    double px(double pixels) const { return pixels / scale_; }
    // Outline width in drawing units.
    double line() const { return px(lineCell_); }

  private:
    cairo_t* cr_;
    double scale_;
    double lineCell_;
};

// Current outline width for the kit in drawing units (set by Cell).
double outline();
// Strokes the current path with the ink outline, measured in device pixels.
void strokeInk(cairo_t* cr, double widthScale = 1.0);

// Shading directions for ramp fills.
enum class Shade { Diagonal, Vertical, Horizontal, Radial };

// Sets a ramp gradient over the box as the cairo source.
void setRamp(cairo_t* cr, const Ramp& r, double x0, double y0, double x1, double y1,
             Shade s = Shade::Diagonal);
void setColour(cairo_t* cr, Rgb c, double a = 1.0);

// Fills the current path with the ramp over its extents and strokes the ink
// outline; the path is consumed. widthScale scales the outline.
void fillShaded(cairo_t* cr, const Ramp& r, Shade s = Shade::Diagonal, double widthScale = 1.0);
// Fills the current path flat and strokes the outline.
void fillFlat(cairo_t* cr, Rgb c, double widthScale = 1.0);
// Strokes the current path as a thin highlight line (no outline).
void strokeLine(cairo_t* cr, Rgb c, double width);

// Paths.
void pathRoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void pathStar(cairo_t* cr, double cx, double cy, int points, double rOut, double rIn, double rotDeg = -90);
void pathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void pathPoly(cairo_t* cr, const double* xy, int points);
void pathHeart(cairo_t* cr, double cx, double cy, double s);
void pathDrop(cairo_t* cr, double cx, double cy, double s);
void pathFlame(cairo_t* cr, double cx, double cy, double s, double lean = 0);

// Symbols; (cx, cy) is the centre, s the nominal size in drawing units.
void drawGem(cairo_t* cr, double cx, double cy, double r, const Ramp& g);
void drawCoin(cairo_t* cr, double cx, double cy, double r, const Ramp& m);
void drawPotion(cairo_t* cr, double cx, double cy, double s, const Ramp& liquid, int shape = 0);
void drawSkull(cairo_t* cr, double cx, double cy, double s, const Ramp& bone);
void drawFlame(cairo_t* cr, double cx, double cy, double s, const Ramp& f);
void drawSnowflake(cairo_t* cr, double cx, double cy, double r, Rgb c);
void drawHeart(cairo_t* cr, double cx, double cy, double s, const Ramp& r);
void drawSword(cairo_t* cr, double cx, double cy, double len, double angleDeg, const Ramp& blade,
               const Ramp& hilt);
void drawArrow(cairo_t* cr, double cx, double cy, double len, double angleDeg, const Ramp& head);
void drawShieldBadge(cairo_t* cr, double cx, double cy, double s, const Ramp& face, const Ramp& rim);
void drawSpark(cairo_t* cr, double cx, double cy, double r, const Ramp& c, int points = 4);
void drawBolt(cairo_t* cr, double cx, double cy, double s, const Ramp& c);
void drawHourglass(cairo_t* cr, double cx, double cy, double s);
void drawEye(cairo_t* cr, double cx, double cy, double s, const Ramp& iris);
void drawUpArrow(cairo_t* cr, double cx, double cy, double s, const Ramp& c);
void drawDownArrow(cairo_t* cr, double cx, double cy, double s, const Ramp& c);
void drawHand(cairo_t* cr, double cx, double cy, double s, const Ramp& skin);
void drawChain(cairo_t* cr, double x0, double y0, double x1, double y1, int links, const Ramp& m);
void drawRuneGlyph(cairo_t* cr, double cx, double cy, double s, int glyph, Rgb c, double width);
void drawCrossMark(cairo_t* cr, double cx, double cy, double s, const Ramp& c);
void drawPlus(cairo_t* cr, double cx, double cy, double s, const Ramp& c);

void fist(cairo_t* cr, double cx, double cy, double s, const Ramp& skin);
void clover(cairo_t* cr, double cx, double cy, double s);
void boot(cairo_t* cr, double cx, double cy, double s);
void anvil(cairo_t* cr, double cx, double cy, double s);

// A rounded tile backdrop with a bevel: the ground of skill, stat, upgrade,
// perk and flaw icons.
void drawBackdrop(cairo_t* cr, const Ramp& ground);

// Small deterministic hash for picking variants from an index.
uint32_t mixBits(uint32_t x);

} // namespace art::kit
