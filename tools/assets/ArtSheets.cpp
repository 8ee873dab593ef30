// Sheet painting: every atlas cell is painted by its family's painter into a
// clipped, translated context; the sheets go out as PNG, the contact sheet as
// a labelled grid.
#include "ArtSheets.h"

#include "ArtCommon.h"
#include "ArtIcons.h"
#include "ArtMenus.h"
#include "ArtScenes.h"
#include "ArtTiles.h"
#include "gfx/Atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace art {

using namespace atlas;

namespace {

// Picks the painter for the icon and portrait families by the cell's family and passes on the
// cell's index within it. A family not listed here falls to the default case, which paints nothing
// and reports nothing.
void paintIconFamily(cairo_t* cr, const Cell& c, double w, double h) {
    switch (c.family) {
    case Family::SkillIcon:
        paintSkillIcon(cr, c.index, w, h);
        break;
    case Family::StatIcon:
        paintStatIcon(cr, c.index, w, h);
        break;
    case Family::UpgradeIcon:
        paintItemUpgradeIcon(cr, c.index, w, h);
        break;
    case Family::ItemIcon:
        paintItemIcon(cr, c.index, w, h);
        break;
    case Family::ClassPortrait:
        paintClassPortrait(cr, c.index, w, h);
        break;
    case Family::RaceIcon:
        paintRaceIcon(cr, c.index, w, h);
        break;
    case Family::PerkIcon:
        paintPerkIcon(cr, c.index, w, h);
        break;
    case Family::FlawIcon:
        paintFlawIcon(cr, c.index, w, h);
        break;
    default:
        break;
    }
}

// Paints one atlas cell into its rectangle on the sheet. The painter sees a context whose origin
// is the cell's top-left corner and whose clip is the cell's size, so nothing it draws can spill
// into a neighbouring cell. save and restore put back the transform and clip for the next cell.
void paintCell(cairo_t* cr, CellId id) {
    const Cell& c = cell(id);
    // Cells flagged kClearRim are painted one pixel inside their rectangle on every side. The
    // painter never touches that one-pixel border, so it stays as the surface left it.
    const int inset = (c.flags & kClearRim) ? 1 : 0;
    // The painter's size shrinks by the inset on both sides; for example, a 64 x 64 cell with
    // kClearRim is painted as 62 x 62 at offset (1, 1).
    const double w = c.rect.w - 2 * inset, h = c.rect.h - 2 * inset;
    cairo_save(cr);
    cairo_translate(cr, c.rect.x + inset, c.rect.y + inset);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    // Clears the clip rectangle from the current path, so the painter starts with an empty path.
    cairo_new_path(cr);
    switch (c.family) {
    case Family::TileKind:
        // A tile kind's index packs two numbers, eight to a row: index 19 paints kind 2, variant
        // 3.
        paintTileKind(cr, c.index / 8, c.index % 8, w, h);
        break;
    case Family::ManaPotion:
        // The three potion families share one painter and differ only in the first argument: 1 for
        // mana, 2 for acid, 3 for explosive.
        paintPotion(cr, 1, c.index, w, h);
        break;
    case Family::AcidPotion:
        paintPotion(cr, 2, c.index, w, h);
        break;
    case Family::ExplosivePotion:
        paintPotion(cr, 3, c.index, w, h);
        break;
    case Family::Special:
        // The painter of specials counts from 1, so cell index 0 is painted as special 1.
        paintSpecial(cr, c.index + 1, w, h);
        break;
    case Family::Single:
        // Each picture painter returns false for a cell it does not know. The short-circuit tries
        // board, then menu, then scene pictures, and stops at the first that paints the cell. If
        // none claims it, the cell stays empty and its name is printed to stderr.
        if (!paintBoardPicture(cr, id, w, h) && !paintMenuPicture(cr, id, w, h) &&
            !paintScenePicture(cr, id, w, h))
            std::fprintf(stderr, "no painter for cell %s\n", c.name);
        break;
    default:
        // All other families, the icons and portraits, go through paintIconFamily.
        paintIconFamily(cr, c, w, h);
        break;
    }
    cairo_restore(cr);
}

// Inserts a suffix before the file extension, or appends it if the last path component has none.
// For example, "out/sheet.png" with "-tiles" gives "out/sheet-tiles.png", and "a.b/sheet" gives
// "a.b/sheet-tiles".
std::string withSuffix(const std::string& path, const char* suffix) {
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    // A dot that comes before the last slash belongs to a directory name, not to an extension, so
    // the suffix goes at the end.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + suffix;
    return path.substr(0, dot) + suffix + path.substr(dot);
}

// Multiplies the colour of premultiplied pixels by their alpha once more, so
// that drawing the result with OVER gives what the game shows.
cairo_surface_t* gameLook(cairo_surface_t* sheet) {
    // Pending drawing must reach the pixel memory before it is read directly.
    cairo_surface_flush(sheet);
    const int w = cairo_image_surface_get_width(sheet), h = cairo_image_surface_get_height(sheet);
    // The caller owns the returned surface and must destroy it. It is the same size as the sheet
    // but may have its own stride, so each row is addressed with that surface's stride.
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    const int ss = cairo_image_surface_get_stride(sheet), os = cairo_image_surface_get_stride(out);
    const unsigned char* src = cairo_image_surface_get_data(sheet);
    unsigned char* dst = cairo_image_surface_get_data(out);
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = reinterpret_cast<const uint32_t*>(src + y * ss);
        uint32_t* d = reinterpret_cast<uint32_t*>(dst + y * os);
        for (int x = 0; x < w; ++x) {
            // ARGB32 pixels are read as native 32-bit words, with alpha in the top byte and then
            // red, green and blue. Integer division rounds down: alpha 128 and red 128 give 128 *
            // 128 / 255 = 64.
            const uint32_t p = s[x], a = p >> 24;
            const uint32_t r = ((p >> 16) & 255) * a / 255, g = ((p >> 8) & 255) * a / 255,
                           b = (p & 255) * a / 255;
            d[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    // Tells cairo that the pixels were written behind its back, so later drawing from this surface
    // uses the new data.
    cairo_surface_mark_dirty(out);
    return out;
}

// Lays out every cell of the given slots in a grid of 12 boxes per row, each with its name under
// it. The grid is filled in slot order, then cell order, and written as one PNG. The result is
// that of writePng.
bool contactSheet(const std::string& path, const uint8_t* slots, int slotCount) {
    constexpr int kBox = 132, kLabel = 16, kColumns = 12, kPad = 6;
    // The first pass only counts the matching cells, to size the image. For example, 30 cells give
    // 3 rows, an image 12 * 138 + 6 = 1662 pixels wide and 3 * 154 + 6 = 468 pixels tall.
    int count = 0;
    for (int i = 0; i < cellCount(); ++i)
        for (int s = 0; s < slotCount; ++s)
            if (cell(static_cast<CellId>(i)).slot == slots[s])
                ++count;
    const int rows = (count + kColumns - 1) / kColumns;
    const int width = kColumns * (kBox + kPad) + kPad, height = rows * (kBox + kLabel + kPad) + kPad;
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0.09, 0.08, 0.11);
    cairo_paint(cr);
    int n = 0;
    for (int s = 0; s < slotCount; ++s) {
        // Each slot's sheet is painted afresh and turned into its game look. A slot whose sheet
        // cannot be painted is skipped, so its boxes are left as background.
        cairo_surface_t* sheet = renderSheet(slots[s]);
        if (!sheet)
            continue;
        cairo_surface_t* look = gameLook(sheet);
        for (int i = 0; i < cellCount(); ++i) {
            const Cell& c = cell(static_cast<CellId>(i));
            if (c.slot != slots[s])
                continue;
            const int bx = kPad + (n % kColumns) * (kBox + kPad),
                      by = kPad + (n / kColumns) * (kBox + kLabel + kPad);
            // n runs on across slots, so the cells of later slots continue the same grid.
            ++n;
            cairo_set_source_rgb(cr, 0.15, 0.14, 0.18);
            cairo_rectangle(cr, bx, by, kBox, kBox);
            cairo_fill(cr);
            // Fits the cell into the box, less 2 pixels on each side, keeping its aspect. Scaling
            // stops at 4 times, so a 16 x 16 cell shows at 64 x 64 rather than 128 x 128, centred
            // in its box.
            double scale = std::min(double(kBox - 4) / c.rect.w, double(kBox - 4) / c.rect.h);
            if (scale > 4)
                scale = 4;
            const double dw = c.rect.w * scale, dh = c.rect.h * scale;
            cairo_save(cr);
            cairo_translate(cr, bx + (kBox - dw) / 2, by + (kBox - dh) / 2);
            cairo_scale(cr, scale, scale);
            // Offsets the whole sheet so the cell's top-left corner lands on the box origin. The
            // rectangle filled afterwards, in cell units, limits the fill to that cell.
            cairo_set_source_surface(cr, look, -c.rect.x, -c.rect.y);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_rectangle(cr, 0, 0, c.rect.w, c.rect.h);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_set_font_face(cr, fontFace(Face::Body));
            cairo_set_font_size(cr, 11);
            cairo_set_source_rgb(cr, 0.85, 0.83, 0.9);
            // The label's baseline sits 12 pixels into the 16-pixel strip under the box.
            cairo_move_to(cr, bx + 2, by + kBox + 12);
            cairo_show_text(cr, c.name);
        }
        cairo_surface_destroy(look);
        cairo_surface_destroy(sheet);
    }
    cairo_destroy(cr);
    const bool ok = writePng(out, path);
    cairo_surface_destroy(out);
    return ok;
}

// Draws one cell of a game-look sheet into the rectangle (x, y, w, h).
void blit(cairo_t* cr, cairo_surface_t* look, CellId id, double x, double y, double w, double h,
          double alpha = 1) {
    // Maps the cell's rectangle on the sheet onto the target rectangle. The scale can differ in x
    // and y, and alpha scales the whole paint.
    const Rect& r = cell(id).rect;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / r.w, h / r.h);
    cairo_set_source_surface(cr, look, -r.x, -r.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_rectangle(cr, 0, 0, r.w, r.h);
    // The clip is set in sheet units after the scale, so only the cell's own pixels are painted.
    // Bilinear sampling can still blend in neighbouring pixels at the edges.
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

// Like blit, but takes any sheet rectangle, for example a slice of a frame or a one-pixel column,
// and always paints at full alpha. PAD extend makes sampling past the sheet's own edge repeat the
// edge pixels instead of fading to transparent.
void blitRect(cairo_t* cr, cairo_surface_t* look, const Rect& r, double x, double y, double w, double h) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / r.w, h / r.h);
    cairo_set_source_surface(cr, look, -r.x, -r.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, r.w, r.h);
    cairo_clip(cr);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The level-up screen's pieces over a darkened board, laid out on the
// 320-unit layout grid.
void mockFoldout(cairo_t* cr, cairo_surface_t* look, double W) {
    // Darkens whatever is already on the surface by painting black at alpha 180/255 over it.
    cairo_set_source_rgba(cr, 0, 0, 0, 180 / 255.0);
    cairo_paint(cr);
    // The layout unit u is W / 320. The panel's origin sits at (23, 90) units, which is 0.071875 *
    // 320 and 0.28125 * 320.
    const double u = W / 320, ox = 0.071875 * W, oy = 0.28125 * W;
    auto piece = [&](const Rect& src, double x, double y, double w, double h) {
        blitRect(cr, look, src, ox + x * u, oy + y * u, w * u, h * u);
    };
    // Frame pieces are numbered row by row, 0 to 8. The panel uses the top-left, top, left,
    // bottom-left, bottom and centre pieces; the right-hand column (2, 5, 8) is not drawn. The
    // panel is 297 units wide and 277 units tall.
    piece(framePiece(kFramePanel, 0), 0, 0, 13, 13);
    piece(framePiece(kFramePanel, 1), 13, 0, 284, 13);
    piece(framePiece(kFramePanel, 3), 0, 13, 13, 249);
    piece(framePiece(kFramePanel, 6), 0, 262, 13, 15);
    piece(framePiece(kFramePanel, 7), 13, 262, 284, 15);
    piece(framePiece(kFramePanel, 4), 13, 13, 284, 249);
    // The confirm tab and button are drawn after the bottom edge, so they cover it where they
    // overlap.
    piece(cell(kConfirmTab).rect, 0, 262, 91, 52);
    piece(cell(kConfirmButton).rect, 18, 261, 53, 35);
    const Rect band = cell(kSelectBand).rect;
    // The selection band is split into a 3-pixel left cap, a 1-pixel column stretched to 271
    // units, and a 3-pixel right cap taken from band.x + 4.
    piece(Rect{band.x, band.y, 3, band.h}, 17, 89, 3, 55);
    piece(Rect{static_cast<int16_t>(band.x + 3), band.y, 1, band.h}, 20, 89, 271, 55);
    piece(Rect{static_cast<int16_t>(band.x + 4), band.y, 3, band.h}, 291, 89, 3, 55);
    // The four offers are 57 units apart. The second is framed as selected, and their icons are
    // skills 3, 12, 21 and 30.
    const double ys[4] = {33, 90, 147, 204};
    for (int j = 0; j < 4; ++j) {
        piece(cell(j == 1 ? kOfferFrameSelected : kOfferFrame).rect, 18, ys[j], 53, 53);
        piece(cell(skillIcon(j * 9 + 3)).rect, 20, ys[j] + 2, 49, 49);
    }
    piece(cell(kTitleLevelUp).rect, 15, 3, 121, 29);
    piece(cell(kSubtitleLevelUp).rect, 137, 15, 156, 21);
}

// Borrowed game-look sheets for the mock painters; writeMockScreen creates and destroys them.
struct MockSheets {
    cairo_surface_t* tiles; // game-look sheets
    cairo_surface_t* menus;
};

cairo_surface_t* lookOf(const MockSheets& m, CellId id) {
    // Cells in the menus slot are drawn from the menus sheet, and cells of any other slot from the
    // tiles sheet.
    return cell(id).slot == kSlotMenus ? m.menus : m.tiles;
}

// Draws a nine-slice frame of a cell at (x, y), w x h screen pixels, `u`
// pixels per design unit (one sheet pixel per unit).
void mockFrame(cairo_t* cr, const MockSheets& m, CellId frame, double x, double y, double w, double h,
               double u) {
    // Nine-slice: the corner rows and columns keep their design size in units. The middle column
    // and row take the rest of w and h, so the frame stretches only through its middle slices.
    cairo_surface_t* look = lookOf(m, frame);
    const double cw[3] = {kFrameLeft * u, w - (kFrameLeft + kFrameRight) * u, kFrameRight * u};
    const double ch[3] = {kFrameTop * u, h - (kFrameTop + kFrameBottom) * u, kFrameBottom * u};
    double py = y;
    // Pieces r * 3 + c are laid row by row. px and py add up the widths and heights, so the nine
    // slices meet without gaps.
    for (int r = 0; r < 3; ++r) {
        double px = x;
        for (int c = 0; c < 3; ++c) {
            blitRect(cr, look, framePiece(frame, r * 3 + c), px, py, cw[c], ch[r]);
            px += cw[c];
        }
        py += ch[r];
    }
}

// Text in the caption face, for the mocks only (the game draws its own).
void mockText(cairo_t* cr, const char* text, double x, double baseline, double size, Rgb c,
              bool centred = false) {
    cairo_set_font_face(cr, fontFace(Face::Body));
    cairo_set_font_size(cr, size);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text, &te);
    // When centred, x is the middle of the text's advance, not its left edge.
    cairo_move_to(cr, centred ? x - te.x_advance / 2 : x, baseline);
    setColour(cr, c);
    cairo_show_text(cr, text);
}

// Multiplies what lies under the rectangle by a tint, as the game's vertex
// colours do.
void tintRect(cairo_t* cr, double x, double y, double w, double h, Rgb tint) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // The clip keeps the tint inside the rectangle, and MULTIPLY darkens each channel by the tint.
    // restore puts the operator back to what it was before, so later drawing is unaffected.
    cairo_set_operator(cr, CAIRO_OPERATOR_MULTIPLY);
    setColour(cr, tint);
    cairo_paint(cr);
    cairo_restore(cr);
}

