// Counts operator new calls in the host test program (the replacement lives in MixerTest.cpp).
#pragma once

#include <atomic>

namespace alloc_count {
extern thread_local bool counting; // count only calls made by the thread that set this
extern std::atomic<int> calls;
} // namespace alloc_count
