// Six independent 32-bit multiplicative congruential generators. Every random decision names its
// stream, so a cosmetic draw never shifts what the rules draw next.
#pragma once

#include <cstdint>

enum class RandomStream : int {
    Cosmetic = 0, // pictures, flight paths, idle effects, sound variants, and the trophy countdown
    Board = 1,    // new tiles, enemy values, special monsters
    Items = 2,    // shop items
    LevelUp = 3,  // level-up offers
    Upgrades = 4, // item upgrade offers
    Rules = 5,    // combat chances during a turn
};

class RandomStreams {
  public:
    static constexpr int kStreams = 6;
    static constexpr int kAllStreams = 6; // selector that addresses every stream
    static constexpr uint32_t kMultiplier = 16807;

    // Sets every stream (selector 6) or one stream (selector 0..5) to value; larger selectors do nothing.
    static void seedAll(uint32_t value, int selector = kAllStreams);
    // Multiplies each state once by 16807.
    static void advanceAll();
    // State of stream 0..5; 0 for any other number.
    static uint32_t getState(int stream);
    static void setState(int stream, uint32_t value) { seedAll(value, stream); }
    // Seeds all six from the calendar time, then advances all once.
    static void seedFromClock();
    // The same seeding with a given value (headless play, tests).
    static void seedWith(uint32_t value);

    // One draw: r in [0, 1) with 22 bits of resolution. Out-of-range streams draw nothing and give 0.
    static float draw(int stream);
    static float randomFloat(float low, float high, int stream);
    // An integer from min(a, b) to max(a, b), both included.
    static int randomInt(int a, int b, int stream);

    // The same draws by the stream's name; the rules always draw this way.
    static float draw(RandomStream stream) { return draw(static_cast<int>(stream)); }
    static float randomFloat(float low, float high, RandomStream stream) {
        return randomFloat(low, high, static_cast<int>(stream));
    }
    static int randomInt(int a, int b, RandomStream stream) {
        return randomInt(a, b, static_cast<int>(stream));
    }
};
