// Counts operator new calls in the host test program (the replacement lives in MixerTest.cpp).
#pragma once

#include <atomic>

namespace alloc_count {
// Starts (true) or stops counting the calls made by the calling thread; calls made by any other
// thread are not counted. The counting thread is kept as an ordinary shared value rather than
// a thread_local flag read from another file, which the sanitizer build's TLS access reported as
// a store through a null pointer.
void countThisThread(bool on);
extern std::atomic<int> calls;
} // namespace alloc_count
