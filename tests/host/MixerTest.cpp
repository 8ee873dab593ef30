// The mixer: voice choice, the callback's mixing and clipping, allocation-free steady state, and
// conversion of decoded samples to float stereo at 44100 Hz.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <thread>
#include <unistd.h>
#include <vector>

#include "host/Mixer.h"
#include "tests/host/MixerSamples.h"

#include "tests/host/MixerAllocCounter.h"

namespace alloc_count {
namespace {
std::atomic<std::thread::id> countedThread{}; // no thread: nothing is counted
} // namespace
void countThisThread(bool on) {
    countedThread.store(on ? std::this_thread::get_id() : std::thread::id(), std::memory_order_relaxed);
}
std::atomic<int> calls{0};
} // namespace alloc_count

// The whole family of global allocation and release operators is replaced, so that every form of
// new and delete in the program (plain, array, nothrow, aligned, sized) pairs malloc with free, or
// aligned_alloc with free; replacing only some of them mixes this program's allocator with the
// library's (or a sanitizer's) for the others.
namespace {

void* countedAlloc(std::size_t size) {
    if (alloc_count::countedThread.load(std::memory_order_relaxed) == std::this_thread::get_id())
        ++alloc_count::calls;
    return std::malloc(size ? size : 1);
}

void* countedAlignedAlloc(std::size_t size, std::align_val_t align) {
    if (alloc_count::countedThread.load(std::memory_order_relaxed) == std::this_thread::get_id())
        ++alloc_count::calls;
    const std::size_t a = static_cast<std::size_t>(align);
    return std::aligned_alloc(a, ((size ? size : 1) + a - 1) / a * a);
}

void* orThrow(void* p) {
    if (!p)
        throw std::bad_alloc();
    return p;
}

} // namespace

