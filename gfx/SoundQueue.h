// SoundQueue: the sound ids requested during one frame, in request order; App plays them at the
// frame's end. Never allocates.
#pragma once

#include <cstdint>

#include "gfx/SoundIds.h"

struct SoundQueue {
    static constexpr int kCapacity = 64;
    uint8_t ids[kCapacity] = {};
    int count = 0;

    // Queues a sound id; ids outside the sound table and requests beyond the capacity are dropped.
    bool push(int id) {
        if (id < 0 || id >= kSoundCount || count >= kCapacity)
            return false;
        ids[count++] = static_cast<uint8_t>(id);
        return true;
    }
    void clear() { count = 0; }
};