void mockBoard(cairo_t* cr, const MockSheets& m, double W) {
    // The board is a 6 x 6 grid of tiles 0.165625 * W (53 units) wide. It starts 1 unit from the
    // left and 79 units from the top. The HUD strip fills the bottom quarter-width band of the 1.5
    // * W tall screen.
    const double cw = 0.165625 * W;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            // Hashing the cell number gives a fixed, varied board: kind hsh % 5 and variant (hsh
            // >> 8) % 8. The same seed as in writeMockScreen makes every mock show the same tiles.
            const uint32_t hsh = hash(uint32_t(r * 6 + c + 77));
            blit(cr, m.tiles, tilePicture(int(hsh % 5), int((hsh >> 8) % 8)), (c * 0.165625 + 0.003125) * W,
                 (r * 0.165625 + 0.246875) * W, cw, cw);
        }
    blit(cr, m.tiles, kHudStrip, 0, 1.25 * W, W, 0.25 * W);
}

void mockTitle(cairo_t* cr, const MockSheets& m, double W) {
    blit(cr, lookOf(m, kTitleBackground), kTitleBackground, 0, 0, W, 1.5 * W);
    blit(cr, m.menus, kTitleLogo, 0.05 * W, 0.06 * W, 0.9 * W, 0.24 * W);
    struct B {
        CellId id;
        double cx, cy, w, h;
    };
    // Buttons are given by their centre and size in screen widths. The loop turns each into a
    // top-left corner, so the continue button spans x from 0.003 * W to 0.413 * W.
    const B buttons[] = {
        {kTitleContinue, 0.2078125, 0.353125, 0.409375, 0.121875},
        {kTitleClassic, 0.228125, 0.525, 0.45, 0.121875},
        {kTitleChallenge, 0.225, 0.61875, 0.44375, 0.121875},
        {kTitleTutorial, 0.203125, 0.7125, 0.4, 0.125},
        {kTitleHighScores, 0.1546875, 0.8640625, 0.303125, 0.128125},
        {kTitleAchievements, 0.303, 0.9515625, 0.6, 0.125},
        {kTitleSettings, 0.1920625, 1.0390625, 0.334375, 0.13125},
        {kTitleQuit, 0.1233125, 1.19, 0.240625, 0.125},
    };
    for (const B& b : buttons)
        blit(cr, m.menus, b.id, (b.cx - b.w / 2) * W, (b.cy - b.h / 2) * W, b.w * W, b.h * W);
    cairo_set_font_face(cr, fontFace(Face::Body));
    cairo_set_font_size(cr, 0.04 * W);
    // The text is measured with the same face and size that mockText sets, so it ends 0.03 * W
    // from the right edge.
    cairo_text_extents_t te;
    cairo_text_extents(cr, "v0.3rc2  Nov 21 2026 08:28:09", &te);
    mockText(cr, "v0.3rc2  Nov 21 2026 08:28:09", 0.97 * W - te.x_advance, 1.455 * W, 0.04 * W,
             hex(0xffe8b0));
}

