// A mixer's sound as the floats its callback adds: the stored 16-bit samples scaled to ±1.
#pragma once

#include <vector>

#include "host/Mixer.h"

inline std::vector<float> soundFloats(const Mixer& mixer, int index) {
    std::vector<float> out;
    if (index < 0 || index >= mixer.soundCount)
        return out;
    for (int16_t s : mixer.sounds[index].samples)
        out.push_back(static_cast<float>(s) * Mixer::kSampleScale);
    return out;
}
