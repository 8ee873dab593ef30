// The picture table: family cells computed from their grids, single pictures
// listed one row each.
#include "gfx/Atlas.h"

#include <array>
#include <cstdio>

namespace atlas {

namespace {

// One lone picture: its sheet slot, pixel rectangle and flags.
struct Single {
    const char* name;
    uint8_t slot;
    int16_t x, y, w, h;
    uint8_t flags;
};

// One-letter aliases keep the table rows short.
constexpr uint8_t T = kSlotTiles;
constexpr uint8_t M = kSlotMenus;
constexpr uint8_t R = kClearRim;
constexpr uint8_t N = kNineSlice;

// Rows in CellId order from kPhylactery.
constexpr Single kSingles[] = {
    {"phylactery", T, 671, 459, 53, 53, R},
    {"broken_sword", T, 0, 265, 53, 53, R},
    {"broken_shield", T, 53, 265, 53, 53, R},
    {"arrow", T, 106, 265, 53, 53, R},
    {"chain", T, 159, 265, 53, 53, R},
    {"trophy", T, 212, 265, 53, 53, R},
    {"frozen_overlay", T, 265, 265, 53, 53, R},
    {"burning_overlay", T, 318, 265, 53, 53, R},
    {"lethal_mark", T, 371, 265, 53, 53, R},
    {"mortal_aura", T, 425, 1, 86, 86, 0},
    {"experience_token", T, 0, 318, 53, 53, R},
    {"spark", T, 53, 318, 53, 53, R},
    {"hit_flash", T, 106, 318, 53, 53, R},
    {"death_mark", T, 159, 318, 53, 53, R},
    {"armour_break_left", T, 425, 89, 42, 80, 0},
    {"armour_break_right", T, 469, 89, 42, 80, 0},

    {"hud_strip", T, 514, 353, 320, 80, 0},
    {"hud_skill_button", T, 836, 353, 53, 53, 0},
    {"hud_skill_highlight", T, 891, 353, 53, 53, 0},
    {"hud_menu_button", T, 331, 439, 44, 44, 0},
    {"hud_stats_button", T, 377, 439, 44, 44, 0},
    {"hud_armour_icon", T, 212, 318, 53, 53, R},
    {"hud_weapon_icon", T, 265, 318, 53, 53, R},
    {"hud_base_damage_icon", T, 318, 318, 53, 53, R},
    {"hud_poison_icon", T, 371, 318, 53, 53, R},
    {"hud_bar_frame", T, 514, 435, 104, 14, 0},
    {"hud_bar_experience", T, 620, 435, 8, 10, 0},
    {"hud_bar_upgrade", T, 630, 435, 8, 10, 0},
    {"hud_bar_ghost", T, 640, 435, 8, 10, 0},
    {"hud_vial", T, 425, 171, 80, 80, 0},
    {"hud_vial_fill", T, 425, 253, 80, 80, 0},
    {"hud_gold_coin", T, 425, 335, 32, 8, 0},

    {"offer_frame", T, 1, 382, 53, 53, 0},
    {"offer_frame_selected", T, 55, 382, 53, 53, 0},
    {"frame_panel", T, 110, 382, 29, 29, N},
    {"frame_tooltip", T, 141, 382, 29, 29, N},
    {"frame_bubble", T, 172, 382, 29, 29, N},
    {"frame_inset", T, 203, 382, 29, 29, N},
    {"bubble_pointer", T, 234, 382, 24, 24, 0},
    {"bubble_pointer_up", T, 234, 408, 24, 24, 0},
    {"offer_arrow", T, 260, 382, 20, 21, 0},
    {"select_band", T, 282, 382, 7, 55, 0},
    {"fourth_band", T, 291, 382, 7, 53, 0},
    {"confirm_tab", T, 1, 439, 91, 52, 0},
    {"confirm_button", T, 94, 439, 53, 35, 0},
    {"menu_resume", T, 149, 439, 89, 26, 0},
    {"menu_settings", T, 240, 439, 89, 26, 0},
    {"menu_debug", T, 149, 467, 89, 26, 0},
    {"menu_title", T, 240, 467, 89, 26, 0},
    {"title_level_up", T, 1, 963, 121, 29, 0},
    {"title_shop", T, 124, 963, 141, 29, 0},
    {"title_upgrade", T, 267, 963, 123, 29, 0},
    {"subtitle_level_up", T, 1, 994, 156, 21, 0},
    {"subtitle_shop", T, 159, 994, 127, 21, 0},
    {"subtitle_upgrade", T, 288, 994, 159, 21, 0},
    {"died_lettering", T, 833, 676, 89, 281, 0},
    {"survived_lettering", T, 73, 887, 230, 73, 0},
    {"banner", T, 771, 514, 29, 29, 0},

    {"title_background", T, 449, 514, 320, 480, 0},
    {"story_background", M, 1, 444, 160, 240, 0},
    {"title_logo", M, 535, 444, 480, 128, 0},
    {"startup_plate", M, 169, 846, 268, 56, 0},
    {"title_continue", M, 287, 766, 262, 78, 0},
    {"title_classic", M, 621, 686, 288, 78, 0},
    {"title_challenge", M, 1, 766, 284, 78, 0},
    {"title_tutorial", M, 661, 245, 256, 80, 0},
    {"title_high_scores", M, 379, 1, 194, 82, 0},
    {"title_achievements", M, 575, 1, 384, 80, 0},
    {"title_settings", M, 163, 1, 214, 84, 0},
    {"title_quit", M, 661, 327, 154, 80, 0},
    {"saved_game_panel", M, 163, 444, 370, 234, 0},
    {"yes_button", M, 151, 962, 98, 44, 0},
    {"no_button", M, 335, 962, 80, 36, 0},

    {"frame_menu", M, 417, 962, 29, 29, N},
    {"frame_field", M, 448, 962, 29, 29, N},
    {"frame_row", M, 479, 962, 29, 29, N},
    {"frame_tinted", M, 163, 88, 29, 29, N},
    {"button_plain", M, 510, 962, 29, 29, N},
    {"tab", M, 194, 88, 29, 29, N},
    {"tab_selected", M, 225, 88, 29, 29, N},
    {"button_random", M, 859, 846, 128, 48, 0},
    {"button_edit", M, 1, 912, 128, 48, 0},
    {"button_back", M, 131, 912, 128, 48, 0},
    {"button_help", M, 781, 912, 48, 48, 0},
    {"button_info", M, 256, 88, 48, 48, 0},
    {"button_close", M, 831, 912, 48, 48, 0},
    {"button_prev", M, 881, 912, 48, 48, 0},
    {"button_next", M, 931, 912, 48, 48, 0},
    {"diff_easy", M, 261, 912, 128, 48, 0},
    {"diff_normal", M, 391, 912, 128, 48, 0},
    {"diff_hard", M, 521, 912, 128, 48, 0},
    {"diff_harder", M, 651, 912, 128, 48, 0},
    {"mode_rudazad", M, 439, 846, 208, 48, 0},
    {"mode_rizered", M, 649, 846, 208, 48, 0},
    {"class_button", M, 817, 327, 64, 64, 0},
    {"padlock", M, 883, 327, 64, 64, 0},
    {"empty_slot", M, 949, 327, 64, 64, 0},
    {"icon_highlight", M, 535, 574, 80, 80, 0},
    {"keyboard_back", M, 1, 1, 160, 100, 0},
    {"key", M, 925, 766, 52, 78, 0},
    {"key_pressed", M, 919, 245, 52, 78, 0},
    {"key_wide", M, 911, 686, 72, 78, 0},
    {"key_wide_pressed", M, 851, 766, 72, 78, 0},
    {"key_space", M, 1, 686, 308, 78, 0},
    {"key_space_pressed", M, 311, 686, 308, 78, 0},
    {"key_ok", M, 551, 766, 148, 78, 0},
    {"key_ok_pressed", M, 701, 766, 148, 78, 0},
    {"shift_off", M, 973, 245, 48, 48, 0},
    {"shift_on", M, 961, 1, 48, 48, 0},
    {"delete_symbol", M, 1, 962, 48, 48, 0},
    {"check_on", M, 51, 962, 48, 48, 0},
    {"check_off", M, 101, 962, 48, 48, 0},
    {"slider_bar", M, 541, 962, 64, 12, 0},
    {"slider_knob", M, 981, 912, 29, 45, 0},
    {"scroll_track", M, 151, 846, 16, 64, 0},
    {"scroll_thumb", M, 133, 846, 16, 64, 0},
    {"achievement_unlocked", M, 1, 846, 64, 64, 0},
    {"achievement_locked", M, 67, 846, 64, 64, 0},
    {"level_on", M, 251, 962, 40, 40, 0},
    {"level_off", M, 293, 962, 40, 40, 0},
};
// Keeps the single-picture rows and the CellId range from kPhylactery to kCellCount the same
// length, so the copy loop in buildTable stays in bounds.
static_assert(sizeof(kSingles) / sizeof(kSingles[0]) == kCellCount - kPhylactery,
              "one single-picture row per CellId from kPhylactery on");

// In TileKind order, so index k names kind k.
constexpr const char* kKindNames[5] = {"potion", "skull", "coin", "shield", "sword"};

// Family names are formatted once into this pool; no allocation.
constexpr int kNameChars = 24;
// One buffer per family cell. Each Cell keeps a pointer into it, which is why it lives in static
// storage rather than in buildTable. snprintf truncates any name longer than 23 characters.
char gNames[kPhylactery][kNameChars];

// Fills every family from its grid formula, then copies the single rows in order. put writes both
// the formatted name and the Cell at the given id.
std::array<Cell, kCellCount> buildTable() {
    std::array<Cell, kCellCount> t{};
    auto put = [&t](int id, uint8_t slot, Family f, int index, int x, int y, int w, int h, uint8_t flags,
                    const char* prefix, int n) {
        std::snprintf(gNames[id], kNameChars, "%s_%d", prefix, n);
        t[id] = Cell{gNames[id],
                     slot,
                     f,
                     static_cast<uint16_t>(index),
                     Rect{static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(w),
                          static_cast<int16_t>(h)},
                     flags};
    };
    // Kind picks the row and variant the column of 53-pixel cells; for example, shield (3) variant
    // 2 is id kTileKind0 + 26 at (106, 159).
    for (int k = 0; k < 5; ++k)
        for (int v = 0; v < 8; ++v)
            put(kTileKind0 + k * 8 + v, T, Family::TileKind, k * 8 + v, 53 * v, 53 * k, 53, 53, R,
                kKindNames[k], v);
    // Each potion family is one row of eight below the tile kinds, at y 513, 566 and 619.
    for (int v = 0; v < 8; ++v) {
        put(kManaPotion0 + v, T, Family::ManaPotion, v, 53 * v, 513, 53, 53, R, "mana_potion", v);
        put(kAcidPotion0 + v, T, Family::AcidPotion, v, 53 * v, 566, 53, 53, R, "acid_potion", v);
        put(kExplosivePotion0 + v, T, Family::ExplosivePotion, v, 53 * v, 619, 53, 53, R, "explosive_potion",
            v);
    }
    // Eight specials per row from y 672; names are numbered from 1. For example, s = 9 sits at
    // (53, 725) and is named special_10.
    for (int s = 0; s < 32; ++s)
        put(kSpecial1 + s, T, Family::Special, s, 53 * (s % 8), 672 + 53 * (s / 8), 53, 53, R, "special",
            s + 1);
    // Ten skill icons per row on the icon grid, shifted 512 pixels right. Rows 0 to 3 hold the 40
    // skills, row 4 the stats and rows 5 to 6 the upgrades. For example, skill 23 is at (512 +
    // 151, 101) = (663, 101).
    for (int k = 0; k < 40; ++k)
        put(kSkillIcon0 + k, T, Family::SkillIcon, k, 512 + iconGridOrigin(k % 10), iconGridOrigin(k / 10),
            kIconGridCell, kIconGridCell, 0, "skill", k);
    for (int s = 0; s < 8; ++s)
        put(kStatIcon0 + s, T, Family::StatIcon, s, 512 + iconGridOrigin(s), iconGridOrigin(4), kIconGridCell,
            kIconGridCell, 0, "stat", s);
    for (int u = 0; u < 20; ++u)
        put(kUpgradeIcon0 + u, T, Family::UpgradeIcon, u, 512 + iconGridOrigin(u % 10),
            iconGridOrigin(u / 10 + 5), kIconGridCell, kIconGridCell, 0, "upgrade", u);
    // Items use their own slot, twenty per row from the sheet origin, without the 512 shift.
    for (int i = 0; i < 400; ++i)
        put(kItemIcon0 + i, kSlotIcons, Family::ItemIcon, i, iconGridOrigin(i % 20), iconGridOrigin(i / 20),
            kIconGridCell, kIconGridCell, 0, "item", i);
    // Portraits sit side by side on one row of 102-pixel cells.
    for (int c = 0; c < 10; ++c)
        put(kClassPortrait0 + c, M, Family::ClassPortrait, c, 102 * c, 140, 102, 102, R, "portrait", c);
    // Race, perk and flaw icons share columns with a 66-pixel pitch, one row each at y 245, 311
    // and 377.
    for (int i = 0; i < 10; ++i) {
        put(kRaceIcon0 + i, M, Family::RaceIcon, i, 1 + 66 * i, 245, 64, 64, 0, "race", i);
        put(kPerkIcon0 + i, M, Family::PerkIcon, i, 1 + 66 * i, 311, 64, 64, 0, "perk", i);
        put(kFlawIcon0 + i, M, Family::FlawIcon, i, 1 + 66 * i, 377, 64, 64, 0, "flaw", i);
    }
    // Single pictures take their rectangles as listed, with index 0.
    for (int i = kPhylactery; i < kCellCount; ++i) {
        const Single& s = kSingles[i - kPhylactery];
        t[i] = Cell{s.name, s.slot, Family::Single, 0, Rect{s.x, s.y, s.w, s.h}, s.flags};
    }
    return t;
}

// Built on the first call; a function-local static is initialised once, even across threads, and
// lasts for the program.
const std::array<Cell, kCellCount>& table() {
    static const std::array<Cell, kCellCount> t = buildTable();
    return t;
}

int clampi(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

} // namespace

// An id at or past kCellCount falls back to cell 0 rather than reading past the table.
const Cell& cell(CellId id) {
    return table()[id < kCellCount ? id : 0];
}

// Divides by the sheet size, giving the top-left and bottom-right corners in the 0..1 texture
// range.
TexRect texRect(const Rect& r) {
    constexpr float s = 1.0f / kSheetPixels;
    return TexRect{r.x * s, r.y * s, (r.x + r.w) * s, (r.y + r.h) * s};
}

TexRect texRect(CellId id) {
    return texRect(cell(id).rect);
}

// For example, index 0 gives 150 / 100 = 1 and index 3 gives 15159 / 100 = 151.
int iconGridOrigin(int index) {
    // 1 + 50.03 * index, rounded half up; in hundredths to stay exact.
    return (100 + 5003 * index + 50) / 100;
}

// Out-of-range kinds and variants clamp to the nearest valid picture instead of failing.
CellId tilePicture(int kind, int variant) {
    return static_cast<CellId>(kTileKind0 + clampi(kind, 0, 4) * 8 + clampi(variant, 0, 7));
}
CellId manaPotionPicture(int variant) {
    return static_cast<CellId>(kManaPotion0 + clampi(variant, 0, 7));
}
CellId acidPotionPicture(int variant) {
    return static_cast<CellId>(kAcidPotion0 + clampi(variant, 0, 7));
}
CellId explosivePotionPicture(int variant) {
    return static_cast<CellId>(kExplosivePotion0 + clampi(variant, 0, 7));
}
// Specials 1 to 32 map to cells 0 to 31; 0 or less clamps to special 1 and anything above 32 to
// special 32.
CellId specialPicture(int special) {
    return static_cast<CellId>(kSpecial1 + clampi(special, 1, 32) - 1);
}

// Any skill other than 40 and 41 clamps to the 40 cells of the skill grid.
CellId skillIcon(int skill) {
    if (skill == 40)
        return static_cast<CellId>(kSkillIcon0 + 38); // Shock: cell (8, 3)
    if (skill == 41)
        return static_cast<CellId>(kSkillIcon0 + 26); // Awe: cell (6, 2)
    return static_cast<CellId>(kSkillIcon0 + clampi(skill, 0, 39));
}
CellId statIcon(int stat) {
    return static_cast<CellId>(kStatIcon0 + clampi(stat, 0, 7));
}
CellId upgradeIcon(int kind) {
    return static_cast<CellId>(kUpgradeIcon0 + clampi(kind, 0, 19));
}
CellId itemIcon(int icon) {
    return static_cast<CellId>(kItemIcon0 + clampi(icon, 0, 399));
}
CellId classPortrait(int cls) {
    return static_cast<CellId>(kClassPortrait0 + clampi(cls, 0, 9));
}
CellId raceIcon(int race) {
    return static_cast<CellId>(kRaceIcon0 + clampi(race, 0, 9));
}
CellId perkIcon(int perk) {
    return static_cast<CellId>(kPerkIcon0 + clampi(perk, 0, 9));
}
CellId flawIcon(int flaw) {
    return static_cast<CellId>(kFlawIcon0 + clampi(flaw, 0, 9));
}

// Pieces 0 to 8 run row by row over a 3 x 3 split: column piece % 3 and row piece / 3. The middle
// column and row are one pixel wide; for example, piece 4 is the 1 x 1 centre at (kFrameLeft,
// kFrameTop) inside the frame. Out-of-range pieces clamp to 0 or 8.
Rect framePiece(CellId frame, int piece) {
    const Rect& f = cell(frame).rect;
    piece = clampi(piece, 0, 8);
    const int col = piece % 3, row = piece / 3;
    const int xs[3] = {0, kFrameLeft, kFrameLeft + 1};
    const int ws[3] = {kFrameLeft, 1, kFrameRight};
    const int ys[3] = {0, kFrameTop, kFrameTop + 1};
    const int hs[3] = {kFrameTop, 1, kFrameBottom};
    return Rect{static_cast<int16_t>(f.x + xs[col]), static_cast<int16_t>(f.y + ys[row]),
                static_cast<int16_t>(ws[col]), static_cast<int16_t>(hs[row])};
}

} // namespace atlas