// Two tutorial bubbles over the board: one under its target (tail up), one
// above it (tail down), laid out as the bubble box is.
void mockBubbles(cairo_t* cr, const MockSheets& m, double W) {
    mockBoard(cr, m, W);
    const double u = W / 320;
    struct Bubble {
        double targetX, targetY;
        int lines;
        const char* text[2];
    };
    const Bubble bubbles[] = {
        {0.42,
         0.33,
         2,
         {"Trace a path through 3 or more tiles of the same",
          "type to collect them. Tap this bubble to continue"}},
        {0.83,
         1.27,
         2,
         {"Your health is low! Collect potions to refill your",
          "health, or kill skulls and repair your armour"}},
    };
    for (const Bubble& b : bubbles) {
        // A bubble is 0.05 * W tall per line plus 0.13 * W, which is 0.23 * W for two lines.
        const double bh = (0.05 * b.lines + 0.13) * W, left = 3 * u;
        // Targets in the upper half of the 1.5 * W screen get their bubble below them. The first
        // bubble, at 0.33, has its top at 0.3925 * W. The second, at 1.27, goes above, with its
        // top at 1.27 - 0.0625 - 0.23 = 0.9775 units of W.
        const bool below = b.targetY < 0.75;
        const double top = below ? b.targetY * W + 0.0625 * W : b.targetY * W - 0.0625 * W - bh;
        mockFrame(cr, m, kFrameBubble, left, top, 0.98 * W, bh, u);
        // Clamping keeps the 24-unit pointer inside the screen for targets near its sides.
        // Subtracting 12 units centres it on the target.
        const double px = std::clamp(b.targetX, 0.1, 0.9) * W - 12 * u;
        if (below)
            blit(cr, m.tiles, kBubblePointerUp, px, top + (kPointerUpOverlap - 24) * u, 24 * u, 24 * u);
        else
            blit(cr, m.tiles, kBubblePointer, px, top + bh - kPointerDownOverlap * u, 24 * u, 24 * u);
        for (int i = 0; i < b.lines; ++i)
            mockText(cr, b.text[i], left + 0.06 * W, top + (0.1 + 0.05 * i) * W, 0.045 * W, hex(0xffffff));
        // A 3-pixel red dot marks each bubble's target point.
        cairo_arc(cr, b.targetX * W, b.targetY * W, 3, 0, 2 * M_PI);
        setColour(cr, hex(0xff3030));
        cairo_fill(cr);
    }
}

