// Painters of the large pictures of the screens around play: the title and
// story backgrounds and the game-over letterings. Same cell convention as the
// other painters: origin at the cell's top-left corner, size w x h in pixels.
#pragma once

#include "gfx/Atlas.h"

#include <cairo.h>

namespace art {

// False if the cell is not one of these pictures.
bool paintScenePicture(cairo_t* cr, atlas::CellId id, double w, double h);

} // namespace art
