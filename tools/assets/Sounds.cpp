// Synthesises the game's sound effects from their recipes and writes them as Ogg Vorbis files.
// Everything is deterministic: fixed noise seeds per sound, variant and layer, and fixed Ogg
// serial numbers, so the files are the same bytes on every run.
#include "Sounds.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "SoundRecipes.h"
#include "gfx/SoundIds.h"

// The generator links no game code: the sound table's source is compiled here in a namespace of
// its own, so names and variant counts come from the game's one table without clashing with it.
namespace soundtable {
#include "gfx/SoundIds.cpp"
}

namespace {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979f;
constexpr float kPeak = 0.8f;      // Vorbis overshoots a little; this leaves room
constexpr float kFadeIn = 0.0015f; // seconds
constexpr float kFadeOut = 0.025f; // seconds
constexpr float kLayerFade =
    0.01f; // shortest fade at a layer's end (a fifth of the layer when longer), so none stops with a step
constexpr float kReverbTail = 0.12f; // seconds added when a recipe has reverb

// Pitch offsets (in steps of the recipe's spread) and time stretches of variants 1..4.
constexpr float kVariantPitch[kMaxSoundVariants] = {0.0f, 1.0f, -1.0f, 2.0f};
constexpr float kVariantStretch[kMaxSoundVariants] = {1.0f, 0.93f, 1.08f, 0.97f};

struct Rng {
    uint32_t state;
    float next() { // uniform in [-1, 1)
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    }
};

// Two cascaded topology-preserving state-variable filters (24 dB per octave), so filtered noise
// keeps to its band instead of hissing across the whole spectrum. The band-pass peaks at q.
struct Svf {
    float ic1[2] = {}, ic2[2] = {};
    float process(float x, snd::Filter type, float cutoff, float q) {
        const float fc = std::clamp(cutoff, 20.0f, kRate * 0.45f);
        const float g = std::tan(kPi * fc / kRate);
        const float k = 1.0f / std::max(q, 0.1f);
        const float a1 = 1.0f / (1.0f + g * (g + k));
        for (int stage = 0; stage < 2; ++stage) {
            const float v3 = x - ic2[stage];
            const float v1 = a1 * ic1[stage] + g * a1 * v3;
            const float v2 = ic2[stage] + g * v1;
            ic1[stage] = 2.0f * v1 - ic1[stage];
            ic2[stage] = 2.0f * v2 - ic2[stage];
            switch (type) {
            case snd::Filter::Low:
                x = v2;
                break;
            case snd::Filter::Band:
                x = stage == 0 ? v1 : k * v1;
                break;
            case snd::Filter::High:
                x = x - k * v1 - v2;
                break;
            case snd::Filter::None:
                break;
            }
        }
        return x;
    }
};

// Band-limited step correction for the saw and square waves.
float polyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

// Value at fraction p (0..1) of a glide from a to b (exponential; b <= 0 means no glide).
float glide(float a, float b, float p) {
    if (b <= 0.0f || a <= 0.0f)
        return a;
    return a * std::pow(b / a, std::clamp(p, 0.0f, 1.0f));
}

void renderLayer(const snd::Layer& layer, float pitch, float stretch, uint32_t seed,
                 std::vector<float>& out) {
    const float length = layer.length * stretch;
    const int first = static_cast<int>(layer.start * stretch * kRate);
    const int count = static_cast<int>(length * kRate);
    const float glideLength = layer.glideTime > 0.0f ? layer.glideTime * stretch : length;
    const float endFade = std::max(kLayerFade, length * 0.2f);
    Rng rng{seed};
    Svf filter;
    double phase = 0.0, modPhase = 0.0;
    float grain = 0.0f; // current crackle grain's level
    for (int i = 0; i < count; ++i) {
        const int at = first + i;
        if (at < 0 || at >= static_cast<int>(out.size()))
            continue;
        const float t = static_cast<float>(i) / kRate;
        float f = glide(layer.freq, layer.freqEnd, t / glideLength) * pitch;
        if (layer.vibratoDepth > 0.0f)
            f *= 1.0f + layer.vibratoDepth * std::sin(2.0f * kPi * layer.vibratoRate * t);

        float x = 0.0f;
        const float dt = f / kRate;
        const float ph = static_cast<float>(phase);
        switch (layer.wave) {
        case snd::Wave::Sine:
            x = std::sin(2.0f * kPi * ph +
                         layer.fmIndex * std::sin(2.0f * kPi * static_cast<float>(modPhase)));
            break;
        case snd::Wave::Triangle:
            x = 1.0f - 4.0f * std::fabs(ph - 0.5f);
            break;
        case snd::Wave::Saw:
            x = 2.0f * ph - 1.0f - polyBlep(ph, dt);
            break;
        case snd::Wave::Square: {
            const float half = std::fmod(ph + 0.5f, 1.0f);
            x = (ph < 0.5f ? 1.0f : -1.0f) + polyBlep(ph, dt) - polyBlep(half, dt);
            break;
        }
        case snd::Wave::Noise:
            x = rng.next();
            break;
        case snd::Wave::Crackle: {
            const float r = rng.next();
            if ((r + 1.0f) * 0.5f < layer.density / kRate)
                grain = 0.6f + 0.4f * std::fabs(rng.next());
            grain *= 0.985f; // grains of about 1.5 ms
            x = rng.next() * grain;
            break;
        }
        }
        phase += dt;
        phase -= std::floor(phase);
        modPhase += dt * layer.fmRatio;
        modPhase -= std::floor(modPhase);

        if (layer.filter != snd::Filter::None)
            x = filter.process(
                x, layer.filter,
                glide(layer.cutoff, layer.cutoffEnd, t / length) *
                    (layer.wave == snd::Wave::Noise || layer.wave == snd::Wave::Crackle ? 1.0f : pitch),
                layer.q);

        float env = layer.attack > 0.0f && t < layer.attack ? t / layer.attack : 1.0f;
        if (layer.decay > 0.0f && t > layer.attack)
            env *= std::exp(-(t - layer.attack) / (layer.decay * stretch));
        const float left = length - t;
        if (left < endFade)
            env *= std::max(left, 0.0f) / endFade;
        if (layer.tremoloDepth > 0.0f)
            env *= 1.0f - layer.tremoloDepth * (0.5f - 0.5f * std::cos(2.0f * kPi * layer.tremoloRate * t));
        out[at] += x * env * layer.amp;
    }
}

// A small dark room: four damped combs into two allpasses.
void addReverb(std::vector<float>& buf, float wet) {
    static constexpr int kCombs[4] = {1557, 1617, 1491, 1422};
    static constexpr int kAllpasses[2] = {225, 341};
    std::vector<float> wetSignal(buf.size(), 0.0f);
    for (int delay : kCombs) {
        std::vector<float> line(delay, 0.0f);
        float low = 0.0f;
        int pos = 0;
        for (size_t i = 0; i < buf.size(); ++i) {
            const float y = line[pos];
            low = y * 0.6f + low * 0.4f;
            line[pos] = buf[i] + low * 0.72f;
            pos = (pos + 1) % delay;
            wetSignal[i] += y * 0.25f;
        }
    }
    for (int delay : kAllpasses) {
        std::vector<float> line(delay, 0.0f);
        int pos = 0;
        for (float& s : wetSignal) {
            const float y = line[pos];
            line[pos] = s + y * 0.5f;
            s = y - s * 0.5f;
            pos = (pos + 1) % delay;
        }
    }
    for (size_t i = 0; i < buf.size(); ++i)
        buf[i] += wetSignal[i] * wet;
}

// Renders variant (0-based) of a recipe as mono samples at 44100 Hz, faded at both ends and
// normalised to the common peak.
std::vector<float> synthesise(const snd::Recipe& recipe, int variant) {
    const float pitch = std::pow(2.0f, kVariantPitch[variant] * recipe.pitchSpread / 12.0f);
    const float stretch = kVariantStretch[variant];
    float end = 0.0f;
    for (const snd::Layer& l : recipe.layers)
        if (l.length > 0.0f)
            end = std::max(end, (l.start + l.length) * stretch);
    if (recipe.reverb > 0.0f)
        end += kReverbTail;
    std::vector<float> buf(static_cast<size_t>(std::ceil(end * kRate)) + 1, 0.0f);
    int index = 0;
    for (const snd::Layer& l : recipe.layers) {
        ++index;
        if (l.length <= 0.0f)
            continue;
        const uint32_t seed =
            0x9e3779b9u ^ static_cast<uint32_t>(recipe.id * 7919 + variant * 104729 + index * 31);
        renderLayer(l, pitch, stretch, seed | 1u, buf);
    }
    if (recipe.reverb > 0.0f)
        addReverb(buf, recipe.reverb);

    // Remove any offset so the fades meet silence, then fade and normalise.
    const size_t n = buf.size();
    const size_t fadeIn = static_cast<size_t>(kFadeIn * kRate);
    const size_t fadeOut = std::min(n, static_cast<size_t>(kFadeOut * kRate));
    for (size_t i = 0; i < fadeIn && i < n; ++i)
        buf[i] *= static_cast<float>(i) / fadeIn;
    for (size_t i = 0; i < fadeOut; ++i)
        buf[n - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / fadeOut);
    float peak = 0.0f;
    for (float s : buf)
        peak = std::max(peak, std::fabs(s));
    if (peak > 0.0f)
        for (float& s : buf)
            s *= kPeak / peak;
    return buf;
}

bool writeAll(std::FILE* f, const ogg_page& page) {
    return std::fwrite(page.header, 1, page.header_len, f) == static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, page.body_len, f) == static_cast<size_t>(page.body_len);
}

