// glibc's allocator settings for start-up.
#include "host/HeapUse.h"

#include <cstdlib> // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include <cstdint>

namespace host {

void setLargeBlocks(LargeBlocks use) {
#if defined(__GLIBC__)
    constexpr int kOwnPagesFrom = 1 << 20; // a decoder's buffer, a sound's samples
    constexpr int kHeapUpTo = 16 << 20;    // well above a texture (glibc accepts up to 32 MB)
    mallopt(M_MMAP_THRESHOLD, use == LargeBlocks::MainHeap ? kHeapUpTo : kOwnPagesFrom);
#else
    (void)use;
#endif
}

void keepFreedMemory(bool keep) {
#if defined(__GLIBC__)
    constexpr int kDefaultTrim = 128 << 10; // glibc's own default
    constexpr int kKeepAll = 256 << 20;     // above everything start-up frees
    mallopt(M_TRIM_THRESHOLD, keep ? kKeepAll : kDefaultTrim);
#else
    (void)keep;
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void preferLargePages(void* begin, size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
    const uintptr_t from = (reinterpret_cast<uintptr_t>(begin) + kLargePage - 1) & ~(kLargePage - 1);
    const uintptr_t to = (reinterpret_cast<uintptr_t>(begin) + bytes) & ~(kLargePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
    (void)begin;
    (void)bytes;
#endif
}

} // namespace host
