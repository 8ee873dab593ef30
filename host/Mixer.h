// Eight-voice sound-effect mixer: sounds are decoded at start-up into 16-bit stereo at 44100 Hz
// (half the memory of floats) and summed as floats into the SDL audio device by the audio callback.
#pragma once

#include <SDL.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace host {
class WorkQueue;
}

struct Voice {
    int sound = -1;        // -1: idle
    uint64_t position = 0; // in samples (both channels counted) from the start of the sound
    uint64_t started = 0;  // sequence number at start
};

enum class SoundState : uint8_t { Pending, Ready, Failed };

struct Sound {
    std::vector<int16_t> samples; // interleaved stereo at 44100 Hz
    std::atomic<SoundState> state{SoundState::Pending};
    // Only while a worker has still to decode it: the file's bytes, and its path for the message.
    std::vector<uint8_t> file;
    std::string path;
};

struct Mixer {
    static constexpr int kVoices = 8;
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr int kMaxSounds = 160; // every variant of every sound id fits
    static constexpr float kSampleScale = 1.0f / 32768.0f;

    SDL_AudioDeviceID device = 0; // 0: no audio device
    Sound sounds[kMaxSounds];     // a sound's index is its position
    int soundCount = 0;
    Voice voices[kVoices];
    uint64_t sequence = 0;
    float gain = 1.0f;
    std::vector<float> mixBuffer; // reused by the callback
    // When set, loadSound only checks a file and leaves the decoding to these workers; the
    // sound is silent until it is ready.
    host::WorkQueue* workers = nullptr;

    // Reads an Ogg Vorbis file and appends it (decoded now, or by the workers); index or -1.
    int loadSound(const std::string& path);
    // Appends a sound whose file was read and whose headers passed headersUsable: decoded by the
    // workers, or here without them; returns its index or -1 when the list is full.
    int queueSound(const std::string& path, std::vector<uint8_t>&& file);
    // The checks decoding makes before the first sample, without decoding: the headers parse
    // and SDL can convert the channel count and rate. What passes here decodes.
    static bool headersUsable(const uint8_t* data, size_t size);
    // Decodes Ogg Vorbis bytes held in memory; returns the new index or -1.
    int loadSoundFromMemory(const uint8_t* data, size_t size);
    // Converts interleaved 16-bit samples to stereo 44100 Hz and appends; index or -1.
    int addSound(const int16_t* samples, int frames, int channels, int rate);
    // Starts a sound on the first idle voice, or on the one started longest ago. A sound that
    // is not decoded yet is not heard.
    void playSound(int index);
    void setVolume(float gain);
    // Sounds handed over but not yet playable.
    int pendingSounds() const;
    // Stops or restarts the device's callback (the voices keep their places).
    void setPaused(bool paused);

    // Opens the default playback device (F32, stereo, 44100 Hz) with the callback and starts it.
    // On failure logs "no audio: %s" and returns false; the game then runs silent.
    bool open();
    void close();
};

// SDL audio callback; userdata is the Mixer. Fills len bytes of float samples.
void mixerCallback(void* userdata, Uint8* stream, int len);