// The game-over lettering over the tinted board: the died lettering drawn
// rotated by -90 degrees about its centre, as the game draws it.
void mockDied(cairo_t* cr, const MockSheets& m, double W) {
    mockBoard(cr, m, W);
    cairo_rectangle(cr, 0, 0, W, 1.5 * W);
    setColour(cr, Rgb{182 / 255.0, 42 / 255.0, 15 / 255.0}, 0.85);
    cairo_fill(cr);
    cairo_save(cr);
    // The lettering is drawn centred on the origin, so rotating there turns it in place. Its tall
    // 0.278 x 0.878 rectangle becomes a wide one centred at (0.5016, 0.4734) units of W.
    cairo_translate(cr, 0.5015625 * W, 0.4734375 * W);
    cairo_rotate(cr, -M_PI / 2);
    blit(cr, m.tiles, kDiedLettering, -0.278125 * W / 2, -0.878125 * W / 2, 0.278125 * W, 0.878125 * W);
    cairo_restore(cr);
    // The same once the screen has gone black (phase 1).
    cairo_save(cr);
    // The black band, from 0.9 * W to 1.3 * W, is filled before the rotation, so it stays level
    // across the screen.
    cairo_translate(cr, 0.5015625 * W, 1.1 * W);
    cairo_rectangle(cr, -0.5 * W, -0.2 * W, W, 0.4 * W);
    setColour(cr, Rgb{0, 0, 0});
    cairo_fill(cr);
    cairo_rotate(cr, -M_PI / 2);
    blit(cr, m.tiles, kDiedLettering, -0.278125 * W / 2, -0.878125 * W / 2, 0.278125 * W, 0.878125 * W);
    cairo_restore(cr);
}

