// Sprite-sheet loading: read the PNG, decode to RGBA with stb_image, premultiply, upload to a slot.
#include "host/Image.h"

#include <stb/stb_image.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "gfx/GlShim.h"

namespace {

// Reads a whole file given as a UTF-8 path; false when it can not be opened or read.
bool readWholeFile(const std::string& path, std::vector<uint8_t>& out) {
    const std::u8string utf8(reinterpret_cast<const char8_t*>(path.data()), path.size());
    std::ifstream in(std::filesystem::path(utf8), std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    out.resize(static_cast<size_t>(size));
    in.seekg(0);
    return size == 0 || static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), size));
}

} // namespace

void premultiplyAlpha(uint8_t* rgba, size_t pixelCount) {
    for (size_t i = 0; i < pixelCount; ++i) {
        uint8_t* p = rgba + i * 4;
        const unsigned a = p[3];
        for (int c = 0; c < 3; ++c) {
            const unsigned t = p[c] * a + 128;
            p[c] = static_cast<uint8_t>((t + (t >> 8)) >> 8);
        }
    }
}

bool loadTextureFromMemory(int slot, const uint8_t* data, size_t size) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX)) return false;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!pixels) return false;
    std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    premultiplyAlpha(rgba.data(), static_cast<size_t>(w) * h);
    return glShimUploadTexture(slot, w, h, rgba.data());
}

bool loadTexture(int slot, const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes)) return false;
    return loadTextureFromMemory(slot, bytes.data(), bytes.size());
}
