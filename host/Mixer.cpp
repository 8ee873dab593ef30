// The sound-effect mixer: Ogg Vorbis decoding at start-up (here or on the start-up workers), eight voices,
// and the audio callback.
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "host/Mixer.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/FileRead.h"
#include "host/WorkQueue.h"

namespace {

// Holds the audio device's lock for the lifetime of the object (no lock without a device).
class DeviceLock {
  public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
        if (device_)
            SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_)
            SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    SDL_AudioDeviceID device_;
};

} // namespace

namespace {

// Converts interleaved 16-bit samples of any channel count and rate into stereo at 44100 Hz,
// still 16-bit. False when SDL can not convert the format.
bool convertSamples(const int16_t* samples, int frames, int channels, int rate, std::vector<int16_t>& out) {
    out.clear();
    if (frames < 0 || channels <= 0 || rate <= 0 || (frames > 0 && !samples))
        return false;
    if (frames == 0)
        return true;
    if (channels == Mixer::kChannels && rate == Mixer::kRate) {
        out.assign(samples, samples + static_cast<size_t>(frames) * Mixer::kChannels);
        return true;
    }
    // Converted in one piece with SDL_AudioCVT, which keeps the exact length (a stream would
    // hold back the tail of a one-shot conversion), through floats so the resampler keeps its
    // precision; rounded back to 16 bits at the end.
    const int64_t inBytes64 = static_cast<int64_t>(frames) * channels * 2;
    if (inBytes64 > INT_MAX / 16)
        return false;
    const int inBytes = static_cast<int>(inBytes64) & ~1;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels > 255 ? 0 : channels), rate,
                          AUDIO_F32SYS, Mixer::kChannels, Mixer::kRate) < 0) {
        return false;
    }
    cvt.len = inBytes;
    std::vector<Uint8> buffer(static_cast<size_t>(inBytes) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
    std::memcpy(buffer.data(), samples, inBytes);
    cvt.buf = buffer.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
        return false;
    const int outBytes = cvt.needed ? cvt.len_cvt : inBytes;
    out.resize(static_cast<size_t>(outBytes / 4));
    for (size_t i = 0; i < out.size(); ++i) {
        float x;
        std::memcpy(&x, buffer.data() + i * 4, 4);
        const long q = std::lround(x * 32768.0f);
        out[i] = static_cast<int16_t>(q > 32767 ? 32767 : (q < -32768 ? -32768 : q));
    }
    return true;
}

// Decodes a whole Ogg Vorbis file into stereo 44100 Hz samples.
bool decodeVorbis(const uint8_t* data, size_t size, std::vector<int16_t>& out) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX))
        return false;
    int channels = 0, rate = 0;
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_memory(data, static_cast<int>(size), &channels, &rate, &samples);
    if (frames < 0 || channels <= 0 || !samples) {
        std::free(samples);
        return false;
    }
    const bool ok = convertSamples(samples, frames, channels, rate, out);
    std::free(samples);
    return ok;
}

} // namespace

// stb's whole-file decoder fails only where opening fails, which this repeats.
bool Mixer::headersUsable(const uint8_t* data, size_t size) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX))
        return false;
    int error = 0;
    stb_vorbis* v = stb_vorbis_open_memory(data, static_cast<int>(size), &error, nullptr);
    if (!v)
        return false;
    const stb_vorbis_info info = stb_vorbis_get_info(v);
    stb_vorbis_close(v);
    if (info.channels <= 0 || info.sample_rate == 0 || info.sample_rate > static_cast<unsigned>(INT_MAX))
        return false;
    SDL_AudioCVT cvt;
    return SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(info.channels > 255 ? 0 : info.channels),
                             static_cast<int>(info.sample_rate), AUDIO_F32SYS, Mixer::kChannels,
                             Mixer::kRate) >= 0;
}

namespace {

// Worker job: decodes a sound's file and makes it playable.
void decodeJob(void* arg) {
    Sound& s = *static_cast<Sound*>(arg);
    std::vector<int16_t> samples;
    const bool ok = decodeVorbis(s.file.data(), s.file.size(), samples);
    if (!ok)
        std::fprintf(stderr, "missing sound %s\n", s.path.c_str());
    s.samples = std::move(samples);
    std::vector<uint8_t>().swap(s.file);
    std::string().swap(s.path);
    s.state.store(ok ? SoundState::Ready : SoundState::Failed, std::memory_order_release);
}

} // namespace

int Mixer::loadSound(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!host::readWholeFile(path, bytes))
        return -1;
    if (workers == nullptr)
        return loadSoundFromMemory(bytes.data(), bytes.size());
    if (!headersUsable(bytes.data(), bytes.size()))
        return -1;
    return queueSound(path, std::move(bytes));
}

