// Small numeric helpers shared by all game code: clamping, interpolation, conversions and clocks.
#pragma once

#include <cmath> // single-precision sinf, cosf and powf come from here
#include <cstdint>

struct Vec2 {
    float x, y;
};

float clampf(float v, float lo, float hi);
int clampi(int v, int lo, int hi);
int saturatingAdd(int a, int b); // a + b held within the int range instead of wrapping
float mix(float a, float b, float t); // a*t + b*(1-t): t = 1 gives a
Vec2 mix2(Vec2 p, Vec2 q, float t);   // p*(1-t) + q*t: t = 1 gives q
inline float square(float x) {
    return x * x;
}
int32_t toInt(float x);       // truncates toward zero, saturates, NaN gives 0
uint32_t toUnsigned(float x); // truncates, 0 for x <= 0 and NaN, saturates at 4294967295
int64_t microsNow();          // microseconds since the first call (monotonic)
double secondsNow();          // microsNow() / 1e6
float secondsSince(double t);
int64_t wallClock(); // seconds since the epoch
