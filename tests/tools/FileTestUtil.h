// Small file helpers shared by the tests that run the project's programs.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace filetest {

// The whole file as bytes; empty when it can't be read.
inline std::string readAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Relative paths of the regular files under a folder.
inline std::set<std::string> filesUnder(const std::filesystem::path& root) {
    std::set<std::string> names;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file())
            names.insert(std::filesystem::relative(it->path(), root).generic_string());
    return names;
}

} // namespace filetest
