// Sprite-sheet loading: read the PNG, decode to RGBA with stb_image, premultiply, upload to a slot.
#include "host/Image.h"

#include <stb/stb_image.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gfx/GlShim.h"
#include "host/FileRead.h"

namespace {

// c × a / 255 rounded to nearest, exact for every byte pair: t = c·a + 128 stays below 2^16.
inline uint32_t mulAlpha(uint32_t c, uint32_t a) {
    const uint32_t t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

inline uint32_t premultiplyPixel(uint32_t px) {
    // Bytes in memory R, G, B, A; the shifts below read the little-endian word.
    const uint32_t a = px >> 24;
    return mulAlpha(px & 0xff, a) | mulAlpha((px >> 8) & 0xff, a) << 8 |
           mulAlpha((px >> 16) & 0xff, a) << 16 | (px & 0xff000000u);
}

} // namespace

void premultiplyAlpha(const uint8_t* src, uint8_t* dst, size_t pixelCount) {
    static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "pixels are read as little-endian words");
    // Blocks of a fixed size: a loop with a constant trip count and no aliasing is one the
    // compiler turns into vector code even at -O2; the rest goes pixel by pixel. Each block is
    // read whole before it is written, so src may be dst.
    constexpr size_t kBlock = 16;
    size_t i = 0;
    for (; i + kBlock <= pixelCount; i += kBlock) {
        uint32_t block[kBlock];
        std::memcpy(block, src + i * 4, sizeof block);
        for (size_t k = 0; k < kBlock; ++k)
            block[k] = premultiplyPixel(block[k]);
        std::memcpy(dst + i * 4, block, sizeof block);
    }
    for (; i < pixelCount; ++i) {
        uint32_t px;
        std::memcpy(&px, src + i * 4, 4);
        px = premultiplyPixel(px);
        std::memcpy(dst + i * 4, &px, 4);
    }
}

void premultiplyAlpha(uint8_t* rgba, size_t pixelCount) {
    premultiplyAlpha(rgba, rgba, pixelCount);
}

DecodedImage& DecodedImage::operator=(DecodedImage&& o) noexcept {
    if (this != &o) {
        release();
        pixels = o.pixels;
        block = o.block;
        blockBytes = o.blockBytes;
        width = o.width;
        height = o.height;
        o.pixels = o.block = nullptr;
        o.blockBytes = 0;
        o.width = o.height = 0;
    }
    return *this;
}

void DecodedImage::dropPixels() {
    if (pixels && pixels != block)
        stbi_image_free(pixels);
    pixels = nullptr;
    width = height = 0;
}

void DecodedImage::release() {
    dropPixels();
    std::free(block);
    block = nullptr;
    blockBytes = 0;
}

void DecodedImage::adoptBlock(uint8_t* newBlock, size_t bytes) {
    release();
    block = newBlock;
    blockBytes = newBlock ? bytes : 0;
}

bool DecodedImage::decode(const uint8_t* data, size_t size) {
    dropPixels();
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX))
        return false;
    int w = 0, h = 0, channels = 0;
    uint8_t* decoded = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!decoded)
        return false;
    const size_t count = static_cast<size_t>(w) * static_cast<size_t>(h);
    if (count <= blockBytes / 4) {
        premultiplyAlpha(decoded, block, count);
        stbi_image_free(decoded);
        pixels = block;
    } else {
        // In place: stb's buffer is premultiplied and uploaded as it is, never copied.
        premultiplyAlpha(decoded, count);
        pixels = decoded;
    }
    width = w;
    height = h;
    return true;
}

bool DecodedImage::decodeFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!host::readWholeFile(path, bytes)) {
        dropPixels();
        return false;
    }
    return decode(bytes.data(), bytes.size());
}

bool DecodedImage::uploadAndRelease(int slot) {
    const bool ok = pixels && glShimUploadTexture(slot, width, height, pixels);
    release();
    return ok;
}

bool loadTextureFromMemory(int slot, const uint8_t* data, size_t size) {
    DecodedImage image;
    return image.decode(data, size) && image.uploadAndRelease(slot);
}

bool loadTexture(int slot, const std::string& path) {
    DecodedImage image;
    return image.decodeFile(path) && image.uploadAndRelease(slot);
}
