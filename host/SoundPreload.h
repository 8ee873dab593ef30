// The sound files read and their headers checked on a start-up worker while the window and
// the renderer are created, so registering a sound costs the main thread next to nothing.
// Decoding itself is queued by the mixer afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/Mixer.h"

namespace host {

class WorkQueue;

class SoundPreload {
  public:
    // Queues one job that reads every variant file of every sound id under
    // assetDir + "/sounds/". Without a running worker nothing is queued.
    void start(WorkQueue& queue, const std::string& assetDir);
    // For a preloaded path not taken yet: waits for the reading (or does it here), moves the
    // file's bytes into bytes, sets usable (read, and headers the decoder accepts) and returns
    // true. False for any other path: the caller reads the file itself.
    bool take(const std::string& path, std::vector<uint8_t>& bytes, bool& usable);

  private:
    struct Entry {
        std::string path;
        std::vector<uint8_t> bytes;
        bool usable = false;
        bool taken = false;
    };
    static void readJob(void* arg);

    Entry entries[Mixer::kMaxSounds];
    int count = 0;
    int job = -1;
    WorkQueue* queue = nullptr;
};

} // namespace host
