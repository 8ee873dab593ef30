// Numeric helpers: clamping, interpolation, saturating conversions and clocks.
#include "gfx/MathUtil.h"

#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>

// The hi test comes first, so when lo > hi the result is hi; a NaN v fails both tests and is
// returned unchanged.
float clampf(float v, float lo, float hi) {
    if (v >= hi)
        return hi;
    if (v <= lo)
        return lo;
    return v;
}

int saturatingAdd(int a, int b) {
    // The sum is formed in long long, so it cannot overflow there: INT32_MAX + 1 gives 2147483648,
    // which is then held at INT32_MAX.
    const long long s = static_cast<long long>(a) + b;
    return s > INT32_MAX ? INT32_MAX : (s < INT32_MIN ? INT32_MIN : static_cast<int>(s));
}

// The hi test comes first, so lo > hi gives hi; v equal to lo falls through and returns lo.
int clampi(int v, int lo, int hi) {
    if (v >= hi)
        return hi;
    if (v > lo)
        return v;
    return lo;
}

float mix(float a, float b, float t) {
    return a * t + b * (1.0f - t);
}

Vec2 mix2(Vec2 p, Vec2 q, float t) {
    return {p.x * (1.0f - t) + q.x * t, p.y * (1.0f - t) + q.y * t};
}

int32_t toInt(float x) {
    // Only NaN compares unequal to itself.
    if (x != x)
        return 0;
    // 2147483648.0f is exactly 2^31, one past the int32 range; every float below it converts
    // without overflow.
    if (x >= 2147483648.0f)
        return std::numeric_limits<int32_t>::max();
    if (x <= -2147483648.0f)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(x);
}

uint32_t toUnsigned(float x) {
    // Written as !(x > 0) so NaN, -0 and negatives all take this branch.
    if (!(x > 0.0f))
        return 0;
    if (x >= 4294967296.0f)
        return std::numeric_limits<uint32_t>::max();
    return static_cast<uint32_t>(x);
}

int64_t microsNow() {
    using Clock = std::chrono::steady_clock;
    // Set on the first call only, so that call returns about 0 and later calls count from it.
    static const Clock::time_point start = Clock::now();
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count();
}

double secondsNow() {
    return static_cast<double>(microsNow()) / 1000000.0;
}

float secondsSince(double t) {
    // The difference is taken in double before narrowing, so small intervals late in a run keep
    // their precision.
    return static_cast<float>(secondsNow() - t);
}

int64_t wallClock() {
    return static_cast<int64_t>(std::time(nullptr));
}
