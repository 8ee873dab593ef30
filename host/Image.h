// Sprite-sheet loading: PNG decoding, alpha premultiplication and upload into a texture slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Multiplies R, G, B of each RGBA pixel by its alpha with exact rounding (c*a/255 to nearest).
void premultiplyAlpha(uint8_t* rgba, size_t pixelCount);

// Reads, decodes (forcing RGBA), premultiplies and uploads the file into a slot of the drawing layer.
bool loadTexture(int slot, const std::string& path);
// The same from PNG bytes in memory.
bool loadTextureFromMemory(int slot, const uint8_t* data, size_t size);