void mockSurvived(cairo_t* cr, const MockSheets& m, double W) {
    mockBoard(cr, m, W);
    cairo_rectangle(cr, 0, 0, W, 1.5 * W);
    setColour(cr, Rgb{64 / 255.0, 226 / 255.0, 0}, 0.85);
    cairo_fill(cr);
    // The survived lettering is drawn unrotated, centred at the same points as the died one.
    blit(cr, m.tiles, kSurvivedLettering, (0.5015625 - 0.71875 / 2) * W, (0.4734375 - 0.228125 / 2) * W,
         0.71875 * W, 0.228125 * W);
    cairo_rectangle(cr, 0, 0.9 * W, W, 0.4 * W);
    setColour(cr, Rgb{0, 0, 0});
    cairo_fill(cr);
    blit(cr, m.tiles, kSurvivedLettering, (0.5015625 - 0.71875 / 2) * W, (1.1 - 0.228125 / 2) * W,
         0.71875 * W, 0.228125 * W);
}

void mockStory(cairo_t* cr, const MockSheets& m, double W) {
    blit(cr, lookOf(m, kStoryBackground), kStoryBackground, 0, 0, W, 1.5 * W);
    const char* lines[] = {"You awaken in a dank chamber,", "the taste of iron on your tongue.",
                           "Somewhere below, water drips",  "onto stone, slow as a heartbeat.",
                           "The door above is barred. The", "only way left is down.",
                           "You gather what courage you",   "have and step into the dark."};
    // Baselines step by 1.1 * 0.12 * 0.8 = 0.1056 * W, from 0.3256 * W for the first line to
    // 1.0648 * W for the eighth.
    for (int k = 0; k < 8; ++k)
        mockText(cr, lines[k], 0.5 * W, (0.22 + (k + 1) * 1.1 * 0.12 * 0.8) * W, 0.06 * W, hex(0xffffff),
                 true);
    mockText(cr, "Begin", 0.5 * W, 1.43 * W, 0.09 * W, hex(0xffff00), true);
}