// Encodes mono samples as Ogg Vorbis into path (through a temporary file and a rename).
bool encodeOgg(const std::vector<float>& samples, int serial, const std::string& path) {
    const std::string tmp = path + ".tmp";
    std::FILE* f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        return false;

    vorbis_info vi;
    vorbis_info_init(&vi);
    bool ok = vorbis_encode_init_vbr(&vi, 1, kRate, 0.5f) == 0;
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    ogg_stream_state os;
    ogg_page og;
    ogg_packet op;
    if (ok) {
        vorbis_analysis_init(&vd, &vi);
        vorbis_block_init(&vd, &vb);
        ogg_stream_init(&os, serial);
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
        ogg_stream_packetin(&os, &header);
        ogg_stream_packetin(&os, &comments);
        ogg_stream_packetin(&os, &codebooks);
        while (ok && ogg_stream_flush(&os, &og) != 0)
            ok = writeAll(f, og);

        constexpr int kChunk = 1024;
        size_t done = 0;
        bool eos = false;
        while (ok && !eos) {
            const int n = static_cast<int>(std::min<size_t>(kChunk, samples.size() - done));
            if (n > 0) {
                float** in = vorbis_analysis_buffer(&vd, n);
                std::copy_n(samples.data() + done, n, in[0]);
                done += static_cast<size_t>(n);
            }
            vorbis_analysis_wrote(&vd, n); // 0 marks the end of the stream
            while (vorbis_analysis_blockout(&vd, &vb) == 1) {
                vorbis_analysis(&vb, nullptr);
                vorbis_bitrate_addblock(&vb);
                while (vorbis_bitrate_flushpacket(&vd, &op)) {
                    ogg_stream_packetin(&os, &op);
                    while (ok && ogg_stream_pageout(&os, &og) != 0) {
                        ok = writeAll(f, og);
                        if (ogg_page_eos(&og))
                            eos = true;
                    }
                }
            }
            if (n == 0)
                eos = true;
        }
        while (ok && ogg_stream_flush(&os, &og) != 0)
            ok = writeAll(f, og);
        ogg_stream_clear(&os);
        vorbis_block_clear(&vb);
        vorbis_dsp_clear(&vd);
    }
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);

    if (std::fclose(f) != 0)
        ok = false;
    if (!ok) {
        std::remove(tmp.c_str());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    return !ec;
}

} // namespace

bool writeSounds(const std::string& assetDir) {
    const std::string dir = assetDir + "/sounds";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    bool ok = true;
    for (int id = 0; id < kSoundCount; ++id) {
        const snd::Recipe* recipe = snd::findRecipe(id);
        const char* name = soundtable::soundName(id);
        if (!recipe || !name) {
            std::fprintf(stderr, "no recipe for sound %d\n", id);
            ok = false;
            continue;
        }
        const int variants = std::min(soundtable::soundVariants(id), kMaxSoundVariants);
        for (int v = 0; v < variants; ++v) {
            const std::string path = dir + "/" + name + std::to_string(v + 1) + ".ogg";
            if (!encodeOgg(synthesise(*recipe, v), 0x4d4b0000 + id * 16 + v, path)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                ok = false;
            }
        }
    }
    return ok;
}
