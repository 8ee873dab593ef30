// Painters for the icons sheet: item icons, skill, stat-choice and item-upgrade
// icons, class portraits and the race, perk and flaw icons.
//
// Each painter draws one cell into a cairo context whose origin is the cell's
// top-left corner, in pixel units, cell size w x h. The caller translates and
// clips; painters keep a small margin inside the cell and draw crisp opaque
// shapes with a dark outline (no soft translucent halo at the edges).
#pragma once

#include <cairo.h>

namespace art {

constexpr int kItemIconCount = 400;
constexpr int kSkillIconCount = 42;
constexpr int kStatIconCount = 8;
constexpr int kItemUpgradeIconCount = 20;
constexpr int kClassPortraitCount = 10;
constexpr int kRaceCount = 10;
constexpr int kPerkCount = 10;
constexpr int kFlawCount = 10;

} // namespace art

void paintItemIcon(cairo_t* cr, int icon /*0..399*/, double w, double h);
void paintSkillIcon(cairo_t* cr, int skill /*0..41*/, double w, double h);
void paintStatIcon(cairo_t* cr, int stat /*0..7*/, double w, double h);
void paintItemUpgradeIcon(cairo_t* cr, int up /*0..19*/, double w, double h);
void paintClassPortrait(cairo_t* cr, int cls /*0..9*/, double w, double h);
void paintRaceIcon(cairo_t* cr, int race /*0..9*/, double w, double h);
void paintPerkIcon(cairo_t* cr, int perk /*0..9*/, double w, double h);
void paintFlawIcon(cairo_t* cr, int flaw /*0..9*/, double w, double h);
