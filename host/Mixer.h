// Eight-voice sound-effect mixer: sounds are decoded at start-up into 32-bit float stereo at 44100 Hz
// and summed into the SDL audio device by the audio callback.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

struct Voice {
    int sound = -1;        // -1: idle
    uint64_t position = 0; // in float samples from the start of the sound
    uint64_t started = 0;  // sequence number at start
};

struct Mixer {
    static constexpr int kVoices = 8;
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    SDL_AudioDeviceID device = 0;           // 0: no audio device
    std::vector<std::vector<float>> sounds; // interleaved stereo at 44100 Hz; index = position
    Voice voices[kVoices];
    uint64_t sequence = 0;
    float gain = 1.0f;
    std::vector<float> mixBuffer; // reused by the callback

    // Decodes an Ogg Vorbis file and appends it; returns its index or -1.
    int loadSound(const std::string& path);
    // Decodes Ogg Vorbis bytes held in memory; returns the new index or -1.
    int loadSoundFromMemory(const uint8_t* data, size_t size);
    // Converts interleaved 16-bit samples to float stereo 44100 Hz and appends; index or -1.
    int addSound(const int16_t* samples, int frames, int channels, int rate);
    // Starts a sound on the first idle voice, or on the one started longest ago.
    void playSound(int index);
    void setVolume(float gain);
    // Sounds handed over but not yet playable.
    int pendingSounds() const { return 0; }

    // Opens the default playback device (F32, stereo, 44100 Hz) with the callback and starts it.
    // On failure logs "no audio: %s" and returns false; the game then runs silent.
    bool open();
    void close();
};

// SDL audio callback; userdata is the Mixer. Fills len bytes of float samples.
void mixerCallback(void* userdata, Uint8* stream, int len);
