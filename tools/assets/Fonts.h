// Generates the game's three bitmap fonts: BMFont text files and their sheets.
#pragma once

#include <string>

// Writes assetDir + "/fonts/{font,font_menu,font_score}.fnt" and
// assetDir + "/textures/{font,font_menu,font_score}.png" (1024-pixel sheets).
// Prints the reason to standard error and returns false on any failure.
bool writeFonts(const std::string& assetDir);
