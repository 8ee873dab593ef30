// Loading real Ogg Vorbis files: a mono 22050 Hz sine is encoded with libvorbisenc (opened at run
// time, the game itself only decodes) and must come out as stereo 44100 Hz at the same pitch; and
// every generated sound effect of the game loads and plays through the dummy audio device.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "gfx/SoundIds.h"
#include "host/Mixer.h"
#include "host/WorkQueue.h"
#include "tests/host/MixerAllocCounter.h"
#include "tests/host/MixerSamples.h"

namespace {

// The encoder's entry points, looked up in libvorbisenc and the libraries it pulls in.
struct VorbisEncoder {
    void* lib = nullptr;
#define MURKHOLT_VORBIS_FN(name) decltype(&::name) name = nullptr;
// clang-format off
#define MURKHOLT_VORBIS_FNS(X) \
    X(vorbis_info_init) \
    X(vorbis_info_clear) \
    X(vorbis_encode_init_vbr) \
    X(vorbis_comment_init) \
    X(vorbis_comment_clear) \
    X(vorbis_analysis_init) \
    X(vorbis_block_init) \
    X(vorbis_block_clear) \
    X(vorbis_dsp_clear) \
    X(vorbis_analysis_headerout) \
    X(vorbis_analysis_buffer) \
    X(vorbis_analysis_wrote) \
    X(vorbis_analysis_blockout) \
    X(vorbis_analysis) \
    X(vorbis_bitrate_addblock) \
    X(vorbis_bitrate_flushpacket) \
    X(ogg_stream_init) \
    X(ogg_stream_packetin) \
    X(ogg_stream_flush) \
    X(ogg_stream_pageout) \
    X(ogg_stream_clear) \
    X(ogg_page_eos)
    // clang-format on
    MURKHOLT_VORBIS_FNS(MURKHOLT_VORBIS_FN)