// The setup screen's keyboard, shown: keys at their places with their
// letters, shift on, the "A" key pressed.
void mockKeyboard(cairo_t* cr, const MockSheets& m, double W) {
    // The title background is drawn at half alpha over the black, which dims it behind the
    // keyboard.
    blit(cr, m.tiles, kTitleBackground, 0, 0, W, 1.5 * W, 0.5);
    const double top = 0.853125 * W;
    // The keyboard back runs from 0.853125 * W to the bottom of the 1.5 * W screen.
    blit(cr, m.menus, kKeyboardBack, 0, top, W, 1.5 * W - top);
    const char* rows[3] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
    const double rowY[3] = {0.0703125, 0.2390625, 0.4078125}, rowX[3] = {0.05, 0.1, 0.2};
    const double kw = 0.08125 * W, kh = 0.121875 * W;
    for (int r = 0; r < 3; ++r)
        for (int i = 0; rows[r][i]; ++i) {
            const double cx = (rowX[r] + 0.1 * i) * W, cy = top + rowY[r] * W;
            const bool pressed = r == 1 && i == 0;
            blit(cr, m.menus, pressed ? kKeyPressed : kKey, cx - kw / 2, cy - kh / 2, kw, kh);
            // A one-letter, zero-terminated string so mockText can draw a single key's letter.
            const char letter[2] = {rows[r][i], 0};
            // The pressed key's letter drops 0.004 * W lower than on the other keys.
            mockText(cr, letter, cx, cy + 0.015 * W + (pressed ? 0.004 * W : 0), 0.055 * W, hex(0x201a28),
                     true);
        }
    // The third row's ends hold wide keys with their symbols: shift on the left, delete on the
    // right. Each symbol is half a key tall, centred across the key and placed a little above its
    // middle.
    const double ww = 0.1125 * W, y3 = top + 0.4078125 * W;
    blit(cr, m.menus, kKeyWide, 0.065625 * W - ww / 2, y3 - kh / 2, ww, kh);
    blit(cr, m.menus, kShiftOn, 0.065625 * W - kh * 0.25, y3 - kh * 0.32, kh * 0.5, kh * 0.5);
    blit(cr, m.menus, kKeyWide, 0.934375 * W - ww / 2, y3 - kh / 2, ww, kh);
    blit(cr, m.menus, kDeleteSymbol, 0.934375 * W - kh * 0.25, y3 - kh * 0.32, kh * 0.5, kh * 0.5);
    const double y4 = top + 0.5765625 * W;
    blit(cr, m.menus, kKeySpace, 0.5 * W - 0.48125 * W / 2, y4 - kh / 2, 0.48125 * W, kh);
    mockText(cr, "space", 0.5 * W, y4 + 0.012 * W, 0.05 * W, hex(0x201a28), true);
    blit(cr, m.menus, kKeyOk, 0.875 * W - 0.23125 * W / 2, y4 - kh / 2, 0.23125 * W, kh);
    mockText(cr, "OK", 0.875 * W, y4 + 0.012 * W, 0.05 * W, hex(0x201a28), true);
}

// A tabbed screen: the tinted frame with four tabs above it, the second open
// and joined to the frame; an icon lit by the highlight ring; the info
// button and the banner.
void mockTabs(cairo_t* cr, const MockSheets& m, double W) {
    const double u = W / 320;
    const Rgb tints[4] = {hex(0x9696ff), hex(0xc8c896), hex(0xff96e6), hex(0x32c8c8)};
    const char* titles[4] = {"Class", "Race", "Perks & Flaws", "Skills"};
    const double widths[4] = {62, 58, 110, 64};
    // Tab index 2 is the open one, and its tint also tints the main frame.
    const int open = 2;
    const double frameTop = 60 * u;
    mockFrame(cr, m, kFrameTinted, 5 * u, frameTop, 310 * u, 380 * u, u);
    tintRect(cr, 5 * u, frameTop, 310 * u, 380 * u, tints[open]);
    double x = 8 * u;
    for (int t = 0; t < 4; ++t) {
        // Tabs are 30 units tall and sit on the frame's top edge. The open tab drops kTabJoinRows
        // units lower, so it overlaps the frame and joins it.
        const double th = 30 * u, y = frameTop - th + (t == open ? kTabJoinRows * u : 0);
        mockFrame(cr, m, t == open ? kTabSelected : kTab, x, y, widths[t] * u, th, u);
        tintRect(cr, x, y, widths[t] * u, th, tints[t]);
        mockText(cr, titles[t], x + widths[t] * u / 2, y + 19 * u, 11 * u, hex(0xffffff), true);
        // Tabs follow each other with 2-unit gaps, starting at x = 8, 72, 132 and 244 units.
        x += widths[t] * u + 2 * u;
    }
    for (int i = 0; i < 4; ++i) {
        const double ix = (28 + i * 70) * u, iy = 90 * u;
        blit(cr, m.menus, perkIcon(i * 2), ix, iy, 56 * u, 56 * u);
        if (i == 1)
            blit(cr, m.menus, kIconHighlight, ix - 7 * u, iy - 7 * u, 70 * u, 70 * u);
    }
    for (int i = 0; i < 4; ++i)
        blit(cr, m.menus, i == 3 ? kEmptySlot : flawIcon(i * 3), (28 + i * 70) * u, 160 * u, 56 * u, 56 * u);
    blit(cr, m.menus, kButtonInfo, 260 * u, 240 * u, 40 * u, 40 * u);
    blit(cr, m.menus, kButtonHelp, 214 * u, 240 * u, 40 * u, 40 * u);
    // The banner at its place, three slices around a text.
    const char* text = "Achievement unlocked: Sniper";
    cairo_set_font_face(cr, fontFace(Face::Body));
    cairo_set_font_size(cr, 0.05 * W);
    cairo_text_extents_t te;
    cairo_text_extents(cr, text, &te);
    // The banner is as wide as the text's advance plus 0.08 * W, and it is centred at (0.5 * W,
    // 1.25 * W).
    const double bw = te.x_advance + 0.08 * W, bh = 0.09 * W, bx = 0.5 * W - bw / 2, by = 1.25 * W - bh / 2;
    const Rect b = cell(kBanner).rect;
    // The end caps are scaled by the same factor as the banner's height, so they keep their shape.
    // The 1-pixel column between them stretches over the rest of the width.
    const double capW = kBannerCap * bh / b.h;
    blitRect(cr, m.tiles, Rect{b.x, b.y, kBannerCap, b.h}, bx, by, capW, bh);
    blitRect(cr, m.tiles, Rect{static_cast<int16_t>(b.x + kBannerCap), b.y, 1, b.h}, bx + capW, by,
             bw - 2 * capW, bh);
    blitRect(cr, m.tiles, Rect{static_cast<int16_t>(b.x + b.w - kBannerCap), b.y, kBannerCap, b.h},
             bx + bw - capW, by, capW, bh);
    mockText(cr, text, 0.5 * W, 1.2698 * W, 0.05 * W, hex(0xffffff), true);
}

} // namespace

