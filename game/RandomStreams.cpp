// The six random streams: 32-bit multiplicative congruential generators with multiplier 16807.
#include "game/RandomStreams.h"

#include <cmath>
#include <cstring>

#include "gfx/MathUtil.h"

namespace {
// Shared state of all six streams, since every member is static. A stream left at zero stays zero,
// because multiplying never changes it.
uint32_t gStates[RandomStreams::kStreams];
}

void RandomStreams::seedAll(uint32_t value, int selector) {
    if (selector == kAllStreams) {
        for (uint32_t& s : gStates)
            s = value;
    } else if (selector >= 0 && selector < kStreams) {
        gStates[selector] = value;
    }
}

void RandomStreams::advanceAll() {
    for (uint32_t& s : gStates)
        s *= kMultiplier;
}

uint32_t RandomStreams::getState(int stream) {
    return stream >= 0 && stream < kStreams ? gStates[stream] : 0;
}

void RandomStreams::seedWith(uint32_t value) {
    // The extra advance means the first stored state is value * 16807, not value itself.
    seedAll(value, kAllStreams);
    advanceAll();
}

void RandomStreams::seedFromClock() {
    seedWith(static_cast<uint32_t>(wallClock()));
}

float RandomStreams::draw(int stream) {
    if (stream < 0 || stream >= kStreams)
        return 0.0f;
    gStates[stream] *= kMultiplier;
    // The top 22 bits become the mantissa of a float in [2, 3).
    const uint32_t bits = 0x40000000u | (gStates[stream] >> 10);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    // The float lies in [2, 3), so subtracting 2 gives [0, 1).
    return clampf(f - 2.0f, 0.0f, 1.0f);
}

float RandomStreams::randomFloat(float low, float high, int stream) {
    const float r = draw(stream);
    return low + r * (high - low);
}

int RandomStreams::randomInt(int a, int b, int stream) {
    const float r = draw(stream);
    const int lo = a < b ? a : b;
    // The span is taken in 64 bits so that max - min + 1 cannot overflow int. randomInt(3, 1)
    // gives lo 1 and span 3, and because r < 1, floor(r * 3 + 1) yields 1, 2 or 3.
    const int64_t span = static_cast<int64_t>(a < b ? b : a) - lo + 1;
    const float sum = r * static_cast<float>(span) + static_cast<float>(lo);
    return toInt(std::floor(sum));
}
