// Whole-file reads with a size limit and atomic whole-file writes for the preferences folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fileio {

constexpr int kCannotOpen = -1; // readFile: the file is missing or unreadable
constexpr int kTooLarge = -2;   // readFile: the file holds limit bytes or more

// Reads the file at `path` into dst (which has room for `limit` bytes). Returns the byte
// count when the file is shorter than `limit`, else kTooLarge; kCannotOpen when it can not
// be opened. Never writes past dst + limit.
int readFile(const std::string& path, uint8_t* dst, int limit);

// Writes n bytes to path + ".tmp" and renames that over `path`, so a crash or a full disk
// never leaves a half-written file behind. On failure returns false, keeps the old file
// and, when `error` is given, stores the system's error text there ("" when the temporary
// file could not be written, the error text when the rename failed).
bool writeFileAtomic(const std::string& path, const void* data, size_t n, std::string* renameError = nullptr);

// The same with the temporary path given, for callers that must not allocate; the
// rename error text goes into err (errLen bytes, may be 0).
bool writeFileAtomic(const char* path, const char* tmpPath, const void* data, size_t n, char* err,
                     size_t errLen);

// Removes a file; a missing file counts as removed.
bool removeFile(const std::string& path);

// Joins a folder and a bare file name with exactly one separator.
std::string joinPath(const std::string& dir, const char* name);

} // namespace fileio