// Paints the in-game mock and writes it to path. The foldout is then drawn over the same surface
// and written as "<stem>-foldout.png". If the menus sheet can be painted, each other mock is
// written to its own "<stem><suffix>" file. The result is false if the fonts or the tiles sheet
// fail, or if any write fails.
bool writeMockScreen(const std::string& path) {
    if (!loadFonts())
        return false;
    cairo_surface_t* tiles = renderSheet(kSlotTiles);
    if (!tiles)
        return false;
    cairo_surface_t* look = gameLook(tiles);
    constexpr double W = 540;
    // With W = 540 the image is 540 x 810, three widths by two.
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(W), int(W * 1.5));
    cairo_t* cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    const double cw = 0.165625 * W;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            const uint32_t hsh = hash(uint32_t(r * 6 + c + 77));
            const double x = (c * 0.165625 + 0.003125) * W, y = (r * 0.165625 + 0.246875) * W;
            CellId id = tilePicture(int(hsh % 5), int((hsh >> 8) % 8));
            if (r == 2 && c == 3) {
                // For this one cell, the aura is drawn first, 1.4 times the tile's size and
                // centred on it, then a special chosen from 1 to 32 over it. The lethal mark goes
                // on top last.
                blit(cr, look, kMortalAura, x - cw * 0.2, y - cw * 0.2, cw * 1.4, cw * 1.4);
                id = specialPicture(int((hsh >> 4) % 32) + 1);
            }
            if (r == 4 && c == 1)
                id = specialPicture(7);
            // The last two tiles of the bottom row are drawn at alpha 150/255.
            blit(cr, look, id, x, y, cw, cw, (r == 5 && c > 3) ? 150 / 255.0 : 1);
            if (r == 1 && c == 1)
                blit(cr, look, kFrozenOverlay, x, y, cw, cw);
            if (r == 3 && c == 4)
                blit(cr, look, kBurningOverlay, x, y, cw, cw, 200 / 255.0);
            if (r == 2 && c == 3)
                blit(cr, look, kLethalMark, x, y, cw, cw);
        }
    blit(cr, look, kHudStrip, 0, 1.25 * W, W, 0.25 * W);
    for (int i = 0; i < 4; ++i) {
        const double cx = (0.1015625 + i * 0.184375) * W, cy = 0.1015625 * W;
        blit(cr, look, kHudSkillButton, cx - cw / 2, cy - cw / 2, cw, cw);
        // Each skill icon is 0.84 of its button's size and centred on it, and the second button
        // also gets the highlight.
        blit(cr, look, skillIcon(i * 7 + 2), cx - cw * 0.42, cy - cw * 0.42, cw * 0.84, cw * 0.84);
        if (i == 1)
            blit(cr, look, kHudSkillHighlight, cx - cw / 2, cy - cw / 2, cw, cw);
    }
    blit(cr, look, kHudMenuButton, 0.86 * W, 0.05 * W, 0.1 * W, 0.1 * W);
    for (int b = 0; b < 2; ++b) {
        const double y = (b ? 1.446875 : 1.390625) * W - 0.016 * W;
        // The bar frame extends 3 pixels past the bar on each side. The upgrade bar is filled to
        // 0.3 of its width and the experience bar to 0.6.
        blit(cr, look, kHudBarFrame, 0.34375 * W - 3, y - 3, 0.3125 * W + 6, 0.03125 * W + 6);
        blit(cr, look, b ? kHudBarExperience : kHudBarUpgrade, 0.34375 * W, y, 0.3125 * W * (b ? 0.6 : 0.3),
             0.03125 * W);
    }
    blit(cr, look, kHudVial, 0.6359375 * W, 1.26875 * W, 0.221875 * W, 0.2 * W);
    blit(cr, look, kHudArmourIcon, 0.45 * W, 1.27 * W, 0.09 * W, 0.09 * W);
    blit(cr, look, kHudWeaponIcon, 0.6 * W, 1.27 * W, 0.09 * W, 0.09 * W);
    blit(cr, look, kHudBaseDamageIcon, 0.29 * W, 1.27 * W, 0.09 * W, 0.09 * W);
    for (int i = 0; i < 4; ++i)
        blit(cr, look, kHudGoldCoin, 0.03 * W, (1.47 - i * 0.012) * W, 0.05 * W, 0.012 * W);
    // The board is written before the foldout darkens it, so the foldout image shows the level-up
    // screen over this same board.
    bool ok = writePng(out, path);
    mockFoldout(cr, look, W);
    cairo_destroy(cr);
    const size_t dot = path.rfind('.');
    // The stem cuts at the last dot in the whole path.
    const std::string stem = dot == std::string::npos ? path : path.substr(0, dot);
    // writePng comes first in each &&, so every file is still written after an earlier failure.
    ok = writePng(out, stem + "-foldout.png") && ok;
    cairo_surface_t* menus = renderSheet(kSlotMenus);
    // Without a menus sheet the other mocks are skipped, and ok reflects only the two images
    // already written.
    if (menus) {
        cairo_surface_t* mlook = gameLook(menus);
        const MockSheets sheets{look, mlook};
        cairo_t* mc = cairo_create(out);
        const struct {
            void (*draw)(cairo_t*, const MockSheets&, double);
            const char* suffix;
        } mocks[] = {{mockTitle, "-title.png"},       {mockBubbles, "-bubbles.png"}, {mockDied, "-died.png"},
                     {mockSurvived, "-survived.png"}, {mockStory, "-story.png"},     {mockTabs, "-tabs.png"},
                     {mockKeyboard, "-keyboard.png"}};
        for (const auto& m : mocks) {
            // Each mock starts from a black surface. save and restore keep one mock's context
            // state from reaching the next, and every mock overwrites the same surface before it
            // is saved.
            cairo_save(mc);
            cairo_set_source_rgb(mc, 0, 0, 0);
            cairo_paint(mc);
            m.draw(mc, sheets, W);
            cairo_restore(mc);
            ok = writePng(out, stem + m.suffix) && ok;
        }
        cairo_destroy(mc);
        cairo_surface_destroy(mlook);
        cairo_surface_destroy(menus);
    }
    cairo_surface_destroy(out);
    cairo_surface_destroy(look);
    cairo_surface_destroy(tiles);
    return ok;
}

