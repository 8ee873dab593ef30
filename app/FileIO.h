// Whole-file reads with a size limit and atomic whole-file writes for the preferences folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fileio {

constexpr int kCannotOpen = -1; // readFile: the file is missing or unreadable
constexpr int kTooLarge = -2;   // readFile: the file holds limit bytes or more
constexpr int kMaxPath = 4096;  // longest folder + name the preference-file helpers accept

// Reads the file at `path` into dst (which has room for `limit` bytes). Returns the byte
// count when the file is shorter than `limit`, else kTooLarge; kCannotOpen when it can not
// be opened. Never writes past dst + limit.
int readFile(const std::string& path, uint8_t* dst, int limit);

// Writes n bytes to path + ".tmp", flushes them to the disk, renames that file over `path`
// and flushes the folder, so a crash, a kill or a full disk leaves either the complete old
// or the complete new file, never a torn one. On failure returns false, keeps the old file
// and, when `renameError` is given, stores the system's error text there ("" when the
// temporary file could not be written, the error text when the rename failed).
bool writeFileAtomic(const std::string& path, const void* data, size_t n, std::string* renameError = nullptr);

// The same with the temporary path given, for callers that must not allocate; the
// rename error text goes into err (errLen bytes, may be 0).
bool writeFileAtomic(const char* path, const char* tmpPath, const void* data, size_t n, char* err,
                     size_t errLen);

// Writes the file `name` of the preferences folder `dir` atomically without allocating.
// Failures go to standard error as "cannot write %s\n" (the temporary file could not be
// written; the old file stays) or "cannot write %s: %s\n" (the rename failed, with the
// system's error text).
bool writePrefFile(const char* dir, const char* name, const void* data, size_t n);

// Removes the file `name` of the preferences folder `dir` (a missing file counts as
// removed); a failure prints "cannot write %s\n".
bool removePrefFile(const char* dir, const char* name);

// Removes a file; a missing file counts as removed.
bool removeFile(const std::string& path);

// Joins a folder and a bare file name with exactly one separator.
std::string joinPath(const std::string& dir, const char* name);

// The same into out (cap bytes, always zero-terminated); false when it does not fit.
bool joinPath(char* out, size_t cap, const char* dir, const char* name);

} // namespace fileio