// GCC sees the replaced new and delete inlined into one function and takes malloc and free
// for a mismatched pair; they are this program's own pair.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    return orThrow(countedAlloc(size));
}
void* operator new[](std::size_t size) {
    return orThrow(countedAlloc(size));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return countedAlloc(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return countedAlloc(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return orThrow(countedAlignedAlloc(size, align));
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return orThrow(countedAlignedAlloc(size, align));
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return countedAlignedAlloc(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return countedAlignedAlloc(size, align);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

// A mixer on the dummy audio device, paused so the tests drive the callback themselves.
class MixerTest : public ::testing::Test {
  protected:
    Mixer mixer;
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_TRUE(mixer.open());
        SDL_PauseAudioDevice(mixer.device, 1);
        SDL_LockAudioDevice(mixer.device); // wait out a callback that may have started
        SDL_UnlockAudioDevice(mixer.device);
    }
    void TearDown() override {
        mixer.close();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // A stereo 44100 Hz sound of frames frames, every sample equal to value (no conversion needed).
    int constantSound(int frames, int16_t value) {
        const std::vector<int16_t> s(static_cast<size_t>(frames) * 2, value);
        return mixer.addSound(s.data(), frames, 2, 44100);
    }
    std::vector<float> run(int bytes) {
        std::vector<float> out((bytes + 3) / 4, 99.0f);
        mixerCallback(&mixer, reinterpret_cast<Uint8*>(out.data()), bytes);
        return out;
    }
};

TEST_F(MixerTest, NinthSoundReplacesTheOldestVoice) {
    for (int i = 0; i < 10; ++i)
        ASSERT_EQ(constantSound(1000, 100), i);
    for (int i = 0; i < 9; ++i)
        mixer.playSound(i);
    EXPECT_EQ(mixer.voices[0].sound, 8) << "the ninth cuts the first";
    EXPECT_EQ(mixer.voices[0].started, 9u);
    for (int v = 1; v < 8; ++v)
        EXPECT_EQ(mixer.voices[v].sound, v) << v;
    mixer.playSound(9);
    EXPECT_EQ(mixer.voices[1].sound, 9) << "then the next oldest";
    // Invalid indices change nothing.
    mixer.playSound(-1);
    mixer.playSound(10);
    EXPECT_EQ(mixer.sequence, 10u);
    // A voice that finished is preferred over stealing.
    const int shortSound = constantSound(2, 100);
    mixer.voices[5].sound = shortSound;
    mixer.voices[5].position = 0;
    run(4 * 4);
    EXPECT_EQ(mixer.voices[5].sound, -1);
    mixer.playSound(0);
    EXPECT_EQ(mixer.voices[5].sound, 0);
    EXPECT_EQ(mixer.voices[2].sound, 2);
}

TEST_F(MixerTest, SumsVoicesAndClipsHard) {
    const int loud = constantSound(64, 19661);  // 0.6
    const int quiet = constantSound(64, -6554); // -0.2
    const int neg = constantSound(64, -19661);
    struct Case {
        std::vector<int> sounds;
        float gain;
        float expected;
    };
    const std::vector<Case> cases = {
        {{loud, loud, loud}, 1.0f, 1.0f}, // 1.8 saturates instead of wrapping
        {{neg, neg, neg}, 1.0f, -1.0f},
        {{loud, loud, loud}, 0.25f, 0.45f}, // the gain applies before clipping
        {{loud, quiet}, 1.0f, 0.4f},
        {{loud, loud, loud}, 0.0f, 0.0f}, // sound off: silent, but the voices run on
    };
    for (const Case& c : cases) {
        for (Voice& v : mixer.voices)
            v = Voice{};
        mixer.setVolume(c.gain);
        for (int s : c.sounds)
            mixer.playSound(s);
        const std::vector<float> out = run(16 * 4);
        for (float x : out)
            EXPECT_NEAR(x, c.expected, 1e-4) << c.sounds.size() << " voices, gain " << c.gain;
        EXPECT_EQ(mixer.voices[0].position, 16u);
    }
}

TEST_F(MixerTest, VoiceEndsExactlyAtTheEndOfItsSound) {
    const int s = constantSound(3, 16384); // 6 float samples of 0.5
    mixer.playSound(s);
    std::vector<float> out = run(4 * 4);
    EXPECT_EQ(out, (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(mixer.voices[0].sound, s);
    out = run(4 * 4);
    EXPECT_EQ(out, (std::vector<float>{0.5f, 0.5f, 0.0f, 0.0f}));
    EXPECT_EQ(mixer.voices[0].sound, -1);
    // Requests that are not a whole number of floats: the tail is silence.
    mixer.playSound(s);
    out = run(10);
    EXPECT_EQ(out[0], 0.5f);
    EXPECT_EQ(out[1], 0.5f);
    uint8_t tail[2];
    std::memcpy(tail, &out[2], 2);
    EXPECT_EQ(tail[0] | tail[1], 0);
    EXPECT_EQ(mixer.voices[0].position, 2u);
    out = run(3);
    EXPECT_EQ(mixer.voices[0].position, 2u) << "below one float nothing is mixed";
}

TEST_F(MixerTest, CallbackAllocatesNothingOnceWarm) {
    std::vector<int> ids;
    for (int i = 0; i < 8; ++i)
        ids.push_back(constantSound(44100, static_cast<int16_t>(1000 * i)));
    for (int id : ids)
        mixer.playSound(id);
    std::vector<Uint8> buffer(4096 * 8);
    mixerCallback(&mixer, buffer.data(), static_cast<int>(buffer.size())); // warm-up
    alloc_count::calls = 0;
    alloc_count::countThisThread(true);
    for (int i = 0; i < 50; ++i) {
        mixerCallback(&mixer, buffer.data(), static_cast<int>(buffer.size()) - (i % 3) * 1024);
        if (i % 10 == 0)
            mixer.playSound(ids[i % 8]);
    }
    alloc_count::countThisThread(false);
    EXPECT_EQ(alloc_count::calls.load(), 0);
    EXPECT_GT(mixer.voices[7].position, 0u);
}

TEST_F(MixerTest, MonoHalfRateConvertsToStereoAtTheRightLengthAndPitch) {
    // One second of a 441 Hz sine, mono at 22050 Hz.
    constexpr int kFrames = 22050;
    std::vector<int16_t> mono(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        mono[i] = static_cast<int16_t>(std::lround(16000.0 * std::sin(2 * M_PI * 441.0 * i / 22050.0)));
    }
    const int id = mixer.addSound(mono.data(), kFrames, 1, 22050);
    ASSERT_GE(id, 0);
    const std::vector<float> s = soundFloats(mixer, id);
    ASSERT_EQ(s.size(), static_cast<size_t>(44100 * 2)) << "one second of stereo at 44100 Hz";
    int crossings = 0;
    float peak = 0;
    for (size_t f = 0; f < 44100; ++f) {
        ASSERT_EQ(s[2 * f], s[2 * f + 1]) << "both channels carry the sound, frame " << f;
        peak = std::fmax(peak, std::fabs(s[2 * f]));
        if (f > 0 && (s[2 * f - 2] < 0) != (s[2 * f] < 0))
            ++crossings;
    }
    EXPECT_NEAR(crossings, 882, 3) << "441 Hz keeps its pitch";
    EXPECT_NEAR(peak, 16000.0f / 32768.0f, 0.02f);
}

// Whatever the file's rate and channel count, a sound of f frames becomes floor(f × 44100 / rate)
// stereo frames: nothing is held back at the end of the one-shot conversion.
TEST_F(MixerTest, ConversionKeepsTheExactLengthForEveryRate) {
    for (int rate : {8000, 11025, 16000, 22050, 32000, 44100, 48000, 96000}) {
        for (int channels : {1, 2, 6}) {
            for (int frames : {7, 12345}) {
                const std::vector<int16_t> in(static_cast<size_t>(frames) * channels, 8192);
                const int id = mixer.addSound(in.data(), frames, channels, rate);
                ASSERT_GE(id, 0) << rate << " Hz, " << channels << " channels";
                const std::vector<float> s = soundFloats(mixer, id);
                const size_t want = static_cast<size_t>(static_cast<int64_t>(frames) * 44100 / rate);
                EXPECT_EQ(s.size(), want * 2) << rate << " Hz, " << channels << " channels, " << frames;
                if (channels <= 2 && frames > 1000) {
                    // A constant signal stays constant, at the same level in both channels.
                    const size_t mid = s.size() / 4 * 2; // left sample of the middle frame
                    EXPECT_NEAR(s[mid], 0.25f, 1e-3f) << rate << " Hz, " << channels;
                    EXPECT_EQ(s[mid], s[mid + 1]) << rate << " Hz, " << channels;
                }
            }
        }
    }
}

TEST_F(MixerTest, StereoAtTheOutputRateIsCopiedExactly) {
    const std::vector<int16_t> in = {0, 16384, -32768, 32767, 1, -1};
    const int id = mixer.addSound(in.data(), 3, 2, 44100);
    ASSERT_GE(id, 0);
    const std::vector<float> s = soundFloats(mixer, id);
    ASSERT_EQ(s.size(), 6u);
    for (size_t i = 0; i < in.size(); ++i)
        EXPECT_FLOAT_EQ(s[i], in[i] / 32768.0f) << i;
}

TEST(MixerFiles, UnreadableOrUndecodableFilesGiveMinusOne) {
    Mixer mixer;
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("murkholt-mixer-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "empty.ogg").close();
    std::ofstream(dir / "text.ogg") << "OggS but not really a vorbis stream";
    EXPECT_EQ(mixer.loadSound((dir / "missing.ogg").string()), -1);
    EXPECT_EQ(mixer.loadSound((dir / "empty.ogg").string()), -1);
    EXPECT_EQ(mixer.loadSound((dir / "text.ogg").string()), -1);
    EXPECT_EQ(mixer.loadSound(dir.string()), -1);
    EXPECT_EQ(mixer.addSound(nullptr, 10, 1, 22050), -1);
    const int16_t one[2] = {0, 0};
    EXPECT_EQ(mixer.addSound(one, 1, 0, 22050), -1);
    EXPECT_EQ(mixer.soundCount, 0);
    // Without an audio device, playing does nothing and the gain is still stored.
    EXPECT_EQ(mixer.addSound(one, 1, 2, 44100), 0);
    mixer.playSound(0);
    EXPECT_EQ(mixer.voices[0].sound, -1);
    mixer.setVolume(0.25f);
    EXPECT_EQ(mixer.gain, 0.25f);
    std::filesystem::remove_all(dir);
}

} // namespace
