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
    constexpr std::uintmax_t kMaxBytes = 256u << 20; // no asset comes near this; larger is not ours
    // The UTF-8 bytes are the file system's own form here; no conversion that could fail.
    const std::filesystem::path p(path);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(p, ec))
        return false;
    const std::uintmax_t size = std::filesystem::file_size(p, ec);
    if (ec || size > kMaxBytes)
        return false;
    std::ifstream in(p, std::ios::binary);
    if (!in)
        return false;
    out.resize(static_cast<size_t>(size));
    return size == 0 || static_cast<bool>(
                            in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size)));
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
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX))
        return false;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &channels, 4);
    if (!pixels)
        return false;
    std::vector<uint8_t> rgba(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    premultiplyAlpha(rgba.data(), static_cast<size_t>(w) * h);
    return glShimUploadTexture(slot, w, h, rgba.data());
}

bool loadTexture(int slot, const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes))
        return false;
    return loadTextureFromMemory(slot, bytes.data(), bytes.size());
}
