// Recipes of the game's sound effects: each sound id is a few layers of tones and noise with
// envelopes, pitch glides and filters, rendered by the synthesiser in Sounds.cpp.
#pragma once

#include <cstdint>

namespace snd {

enum class Wave : uint8_t {
    Sine, // with optional phase modulation (fm)
    Triangle,
    Saw,
    Square,
    Noise,   // white noise, usually filtered
    Crackle, // sparse short noise grains (ice, fizz, fire)
};

enum class Filter : uint8_t { None, Low, High, Band };

// One voice of a recipe. Times are seconds from the start of the sound; frequencies in Hz.
struct Layer {
    Wave wave = Wave::Sine;
    float start = 0.0f, length = 0.0f;
    float freq = 440.0f, freqEnd = 0.0f; // exponential glide to freqEnd (0: no glide)
    float glideTime = 0.0f;              // seconds to reach freqEnd; 0: the whole layer
    float amp = 1.0f;
    float attack = 0.002f; // linear rise, seconds
    float decay = 0.0f;    // exponential time constant after the attack; 0: steady
    Filter filter = Filter::None;
    float cutoff = 1000.0f, cutoffEnd = 0.0f, q = 0.707f; // cutoff glides like the pitch
    float vibratoRate = 0.0f, vibratoDepth = 0.0f;        // depth as a fraction of the frequency
    float tremoloRate = 0.0f, tremoloDepth = 0.0f;        // depth 0..1
    float fmRatio = 0.0f, fmIndex = 0.0f;                 // modulator frequency ratio, index in radians
    float density = 0.0f;                                 // crackle grains per second

    constexpr Layer lowpass(float from, float to = 0.0f, float res = 0.707f) const {
        return filtered(Filter::Low, from, to, res);
    }
    constexpr Layer highpass(float from, float to = 0.0f, float res = 0.707f) const {
        return filtered(Filter::High, from, to, res);
    }
    constexpr Layer bandpass(float from, float to = 0.0f, float res = 2.0f) const {
        return filtered(Filter::Band, from, to, res);
    }
    constexpr Layer fm(float ratio, float index) const {
        Layer l = *this;
        l.fmRatio = ratio;
        l.fmIndex = index;
        return l;
    }
    constexpr Layer vibrato(float rate, float depth) const {
        Layer l = *this;
        l.vibratoRate = rate;
        l.vibratoDepth = depth;
        return l;
    }
    constexpr Layer tremolo(float rate, float depth) const {
        Layer l = *this;
        l.tremoloRate = rate;
        l.tremoloDepth = depth;
        return l;
    }
    constexpr Layer glideOver(float seconds) const {
        Layer l = *this;
        l.glideTime = seconds;
        return l;
    }
    constexpr Layer grains(float perSecond) const {
        Layer l = *this;
        l.density = perSecond;
        return l;
    }
    constexpr Layer soft(float attackSeconds) const {
        Layer l = *this;
        l.attack = attackSeconds;
        return l;
    }

  private:
    constexpr Layer filtered(Filter f, float from, float to, float res) const {
        Layer l = *this;
        l.filter = f;
        l.cutoff = from;
        l.cutoffEnd = to;
        l.q = res;
        return l;
    }
};

// A pitched layer: wave from start for length seconds, freq gliding to freqEnd, decaying with
// time constant decay (0: steady).
constexpr Layer tone(Wave wave, float start, float length, float freq, float freqEnd, float amp,
                     float decay) {
    Layer l;
    l.wave = wave;
    l.start = start;
    l.length = length;
    l.freq = freq;
    l.freqEnd = freqEnd;
    l.amp = amp;
    l.decay = decay;
    return l;
}

constexpr Layer noise(float start, float length, float amp, float decay) {
    return tone(Wave::Noise, start, length, 0.0f, 0.0f, amp, decay);
}

constexpr int kMaxLayers = 10;

struct Recipe {
    int id;            // sound id
    float reverb;      // wet level of the small room added after the layers, 0..1
    float pitchSpread; // semitones between variants (variant 1 is the recipe as written)
    Layer layers[kMaxLayers];
};

// The recipe of a sound id, or null.
const Recipe* findRecipe(int id);

} // namespace snd