    bool open() {
        lib = dlopen("libvorbisenc.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!lib)
            return false;
#define MURKHOLT_VORBIS_SYM(name)                                                                            \
    name = reinterpret_cast<decltype(name)>(dlsym(lib, #name));                                              \
    if (!name)                                                                                               \
        return false;
        MURKHOLT_VORBIS_FNS(MURKHOLT_VORBIS_SYM)
        return true;
    }
    ~VorbisEncoder() {
        if (lib)
            dlclose(lib);
    }

    // Encodes mono 16-bit samples into a complete Ogg Vorbis file.
    std::vector<uint8_t> encode(const std::vector<int16_t>& mono, int rate) {
        std::vector<uint8_t> out;
        auto emit = [&](const ogg_page& page) {
            out.insert(out.end(), page.header, page.header + page.header_len);
            out.insert(out.end(), page.body, page.body + page.body_len);
        };
        vorbis_info vi;
        vorbis_info_init(&vi);
        if (vorbis_encode_init_vbr(&vi, 1, rate, 0.4f) != 0)
            return {};
        vorbis_comment vc;
        vorbis_comment_init(&vc);
        vorbis_dsp_state vd;
        vorbis_block vb;
        vorbis_analysis_init(&vd, &vi);
        vorbis_block_init(&vd, &vb);
        ogg_stream_state os;
        ogg_stream_init(&os, 1);
        ogg_packet header, comments, code;
        vorbis_analysis_headerout(&vd, &vc, &header, &comments, &code);
        ogg_stream_packetin(&os, &header);
        ogg_stream_packetin(&os, &comments);
        ogg_stream_packetin(&os, &code);
        ogg_page page;
        while (ogg_stream_flush(&os, &page) != 0)
            emit(page);
        size_t at = 0;
        bool done = false;
        while (!done) {
            const size_t n = std::min<size_t>(1024, mono.size() - at);
            if (n == 0) {
                vorbis_analysis_wrote(&vd, 0);
            } else {
                float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
                for (size_t i = 0; i < n; ++i)
                    buffer[0][i] = mono[at + i] / 32768.0f;
                vorbis_analysis_wrote(&vd, static_cast<int>(n));
                at += n;
            }
            while (vorbis_analysis_blockout(&vd, &vb) == 1) {
                vorbis_analysis(&vb, nullptr);
                vorbis_bitrate_addblock(&vb);
                ogg_packet packet;
                while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                    ogg_stream_packetin(&os, &packet);
                    while (ogg_stream_pageout(&os, &page) != 0) {
                        emit(page);
                        if (ogg_page_eos(&page))
                            done = true;
                    }
                }
            }
        }
        ogg_stream_clear(&os);
        vorbis_block_clear(&vb);
        vorbis_dsp_clear(&vd);
        vorbis_comment_clear(&vc);
        vorbis_info_clear(&vi);
        return out;
    }
};

TEST(MixerOgg, MonoHalfRateFileLoadsAsStereoAtTheOutputRate) {
    VorbisEncoder enc;
    if (!enc.open())
        GTEST_SKIP() << "libvorbisenc not available: " << dlerror();
    constexpr int kFrames = 22050;
    std::vector<int16_t> mono(kFrames);
    for (int i = 0; i < kFrames; ++i) {
        mono[i] = static_cast<int16_t>(std::lround(12000.0 * std::sin(2 * M_PI * 441.0 * i / 22050.0)));
    }
    const std::vector<uint8_t> ogg = enc.encode(mono, 22050);
    ASSERT_GT(ogg.size(), 100u);
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("murkholt-sine-" + std::to_string(::getpid()) + ".ogg");
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(ogg.data()), ogg.size());

    Mixer mixer;
    const int id = mixer.loadSound(path.string());
    std::filesystem::remove(path);
    ASSERT_EQ(id, 0);
    const std::vector<float> s = soundFloats(mixer, 0);
    // Vorbis gives back the frames it was given; each becomes two frames of two channels.
    ASSERT_EQ(s.size(), static_cast<size_t>(kFrames) * 2 * 2);
    int crossings = 0;
    float peak = 0;
    for (size_t f = 0; f < s.size() / 2; ++f) {
        ASSERT_EQ(s[2 * f], s[2 * f + 1]) << "both channels, frame " << f;
        peak = std::fmax(peak, std::fabs(s[2 * f]));
        if (f > 0 && (s[2 * f - 2] < 0) != (s[2 * f] < 0))
            ++crossings;
    }
    EXPECT_NEAR(crossings, 882, 6) << "441 Hz keeps its pitch";
    EXPECT_NEAR(peak, 12000.0f / 32768.0f, 0.05f);
    // The same bytes from memory give the same sound; a damaged copy is refused without a crash.
    EXPECT_EQ(mixer.loadSoundFromMemory(ogg.data(), ogg.size()), 1);
    EXPECT_EQ(soundFloats(mixer, 1), s);
    std::vector<uint8_t> damaged(ogg.begin(), ogg.begin() + ogg.size() / 3);
    const int cut = mixer.loadSoundFromMemory(damaged.data(), damaged.size());
    if (cut >= 0) {
        EXPECT_LT(soundFloats(mixer, cut).size(), s.size());
    }
}

} // namespace

// The game's generated sound effects, every variant of every id, through the mixer.
namespace {

const std::string kSoundDir = std::string(MURKHOLT_BINARY_DIR) + "/assets/sounds/";

std::atomic<int> callbacks{0};

// The mixer callback with allocation counting switched on for the audio thread only.
void countingCallback(void* userdata, Uint8* stream, int len) {
    alloc_count::countThisThread(true);
    mixerCallback(userdata, stream, len);
    alloc_count::countThisThread(false);
    ++callbacks;
}

// Positions of the eight voices, read under the device lock.
std::vector<uint64_t> positions(Mixer& mixer) {
    std::vector<uint64_t> p(Mixer::kVoices);
    SDL_LockAudioDevice(mixer.device);
    for (int v = 0; v < Mixer::kVoices; ++v)
        p[v] = mixer.voices[v].sound < 0 ? 0 : mixer.voices[v].position;
    SDL_UnlockAudioDevice(mixer.device);
    return p;
}

class GeneratedSoundsPlay : public ::testing::Test {
  protected:
    Mixer mixer;
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    }
    void TearDown() override {
        mixer.close();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

TEST_F(GeneratedSoundsPlay, EverySoundLoadsAndPlaysThroughTheDummyDevice) {
    // Every file loads, in id and variant order, as non-empty interleaved stereo.
    int files = 0;
    for (int id = 0; id < kSoundCount; ++id) {
        for (int n = 1; n <= soundVariants(id); ++n) {
            const std::string path = kSoundDir + soundName(id) + std::to_string(n) + ".ogg";
            ASSERT_EQ(mixer.loadSound(path), files) << path << " (the assets target builds these)";
            const std::vector<float> s = soundFloats(mixer, mixer.soundCount - 1);
            EXPECT_GT(s.size(), 1764u) << path << ": at least 20 ms";
            EXPECT_EQ(s.size() % 2, 0u) << path;
            ++files;
        }
    }
    ASSERT_EQ(files, 70);

    // The real device: SDL's audio thread calls the mixer, and nine sounds started together play
    // on eight voices, the ninth in place of the first.
    ASSERT_TRUE(mixer.open()) << SDL_GetError();
    for (int i = 0; i < 9; ++i)
        mixer.playSound(i * 7);
    std::vector<uint64_t> p = positions(mixer);
    for (int tries = 0; tries < 200 && p[7] == 0; ++tries) {
        SDL_Delay(10);
        p = positions(mixer);
    }
    EXPECT_GT(p[7], 0u) << "the device consumed the mix";
    SDL_LockAudioDevice(mixer.device);
    EXPECT_EQ(mixer.voices[0].started, 9u);
    EXPECT_TRUE(mixer.voices[0].sound == 56 || mixer.voices[0].sound == -1);
    SDL_UnlockAudioDevice(mixer.device);
    mixer.close();

    // The same callback on SDL's audio thread allocates nothing once warm, however many sounds
    // start and stop meanwhile.
    SDL_AudioSpec want{};
    want.freq = Mixer::kRate;
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kChannels;
    want.samples = 1024;
    want.callback = countingCallback;
    want.userdata = &mixer;
    mixer.device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    ASSERT_NE(mixer.device, 0u) << SDL_GetError();
    mixer.mixBuffer.reserve(8192);
    alloc_count::calls = 0;
    callbacks = 0;
    SDL_PauseAudioDevice(mixer.device, 0);
    for (int i = 0; i < 40; ++i) {
        mixer.playSound(i);
        SDL_Delay(10);
    }
    for (int tries = 0; tries < 200 && callbacks < 10; ++tries)
        SDL_Delay(10);
    SDL_PauseAudioDevice(mixer.device, 1);
    SDL_LockAudioDevice(mixer.device); // a callback in progress has finished
    SDL_UnlockAudioDevice(mixer.device);
    EXPECT_GE(callbacks.load(), 10);
    EXPECT_EQ(alloc_count::calls.load(), 0) << "allocations in the audio callback";

    // Each sound alone, mixed to its end: the output is the sound itself (gain 1, no sample of
    // the generated effects clips), followed by silence, and it is audible.
    for (int i = 0; i < files; ++i) {
        for (Voice& v : mixer.voices)
            v = Voice{};
        mixer.playSound(i);
        const std::vector<float> s = soundFloats(mixer, i);
        std::vector<float> out;
        std::vector<float> chunk(1024);
        while (mixer.voices[0].sound == i && out.size() <= s.size()) {
            mixerCallback(&mixer, reinterpret_cast<Uint8*>(chunk.data()), static_cast<int>(chunk.size() * 4));
            out.insert(out.end(), chunk.begin(), chunk.end());
        }
        ASSERT_EQ(mixer.voices[0].sound, -1) << "sound " << i << " ends";
        ASSERT_GE(out.size(), s.size());
        int differ = 0;
        float peak = 0;
        for (size_t k = 0; k < s.size(); ++k) {
            differ += out[k] != std::fmax(-1.0f, std::fmin(1.0f, s[k]));
            peak = std::fmax(peak, std::fabs(out[k]));
        }
        EXPECT_EQ(differ, 0) << "sound " << i;
        EXPECT_GT(peak, 0.05f) << "sound " << i << " is audible";
        for (size_t k = s.size(); k < out.size(); ++k)
            ASSERT_EQ(out[k], 0.0f) << "sound " << i << " is followed by silence";
    }
}

} // namespace

// Decoding on a worker gives the same sounds under the same indices as decoding at once; until a
// sound is ready, playing it starts nothing.
TEST_F(GeneratedSoundsPlay, WorkersDecodeTheSameSoundsAndAPendingSoundIsSilent) {
    Mixer direct;
    std::vector<std::string> paths;
    for (int id = 0; id < kSoundCount; ++id) {
        for (int n = 1; n <= soundVariants(id); ++n)
            paths.push_back(kSoundDir + soundName(id) + std::to_string(n) + ".ogg");
    }
    for (const std::string& p : paths)
        ASSERT_GE(direct.loadSound(p), 0) << p << " (the assets target builds these)";

    host::WorkQueue q;
    ASSERT_EQ(q.start(1), 1);
    std::atomic<bool> go{false};
    // The only worker waits until the test lets it go, so every sound stays pending meanwhile.
    q.add(
        [](void* arg) {
            while (!static_cast<std::atomic<bool>*>(arg)->load())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        },
        &go);
    mixer.workers = &q;
    for (size_t i = 0; i < paths.size(); ++i)
        ASSERT_EQ(mixer.loadSound(paths[i]), static_cast<int>(i));
    // What can not be read or has no usable headers is refused at once, as without workers.
    EXPECT_EQ(mixer.loadSound(kSoundDir + "nothing1.ogg"), -1);
    EXPECT_EQ(mixer.loadSound(std::string(MURKHOLT_BINARY_DIR) + "/assets/fonts/font.fnt"), -1);
    EXPECT_EQ(mixer.pendingSounds(), static_cast<int>(paths.size()));

    ASSERT_TRUE(mixer.open()) << SDL_GetError();
    SDL_PauseAudioDevice(mixer.device, 1);
    mixer.playSound(0);
    EXPECT_EQ(mixer.voices[0].sound, -1) << "not decoded yet: not heard";
    EXPECT_EQ(mixer.sequence, 0u);

    go = true;
    q.waitAll();
    EXPECT_EQ(mixer.pendingSounds(), 0);
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(mixer.sounds[i].samples, direct.sounds[i].samples) << paths[i];
        EXPECT_TRUE(mixer.sounds[i].file.empty()) << "the file's bytes are released";
    }
    mixer.playSound(0);
    EXPECT_EQ(mixer.voices[0].sound, 0);

    // A queue whose threads could not start: the sound is decoded on the spot.
    host::WorkQueue none;
    Mixer fallback;
    fallback.workers = &none;
    ASSERT_EQ(fallback.loadSound(paths[0]), 0);
    EXPECT_EQ(fallback.pendingSounds(), 0);
    EXPECT_EQ(fallback.sounds[0].samples, direct.sounds[0].samples);
}
