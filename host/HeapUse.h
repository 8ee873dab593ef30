// Where the C library takes large blocks from during start-up, and handing freed memory back.
//
// Normally a block of a megabyte and more gets pages of its own, which go back to the system the
// moment it is freed; play itself allocates nothing. During start-up the sprite sheets are
// decoded into blocks of the main heap whose pages a worker writes, and freed blocks stay in the
// heap. Once every sheet is decoded the main heap serves large blocks until the first present:
// each upload frees a sheet's block just before the renderer allocates the next texture's
// storage of the same size, which then lands on pages already mapped instead of page-faulting
// four megabytes on the main thread (each fault costs tens of microseconds on a virtual machine).
#pragma once

#include <cstddef>

namespace host {

enum class LargeBlocks {
    OwnPages, // mapped for each block and unmapped when it is freed
    MainHeap, // taken from the heap
};

// Process-wide; no-ops where the C library offers no such settings.
void setLargeBlocks(LargeBlocks use);
// Whether freed memory stays in the heap (true) or its end goes back to the system once it is
// larger than a small margin (false, the usual).
void keepFreedMemory(bool keep);
// Hands the freed memory of every heap back to the system.
void returnFreedMemory();
// Asks the system for large pages (2 MB on x86-64) where [begin, begin + bytes) covers whole
// ones: a block written through for the first time then costs a few page faults instead of one
// for every 4 kB. Advice only; the memory stays as it was.
void preferLargePages(void* begin, size_t bytes);

} // namespace host
