#include "content/kit/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/Math.h"

namespace Synth {
namespace {

constexpr float RATE = static_cast<float>(Sound::SAMPLE_RATE);

/// The level while the note is held: up through the attack, then down the decay to the sustain.
float HeldLevel(const Envelope& e, float t) {
    if (t < e.attack) return t / e.attack;
    const float d = t - e.attack;
    return d < e.decay ? 1 - (1 - e.sustain) * d / e.decay : e.sustain;
}

/// The release falls from wherever the hold had got to.
float EnvelopeAt(const Envelope& e, float t, float length) {
    if (t < 0) return 0;
    if (t < length) return HeldLevel(e, t);
    const float r = t - length;
    return r < e.release ? HeldLevel(e, length) * (1 - r / e.release) : 0;
}

/// Cheap, repeatable white noise.
struct Noise {
    unsigned state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1;
    }
};

/// Adds one voice into the buffer, which starts at sample 0 of the sound.
void AddVoice(const Voice& v, std::vector<float>& out) {
    const float total = v.length + v.envelope.release;
    const auto first = static_cast<size_t>(v.start * RATE);
    const size_t count = static_cast<size_t>(total * RATE) + 1;
    if (out.size() < first + count) out.resize(first + count, 0);

    Noise noise{v.seed * 2654435761u + 12345u};
    float phase = 0, held = noise.Next();
    float low = 0, highIn = 0, highOut = 0;
    const float octaves = v.pitchEnd > 0 ? std::log2(v.pitchEnd / v.pitch) : 0;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float along = std::min(t / total, 1.0f);
        float hz = v.pitch * std::exp2(octaves * along);
        if (v.vibrato > 0) hz *= std::exp2(v.vibrato / 12 * std::sin(2 * PI * 6 * t));
        const float before = phase;
        phase += hz / RATE;
        phase -= std::floor(phase);

        float s = 0;
        switch (v.wave) {
            case Wave::Sine: s = std::sin(2 * PI * phase); break;
            case Wave::Triangle: s = 4 * std::abs(phase - 0.5f) - 1; break;
            case Wave::Square: s = phase < v.duty ? 1.0f : -1.0f; break;
            case Wave::Saw: s = 2 * phase - 1; break;
            case Wave::Noise:
                if (phase < before) held = noise.Next();
                s = held;
                break;
        }
        if (v.lowPass > 0) {
            const float cut =
                v.lowPassEnd > 0 ? v.lowPass * std::exp2(std::log2(v.lowPassEnd / v.lowPass) * along) : v.lowPass;
            const float k = 1 - std::exp(-2 * PI * std::min(cut, RATE * 0.45f) / RATE);
            low += k * (s - low);
            s = low;
        }
        if (v.highPass > 0) {
            const float k = std::exp(-2 * PI * v.highPass / RATE);
            highOut = k * (highOut + s - highIn);
            highIn = s;
            s = highOut;
        }
        out[first + i] += s * v.gain * EnvelopeAt(v.envelope, t, v.length);
    }
}

void Level(std::vector<float>& samples, float level) {
    if (samples.empty()) return;
    Sound probe{samples};
    const float loud = Loudness(probe), peak = Peak(probe);
    if (loud <= 0 || peak <= 0) return;
    const float gain = std::min(LOUDNESS * level / loud, PEAK / peak);
    for (float& s : samples) s *= gain;
}

}  // namespace

float Note(int semitones) { return 440 * std::exp2(static_cast<float>(semitones) / 12); }

Sound Render(std::span<const Voice> voices, float level) {
    std::vector<float> samples;
    for (const Voice& v : voices) AddVoice(v, samples);
    // A few milliseconds of fade at each end, so that no sound starts or stops with a click.
    const size_t fade = std::min(samples.size() / 2, static_cast<size_t>(RATE * 0.003f));
    for (size_t i = 0; i < fade; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(fade);
        samples[i] *= f;
        samples[samples.size() - 1 - i] *= f;
    }
    Level(samples, level);
    return Sound{std::move(samples)};
}

Sound RenderLoop(std::span<const Voice> voices, float seconds, float level) {
    std::vector<float> ringing;
    for (const Voice& v : voices) AddVoice(v, ringing);
    const size_t length = static_cast<size_t>(seconds * RATE);
    std::vector<float> samples(length, 0);
    for (size_t i = 0; i < ringing.size() && length > 0; ++i) samples[i % length] += ringing[i];
    Level(samples, level);
    return Sound{std::move(samples)};
}

float Peak(const Sound& sound) {
    float peak = 0;
    for (float s : sound.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

float Loudness(const Sound& sound) {
    const size_t window = static_cast<size_t>(RATE * 0.05f);
    const auto& s = sound.samples;
    if (s.empty()) return 0;
    // The ear hears little of the lowest notes: weigh them down before measuring, so that a low horn is brought up
    // to sound as loud as a high chime.
    const float k = std::exp(-2 * PI * 150 / RATE);
    float in = 0, out = 0;
    std::vector<double> heard(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        out = k * (out + s[i] - in);
        in = s[i];
        heard[i] = static_cast<double>(out) * out;
    }
    // A running sum of squares over a sliding window.
    double sum = 0, best = 0;
    for (size_t i = 0; i < heard.size(); ++i) {
        sum += heard[i];
        if (i >= window) sum -= heard[i - window];
        best = std::max(best, sum);
    }
    const size_t span = std::min(window, s.size());
    return static_cast<float>(std::sqrt(std::max(best, 0.0) / static_cast<double>(span)));
}

float Seconds(const Sound& sound) { return static_cast<float>(sound.samples.size()) / RATE; }

}  // namespace Synth
