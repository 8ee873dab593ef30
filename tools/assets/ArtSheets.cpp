// Sheet painting: every atlas cell is painted by its family's painter into a
// clipped, translated context; the sheets go out as PNG, the contact sheet as
// a labelled grid.
#include "ArtSheets.h"

#include "ArtCommon.h"
#include "ArtIcons.h"
#include "ArtMenus.h"
#include "ArtTiles.h"
#include "gfx/Atlas.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace art {

using namespace atlas;

namespace {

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

void paintCell(cairo_t* cr, CellId id) {
    const Cell& c = cell(id);
    const int inset = (c.flags & kClearRim) ? 1 : 0;
    const double w = c.rect.w - 2 * inset, h = c.rect.h - 2 * inset;
    cairo_save(cr);
    cairo_translate(cr, c.rect.x + inset, c.rect.y + inset);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_clip(cr);
    cairo_new_path(cr);
    switch (c.family) {
    case Family::TileKind:
        paintTileKind(cr, c.index / 8, c.index % 8, w, h);
        break;
    case Family::ManaPotion:
        paintPotion(cr, 1, c.index, w, h);
        break;
    case Family::AcidPotion:
        paintPotion(cr, 2, c.index, w, h);
        break;
    case Family::ExplosivePotion:
        paintPotion(cr, 3, c.index, w, h);
        break;
    case Family::Special:
        paintSpecial(cr, c.index + 1, w, h);
        break;
    case Family::Single:
        if (!paintBoardPicture(cr, id, w, h) && !paintMenuPicture(cr, id, w, h))
            std::fprintf(stderr, "no painter for cell %s\n", c.name);
        break;
    default:
        paintIconFamily(cr, c, w, h);
        break;
    }
    cairo_restore(cr);
}

std::string withSuffix(const std::string& path, const char* suffix) {
    const size_t dot = path.rfind('.');
    const size_t slash = path.rfind('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return path + suffix;
    return path.substr(0, dot) + suffix + path.substr(dot);
}

// Multiplies the colour of premultiplied pixels by their alpha once more, so
// that drawing the result with OVER gives what the game shows.
cairo_surface_t* gameLook(cairo_surface_t* sheet) {
    cairo_surface_flush(sheet);
    const int w = cairo_image_surface_get_width(sheet), h = cairo_image_surface_get_height(sheet);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    const int ss = cairo_image_surface_get_stride(sheet), os = cairo_image_surface_get_stride(out);
    const unsigned char* src = cairo_image_surface_get_data(sheet);
    unsigned char* dst = cairo_image_surface_get_data(out);
    for (int y = 0; y < h; ++y) {
        const uint32_t* s = reinterpret_cast<const uint32_t*>(src + y * ss);
        uint32_t* d = reinterpret_cast<uint32_t*>(dst + y * os);
        for (int x = 0; x < w; ++x) {
            const uint32_t p = s[x], a = p >> 24;
            const uint32_t r = ((p >> 16) & 255) * a / 255, g = ((p >> 8) & 255) * a / 255,
                           b = (p & 255) * a / 255;
            d[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(out);
    return out;
}

bool contactSheet(const std::string& path, const uint8_t* slots, int slotCount) {
    constexpr int kBox = 132, kLabel = 16, kColumns = 12, kPad = 6;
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
            ++n;
            cairo_set_source_rgb(cr, 0.15, 0.14, 0.18);
            cairo_rectangle(cr, bx, by, kBox, kBox);
            cairo_fill(cr);
            double scale = std::min(double(kBox - 4) / c.rect.w, double(kBox - 4) / c.rect.h);
            if (scale > 4)
                scale = 4;
            const double dw = c.rect.w * scale, dh = c.rect.h * scale;
            cairo_save(cr);
            cairo_translate(cr, bx + (kBox - dw) / 2, by + (kBox - dh) / 2);
            cairo_scale(cr, scale, scale);
            cairo_set_source_surface(cr, look, -c.rect.x, -c.rect.y);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_rectangle(cr, 0, 0, c.rect.w, c.rect.h);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_set_font_face(cr, fontFace(Face::Body));
            cairo_set_font_size(cr, 11);
            cairo_set_source_rgb(cr, 0.85, 0.83, 0.9);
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
    const Rect& r = cell(id).rect;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / r.w, h / r.h);
    cairo_set_source_surface(cr, look, -r.x, -r.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_rectangle(cr, 0, 0, r.w, r.h);
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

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
    cairo_set_source_rgba(cr, 0, 0, 0, 180 / 255.0);
    cairo_paint(cr);
    const double u = W / 320, ox = 0.071875 * W, oy = 0.28125 * W;
    auto piece = [&](const Rect& src, double x, double y, double w, double h) {
        blitRect(cr, look, src, ox + x * u, oy + y * u, w * u, h * u);
    };
    piece(framePiece(kFramePanel, 0), 0, 0, 13, 13);
    piece(framePiece(kFramePanel, 1), 13, 0, 284, 13);
    piece(framePiece(kFramePanel, 3), 0, 13, 13, 249);
    piece(framePiece(kFramePanel, 6), 0, 262, 13, 15);
    piece(framePiece(kFramePanel, 7), 13, 262, 284, 15);
    piece(framePiece(kFramePanel, 4), 13, 13, 284, 249);
    piece(cell(kConfirmTab).rect, 0, 262, 91, 52);
    piece(cell(kConfirmButton).rect, 18, 261, 53, 35);
    const Rect band = cell(kSelectBand).rect;
    piece(Rect{band.x, band.y, 3, band.h}, 17, 89, 3, 55);
    piece(Rect{static_cast<int16_t>(band.x + 3), band.y, 1, band.h}, 20, 89, 271, 55);
    piece(Rect{static_cast<int16_t>(band.x + 4), band.y, 3, band.h}, 291, 89, 3, 55);
    const double ys[4] = {33, 90, 147, 204};
    for (int j = 0; j < 4; ++j) {
        piece(cell(j == 1 ? kOfferFrameSelected : kOfferFrame).rect, 18, ys[j], 53, 53);
        piece(cell(skillIcon(j * 9 + 3)).rect, 20, ys[j] + 2, 49, 49);
    }
    piece(cell(kTitleLevelUp).rect, 15, 3, 121, 29);
    piece(cell(kSubtitleLevelUp).rect, 137, 15, 156, 21);
}

} // namespace

bool writeMockScreen(const std::string& path) {
    if (!loadFonts())
        return false;
    cairo_surface_t* tiles = renderSheet(kSlotTiles);
    if (!tiles)
        return false;
    cairo_surface_t* look = gameLook(tiles);
    constexpr double W = 540;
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
                blit(cr, look, kMortalAura, x - cw * 0.2, y - cw * 0.2, cw * 1.4, cw * 1.4);
                id = specialPicture(int((hsh >> 4) % 32) + 1);
            }
            if (r == 4 && c == 1)
                id = specialPicture(7);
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
        blit(cr, look, skillIcon(i * 7 + 2), cx - cw * 0.42, cy - cw * 0.42, cw * 0.84, cw * 0.84);
        if (i == 1)
            blit(cr, look, kHudSkillHighlight, cx - cw / 2, cy - cw / 2, cw, cw);
    }
    blit(cr, look, kHudMenuButton, 0.86 * W, 0.05 * W, 0.1 * W, 0.1 * W);
    for (int b = 0; b < 2; ++b) {
        const double y = (b ? 1.446875 : 1.390625) * W - 0.016 * W;
        blit(cr, look, kHudBarFrame, 0.34375 * W - 3, y - 3, 0.3125 * W + 6, 0.03125 * W + 6);
        blit(cr, look, b ? kHudBarExperience : kHudBarUpgrade, 0.34375 * W, y, 0.3125 * W * (b ? 0.6 : 0.3),
             0.03125 * W);
    }
    blit(cr, look, kHudVial, 0.636 * W + 0.11 * W, 1.27 * W, 0.2 * W, 0.2 * W);
    blit(cr, look, kHudArmourIcon, 0.45 * W, 1.27 * W, 0.09 * W, 0.09 * W);
    blit(cr, look, kHudWeaponIcon, 0.6 * W, 1.27 * W, 0.09 * W, 0.09 * W);
    blit(cr, look, kHudBaseDamageIcon, 0.29 * W, 1.27 * W, 0.09 * W, 0.09 * W);
    for (int i = 0; i < 4; ++i)
        blit(cr, look, kHudGoldCoin, 0.03 * W, (1.47 - i * 0.012) * W, 0.05 * W, 0.012 * W);
    bool ok = writePng(out, path);
    mockFoldout(cr, look, W);
    cairo_destroy(cr);
    const size_t dot = path.rfind('.');
    const std::string stem = dot == std::string::npos ? path : path.substr(0, dot);
    ok = writePng(out, stem + "-foldout.png") && ok;
    // The title screen from the menus sheet.
    cairo_surface_t* menus = renderSheet(kSlotMenus);
    if (menus) {
        cairo_surface_t* mlook = gameLook(menus);
        cairo_t* tc = cairo_create(out);
        cairo_set_source_rgb(tc, 0, 0, 0);
        cairo_paint(tc);
        blit(tc, mlook, kTitleBackground, 0, 0, W, 1.5 * W);
        blit(tc, mlook, kTitleLogo, 0.05 * W, 0.06 * W, 0.9 * W, 0.24 * W);
        struct B {
            CellId id;
            double cx, cy, w, h;
        };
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
            blit(tc, mlook, b.id, (b.cx - b.w / 2) * W, (b.cy - b.h / 2) * W, b.w * W, b.h * W);
        cairo_destroy(tc);
        ok = writePng(out, stem + "-title.png") && ok;
        cairo_surface_destroy(mlook);
        cairo_surface_destroy(menus);
    }
    cairo_surface_destroy(out);
    cairo_surface_destroy(look);
    cairo_surface_destroy(tiles);
    return ok;
}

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
    bool ok = contactSheet(path, all, 3);
    ok = contactSheet(withSuffix(path, "-tiles"), &all[0], 1) && ok;
    ok = contactSheet(withSuffix(path, "-icons"), &all[1], 1) && ok;
    ok = contactSheet(withSuffix(path, "-menus"), &all[2], 1) && ok;
    return ok;
}

bool writeAppIcon(const std::string& path) {
    if (!loadFonts())
        return false;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 256, 256);
    cairo_t* cr = cairo_create(s);
    paintAppIcon(cr, 256);
    cairo_destroy(cr);
    const bool ok = writePng(s, path);
    cairo_surface_destroy(s);
    return ok;
}

} // namespace art
