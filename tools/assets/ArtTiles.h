// Painters of the board pictures and the status strip on the "tiles" sheet.
// Each draws into a cairo context whose origin is the cell's top-left corner,
// cell size w x h in pixels.
#pragma once

#include "gfx/Atlas.h"

#include <cairo.h>

namespace art {

// Ordinary tile kinds 0..4 (potion, skull, coin, shield, sword), variant 0..7.
void paintTileKind(cairo_t* cr, int kind, int variant, double w, double h);
// Special potions: flavour 1 mana, 2 acid, 3 explosive; variant 0..7.
void paintPotion(cairo_t* cr, int flavour, int variant, double w, double h);
// Special monsters 1..32.
void paintSpecial(cairo_t* cr, int special, double w, double h);
// Single pictures of the board and the status strip; false if the cell is
// not one of them.
bool paintBoardPicture(cairo_t* cr, atlas::CellId id, double w, double h);

} // namespace art
