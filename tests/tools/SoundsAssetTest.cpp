// The generated sound effects: every variant of every id decodes to a clean, audible signal.
#include <gtest/gtest.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/SoundIds.h"

namespace {

// Directory of the generated .ogg files, taken from the build directory macro; each file is a
// sound's name, a variant number and ".ogg", e.g. "click1.ogg".
const std::string kSounds = std::string(MURKHOLT_BINARY_DIR) + "/assets/sounds/";

struct Decoded {
    // Set by stb_vorbis on a successful decode; rate counts samples per second per channel.
    int channels = 0, rate = 0;
    std::vector<float> mono; // -1..1
};

// Reads the whole file into memory and decodes it in one call; returns false when the file can't
// be opened or the decode gives no frames or no channels.
bool decode(const std::string& path, Decoded& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    short* samples = nullptr;
    // The decoder returns the frame count (samples per channel), or a negative value on error, and
    // hands back interleaved 16-bit samples that the caller must free.
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &out.channels,
                                                &out.rate, &samples);
    if (frames <= 0 || out.channels <= 0) {
        std::free(samples);
        return false;
    }
    out.mono.resize(frames);
    for (int i = 0; i < frames; ++i)
        out.mono[i] = samples[i * out.channels] / 32768.0f;
    std::free(samples);
    return true;
}

class GeneratedSounds : public ::testing::Test {
  protected:
    void SetUp() override {
        // Asserting here stops each test with one message when nothing was generated, rather than
        // a failure for every file.
        ASSERT_TRUE(std::filesystem::exists(kSounds + "click1.ogg")) << "no generated sounds at " << kSounds;
    }
};

TEST_F(GeneratedSounds, EveryVariantDecodesToACleanAudibleSignal) {
    std::vector<float> lengths;
    for (int id = 0; id < kSoundCount; ++id)
        for (int v = 1; v <= soundVariants(id); ++v) {
            const std::string path = kSounds + soundName(id) + std::to_string(v) + ".ogg";
            SCOPED_TRACE(path);
            Decoded d;
            ASSERT_TRUE(decode(path, d));
            EXPECT_EQ(d.rate, 44100);
            // E.g. 22050 frames at 44100 Hz give 0.5 s.
            const float seconds = static_cast<float>(d.mono.size()) / d.rate;
            lengths.push_back(seconds);
            EXPECT_GT(seconds, 0.02f);
            EXPECT_LT(seconds, 2.0f);
            float peak = 0.0f;
            double energy = 0.0;
            for (float s : d.mono) {
                peak = std::max(peak, std::fabs(s));
                energy += static_cast<double>(s) * s;
            }
            EXPECT_GT(peak, 0.4f) << "too quiet";
            EXPECT_LT(peak, 0.98f) << "clipped";
            // Root mean square over all samples, so a single loud spike in an otherwise silent
            // file still fails.
            EXPECT_GT(std::sqrt(energy / d.mono.size()), 0.02) << "nearly silent";
            // Faded ends: the sound starts from silence and its last millisecond is near silence.
            float head = 0.0f, tail = 0.0f;
            // Three samples are about 0.07 ms at 44100 Hz; the 44 tail samples below make up the
            // millisecond.
            for (size_t i = 0; i < 3; ++i)
                head = std::max(head, std::fabs(d.mono[i]));
            for (size_t i = 0; i < 44; ++i)
                tail = std::max(tail, std::fabs(d.mono[d.mono.size() - 1 - i]));
            EXPECT_LT(head, 0.05f) << "a click at the start";
            EXPECT_LT(tail, 0.05f) << "a click at the end";
        }
    // Effects are short: most of them end within 0.6 s.
    std::sort(lengths.begin(), lengths.end());
    // After the sort the middle element is the median length, so a few longer effects don't fail
    // this check.
    EXPECT_LT(lengths[lengths.size() / 2], 0.6f);
}

TEST_F(GeneratedSounds, VariantsOfOneIdDiffer) {
    for (int id = 0; id < kSoundCount; ++id) {
        if (soundVariants(id) < 2)
            continue;
        Decoded first;
        ASSERT_TRUE(decode(kSounds + soundName(id) + "1.ogg", first));
        for (int v = 2; v <= soundVariants(id); ++v) {
            SCOPED_TRACE(std::string(soundName(id)) + std::to_string(v));
            Decoded other;
            ASSERT_TRUE(decode(kSounds + soundName(id) + std::to_string(v) + ".ogg", other));
            // Only the overlapping prefix is compared, and even variants of different lengths must
            // differ there by more than 0.2 at some sample.
            const size_t n = std::min(first.mono.size(), other.mono.size());
            float diff = 0.0f;
            for (size_t i = 0; i < n; ++i)
                diff = std::max(diff, std::fabs(first.mono[i] - other.mono[i]));
            EXPECT_TRUE(first.mono.size() != other.mono.size() || diff > 0.2f);
            EXPECT_GT(diff, 0.2f);
        }
    }
}

} // namespace
