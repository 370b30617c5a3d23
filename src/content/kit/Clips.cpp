/*
 * Builds animation tracks either from a table of keys or by sampling a sine wave, and gathers
 * finished tracks into a clip.
 */
#include "content/kit/Clips.h"

#include <cmath>

namespace Kit {

// Enough keys a beat that the sway reads as smooth at the game's frame rate.
constexpr int KEYS_A_BEAT = 8;

Clip::Track Track(std::string bone, std::initializer_list<Key> keys, bool eased) {
    Clip::Track track{std::move(bone), {}, eased};
    for (const Key& key : keys) track.keys.push_back({key.at, BonePose{key.turn, key.move, key.scale}});
    return track;
}

Clip::Track Waving(std::string bone, const Wave& wave) {
    Clip::Track track{std::move(bone), {}, false};
    // Zero beats would leave no steps to divide by below.
    const int beats = std::max(wave.beats, 1);
    const int count = beats * KEYS_A_BEAT;
    // Runs one past the steps for the closing key: 2 beats give 17 keys, from 0 to 1.
    for (int k = 0; k <= count; ++k) {
        const float at = static_cast<float>(k) / static_cast<float>(count);
        float s = std::sin(2 * PI * (at * static_cast<float>(beats) + wave.phase));
        // Only the movement is folded upward, so it peaks twice a beat while the turn still swings
        // both ways.
        const float lift = wave.bounces ? std::abs(s) : s;
        track.keys.push_back(
            {at, BonePose{wave.turnCentre + wave.turn * s, wave.moveCentre + wave.move * lift, {1, 1, 1}}});
    }
    return track;
}

Clip MakeClip(std::string name, float seconds, bool loops, std::initializer_list<Clip::Track> tracks) {
    Clip clip;
    clip.name = std::move(name);
    clip.length = seconds;
    clip.loops = loops;
    clip.tracks = tracks;
    return clip;
}

}  // namespace Kit
