// Painters of frames, buttons, letterings and the screens' pictures on the
// "tiles" and "menus" sheets. Same cell convention as the board painters.
#pragma once

#include "gfx/Atlas.h"

#include <cairo.h>

namespace art {

// False if the cell is not a menu picture.
bool paintMenuPicture(cairo_t* cr, atlas::CellId id, double w, double h);

// The application icon (a square of side `size`).
void paintAppIcon(cairo_t* cr, double size);

} // namespace art