int Mixer::queueSound(const std::string& path, std::vector<uint8_t>&& bytes) {
    if (soundCount >= kMaxSounds)
        return -1;
    Sound& s = sounds[soundCount];
    s.samples.clear();
    s.file = std::move(bytes);
    s.path = path;
    s.state.store(SoundState::Pending, std::memory_order_relaxed);
    const int index = soundCount++;
    if (workers == nullptr || workers->add(decodeJob, &s) < 0)
        decodeJob(&s); // no worker runs: decoded here, as without workers
    return index;
}

int Mixer::loadSoundFromMemory(const uint8_t* data, size_t size) {
    std::vector<int16_t> samples;
    if (soundCount >= kMaxSounds || !decodeVorbis(data, size, samples))
        return -1;
    Sound& s = sounds[soundCount];
    s.samples = std::move(samples);
    s.state.store(SoundState::Ready, std::memory_order_release);
    return soundCount++;
}

int Mixer::addSound(const int16_t* samples, int frames, int channels, int rate) {
    std::vector<int16_t> out;
    if (soundCount >= kMaxSounds || !convertSamples(samples, frames, channels, rate, out))
        return -1;
    Sound& s = sounds[soundCount];
    s.samples = std::move(out);
    s.state.store(SoundState::Ready, std::memory_order_release);
    return soundCount++;
}

int Mixer::pendingSounds() const {
    int n = 0;
    for (int i = 0; i < soundCount; ++i)
        n += sounds[i].state.load(std::memory_order_acquire) == SoundState::Pending;
    return n;
}

void Mixer::setPaused(bool paused) {
    if (device)
        SDL_PauseAudioDevice(device, paused ? 1 : 0);
}

void Mixer::playSound(int index) {
    if (!device || index < 0 || index >= soundCount)
        return;
    // The worker's samples are complete once the state says so (release/acquire); the audio
    // thread then sees them through the device lock taken below.
    if (sounds[index].state.load(std::memory_order_acquire) != SoundState::Ready)
        return;
    DeviceLock lock(device);
    int chosen = -1;
    for (int i = 0; i < kVoices && chosen < 0; ++i) {
        if (voices[i].sound < 0)
            chosen = i;
    }
    if (chosen < 0) {
        chosen = 0;
        for (int i = 1; i < kVoices; ++i) {
            if (voices[i].started < voices[chosen].started)
                chosen = i;
        }
    }
    Voice& v = voices[chosen];
    v.sound = index;
    v.position = 0;
    sequence += 1;
    v.started = sequence;
}

void Mixer::setVolume(float newGain) {
    DeviceLock lock(device);
    gain = newGain;
}

bool Mixer::open() {
    SDL_AudioSpec want{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    want.callback = mixerCallback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device) {
        SDL_Log("no audio: %s", SDL_GetError());
        return false;
    }
    // Warm the mix buffer so the callback does not allocate while playing.
    mixBuffer.reserve(static_cast<size_t>(have.size > 0 ? have.size / 4 : 0) + 4096);
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void Mixer::close() {
    if (device)
        SDL_CloseAudioDevice(device);
    device = 0;
}

void mixerCallback(void* userdata, Uint8* stream, int len) {
    if (len <= 0)
        return;
    Mixer& mixer = *static_cast<Mixer*>(userdata);
    if (len < 4) {
        std::memset(stream, 0, static_cast<size_t>(len));
        return;
    }
    const size_t n = static_cast<size_t>(len) / 4;
    mixer.mixBuffer.resize(n); // keeps its capacity, so allocates only when a larger request comes
    float* mix = mixer.mixBuffer.data();
    std::memset(mix, 0, n * sizeof(float));
    for (Voice& v : mixer.voices) {
        if (v.sound < 0)
            continue;
        const std::vector<int16_t>& sound = mixer.sounds[v.sound].samples;
        const uint64_t remaining = sound.size() > v.position ? sound.size() - v.position : 0;
        const size_t m = static_cast<size_t>(remaining < n ? remaining : n);
        const int16_t* src = sound.data() + v.position;
        for (size_t i = 0; i < m; ++i)
            mix[i] += static_cast<float>(src[i]) * Mixer::kSampleScale;
        v.position += m;
        if (v.position >= sound.size())
            v.sound = -1;
    }
    const float gain = mixer.gain;
    for (size_t i = 0; i < n; ++i) {
        float x = mix[i] * gain;
        if (x > 1.0f)
            x = 1.0f;
        if (x < -1.0f)
            x = -1.0f;
        mix[i] = x;
    }
    std::memcpy(stream, mix, n * sizeof(float));
    if (n * 4 < static_cast<size_t>(len))
        std::memset(stream + n * 4, 0, static_cast<size_t>(len) - n * 4);
}
