// Decoding the sprite sheets on the start-up workers.
#include "host/SheetPreload.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "app/App.h"
#include "gfx/Atlas.h"
#include "host/HeapUse.h"
#include "host/WorkQueue.h"

namespace host {

static_assert(sizeof(kTextureSheets) / sizeof(kTextureSheets[0]) == SheetPreload::kSheets,
              "one preload entry per texture sheet");
static_assert(SheetPreload::kBlockBytes >= size_t{atlas::kSheetPixels} * atlas::kSheetPixels * 4,
              "a block holds a whole sheet");

namespace {

// Writes one byte of every page, so the system maps them all now, on this thread.
void writePages(uint8_t* block, size_t bytes) {
    const long page = sysconf(_SC_PAGESIZE);
    const size_t step = page > 0 ? static_cast<size_t>(page) : 4096;
    for (size_t i = 0; i < bytes; i += step)
        block[i] = 0;
}

uint8_t* heapBlock() {
    return static_cast<uint8_t*>(std::malloc(SheetPreload::kBlockBytes));
}

} // namespace

void SheetPreload::decodeJob(void* arg) {
    Entry& e = *static_cast<Entry*>(arg);
    e.decodeBegin = monotonicNs();
    e.image.decodeFile(e.path); // a failure leaves the picture empty; the upload reports it
    e.decodeEnd = monotonicNs();
    // After the decoder has freed its own buffers, so the spare adds nothing to the peak.
    if (e.touch)
        writePages(e.touch, kBlockBytes);
}

void SheetPreload::start(WorkQueue& q, const std::string& assetDir) {
    queue = &q;
    if (q.threadCount() == 0)
        return;
    // Untouched blocks from the main heap: the workers write their pages.
    setLargeBlocks(LargeBlocks::MainHeap);
    for (Entry& e : entries)
        e.image.adoptBlock(heapBlock(), kBlockBytes);
    spare = heapBlock();
    setLargeBlocks(LargeBlocks::OwnPages);
    // Taken one after another from the top of the heap, the blocks lie side by side: large
    // pages for the span they cover, when they do.
    uintptr_t low = UINTPTR_MAX, high = 0;
    auto cover = [&](const uint8_t* block) {
        if (block) {
            low = std::min(low, reinterpret_cast<uintptr_t>(block));
            high = std::max(high, reinterpret_cast<uintptr_t>(block) + kBlockBytes);
        }
    };
    for (const Entry& e : entries)
        cover(e.image.blockStart());
    cover(spare);
    if (high > low && high - low <= (kSheets + 1) * (kBlockBytes + 4096))
        preferLargePages(reinterpret_cast<void*>(low), high - low);
    for (int i = 0; i < kSheets; ++i) {
        Entry& e = entries[i];
        e.path = assetDir + "/textures/" + kTextureSheets[i] + ".png";
        e.touch = i == kSheets - 1 ? spare : nullptr;
        e.job = q.add(decodeJob, &e);
        if (e.job < 0)
            e.image.release();
    }
}

void SheetPreload::freeSpare() {
    std::free(spare);
    spare = nullptr;
}

void SheetPreload::finishDecoding() {
    for (const Entry& e : entries) {
        if (e.job >= 0)
            queue->wait(e.job);
    }
    freeSpare();
}

bool SheetPreload::take(const std::string& path, DecodedImage& out, SheetTimes* times) {
    for (Entry& e : entries) {
        if (e.job < 0 || e.path != path)
            continue;
        queue->wait(e.job);
        e.job = -1;
        out = static_cast<DecodedImage&&>(e.image);
        if (times) {
            times->decodeBegin = e.decodeBegin;
            times->decodeEnd = e.decodeEnd;
        }
        return true;
    }
    return false;
}

} // namespace host