// Paints every cell of one slot onto a fresh kSheetPixels-square ARGB32 surface and hands
// ownership to the caller. The result is null if the fonts fail to load or the surface cannot be
// created.
cairo_surface_t* renderSheet(uint8_t slot) {
    if (!loadFonts())
        return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSheetPixels, kSheetPixels);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_t* cr = cairo_create(s);
    for (int i = 0; i < cellCount(); ++i)
        if (cell(static_cast<CellId>(i)).slot == slot)
            paintCell(cr, static_cast<CellId>(i));
    cairo_destroy(cr);
    cairo_surface_flush(s);
    return s;
}

bool writePng(cairo_surface_t* s, const std::string& path) {
    // The PNG goes to a temporary name first and is then renamed onto path. A failed write
    // therefore leaves path as it was, and the temporary file is removed.
    const std::string tmp = path + ".tmp";
    if (cairo_surface_write_to_png(s, tmp.c_str()) != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::remove(tmp.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

bool writeSheets(const std::string& assetDir) {
    struct Out {
        uint8_t slot;
        const char* name;
    };
    // Each slot becomes "<assetDir>/textures/<name>.png". A sheet that fails to paint is reported
    // and skipped, the others are still written, and the result turns false.
    const Out outs[] = {{kSlotTiles, "tiles"}, {kSlotIcons, "icons"}, {kSlotMenus, "menus"}};
    bool ok = true;
    for (const Out& o : outs) {
        cairo_surface_t* s = renderSheet(o.slot);
        if (!s) {
            std::fprintf(stderr, "cannot paint sheet %s\n", o.name);
            ok = false;
            continue;
        }
        ok = writePng(s, assetDir + "/textures/" + o.name + ".png") && ok;
        cairo_surface_destroy(s);
    }
    return ok;
}

bool writeContactSheet(const std::string& path) {
    if (!loadFonts())
        return false;
    const uint8_t all[3] = {kSlotTiles, kSlotIcons, kSlotMenus};
    // One contact sheet covers all three slots, and then each slot gets its own, named with the
    // slot's suffix before the extension. Each call paints its sheets again.
    bool ok = contactSheet(path, all, 3);
    ok = contactSheet(withSuffix(path, "-tiles"), &all[0], 1) && ok;
    ok = contactSheet(withSuffix(path, "-icons"), &all[1], 1) && ok;
    ok = contactSheet(withSuffix(path, "-menus"), &all[2], 1) && ok;
    return ok;
}

bool writeAppIcon(const std::string& path) {
    if (!loadFonts())
        return false;
    // The icon is painted at 256 x 256 pixels and written through writePng.
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 256, 256);
    cairo_t* cr = cairo_create(s);
    paintAppIcon(cr, 256);
    cairo_destroy(cr);
    const bool ok = writePng(s, path);
    cairo_surface_destroy(s);
    return ok;
}

} // namespace art
