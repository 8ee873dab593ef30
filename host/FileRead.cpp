// Whole-file reads for the asset loaders.
#include "host/FileRead.h"

#include <filesystem>
#include <fstream>

namespace host {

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

} // namespace host
