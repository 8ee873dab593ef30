// The sound-effect mixer: Ogg Vorbis decoding at start-up, eight voices, and the audio callback.
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include "host/Mixer.h"

#include <climits>
#include <cstdlib>
#include <cstring>

#include "host/FileRead.h"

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

int Mixer::loadSound(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (!host::readWholeFile(path, bytes))
        return -1;
    return loadSoundFromMemory(bytes.data(), bytes.size());
}

int Mixer::loadSoundFromMemory(const uint8_t* data, size_t size) {
    if (!data || size == 0 || size > static_cast<size_t>(INT_MAX))
        return -1;
    int channels = 0, rate = 0;
    short* samples = nullptr;
    const int frames = stb_vorbis_decode_memory(data, static_cast<int>(size), &channels, &rate, &samples);
    if (frames < 0 || channels <= 0 || !samples) {
        std::free(samples);
        return -1;
    }
    const int index = addSound(samples, frames, channels, rate);
    std::free(samples);
    return index;
}

int Mixer::addSound(const int16_t* samples, int frames, int channels, int rate) {
    if (frames < 0 || channels <= 0 || rate <= 0 || (frames > 0 && !samples))
        return -1;
    std::vector<float> out;
    if (frames > 0) {
        // Converted in one piece with SDL_AudioCVT, which keeps the exact length (a stream would
        // hold back the tail of a one-shot conversion).
        const int64_t inBytes64 = static_cast<int64_t>(frames) * channels * 2;
        if (inBytes64 > INT_MAX / 16)
            return -1;
        const int inBytes = static_cast<int>(inBytes64) & ~1;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels > 255 ? 0 : channels), rate,
                              AUDIO_F32SYS, kChannels, kRate) < 0) {
            return -1;
        }
        cvt.len = inBytes;
        std::vector<Uint8> buffer(static_cast<size_t>(inBytes) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
        std::memcpy(buffer.data(), samples, inBytes);
        cvt.buf = buffer.data();
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
            return -1;
        const int outBytes = cvt.needed ? cvt.len_cvt : inBytes;
        out.resize(static_cast<size_t>(outBytes / 4));
        std::memcpy(out.data(), buffer.data(), out.size() * 4);
    }
    sounds.push_back(std::move(out));
    return static_cast<int>(sounds.size()) - 1;
}

void Mixer::playSound(int index) {
    if (!device || index < 0 || index >= static_cast<int>(sounds.size()))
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
        const std::vector<float>& sound = mixer.sounds[static_cast<size_t>(v.sound)];
        const uint64_t remaining = sound.size() > v.position ? sound.size() - v.position : 0;
        const size_t m = static_cast<size_t>(remaining < n ? remaining : n);
        const float* src = sound.data() + v.position;
        for (size_t i = 0; i < m; ++i)
            mix[i] += src[i];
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
