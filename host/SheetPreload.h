// Sprite sheets decoded ahead of time on the start-up workers, while the window and the
// renderer are being created; the first upload of each sheet takes its picture from here.
#pragma once

#include <string>

#include "host/Image.h"
#include "host/StartupTimes.h"

namespace host {

class WorkQueue;

class SheetPreload {
  public:
    static constexpr int kSheets = 6;

    // Queues the decoding of the six sheets under assetDir + "/textures/". Without a running
    // worker nothing is queued and every load decodes for itself.
    void start(WorkQueue& queue, const std::string& assetDir);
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
    };
    static void decodeJob(void* arg);

    Entry entries[kSheets];
    WorkQueue* queue = nullptr;
};

} // namespace host
