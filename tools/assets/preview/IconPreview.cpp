// Renders the icon families into preview grids (PNG) for looking at the art:
//   icon_preview <family> <cell px> <scale> <out.png> [raw]
// family: items, skills, stats, upgrades, portraits, races, perks, flaws.
// Each cell gets a 1 px gutter and sits on a dark board-like ground so that
// outlines and silhouettes can be judged as in the game; "raw" writes the
// cells at 1x on a transparent ground instead, for measuring alpha.
#include "../ArtIcons.h"

#include <cairo.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using Painter = void (*)(cairo_t*, int, double, double);

struct Family {
    const char* name;
    Painter paint;
    int count;
    int columns;
};

const Family kFamilies[] = {
    {"items", paintItemIcon, art::kItemIconCount, 20},
    {"skills", paintSkillIcon, art::kSkillIconCount, 10},
    {"stats", paintStatIcon, art::kStatIconCount, 8},
    {"upgrades", paintItemUpgradeIcon, art::kItemUpgradeIconCount, 10},
    {"portraits", paintClassPortrait, art::kClassPortraitCount, 10},
    {"races", paintRaceIcon, art::kRaceCount, 10},
    {"perks", paintPerkIcon, art::kPerkCount, 10},
    {"flaws", paintFlawIcon, art::kFlawCount, 10},
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: %s <family> <cell px> <scale> <out.png> [raw]\n", argv[0]);
        return 2;
    }
    const Family* fam = nullptr;
    for (const Family& f : kFamilies)
        if (std::strcmp(f.name, argv[1]) == 0)
            fam = &f;
    int cellPx = std::atoi(argv[2]);
    double scale = std::atof(argv[3]);
    if (!fam || cellPx < 8 || cellPx > 512 || scale <= 0 || scale > 16) {
        std::fprintf(stderr, "bad arguments\n");
        return 2;
    }
    int rows = (fam->count + fam->columns - 1) / fam->columns;
    int pitch = cellPx + 2;
    // paint at 1x into a cell sheet, then scale with nearest filtering
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pitch * fam->columns, pitch * rows);
    cairo_t* cr = cairo_create(sheet);
    for (int i = 0; i < fam->count; ++i) {
        cairo_save(cr);
        cairo_translate(cr, (i % fam->columns) * pitch + 1, (i / fam->columns) * pitch + 1);
        cairo_rectangle(cr, 0, 0, cellPx, cellPx);
        cairo_clip(cr);
        fam->paint(cr, i, cellPx, cellPx);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    if (argc == 6 && std::strcmp(argv[5], "raw") == 0) {
        cairo_status_t st = cairo_surface_write_to_png(sheet, argv[4]);
        cairo_surface_destroy(sheet);
        return st == CAIRO_STATUS_SUCCESS ? 0 : 1;
    }
    int W = (int)(pitch * fam->columns * scale), H = (int)(pitch * rows * scale);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, W, H);
    cr = cairo_create(out);
    cairo_set_source_rgb(cr, 0.16, 0.14, 0.18);
    cairo_paint(cr);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, sheet, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_status_t st = cairo_surface_write_to_png(out, argv[4]);
    cairo_surface_destroy(out);
    cairo_surface_destroy(sheet);
    if (st != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
