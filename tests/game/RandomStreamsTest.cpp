// Random streams: values worked out by hand from known states, and the stream-selection rules.
#include <gtest/gtest.h>

#include <climits>

#include "game/RandomStreams.h"
#include "gfx/MathUtil.h"

namespace {

// 16807 × 3016468969 = 0xFFFFFFFF (mod 2^32): the next draw takes the largest r, (2^22 − 1) / 2^22.
constexpr uint32_t kStateBeforeMax = 3016468969u;
constexpr float kMaxR = 4194303.0f / 4194304.0f;

TEST(RandomStreams, DrawsFromTheTop22BitsOfTheNewState) {
    // 1 × 16807 = 16807, whose top 22 bits are 16: r = 16 / 2^22.
    RandomStreams::seedAll(1);
    EXPECT_EQ(RandomStreams::draw(0), 16.0f / 4194304.0f);
    EXPECT_EQ(RandomStreams::getState(0), 16807u);
    // 0x80000000 × 16807 stays 0x80000000 (16807 is odd): r = 0.5 exactly.
    RandomStreams::seedAll(0x80000000u);
    EXPECT_EQ(RandomStreams::draw(3), 0.5f);
    RandomStreams::seedAll(kStateBeforeMax);
    EXPECT_EQ(RandomStreams::draw(5), kMaxR);
    EXPECT_EQ(RandomStreams::getState(5), 0xFFFFFFFFu);
}

TEST(RandomStreams, SeededSequenceMatchesHandComputation) {
    RandomStreams::seedWith(12345);
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(RandomStreams::getState(s), 207482415u) << s;
    // States 3938471849, 4155367487, 3093121049; top 22 bits 3846163, 4057976, 3020626.
    EXPECT_EQ(RandomStreams::randomInt(1, 6, 2), 6);   // 0.91699672 × 6 + 1
    EXPECT_EQ(RandomStreams::randomInt(0, 99, 2), 96); // 0.96749687 × 100
    EXPECT_FLOAT_EQ(RandomStreams::randomFloat(10.0f, 20.0f, 2), 10.0f + 3020626.0f / 4194304.0f * 10.0f);
    EXPECT_EQ(RandomStreams::getState(2), 3093121049u);
    // The other streams were not touched.
    for (int s : {0, 1, 3, 4, 5})
        EXPECT_EQ(RandomStreams::getState(s), 207482415u) << s;
}

TEST(RandomStreams, RandomIntRangesAndSaturation) {
    struct Case {
        uint32_t state;
        int a, b;
        int expected;
    };
    const Case cases[] = {
        {0x80000000u, 1, 4, 3},     // floor(0.5 × 4 + 1)
        {0x80000000u, 4, 1, 3},     // arguments in either order
        {0x80000000u, 7, 7, 7},     // a single value
        {0x80000000u, -10, 10, 0},  // floor(0.5 × 21 − 10) = floor(0.5)
        {0x80000000u, -3, -1, -2},  // floor(1.5 − 3)
        {kStateBeforeMax, 0, 9, 9}, // the top of the range is reachable
        {kStateBeforeMax, 1, 100, 100},
        {0u, 5, 9, 5},                                   // a zero state gives the lower bound
        {kStateBeforeMax, INT_MIN, INT_MAX, 2147482624}, // 0.99999976 × 2^32 − 2^31 in single precision
        // The single-precision sum reaches 2^31, which saturates to the largest int.
        {kStateBeforeMax, 2147483000, INT_MAX, INT_MAX},
        // 324 + 2147483000 rounds to a multiple of 128 in single precision.
        {0x80000000u, 2147483000, INT_MAX, 2147483392},
    };
    for (const Case& c : cases) {
        RandomStreams::seedAll(c.state);
        EXPECT_EQ(RandomStreams::randomInt(c.a, c.b, 4), c.expected) << c.a << ".." << c.b;
        EXPECT_EQ(RandomStreams::getState(4), c.state * 16807u) << "exactly one draw";
    }
}

TEST(RandomStreams, RandomFloatScalesIntoRange) {
    RandomStreams::seedAll(0x80000000u);
    EXPECT_EQ(RandomStreams::randomFloat(-1.0f, 3.0f, 1), 1.0f);
    RandomStreams::seedAll(0);
    EXPECT_EQ(RandomStreams::randomFloat(2.0f, 4.0f, 1), 2.0f);
    EXPECT_EQ(RandomStreams::getState(1), 0u) << "a zero state stays zero";
    RandomStreams::seedAll(kStateBeforeMax);
    EXPECT_LT(RandomStreams::randomFloat(0.0f, 1.0f, 1), 1.0f);
}

TEST(RandomStreams, SelectorsAndStateAccess) {
    RandomStreams::seedAll(11);
    RandomStreams::seedAll(99, 3);
    RandomStreams::seedAll(77, 7); // above 6: nothing
    RandomStreams::seedAll(77, -1);
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(RandomStreams::getState(s), s == 3 ? 99u : 11u) << s;
    EXPECT_EQ(RandomStreams::getState(6), 0u);
    EXPECT_EQ(RandomStreams::getState(-1), 0u);
    RandomStreams::advanceAll();
    for (int s = 0; s < 6; ++s)
        EXPECT_EQ(RandomStreams::getState(s), (s == 3 ? 99u : 11u) * 16807u) << s;
    // Drawing from a stream that does not exist changes nothing.
    EXPECT_EQ(RandomStreams::draw(6), 0.0f);
    EXPECT_EQ(RandomStreams::getState(5), 11u * 16807u);
}

TEST(RandomStreams, RestoredStatesReplayTheSameDraws) {
    RandomStreams::seedWith(2024);
    for (int i = 0; i < 10; ++i)
        RandomStreams::randomInt(0, 5, 1);
    uint32_t saved[6];
    for (int s = 1; s <= 5; ++s)
        saved[s] = RandomStreams::getState(s);
    int first[20];
    for (int i = 0; i < 20; ++i)
        first[i] = RandomStreams::randomInt(0, 1000, 1 + i % 5);
    RandomStreams::seedWith(1); // play goes on elsewhere, then the saved game is resumed
    for (int s = 1; s <= 5; ++s)
        RandomStreams::setState(s, saved[s]);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(RandomStreams::randomInt(0, 1000, 1 + i % 5), first[i]) << i;
}

TEST(RandomStreams, ClockSeedingGivesSixEqualNonZeroStates) {
    // The calendar seconds, truncated to 32 bits, seed all six streams, which then advance once.
    const uint32_t before = static_cast<uint32_t>(wallClock());
    RandomStreams::seedFromClock();
    const uint32_t after = static_cast<uint32_t>(wallClock());
    const uint32_t s0 = RandomStreams::getState(0);
    EXPECT_TRUE(s0 == before * 16807u || s0 == after * 16807u) << s0;
    EXPECT_NE(RandomStreams::getState(0), 0u);
    for (int s = 1; s < 6; ++s)
        EXPECT_EQ(RandomStreams::getState(s), RandomStreams::getState(0));
}

} // namespace
