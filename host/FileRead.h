// Reading a whole asset file into memory, shared by the image and sound loaders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

// Reads the file at a UTF-8 path; false when it is not a regular file, can not be read, or is
// larger than any asset of ours (256 MB).
bool readWholeFile(const std::string& path, std::vector<uint8_t>& out);

} // namespace host
