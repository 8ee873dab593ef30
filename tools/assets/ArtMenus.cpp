// Frames, buttons with their captions, letterings and the pictures of the
// screens around the board. Drawn in pixel units: the cells have many shapes.
#include "ArtMenus.h"

#include "ArtCommon.h"
#include "ArtTiles.h"

#include <cmath>

namespace art {

using namespace atlas;

namespace {

struct FrameLook {
    Rgb border; // metal of the rim
    Rgb centre; // fill of the box
    double centreAlpha;
    double band; // rim width in pixels
};

const FrameLook kPanel{hex(0xa8783a), hex(0x1d1724), 1.0, 6};
const FrameLook kTooltip{hex(0x8e96a8), hex(0x14121c), 1.0, 4};
const FrameLook kBubble{hex(0xd0a848), hex(0x22203a), 1.0, 5};
const FrameLook kInset{hex(0x4a4456), hex(0x0e0b12), 1.0, 3};
const FrameLook kField{hex(0x6a6078), hex(0x08060a), 1.0, 3};
const FrameLook kRow{hex(0x5a4a6a), hex(0x241c2e), 0.85, 3};
const FrameLook kStone{hex(0xd8d4dc), hex(0xb4b0bc), 1.0, 4};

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
    rimGradient(cr, f.border, 0, 0, 0, std::min(bh, 40.0));
    cairo_fill(cr);
    // Bevel light on the top and left inside the rim.
    pathRoundRect(cr, 1.5, 1.5, bw - 3, bh - 3, radius - 1.5);
    setColour(cr, lighter(f.border, 0.6), 0.6);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const double b = f.band;
    pathRoundRect(cr, b, b, bw - 2 * b, bh - 2 * b, std::max(1.0, radius - b));
    setColour(cr, kInk);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    pathRoundRect(cr, b + 1, b + 1, bw - 2 * b - 2, bh - 2 * b - 2, std::max(1.0, radius - b - 1));
    setColour(cr, f.centre, f.centreAlpha);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

// Nine-slice frame: the corner jewels sit inside the corner pieces.
void nineSliceFrame(cairo_t* cr, const FrameLook& f, Rgb jewel) {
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

enum class Plate { Bronze, Stone, Crimson, Green, Slate };

struct PlateLook {
    Rgb rim, face;
    CaptionStyle text;
};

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
    if (caption && *caption) {
        CaptionStyle s = l.text;
        s.outlineWidth = std::max(1.2, h * 0.06);
        const double tx = 3 + b + h * 0.12, tw = w - 2 * tx - 3;
        drawCaptionInBox(cr, caption, face, tx, 1.5 + b, tw, h - 6 - 2 * b, maxText, s);
    }
}

// Arrow symbol pointing right (dir 1) or left (dir -1), centred.
void arrowSymbol(cairo_t* cr, double cx, double cy, double s, int dir, Rgb c) {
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
    const double d = pressed ? 3 : 0;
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

void lettering(cairo_t* cr, const char* text, double w, double h, Rgb top, Rgb bottom, bool drips) {
    CaptionStyle s;
    s.top = top;
    s.bottom = bottom;
    s.outlineWidth = std::max(2.0, h * 0.07);
    const double size = fitCaption(cr, text, Face::Title, w - 8, h - 10, 1e9);
    drawCaption(cr, text, Face::Title, size, w / 2, h * 0.46, s);
    if (drips) {
        for (int i = 0; i < 7; ++i) {
            const double x = w * (0.14 + i * 0.12) + jitter(300 + i, -4, 4);
            const double len = jitter(400 + i, h * 0.08, h * 0.2);
            const double y = h * 0.62;
            cairo_move_to(cr, x - 2.5, y);
            cairo_curve_to(cr, x - 2, y + len * 0.6, x - 3, y + len, x, y + len + 3);
            cairo_curve_to(cr, x + 3, y + len, x + 2, y + len * 0.6, x + 2.5, y);
            cairo_close_path(cr);
            setColour(cr, kInk);
            cairo_set_line_width(cr, 2);
            cairo_stroke_preserve(cr);
            setColour(cr, bottom);
            cairo_fill(cr);
        }
    }
}

void medal(cairo_t* cr, double w, double h, bool unlocked) {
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
    const double pad = h * 0.12;
    const double size = fitCaption(cr, text, Face::Title, w - 2 * pad, h * 0.78, 1e9);
    const double tw = captionWidth(cr, text, Face::Title, size);
    CaptionStyle halo = s;
    halo.top = halo.bottom = halo.outline = hex(0x05030a);
    halo.outlineWidth = s.outlineWidth * 3.2;
    halo.shadow = false;
    cairo_push_group(cr);
    drawCaption(cr, text, Face::Title, size, pad + tw / 2, h * 0.5, halo);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.55);
    drawCaption(cr, text, Face::Title, size, pad + tw / 2, h * 0.5, s);
}

void titleBackground(cairo_t* cr, double w, double h) {
    // Deep dungeon dusk: a cold glow high up, arches fading into the dark.
    cairo_pattern_t* p = cairo_pattern_create_radial(w * 0.6, h * 0.18, 4, w * 0.55, h * 0.35, h * 0.8);
    cairo_pattern_add_color_stop_rgb(p, 0, 0.36, 0.30, 0.46);
    cairo_pattern_add_color_stop_rgb(p, 0.35, 0.16, 0.12, 0.22);
    cairo_pattern_add_color_stop_rgb(p, 1, 0.03, 0.02, 0.05);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // Arches.
    for (int i = 0; i < 3; ++i) {
        const double cx = w * (0.2 + i * 0.3), top = h * (0.3 + (i % 2) * 0.05), aw = w * 0.24;
        cairo_move_to(cr, cx - aw / 2, h);
        cairo_line_to(cr, cx - aw / 2, top + aw / 2);
        cairo_arc(cr, cx, top + aw / 2, aw / 2, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx + aw / 2, h);
        setColour(cr, Rgb{0, 0, 0}, 0.35);
        cairo_fill(cr);
    }
    // Floor fog.
    cairo_pattern_t* f = cairo_pattern_create_linear(0, h * 0.7, 0, h);
    cairo_pattern_add_color_stop_rgba(f, 0, 0.3, 0.28, 0.4, 0);
    cairo_pattern_add_color_stop_rgba(f, 1, 0.3, 0.28, 0.4, 0.35);
    cairo_set_source(cr, f);
    cairo_paint(cr);
    cairo_pattern_destroy(f);
    // Vignette.
    cairo_pattern_t* v = cairo_pattern_create_radial(w / 2, h / 2, h * 0.3, w / 2, h / 2, h * 0.75);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.7);
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

void titleLogo(cairo_t* cr, double w, double h) {
    // An oval glow that fades out before the cell's edges.
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w * 0.49, h * 0.49);
    glow(cr, 0, 0, 1, hex(0x6a3aa0), 0.45);
    cairo_restore(cr);
    CaptionStyle s;
    s.top = hex(0xfff0b8);
    s.bottom = hex(0xc07a20);
    s.outlineWidth = 6;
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
    const double rim = size * 0.035;
    framedBox(cr, size, size, FrameLook{hex(0xc89a48), hex(0x2a1c34), 1.0, rim}, size * 0.2);
    glow(cr, size / 2, size * 0.55, size * 0.42, hex(0x8040a0), 0.55);
    cairo_save(cr);
    pathRoundRect(cr, rim * 1.5, rim * 1.5, size - rim * 3 - 2, size - rim * 3 - 2, size * 0.17);
    cairo_clip(cr);
    const double inner = size * 0.8;
    cairo_translate(cr, (size - inner) / 2, (size - inner) / 2);
    paintSpecial(cr, 1, inner, inner);
    cairo_restore(cr);
}

bool paintMenuPicture(cairo_t* cr, CellId id, double w, double h) {
    switch (id) {
    case kOfferFrame:
    case kOfferFrameSelected: {
        const bool sel = id == kOfferFrameSelected;
        if (sel)
            glow(cr, w / 2, h / 2, w * 0.7, hex(0xffd050), 0.9);
        framedBox(cr, w, h,
                  FrameLook{sel ? hex(0xffd050) : hex(0x8a6a40), hex(0x0e0b12), 1.0, sel ? 5.0 : 4.0}, 7,
                  false);
        return true;
    }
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
    case kBubblePointer: {
        const double p[] = {1, 0, w - 1, 0, w / 2, h - 1.5};
        pathPoly(cr, p, 3);
        setColour(cr, kInk);
        cairo_fill(cr);
        const double q[] = {4, 0, w - 4, 0, w / 2, h - 5};
        pathPoly(cr, q, 3);
        setColour(cr, kBubble.border);
        cairo_fill(cr);
        const double c[] = {7.5, 0, w - 7.5, 0, w / 2, h - 9};
        pathPoly(cr, c, 3);
        setColour(cr, kBubble.centre);
        cairo_fill(cr);
        return true;
    }
    case kOfferArrow:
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
        lettering(cr, "Level Up!", w, h, hex(0xe8f0ff), hex(0x7a9aff), false);
        return true;
    case kTitleShop:
        lettering(cr, "Item Shop", w, h, hex(0xfff0b0), hex(0xe0a030), false);
        return true;
    case kTitleUpgrade:
        lettering(cr, "Upgrade!", w, h, hex(0xd8fff0), hex(0x30c0a0), false);
        return true;
    case kSubtitleLevelUp:
    case kSubtitleShop:
    case kSubtitleUpgrade: {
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
    case kDiedLettering: {
        // Written along the cell's height: drawn rotated by -90 degrees it
        // reads left to right.
        cairo_save(cr);
        cairo_translate(cr, w, 0);
        cairo_rotate(cr, M_PI / 2);
        lettering(cr, "YOU DIED", h, w, hex(0xff6a5a), hex(0x8a0a10), true);
        cairo_restore(cr);
        return true;
    }
    case kSurvivedLettering:
        lettering(cr, "SURVIVED!", w, h, hex(0xf0ffd0), hex(0x40b020), false);
        return true;

    case kTitleBackground:
        titleBackground(cr, w, h);
        return true;
    case kTitleLogo:
        titleLogo(cr, w, h);
        return true;
    case kStartupPlate:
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
        drawCaptionInBox(cr, "?", Face::Title, 0, 2, w - 1, h - 3, 1e9, CaptionStyle{});
        return true;
    case kButtonClose: {
        roundButton(cr, w, h, Plate::Crimson);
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
        pathRoundRect(cr, 0.5, 0.5, w - 1, h - 1, h / 2 - 0.5);
        setColour(cr, kInk);
        cairo_fill(cr);
        pathRoundRect(cr, 2, 2.5, w - 4, h - 5, h / 2 - 2.5);
        rimGradient(cr, hex(0x201a28), 0, 0, 0, h);
        cairo_fill(cr);
        return true;
    case kSliderKnob:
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
