// Sprite sheets decoded ahead of time on the start-up workers, while the window and the
// renderer are being created; the first upload of each sheet takes its picture from here.
#pragma once

#include <cstddef>
#include <string>

#include "host/Image.h"
#include "host/StartupTimes.h"

namespace host {

class WorkQueue;

class SheetPreload {
  public:
    static constexpr int kSheets = 6;
    // Room for one sheet's picture (1024 × 1024 RGBA) and a little more: the renderer's storage
    // for a texture of that size (its pixels and an alignment header) fits into a freed block.
    static constexpr size_t kBlockBytes = size_t{1024} * 1024 * 4 + 64 * 1024;

    SheetPreload() = default;
    ~SheetPreload() { freeSpare(); }
    SheetPreload(const SheetPreload&) = delete;
    SheetPreload& operator=(const SheetPreload&) = delete;

    // Queues the decoding of the six sheets under assetDir + "/textures/". Without a running
    // worker nothing is queued and every load decodes for itself. Each picture goes into a block
    // taken from the main heap here, and the last job also writes the pages of a spare block
    // (host/HeapUse.h). The jobs write into this object: stop the queue before it goes away.
    void start(WorkQueue& queue, const std::string& assetDir);
    // Waits until every queued sheet is decoded (decoding here what no worker has begun) and
    // frees the spare block, for the first texture's storage.
    void finishDecoding();
    // For a preloaded path not taken yet: waits for its decoding (or does it here when no worker
    // has begun it), moves the picture into out (empty when decoding failed) and returns true.
    // When times is set, the worker's decoding begin and end go there.
    bool take(const std::string& path, DecodedImage& out, SheetTimes* times = nullptr);

  private:
    struct Entry {
        std::string path;
        DecodedImage image;
        int job = -1; // -1: nothing queued or already taken
        uint64_t decodeBegin = 0, decodeEnd = 0;
        uint8_t* touch = nullptr; // a block whose pages the job writes after decoding
    };
    static void decodeJob(void* arg);
    void freeSpare();

    Entry entries[kSheets];
    WorkQueue* queue = nullptr;
    uint8_t* spare = nullptr; // its pages written by the last sheet's job
};

} // namespace host
