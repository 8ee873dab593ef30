// Whole-file reads with a size limit and atomic whole-file writes for the preferences folder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fileio {

// readFile and readText results below 0.
constexpr int kCannotOpen = -1; // the file exists but can not be opened or read
constexpr int kTooLarge = -2;   // readFile: the file holds limit bytes or more
constexpr int kMissing = -3;    // there is no file of that name
constexpr int kNotAFile = -4;   // a folder, FIFO, device or socket stands under the name
constexpr int kMaxPath = 4096;  // longest folder + name the preference-file helpers accept

constexpr const char* kDamagedSuffix = ".damaged"; // a file set aside keeps its name plus this

// Reads the file at `path` into dst (which has room for `limit` bytes). Only a regular file
// is read: the file is opened without blocking (a FIFO never waits for a writer) and checked
// before any byte is read. Returns the byte count when the file is shorter than `limit`, else
// kTooLarge; kMissing, kNotAFile or kCannotOpen when it can not be read. Never writes past
// dst + limit.
int readFile(const std::string& path, uint8_t* dst, int limit);

// Reads at most `limit` bytes of the regular file at `path` into out, as readFile does; `cut`
// tells whether the file held more. Returns the byte count or one of the codes above.
int readText(const std::string& path, std::string& out, size_t limit, bool& cut);

// Writes n bytes to a new temporary file beside `path` (a unique name ending in ".tmp",
// created exclusively and never through a symbolic link), flushes them to the disk, renames
// that file over `path` and flushes the folder, so a crash, a kill or a full disk leaves
// either the complete old or the complete new file, never a torn one. On failure returns
// false, keeps the old file and, when `renameError` is given, stores the system's error text
// there ("" when the temporary file could not be written, the error text when the rename
// failed).
bool writeFileAtomic(const std::string& path, const void* data, size_t n, std::string* renameError = nullptr);

// The same without allocating; the rename error text goes into err (errLen bytes, may be 0).
bool writeFileAtomic(const char* path, const void* data, size_t n, char* err, size_t errLen);

// Writes the file `name` of the preferences folder `dir` atomically without allocating.
// Failures go to standard error as "cannot write %s\n" (the temporary file could not be
// written; the old file stays) or "cannot write %s: %s\n" (the rename failed, with the
// system's error text). An empty `dir` is no folder: nothing is written.
bool writePrefFile(const char* dir, const char* name, const void* data, size_t n);

// Removes the file `name` of the preferences folder `dir` (a missing file counts as
// removed); a failure prints "cannot write %s\n".
bool removePrefFile(const char* dir, const char* name);

// Removes a file; a missing file counts as removed.
bool removeFile(const std::string& path);

// Moves dir/name aside to dir/name + ".damaged", replacing an older damaged copy. Renaming
// needs no permission to read the file and works for whatever stands there (a folder, a FIFO,
// a link). False when nothing could be moved (a missing file is not moved either).
bool setAside(const char* dir, const char* name);
// The same for a whole path.
bool setAside(const std::string& path);

// Whether anything (a file, folder or link) stands under dir/name.
bool prefFileExists(const char* dir, const char* name);

// Renames dir/from to dir/to, replacing `to`; flushes the folder.
bool renamePrefFile(const char* dir, const char* from, const char* to);

// Whether a folder entry is a temporary file of the file `name`: name + ".tmp" or the unique
// names writeFileAtomic makes, name + "." + digits + "-" + digits + ".tmp".
bool isTempOf(const char* entry, const char* name);

// Removes the temporary files that writers killed mid-write left of the given file names in
// `dir` (only entries that are not folders). Returns how many were removed.
int removeStaleTemps(const char* dir, const char* const* names, int count);

// Joins a folder and a bare file name with exactly one separator; "" for an empty folder.
std::string joinPath(const std::string& dir, const char* name);

// The same into out (cap bytes, always zero-terminated); false when it does not fit or the
// folder is empty (a bare name would be a file of the current directory).
bool joinPath(char* out, size_t cap, const char* dir, const char* name);

// Milliseconds of a monotonic clock, for holding back writes after a failure.
int64_t clockMs();

// What the file layer did since the program started, for tests and measurements.
struct Counters {
    long writes = 0;   // temporary files written
    long fsyncs = 0;   // fsync calls on files and folders
    long failures = 0; // atomic writes, renames and removals that failed
};
Counters& counters();

// Test hooks: a full disk or a file that can not be replaced, and a clock that tests move.
namespace hooks {
// Of the file operations that follow (atomic writes, renames, removals and set-asides), the
// first `skip` succeed and the next `count` fail with `error` (count < 0: all that follow).
// With `afterSync` an atomic write fails at its rename, after its data was written and flushed
// (a target that can not be replaced), else when its temporary file is created (a full disk).
void failOperations(int skip, int count, int error, bool afterSync = false);
void clearFailures();
// clockMs() returns *ms while set; null gives the real clock back.
void setClock(const int64_t* ms);
} // namespace hooks

} // namespace fileio
