// Frames, buttons with their captions, letterings and the pictures of the
// screens around the board. Drawn in pixel units: the cells have many shapes.
#include "ArtMenus.h"

#include "ArtCommon.h"
#include "ArtTiles.h"

#include <cmath>

namespace art {

using namespace atlas;

namespace {

// The look of one framed box, read by framedBox, bubblePointer and tabPicture: rim colour, centre
// colour and alpha, and band, the distance in pixels from the outer edge to the inner ink line.
struct FrameLook {
    Rgb border; // metal of the rim
    Rgb centre; // fill of the box
    // Written with the SOURCE operator, so a value below 1 leaves the centre partly transparent
    // instead of blending over the ink beneath.
    double centreAlpha;
    double band; // rim width in pixels
};

// Each constant styles one family of pictures, and paintMenuPicture chooses among them by cell id.
const FrameLook kPanel{hex(0xa8783a), hex(0x1d1724), 1.0, 6};
const FrameLook kTooltip{hex(0x8e96a8), hex(0x14121c), 1.0, 4};
const FrameLook kBubble{hex(0xd0a848), hex(0x22203a), 1.0, 5};
const FrameLook kInset{hex(0x4a4456), hex(0x0e0b12), 1.0, 3};
const FrameLook kField{hex(0x6a6078), hex(0x08060a), 1.0, 3};
const FrameLook kRow{hex(0x5a4a6a), hex(0x241c2e), 0.85, 3};
const FrameLook kStone{hex(0xd8d4dc), hex(0xb4b0bc), 1.0, 4};
// Pale grey rims the screens tint (the class screen's colour per tab); the
// dark inside stays dark under any tint.
const FrameLook kTinted{hex(0xdcd8e4), hex(0x17151d), 1.0, 5};
// Used for unselected tabs; the selected tab uses kTinted so it matches the tinted frame it opens
// into.
const FrameLook kTabShut{hex(0x8c8898), hex(0x0e0c12), 1.0, 4};

// Sets a linear gradient as the source: lighter(c, 0.4) at (x0, y0), c halfway, darker(c, 0.45) at
// (x1, y1). Beyond that span cairo pads with the end colours, so a short span lights only the
// start of a shape. The pattern can be destroyed right after cairo_set_source because the context
// keeps its own reference.
void rimGradient(cairo_t* cr, Rgb c, double x0, double y0, double x1, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    const Rgb hi = lighter(c, 0.4), lo = darker(c, 0.45);
    cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, c.r, c.g, c.b);
    cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

// A framed box filling w x h, with a two-pixel drop shadow on the right and
// bottom. For nine-slice use the rim stays straight past the corner pieces.
void framedBox(cairo_t* cr, double w, double h, const FrameLook& f, double radius, bool shadow = true) {
    // The shadow's offset comes out of the box's size, so box plus shadow fit exactly in w × h.
    const double sw = shadow ? 2 : 0;
    const double bw = w - sw, bh = h - sw;
    if (shadow) {
        pathRoundRect(cr, sw, sw, bw, bh, radius);
        setColour(cr, Rgb{0, 0, 0}, 0.75);
        cairo_fill(cr);
    }
    pathRoundRect(cr, 0, 0, bw, bh, radius);
    setColour(cr, kInk);
    cairo_fill(cr);
    pathRoundRect(cr, 1, 1, bw - 2, bh - 2, radius - 1);
    // The gradient spans at most the top 40 rows. A 28-row box is shaded top to bottom, while a
    // 200-row box is lit over its first 40 rows and flat dark below. The gradient is vertical
    // only, so all columns match and stretching sideways keeps the look.
    rimGradient(cr, f.border, 0, 0, 0, std::min(bh, 40.0));
    cairo_fill(cr);
    // Bevel light on the top and left inside the rim.
    pathRoundRect(cr, 1.5, 1.5, bw - 3, bh - 3, radius - 1.5);
    setColour(cr, lighter(f.border, 0.6), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const double b = f.band;
    // The radius is clamped to at least 1 so a band as wide as the corner radius still gives a
    // valid shape; with kPanel (band 6, radius 6) it is exactly 1.
    pathRoundRect(cr, b, b, bw - 2 * b, bh - 2 * b, std::max(1.0, radius - b));
    setColour(cr, kInk);
    cairo_fill(cr);
    // SOURCE replaces the ink under the centre with exactly f.centre at f.centreAlpha. With OVER,
    // the ink would show through a centre alpha below 1, such as kRow's 0.85. The operator goes
    // back to OVER so later drawing blends normally.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    pathRoundRect(cr, b + 1, b + 1, bw - 2 * b - 2, bh - 2 * b - 2, std::max(1.0, radius - b - 1));
    setColour(cr, f.centre, f.centreAlpha);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Nine-slice frame: the corner jewels sit inside the corner pieces.
void nineSliceFrame(cairo_t* cr, const FrameLook& f, Rgb jewel) {
    // Paints a kFrameSize square box with radius 6 and its shadow. Four jewels sit at 3.5 and 23.5
    // pixels from the top-left, each an ink disc of radius 2.2 under a jewel disc of radius 1.4.
    // Every fill clears the path, so each arc starts a fresh shape.
    framedBox(cr, kFrameSize, kFrameSize, f, 6);
    const double pts[4][2] = {{3.5, 3.5}, {23.5, 3.5}, {3.5, 23.5}, {23.5, 23.5}};
    for (const auto& p : pts) {
        cairo_arc(cr, p[0], p[1], 2.2, 0, 2 * M_PI);
        setColour(cr, kInk);
        cairo_fill(cr);
        cairo_arc(cr, p[0], p[1], 1.4, 0, 2 * M_PI);
        setColour(cr, jewel);
        cairo_fill(cr);
    }
}

// The tail of a tutorial bubble, drawn over the bubble frame's border: the
// rim turns along the tail's sides and the inside of the box runs into it,
// so box and tail read as one shape. Drawn pointing down; the upward tail is
// the same drawing mirrored (the frame's top border has the same rows as its
// bottom one, less the shadow). Picture rows from the box side: row 0 lies on
// the border's inner ink line, row `band` on its outer one (kPointerDownOverlap
// and kPointerUpOverlap in the atlas say where the picture goes).
void bubblePointer(cairo_t* cr, double w, double h, bool up) {
    const FrameLook& f = kBubble;
    // b is 5 for kBubble. boxH is the frame cell's box height with its two shadow rows taken off.
    const double b = f.band, boxH = kFrameSize - 2; // the box without its shadow
    const double cx = w / 2, tip = h - 2;
    // With b = 5 the upward tail covers b + 1 rows of the border and the downward one b + 3, two
    // more for the box's shadow rows. Changing kBubble's band means changing these atlas constants
    // as well.
    static_assert(kPointerUpOverlap == 6 && kPointerDownOverlap == 8,
                  "the tail's rows over the border follow the bubble frame's band of 5");
    // For the upward tail the context is flipped top to bottom, so all the geometry below is
    // written once, for a downward tail.
    if (up) {
        cairo_translate(cr, 0, h);
        cairo_scale(cr, 1, -1);
    }
    // Direction of the left side and its normal into the tail.
    const double len = std::hypot(cx, tip - b);
    // (dx, dy) is the unit direction of the left side, from (0, b) to the tip, and (nx, ny) is
    // perpendicular to it. The right side is that side mirrored about cx, so only the left is
    // computed and the right uses w − x.
    const double dx = cx / len, dy = (tip - b) / len, nx = dy, ny = -dx;
    const double tail[] = {0, b, w, b, cx, tip};
    // Shadow beside the tail, only where it falls off the box (the box below
    // a downward tail casts its own two shadow rows).
    cairo_save(cr);
    // The shadow is the tail triangle shifted 2 right and 2 down in the final picture: the −2 used
    // when flipped becomes +2 after the flip. It is clipped to rows from b + 1 (up) or b + 3
    // (down), so it skips the rows over the border and the box's own shadow rows.
    cairo_rectangle(cr, 0, up ? b + 1 : b + 3, w, h);
    cairo_clip(cr);
    cairo_translate(cr, 2, up ? -2 : 2);
    pathPoly(cr, tail, 3);
    setColour(cr, Rgb{0, 0, 0}, 0.75);
    cairo_fill(cr);
    cairo_restore(cr);
    // The rim across the border's rows and down the tail, in the frame's own
    // gradient (its rows 0..boxH fall on picture rows b + 1 - boxH .. b + 1).
    const double rim[] = {0, 1, w, 1, w, b, cx, tip, 0, b};
    pathPoly(cr, rim, 5);
    // The endpoints put the gradient's far end on picture row b + 1. A downward tail then gets the
    // dark colour of the frame's bottom border, and the flipped upward tail gets the light start
    // of its top border. The pattern is destroyed after set_source, as in rimGradient.
    cairo_pattern_t* g = up ? cairo_pattern_create_linear(0, b + 1, 0, b + 1 - boxH)
                            : cairo_pattern_create_linear(0, b + 1 - boxH, 0, b + 1);
    const Rgb hi = lighter(f.border, 0.4), lo = darker(f.border, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, f.border.r, f.border.g, f.border.b);
    cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
    cairo_set_source(cr, g);
    cairo_pattern_destroy(g);
    cairo_fill(cr);
    // The bevel light continues from the border down the tail's sides.
    {
        // p lies on the left side moved 1.5 px inward along the normal. t finds where that offset
        // line meets row b − 0.5, giving x0, and yTip is where it meets the centre column. The
        // bevel runs along row b − 0.5, turns down the offset side to the centre, and mirrors back
        // up to w − x0.
        const double px = nx * 1.5, py = b + ny * 1.5, t = (b - 0.5 - py) / dy;
        const double x0 = px + t * dx, yTip = py + (cx - px) / dx * dy;
        cairo_move_to(cr, 0, b - 0.5);
        cairo_line_to(cr, x0, b - 0.5);
        cairo_line_to(cr, cx, yTip);
        cairo_line_to(cr, w - x0, b - 0.5);
        cairo_line_to(cr, w, b - 0.5);
        setColour(cr, lighter(f.border, 0.6), 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    // Outer ink along the sides, from the border's outer ink line to the tip.
    cairo_save(cr);
    // The clip keeps the 2.2-px ink stroke out of the rows above the border's outer ink line, and
    // the round join keeps the tip free of a mitre spike.
    cairo_rectangle(cr, 0, b, w, h);
    cairo_clip(cr);
    cairo_move_to(cr, 0, b);
    cairo_line_to(cr, cx, tip);
    cairo_line_to(cr, w, b);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The inside: the box's centre colour from the inner ink line down into
    // the tail, edged by the inner ink line turning down the sides.
    const double qx = nx * b, qy = b + ny * b;
    const double xIn = qx - qy / dy * dx, yIn = qy + (cx - qx) / dx * dy;
    const double inside[] = {xIn, 0, w - xIn, 0, cx, yIn};
    pathPoly(cr, inside, 3);
    setColour(cr, f.centre, f.centreAlpha);
    cairo_fill(cr);
    cairo_move_to(cr, xIn, 0);
    cairo_line_to(cr, cx, yIn);
    cairo_line_to(cr, w - xIn, 0);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A screen tab: rounded top corners, a square foot, a two-pixel shadow on
// the right. The open tab has no bottom rim: its inside runs out of the
// picture's foot, so laid over a frame's top border it opens into the frame.
void tabPicture(cairo_t* cr, double w, double h, const FrameLook& f, bool open) {
    // b is the inset of the inner ink line, taken from the look's band.
    const double bw = w - 2, r = 6, b = f.band;
    const double foot = open ? h + b + 4 : h; // bottom of the outline, below the picture when open
    // Builds an outline with rounded top corners and a square foot. rr = max(1, r − x0) shrinks
    // the corner as the outline is inset, which works because every call passes y0 equal to x0.
    // That gives 6 at the edge, 5 at 1, 4.5 for the bevel, and 1 or 2 for the centre of kTinted
    // (band 5) or kTabShut (band 4).
    auto path = [cr, r](double x0, double y0, double x1, double y1) {
        const double rr = std::max(1.0, r - x0);
        cairo_new_path(cr);
        cairo_move_to(cr, x0, y1);
        cairo_line_to(cr, x0, y0 + rr);
        cairo_arc(cr, x0 + rr, y0 + rr, rr, M_PI, 1.5 * M_PI);
        cairo_line_to(cr, x1 - rr, y0);
        cairo_arc(cr, x1 - rr, y0 + rr, rr, 1.5 * M_PI, 2 * M_PI);
        cairo_line_to(cr, x1, y1);
        cairo_close_path(cr);
    };
    // The shadow outline is shifted 2 right and 2 down; w − 2 leaves room for it on the right.
    path(2, 2, bw + 2, foot + 2);
    setColour(cr, Rgb{0, 0, 0}, 0.75);
    cairo_fill(cr);
    path(0, 0, bw, foot);
    setColour(cr, kInk);
    cairo_fill(cr);
    path(1, 1, bw - 1, foot - 1);
    // The open tab stays light down to its foot, where it meets the lit top
    // rim of the frame.
    rimGradient(cr, f.border, 0, 0, 0, open ? 2.5 * h : h);
    cairo_fill(cr);
    path(1.5, 1.5, bw - 1.5, foot - 1.5);
    setColour(cr, lighter(f.border, 0.6), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    path(b, b, bw - b, foot - b);
    setColour(cr, kInk);
    cairo_fill(cr);
    // SOURCE for the same reason as in framedBox: the centre alpha replaces the ink rather than
    // mixing with it.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    path(b + 1, b + 1, bw - b - 1, foot - b - 1);
    setColour(cr, f.centre, f.centreAlpha);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// The notification banner's ground: a dark pill in the banner's colour
// (20, 20, 35) at its alpha 225, with a gold hairline. Three slices: the
// caps of kBannerCap columns keep their shape, the middle column stretches.
void bannerPlate(cairo_t* cr, double w, double h) {
    // r = h/2 − 0.5 makes the ends fully round: for h = 40 r is 19.5, and the inset outlines use
    // 18.5 and 17.5. The body is written with SOURCE so its alpha of 225/255 replaces the ink
    // layer instead of darkening over it. The gold hairline is a 1-px stroke on the half-pixel
    // inset 2.5.
    const double r = h / 2 - 0.5;
    pathRoundRect(cr, 0.5, 0.5, w - 1, h - 1, r);
    setColour(cr, kInk, 0.95);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    pathRoundRect(cr, 1.5, 1.5, w - 3, h - 3, r - 1);
    setColour(cr, hex(0x141423), 225 / 255.0);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    pathRoundRect(cr, 2.5, 2.5, w - 5, h - 5, r - 2);
    setColour(cr, hex(0xd0a850), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A gold ring with a soft glow, laid around a 64-pixel icon (the ring's
// inner edge is 8 pixels inside the picture): a pressed or targeted icon.
void iconHighlight(cairo_t* cr, double w, double h) {
    // Three glow strokes on the same rounded rectangle get narrower and more opaque: widths 13, 9
    // and 5 at alpha 0.16, 0.28 and 0.40, so where they overlap they brighten toward the ring. The
    // ring itself is a 5-px ink stroke under a 3-px gold stroke shaded top to bottom. Every stroke
    // is centred 7.5 px inside the picture.
    const Rgb gold = hex(0xffd050);
    const double m = 7.5, r = 12;
    for (int i = 0; i < 3; ++i) {
        pathRoundRect(cr, m, m, w - 2 * m, h - 2 * m, r);
        setColour(cr, gold, 0.16 + 0.12 * i);
        cairo_set_line_width(cr, 13 - 4 * i);
        cairo_stroke(cr);
    }
    pathRoundRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    pathRoundRect(cr, m, m, w - 2 * m, h - 2 * m, r);
    rimGradient(cr, gold, 0, 0, 0, h);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

// The plate colourings captionButton and roundButton can draw.
enum class Plate { Bronze, Stone, Crimson, Green, Slate };

// Rim and face colours plus the caption style. Fields plateLook does not set keep their default
// values.
struct PlateLook {
    Rgb rim, face;
    CaptionStyle text;
};

// Bronze, Crimson and Slate keep CaptionStyle's default text colours; Stone and Green set their
// own.
PlateLook plateLook(Plate p) {
    PlateLook l;
    switch (p) {
    case Plate::Bronze:
        l.rim = hex(0xb08040);
        l.face = hex(0x2e2436);
        break;
    case Plate::Stone: // neutral grey, so the game's tints colour it; white
        // letters with a dark outline stay readable under the dark tints
        l.rim = hex(0xf0eef4);
        l.face = hex(0x8e8a98);
        l.text.top = hex(0xffffff);
        l.text.bottom = hex(0xe4e0ec);
        break;
    case Plate::Crimson:
        l.rim = hex(0xc08a48);
        l.face = hex(0x6a1420);
        break;
    case Plate::Green:
        l.rim = hex(0xd0b050);
        l.face = hex(0x1f5a2c);
        l.text.top = hex(0xffffff);
        l.text.bottom = hex(0xd8ffd0);
        break;
    case Plate::Slate:
        l.rim = hex(0x8a90a0);
        l.face = hex(0x262a36);
        break;
    }
    return l;
}

// A captioned plate button: rim, bevelled face and the caption.
void captionButton(cairo_t* cr, double w, double h, const char* caption, Plate p, double maxText = 1e9,
                   Face face = Face::Bold) {
    // r = min(0.32h, 14) and b = clamp(0.09h, 2, 5); for h = 40, r is 12.8 and b is 3.6. The
    // layers go shadow offset by (2, 3), ink, rim gradient, inner ink b further in, face gradient
    // over the rows b..h − b, then a faint sheen over the face's top 42%.
    const PlateLook l = plateLook(p);
    const double r = std::min(h * 0.32, 14.0);
    pathRoundRect(cr, 2, 3, w - 3, h - 4, r);
    setColour(cr, Rgb{0, 0, 0}, 0.7);
    cairo_fill(cr);
    pathRoundRect(cr, 0.5, 0.5, w - 3, h - 3.5, r);
    setColour(cr, kInk);
    cairo_fill(cr);
    pathRoundRect(cr, 1.5, 1.5, w - 5, h - 5.5, r - 1);
    rimGradient(cr, l.rim, 0, 0, 0, h);
    cairo_fill(cr);
    const double b = std::max(2.0, std::min(h * 0.09, 5.0));
    pathRoundRect(cr, 1.5 + b, 1.5 + b, w - 5 - 2 * b, h - 5.5 - 2 * b, std::max(1.0, r - b));
    setColour(cr, kInk);
    cairo_fill(cr);
    pathRoundRect(cr, 2.5 + b, 2.5 + b, w - 7 - 2 * b, h - 7.5 - 2 * b, std::max(1.0, r - b - 1));
    rimGradient(cr, l.face, 0, b, 0, h - b);
    cairo_fill(cr);
    // Upper sheen.
    pathRoundRect(cr, 4 + b, 3.5 + b, w - 10 - 2 * b, (h - 8 - 2 * b) * 0.42, std::max(1.0, r - b - 2));
    setColour(cr, Rgb{1, 1, 1}, 0.1);
    cairo_fill(cr);
    // A null or empty caption leaves just the plate, as kStartupPlate uses.
    if (caption && *caption) {
        CaptionStyle s = l.text;
        // The outline grows with height, never below 1.2 px: 2.4 px at h = 40.
        s.outlineWidth = std::max(1.2, h * 0.06);
        // For h = 40, tx = 3 + 3.6 + 4.8 = 11.4 and the text box is w − 25.8 wide. maxText passes
        // through to drawCaptionInBox unchanged and defaults to 1e9.
        const double tx = 3 + b + h * 0.12, tw = w - 2 * tx - 3;
        drawCaptionInBox(cr, caption, face, tx, 1.5 + b, tw, h - 6 - 2 * b, maxText, s);
    }
}

// Arrow symbol pointing right (dir 1) or left (dir -1), centred.
void arrowSymbol(cairo_t* cr, double cx, double cy, double s, int dir, Rgb c) {
    // Builds a seven-point outline: the shaft has half-height 0.22s and runs from −0.5s to 0.05s,
    // and the head runs from 0.05s to a tip at 0.55s with half-height 0.5s. Multiplying the x
    // offsets by dir mirrors it. The ink is stroked before the fill, which covers the stroke's
    // inner half, so the visible outline is half the line width, never under 1 px.
    const double p[] = {cx - dir * s * 0.5,  cy - s * 0.22, cx + dir * s * 0.05, cy - s * 0.22,
                        cx + dir * s * 0.05, cy - s * 0.5,  cx + dir * s * 0.55, cy,
                        cx + dir * s * 0.05, cy + s * 0.5,  cx + dir * s * 0.05, cy + s * 0.22,
                        cx - dir * s * 0.5,  cy + s * 0.22};
    pathPoly(cr, p, 7);
    setColour(cr, kInk);
    cairo_set_line_width(cr, std::max(2.0, s * 0.12));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    rimGradient(cr, c, 0, cy - s * 0.5, 0, cy + s * 0.5);
    cairo_fill(cr);
}

// A round medallion button holding a symbol drawn by the caller.
void roundButton(cairo_t* cr, double w, double h, Plate p) {
    const PlateLook l = plateLook(p);
    // The centre sits half a pixel up and left, and r leaves 2 px of margin for the shadow offset
    // by (1, 1.5). The rim ring spans r − 1 to r − 5, a 1-px ink line follows, and the face fills
    // inside r − 6. Rim and face gradients both span cy − r..cy + r, so they shade on one scale.
    // The caller draws the symbol afterwards.
    const double cx = w / 2 - 0.5, cy = h / 2 - 0.5, r = std::min(w, h) / 2 - 2;
    cairo_arc(cr, cx + 1, cy + 1.5, r, 0, 2 * M_PI);
    setColour(cr, Rgb{0, 0, 0}, 0.7);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    setColour(cr, kInk);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r - 1, 0, 2 * M_PI);
    rimGradient(cr, l.rim, 0, cy - r, 0, cy + r);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r - 5, 0, 2 * M_PI);
    setColour(cr, kInk);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r - 6, 0, 2 * M_PI);
    rimGradient(cr, l.face, 0, cy - r, 0, cy + r);
    cairo_fill(cr);
}

void keyCap(cairo_t* cr, double w, double h, bool pressed) {
    // Pressing moves the top face down by d = 3 and the side layer by 0.9, so the key appears to
    // sink.
    const double d = pressed ? 3 : 0;
    // The ink base and the side colour start at y = 5. The top face starts at y = 2 and is 10 px
    // shorter than the cell, leaving the side visible below it, and it gets a 1.5-px ink outline.
    pathRoundRect(cr, 2, 5, w - 4, h - 6, 8);
    setColour(cr, kInk);
    cairo_fill(cr);
    pathRoundRect(cr, 3, 6 + d * 0.3, w - 6, h - 8, 7);
    setColour(cr, pressed ? hex(0x3a3444) : hex(0x55506a));
    cairo_fill(cr);
    pathRoundRect(cr, 3, 2 + d, w - 6, h - 12, 7);
    rimGradient(cr, pressed ? hex(0x6a6480) : hex(0xc8c4d4), 0, 2 + d, 0, h - 10 + d);
    cairo_fill(cr);
    pathRoundRect(cr, 3, 2 + d, w - 6, h - 12, 7);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

void lettering(cairo_t* cr, const char* text, double w, double h, Rgb top, Rgb bottom) {
    CaptionStyle s;
    s.top = top;
    s.bottom = bottom;
    s.outlineWidth = std::max(2.0, h * 0.07);
    // The size is fitted to the cell less 8 px across and 10 down, and the text is centred at 46%
    // of the height.
    const double size = fitCaption(cr, text, Face::Title, w - 8, h - 10, 1e9);
    drawCaption(cr, text, Face::Title, size, w / 2, h * 0.46, s);
}

void medal(cairo_t* cr, double w, double h, bool unlocked) {
    // r = min(w, h)/2 − 6, and the centre sits 2 px below the middle, leaving room for the ribbon
    // above.
    const double cx = w / 2, cy = h / 2 + 2, r = std::min(w, h) / 2 - 6;
    // Ribbon.
    const double rib[] = {cx - 12, 2, cx - 2, 2, cx + 6, cy - r + 4, cx - 4, cy - r + 8};
    const double rib2[] = {cx + 12, 2, cx + 2, 2, cx - 6, cy - r + 4, cx + 4, cy - r + 8};
    pathPoly(cr, rib, 4);
    pathPoly(cr, rib2, 4);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    setColour(cr, unlocked ? hex(0xb02030) : hex(0x4a4650));
    cairo_fill(cr);
    const Rgb metal = unlocked ? hex(0xf0bc40) : hex(0x6a6672);
    // A twelve-point star with its inner radius at 0.86r gives a notched disc rather than a spiky
    // star.
    pathStar(cr, cx, cy, 12, r, r * 0.86, -90);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    rimGradient(cr, metal, 0, cy - r, 0, cy + r);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * M_PI);
    setColour(cr, darker(metal, 0.35));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    if (unlocked) {
        pathStar(cr, cx, cy, 5, r * 0.45, r * 0.2, -90);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0xfff4c0));
        cairo_fill(cr);
    } else {
        // A locked medal shows the padlock picture at 1.1r square instead of the inner star.
        drawSvg(cr, "padlock.svg", cx - r * 0.55, cy - r * 0.6, r * 1.1, r * 1.1, "rect{fill:#5a5660}");
    }
}

// Title screen choices are lettering without a plate: their boxes overlap
// on the screen, so only the words may cover pixels. Left-aligned, with a
// dark halo that keeps them readable over the background.
void titleLettering(cairo_t* cr, double w, double h, const char* text, bool primary) {
    CaptionStyle s;
    s.top = primary ? hex(0xfff2c0) : hex(0xf0ecff);
    s.bottom = primary ? hex(0xd8902c) : hex(0x9a92c0);
    s.outlineWidth = std::max(3.0, h * 0.07);
    // pad = 0.12h is the left margin and the fitted text's box is w − 2·pad wide by 0.78h tall.
    const double pad = h * 0.12;
    const double size = fitCaption(cr, text, Face::Title, w - 2 * pad, h * 0.78, 1e9);
    // The text's measured width puts its centre at pad + tw/2, so its left edge sits at pad
    // whatever its length.
    const double tw = captionWidth(cr, text, Face::Title, size);
    CaptionStyle halo = s;
    // The halo is the same text with its fill and outline in one near-black, a 3.2× wider outline
    // and no shadow.
    halo.top = halo.bottom = halo.outline = hex(0x05030a);
    halo.outlineWidth = s.outlineWidth * 3.2;
    halo.shadow = false;
    // The halo is drawn into a group and painted once at 0.55 alpha, so overlapping parts of its
    // wide strokes do not add up to darker patches.
    cairo_push_group(cr);
    drawCaption(cr, text, Face::Title, size, pad + tw / 2, h * 0.5, halo);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.55);
    drawCaption(cr, text, Face::Title, size, pad + tw / 2, h * 0.5, s);
}

void titleLogo(cairo_t* cr, double w, double h) {
    // An oval glow that fades out before the cell's edges.
    cairo_save(cr);
    // The scale turns the glow's circle into an oval reaching 0.49 of the width and height from
    // the centre.
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w * 0.49, h * 0.49);
    glow(cr, 0, 0, 1, hex(0x6a3aa0), 0.45);
    cairo_restore(cr);
    CaptionStyle s;
    s.top = hex(0xfff0b8);
    s.bottom = hex(0xc07a20);
    s.outlineWidth = 6;
    // The name is fitted to the cell less 30 px across and 36 down and centred at 45% of the
    // height.
    const double size = fitCaption(cr, "MURKHOLT", Face::Title, w - 30, h - 36, 1e9);
    drawCaption(cr, "MURKHOLT", Face::Title, size, w / 2, h * 0.45, s);
    // A thin rule with a skull in the middle underneath.
    cairo_move_to(cr, w * 0.12, h * 0.86);
    cairo_line_to(cr, w * 0.42, h * 0.86);
    cairo_move_to(cr, w * 0.58, h * 0.86);
    cairo_line_to(cr, w * 0.88, h * 0.86);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 6);
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0xd09a40));
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    pathStar(cr, w / 2, h * 0.86, 4, 11, 4, -90);
    setColour(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    setColour(cr, hex(0xf0c060));
    cairo_fill(cr);
}

} // namespace

// The crowned skull on a dark rounded plate with a gold rim; the plate keeps
// the horns and jaw whole and reads on light and dark desktops alike.
void paintAppIcon(cairo_t* cr, double size) {
    // The rim is 3.5% of the size. For size 256 the rim is about 9, the corner radius 51.2, and
    // the art a 204.8 square offset by 25.6 on each side.
    const double rim = size * 0.035;
    framedBox(cr, size, size, FrameLook{hex(0xc89a48), hex(0x2a1c34), 1.0, rim}, size * 0.2);
    glow(cr, size / 2, size * 0.55, size * 0.42, hex(0x8040a0), 0.55);
    cairo_save(cr);
    // The clip is inset 1.5 rims from the edge and ends 2 px shorter for the box's shadow, so the
    // art cannot spill over the rim.
    pathRoundRect(cr, rim * 1.5, rim * 1.5, size - rim * 3 - 2, size - rim * 3 - 2, size * 0.17);
    cairo_clip(cr);
    const double inner = size * 0.8;
    cairo_translate(cr, (size - inner) / 2, (size - inner) / 2);
    paintSpecial(cr, 1, inner, inner);
    cairo_restore(cr);
}

// Paints the picture for a menu cell id into a w × h cell and returns true. For any id without a
// case it draws nothing and returns false.
bool paintMenuPicture(cairo_t* cr, CellId id, double w, double h) {
    switch (id) {
    case kOfferFrame:
    case kOfferFrameSelected: {
        const bool sel = id == kOfferFrameSelected;
        // When selected, the glow is drawn first so the frame lies over it. That frame has a
        // brighter rim and band 5 instead of 4, and neither frame has a shadow.
        if (sel)
            glow(cr, w / 2, h / 2, w * 0.7, hex(0xffd050), 0.9);
        framedBox(cr, w, h,
                  FrameLook{sel ? hex(0xffd050) : hex(0x8a6a40), hex(0x0e0b12), 1.0, sel ? 5.0 : 4.0}, 7,
                  false);
        return true;
    }
    // These frames differ only in their FrameLook and jewel colour. kFrameMenu shares kPanel with
    // a different jewel, and kButtonPlain uses kStone.
    case kFramePanel:
        nineSliceFrame(cr, kPanel, hex(0xd03040));
        return true;
    case kFrameTooltip:
        nineSliceFrame(cr, kTooltip, hex(0x60a0ff));
        return true;
    case kFrameBubble:
        nineSliceFrame(cr, kBubble, hex(0x60e080));
        return true;
    case kFrameInset:
        nineSliceFrame(cr, kInset, hex(0x8a7aa0));
        return true;
    case kFrameMenu:
        nineSliceFrame(cr, kPanel, hex(0x4080ff));
        return true;
    case kFrameField:
        nineSliceFrame(cr, kField, hex(0x6a6078));
        return true;
    case kFrameRow:
        nineSliceFrame(cr, kRow, hex(0x9a80c0));
        return true;
    case kButtonPlain:
        nineSliceFrame(cr, kStone, hex(0xffffff));
        return true;
    case kFrameTinted:
        nineSliceFrame(cr, kTinted, hex(0xffffff));
        return true;
    case kTab:
        tabPicture(cr, w, h, kTabShut, false);
        return true;
    case kTabSelected:
        tabPicture(cr, w, h, kTinted, true);
        return true;
    case kIconHighlight:
        iconHighlight(cr, w, h);
        return true;
    case kBubblePointer:
    case kBubblePointerUp:
        bubblePointer(cr, w, h, id == kBubblePointerUp);
        return true;
    case kBanner:
        bannerPlate(cr, w, h);
        return true;
    case kOfferArrow:
        // The arrow is sized to the cell's smaller side less 3 px.
        arrowSymbol(cr, w / 2, h / 2, std::min(w, h) - 3, 1, hex(0xf0c050));
        return true;
    case kSelectBand:
    case kFourthBand: {
        const bool sel = id == kSelectBand;
        const Rgb c = sel ? hex(0xffd060) : hex(0x6a6080);
        // Caps are the three outer columns on each side; the middle column
        // is stretched, so every row has one colour across it.
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
        cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 0.06, c.r, c.g, c.b, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 0.5, c.r, c.g, c.b, sel ? 0.32 : 0.45);
        cairo_pattern_add_color_stop_rgba(p, 0.94, c.r, c.g, c.b, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.95);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_rectangle(cr, 0, 0, 1.2, h);
        cairo_rectangle(cr, w - 1.2, 0, 1.2, h);
        setColour(cr, c, 0.95);
        cairo_fill(cr);
        return true;
    }
    case kConfirmTab: {
        // A pocket hanging under the frame's lower left, open at the top.
        const double r = 8;
        // The pocket has a square open top and rounded bottom corners drawn with arc_negative from
        // π to π/2 and from π/2 to 0. Its outline ends 2 px short of the right edge.
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, h - r);
        cairo_arc_negative(cr, r, h - r, r, M_PI, M_PI / 2);
        cairo_line_to(cr, w - 2 - r, h);
        cairo_arc_negative(cr, w - 2 - r, h - r, r, M_PI / 2, 0);
        cairo_line_to(cr, w - 2, 0);
        cairo_close_path(cr);
        setColour(cr, kInk);
        cairo_fill(cr);
        cairo_move_to(cr, 1, 0);
        cairo_line_to(cr, 1, h - r);
        cairo_arc_negative(cr, r, h - r, r - 1, M_PI, M_PI / 2);
        cairo_line_to(cr, w - 2 - r, h - 1);
        cairo_arc_negative(cr, w - 2 - r, h - r, r - 1, M_PI / 2, 0);
        cairo_line_to(cr, w - 3, 0);
        cairo_close_path(cr);
        rimGradient(cr, kPanel.border, 0, 0, 0, h);
        cairo_fill(cr);
        // The inner ink and the centre start at y = −10, so their rounded tops fall above the
        // picture and the centre runs out of the top edge into whatever lies above.
        pathRoundRect(cr, kPanel.band, -10, w - 2 - 2 * kPanel.band, h - kPanel.band + 10, 5);
        setColour(cr, kInk);
        cairo_fill(cr);
        pathRoundRect(cr, kPanel.band + 1, -10, w - 4 - 2 * kPanel.band, h - kPanel.band + 9, 4);
        setColour(cr, kPanel.centre, kPanel.centreAlpha);
        cairo_fill(cr);
        return true;
    }
    case kConfirmButton:
        captionButton(cr, w, h, "OK", Plate::Green);
        return true;
    case kMenuResume:
        captionButton(cr, w, h, "Resume", Plate::Bronze);
        return true;
    case kMenuSettings:
        captionButton(cr, w, h, "Settings", Plate::Bronze);
        return true;
    case kMenuDebug:
        captionButton(cr, w, h, "Debug", Plate::Slate);
        return true;
    case kMenuTitle:
        captionButton(cr, w, h, "Title Screen", Plate::Crimson);
        return true;
    case kTitleLevelUp:
        lettering(cr, "Level Up!", w, h, hex(0xe8f0ff), hex(0x7a9aff));
        return true;
    case kTitleShop:
        lettering(cr, "Item Shop", w, h, hex(0xfff0b0), hex(0xe0a030));
        return true;
    case kTitleUpgrade:
        lettering(cr, "Upgrade!", w, h, hex(0xd8fff0), hex(0x30c0a0));
        return true;
    case kSubtitleLevelUp:
    case kSubtitleShop:
    case kSubtitleUpgrade: {
        // The nested conditional picks the subtitle; any id reaching here other than the first two
        // gets the third text.
        const char* t = id == kSubtitleLevelUp ? "Choose two rewards"
                        : id == kSubtitleShop  ? "Buy one item"
                                               : "Improve one item";
        CaptionStyle s;
        s.top = hex(0xf4ecff);
        s.bottom = hex(0xb8acd0);
        s.outlineWidth = 2;
        s.shadow = false;
        drawCaptionInBox(cr, t, Face::Bold, 2, 1, w - 4, h - 2, 1e9, s);
        return true;
    }
    case kTitleLogo:
        titleLogo(cr, w, h);
        return true;
    case kStartupPlate:
        // A null caption gives the bare slate plate.
        captionButton(cr, w, h, nullptr, Plate::Slate);
        return true;
    case kTitleContinue:
        titleLettering(cr, w, h, "Continue", true);
        return true;
    case kTitleClassic:
        titleLettering(cr, w, h, "New Game", true);
        return true;
    case kTitleChallenge:
        titleLettering(cr, w, h, "Challenge", true);
        return true;
    case kTitleTutorial:
        titleLettering(cr, w, h, "Tutorial", true);
        return true;
    case kTitleHighScores:
        titleLettering(cr, w, h, "Scores", false);
        return true;
    case kTitleAchievements:
        titleLettering(cr, w, h, "Achievements", false);
        return true;
    case kTitleSettings:
        titleLettering(cr, w, h, "Settings", false);
        return true;
    case kTitleQuit:
        titleLettering(cr, w, h, "Quit", false);
        return true;
    case kSavedGamePanel: {
        // The box has radius 14. The title box sits at y = 14 and is 0.2h tall. The three body
        // lines sit at 0.30h, 0.43h and 0.56h, each 0.12h tall, with 24-px side margins.
        framedBox(cr, w, h, kPanel, 14);
        CaptionStyle s;
        s.outlineWidth = 3;
        drawCaptionInBox(cr, "Saved Game", Face::Title, 20, 14, w - 40, h * 0.2, 1e9, s);
        CaptionStyle b;
        b.top = hex(0xf4ecff);
        b.bottom = hex(0xc8bcdc);
        b.outlineWidth = 2.5;
        const char* lines[3] = {"Starting a new game", "abandons the saved one.", "Start anyway?"};
        for (int i = 0; i < 3; ++i)
            drawCaptionInBox(cr, lines[i], Face::Bold, 24, h * (0.3 + 0.13 * i), w - 48, h * 0.12, 1e9, b);
        return true;
    }
    case kYesButton:
        captionButton(cr, w, h, "Yes", Plate::Stone);
        return true;
    case kNoButton:
        captionButton(cr, w, h, "No", Plate::Stone);
        return true;

    case kButtonRandom:
        captionButton(cr, w, h, "Random", Plate::Stone);
        return true;
    case kButtonEdit:
        captionButton(cr, w, h, "Edit", Plate::Stone);
        return true;
    case kButtonBack:
        captionButton(cr, w, h, "Back", Plate::Stone);
        return true;
    case kButtonHelp:
        roundButton(cr, w, h, Plate::Stone);
        // The default CaptionStyle gives the same lettering as any other default caption.
        drawCaptionInBox(cr, "?", Face::Title, 0, 2, w - 1, h - 3, 1e9, CaptionStyle{});
        return true;
    case kButtonInfo:
        roundButton(cr, w, h, Plate::Stone);
        drawCaptionInBox(cr, "i", Face::Title, 0, 2, w - 1, h - 3, 1e9, CaptionStyle{});
        return true;
    case kButtonClose: {
        roundButton(cr, w, h, Plate::Crimson);
        // c serves as both the x and y centre, so the cross is centred only in a square cell. d =
        // 0.18w sets each arm's reach, and the strokes use round caps: 7 px of ink under 3.5 px of
        // light.
        const double c = w / 2 - 0.5, d = w * 0.18;
        cairo_move_to(cr, c - d, c - d);
        cairo_line_to(cr, c + d, c + d);
        cairo_move_to(cr, c + d, c - d);
        cairo_line_to(cr, c - d, c + d);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 7);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0xfff0e0));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        return true;
    }
    case kButtonPrev:
    case kButtonNext:
        roundButton(cr, w, h, Plate::Stone);
        // The arrow is half the cell's width, and the id picks its direction.
        arrowSymbol(cr, w / 2 - 0.5, h / 2 - 0.5, w * 0.5, id == kButtonNext ? 1 : -1, hex(0xffffff));
        return true;
    case kDiffEasy:
        captionButton(cr, w, h, "Easy", Plate::Stone);
        return true;
    case kDiffNormal:
        captionButton(cr, w, h, "Normal", Plate::Stone);
        return true;
    case kDiffHard:
        captionButton(cr, w, h, "Hard", Plate::Stone);
        return true;
    case kDiffHarder:
        captionButton(cr, w, h, "Harder", Plate::Stone);
        return true;
    case kModeRudazad:
        captionButton(cr, w, h, "Rudazad Ireroz", Plate::Stone);
        return true;
    case kModeRizered:
        captionButton(cr, w, h, "Rizered Eded", Plate::Stone);
        return true;
    case kClassButton:
        framedBox(cr, w, h, kStone, 10);
        return true;
    case kPadlock:
        drawSvg(cr, "padlock.svg", 4, 4, w - 8, h - 8);
        return true;
    case kEmptySlot: {
        // fill_preserve keeps the path for the dashed stroke (5 on, 4 off). Clearing the dash
        // afterwards keeps later strokes on this context solid.
        pathRoundRect(cr, 4, 4, w - 8, h - 8, 10);
        setColour(cr, hex(0x0c0a10), 0.9);
        cairo_fill_preserve(cr);
        static const double dash[] = {5, 4};
        cairo_set_dash(cr, dash, 2, 0);
        setColour(cr, hex(0x8a80a0));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        return true;
    }
    case kKeyboardBack: {
        // The whole cell gets a vertical shade, then a 3-px rim-coloured line at the top and a
        // 1-px ink line under it.
        cairo_rectangle(cr, 0, 0, w, h);
        rimGradient(cr, hex(0x2a2434), 0, 0, 0, h);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 0, w, 3);
        setColour(cr, hex(0xa87838));
        cairo_fill(cr);
        cairo_rectangle(cr, 0, 3, w, 1);
        setColour(cr, kInk);
        cairo_fill(cr);
        return true;
    }
    // All key variants share keyCap; the plain, wide, space and OK keys differ only through the
    // cell's w and h.
    case kKey:
        keyCap(cr, w, h, false);
        return true;
    case kKeyPressed:
        keyCap(cr, w, h, true);
        return true;
    case kKeyWide:
        keyCap(cr, w, h, false);
        return true;
    case kKeyWidePressed:
        keyCap(cr, w, h, true);
        return true;
    case kKeySpace:
        keyCap(cr, w, h, false);
        return true;
    case kKeySpacePressed:
        keyCap(cr, w, h, true);
        return true;
    case kKeyOk:
        keyCap(cr, w, h, false);
        return true;
    case kKeyOkPressed:
        keyCap(cr, w, h, true);
        return true;
    case kShiftOff:
    case kShiftOn: {
        const bool on = id == kShiftOn;
        const double c = w / 2, s = w * 0.8;
        // The tip is at (c, 4). The head's base lies across row h/2 with a span of s = 0.8w, and
        // the stem is 0.44s wide down to h − 6. On and off differ only in the fill colour.
        const double p[] = {c,
                            4,
                            c + s / 2,
                            h * 0.5,
                            c + s * 0.22,
                            h * 0.5,
                            c + s * 0.22,
                            h - 6,
                            c - s * 0.22,
                            h - 6,
                            c - s * 0.22,
                            h * 0.5,
                            c - s / 2,
                            h * 0.5};
        pathPoly(cr, p, 7);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        setColour(cr, on ? hex(0xffe060) : hex(0x2a2634));
        cairo_fill(cr);
        return true;
    }
    case kDeleteSymbol: {
        // The key's point is at (4, h/2), and its body runs to w − 4 between rows 8 and h − 8. The
        // cross spans 0.48w..0.76w across and 0.36h..0.64h down.
        const double p[] = {4, h / 2, w * 0.34, 8, w - 4, 8, w - 4, h - 8, w * 0.34, h - 8};
        pathPoly(cr, p, 5);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        setColour(cr, hex(0x2a2634));
        cairo_fill(cr);
        cairo_move_to(cr, w * 0.48, h * 0.36);
        cairo_line_to(cr, w * 0.76, h * 0.64);
        cairo_move_to(cr, w * 0.76, h * 0.36);
        cairo_line_to(cr, w * 0.48, h * 0.64);
        setColour(cr, hex(0xe8e0f0));
        cairo_set_line_width(cr, 3.5);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        return true;
    }
    case kCheckOn:
    case kCheckOff: {
        // The checkbox is a framedBox with band 5 and radius 8. The tick is drawn only for
        // kCheckOn: a 10-px ink stroke under a 5.5-px colour stroke, leaving 2.25 px of ink on
        // each side.
        framedBox(cr, w, h, FrameLook{hex(0xa8783a), hex(0x0e0b12), 1.0, 5}, 8);
        if (id == kCheckOn) {
            cairo_move_to(cr, w * 0.22, h * 0.5);
            cairo_line_to(cr, w * 0.42, h * 0.72);
            cairo_line_to(cr, w * 0.82, h * 0.2);
            setColour(cr, kInk);
            cairo_set_line_width(cr, 10);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
            setColour(cr, hex(0x60f070));
            cairo_set_line_width(cr, 5.5);
            cairo_stroke(cr);
        }
        return true;
    }
    case kSliderBar:
        // A pill with radius h/2 − 0.5 and a recessed shaded inside.
        pathRoundRect(cr, 0.5, 0.5, w - 1, h - 1, h / 2 - 0.5);
        setColour(cr, kInk);
        cairo_fill(cr);
        pathRoundRect(cr, 2, 2.5, w - 4, h - 5, h / 2 - 2.5);
        rimGradient(cr, hex(0x201a28), 0, 0, 0, h);
        cairo_fill(cr);
        return true;
    case kSliderKnob:
        // The knob's gradient runs corner to corner, from (0, 0) to (w, h). The three grip lines
        // start at 0.35h, 5 px apart and inset 8 px, and one stroke draws them all.
        pathRoundRect(cr, 2, 2, w - 4, h - 4, 6);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        rimGradient(cr, hex(0xd0a048), 0, 0, w, h);
        cairo_fill(cr);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(cr, 8, h * 0.35 + i * 5);
            cairo_line_to(cr, w - 8, h * 0.35 + i * 5);
        }
        setColour(cr, darker(hex(0xd0a048), 0.5));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        return true;
    case kScrollTrack:
        // A pill whose radius is w/2 − 1, so the track is meant to stand upright.
        pathRoundRect(cr, 1, 1, w - 2, h - 2, w / 2 - 1);
        setColour(cr, hex(0x0e0b12), 0.9);
        cairo_fill_preserve(cr);
        setColour(cr, hex(0x4a4456));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        return true;
    case kScrollThumb:
        pathRoundRect(cr, 2, 2, w - 4, h - 4, w / 2 - 2);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 2);
        cairo_stroke_preserve(cr);
        // The thumb's gradient runs left to right, from x = 0 to w.
        rimGradient(cr, hex(0xa89ac0), 0, 0, w, 0);
        cairo_fill(cr);
        return true;
    case kAchievementUnlocked:
        medal(cr, w, h, true);
        return true;
    case kAchievementLocked:
        medal(cr, w, h, false);
        return true;
    case kLevelOn:
    case kLevelOff: {
        const bool on = id == kLevelOn;
        // A five-point star with outer radius 0.46w and inner radius 0.2w, centred 1 px below the
        // middle; on and off differ only in colour.
        pathStar(cr, w / 2, h / 2 + 1, 5, w * 0.46, w * 0.2, -90);
        setColour(cr, kInk);
        cairo_set_line_width(cr, 3);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        rimGradient(cr, on ? hex(0xf8c840) : hex(0x3a3444), 0, 0, 0, h);
        cairo_fill(cr);
        return true;
    }
    default:
        return false;
    }
}

} // namespace art
