// A small synthesiser: every sound of the game is a few voices, mixed and levelled.
#pragma once

#include <span>
#include <vector>

#include "engine/Audio.h"

namespace Synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// Seconds of rise and fall; between them the voice holds `sustain` of its gain after decaying to it.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.08f;
    float sustain = 0.6f;
    float release = 0.06f;
};

/// One note or burst.
struct Voice {
    Wave wave = Wave::Sine;
    float start = 0;      ///< Seconds into the sound.
    float length = 0.1f;  ///< Seconds held, before the release.
    float pitch = 440;    ///< Hz at the start; for noise, how often it picks a new value.
    float pitchEnd = 0;   ///< Hz at the end of the release, swept evenly in octaves; 0 keeps the pitch.
    float vibrato = 0;    ///< Depth in semitones, at 6 Hz.
    float gain = 1;
    float duty = 0.5f;     ///< Of a square wave.
    float lowPass = 0;     ///< Cut-off in Hz at the start; 0 is none.
    float lowPassEnd = 0;  ///< Cut-off at the end; 0 keeps the start's.
    float highPass = 0;    ///< Cut-off in Hz; 0 is none.
    Envelope envelope;
    unsigned seed = 1;  ///< Of the noise, so that a sound is the same every time it is made.
};

/// The level that every sound is brought to: the loudness of its loudest moment, as an RMS.
inline constexpr float LOUDNESS = 0.14f;
/// No sample of a sound goes beyond this, so that several can overlap before the mixer has to limit.
inline constexpr float PEAK = 0.5f;

/// Mixes the voices and brings the result to `LOUDNESS`, or lower where its peak would pass
/// `PEAK`. `level` scales the target: quiet sounds such as button clicks take less than 1.
Sound Render(std::span<const Voice> voices, float level = 1);

/// As Render, but for a sound that loops: it is exactly `seconds` long, and what rings on past the end wraps round
/// to the start, so that the loop has no click.
Sound RenderLoop(std::span<const Voice> voices, float seconds, float level = 1);

float Peak(const Sound& sound);
/// The RMS of the loudest 50 ms, with the lowest notes weighed down as the ear hears them.
float Loudness(const Sound& sound);
float Seconds(const Sound& sound);

/// Hz of a note: 0 is A4 (440 Hz), each step a semitone.
float Note(int semitones);

}  // namespace Synth
