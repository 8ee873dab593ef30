// Sprite-sheet loading: PNG decoding, alpha premultiplication and upload into a texture slot.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Multiplies R, G, B of each RGBA pixel by its alpha with exact rounding (c*a/255 to nearest).
void premultiplyAlpha(uint8_t* rgba, size_t pixelCount);
// The same from src into dst (the same buffer, or one that does not overlap it).
void premultiplyAlpha(const uint8_t* src, uint8_t* dst, size_t pixelCount);

// A decoded, premultiplied RGBA picture; owns its pixels and frees them when released.
class DecodedImage {
  public:
    DecodedImage() = default;
    ~DecodedImage() { release(); }
    DecodedImage(const DecodedImage&) = delete;
    DecodedImage& operator=(const DecodedImage&) = delete;
    DecodedImage(DecodedImage&& o) noexcept { *this = static_cast<DecodedImage&&>(o); }
    DecodedImage& operator=(DecodedImage&& o) noexcept;

    // Takes a block from malloc to hold the next decoded picture: a picture that fits is
    // premultiplied into it and the decoder's own buffer freed at once. The block is the image's
    // from then on and freed with it, used or not.
    void adoptBlock(uint8_t* block, size_t bytes);
    // Decodes PNG bytes (forcing RGBA) and premultiplies; false on a decoding error.
    bool decode(const uint8_t* data, size_t size);
    // Reads and decodes a file; false when it can not be read or decoded.
    bool decodeFile(const std::string& path);
    // Uploads into a texture slot of the drawing layer, then frees the pixels either way.
    bool uploadAndRelease(int slot);
    // Frees the pixels and the adopted block.
    void release();

    bool empty() const { return pixels == nullptr; }
    const uint8_t* data() const { return pixels; } // width × height × 4 bytes, or null
    uint8_t* blockStart() const { return block; }  // the adopted block, or null
    int width = 0, height = 0;

  private:
    void dropPixels();

    uint8_t* pixels = nullptr; // the adopted block, or from stb_image
    uint8_t* block = nullptr;  // adopted, from malloc
    size_t blockBytes = 0;
};

// Reads, decodes (forcing RGBA), premultiplies and uploads the file into a slot of the drawing layer.
bool loadTexture(int slot, const std::string& path);
// The same from PNG bytes in memory.
bool loadTextureFromMemory(int slot, const uint8_t* data, size_t size);
