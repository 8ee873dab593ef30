// Paints the three picture sheets from the atlas table, writes them as PNG
// files, and lays out the labelled contact sheet used to review the art.
#pragma once

#include <cairo.h>
#include <cstdint>
#include <string>

namespace art {

// A 1024 x 1024 ARGB surface with every cell of the sheet in texture slot
// `slot` painted; null on failure. The caller destroys it.
cairo_surface_t* renderSheet(uint8_t slot);

// Writes textures/tiles.png, icons.png and menus.png under assetDir.
bool writeSheets(const std::string& assetDir);

// Writes the contact sheet of every cell to path, and one per sheet beside
// it (path with "-tiles", "-icons", "-menus" before the extension). Cells
// are shown as the game blends them: texels premultiplied, then blended with
// their alpha once more over a dark ground.
bool writeContactSheet(const std::string& path);

// A mock board screen drawn from the tiles sheet the way the game blends it,
// for reviewing the pictures together.
bool writeMockScreen(const std::string& path);

// The 256-pixel application icon for the desktop entry.
bool writeAppIcon(const std::string& path);

// Writes a surface as PNG through a temporary file and a rename.
bool writePng(cairo_surface_t* s, const std::string& path);

} // namespace art
