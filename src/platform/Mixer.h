// The game's sound, mixed in software: any number of one-shots over one loop. A limiter rides the sum so that a
// battle's worth of gunfire at once comes out loud but never clips.
#pragma once

#include <span>
#include <vector>

#include "engine/Audio.h"

class Mixer final : public AudioDevice {
  public:
    /// One-shots beyond this many drop the oldest: past it, more of the same adds nothing that can be heard.
    static constexpr int MAX_VOICES = 64;
    /// The highest level the limiter lets out.
    static constexpr float CEILING = 0.9f;
    /// Seconds for the limiter to let go by a factor of e once a loud passage ends.
    static constexpr float RELEASE_SECONDS = 0.15f;

    void PlayOnce(SoundRef sound) override;
    void Loop(SoundRef sound) override;
    void Stop() override;
    void SetVolume(float volume) override;

    /// Fills the span with the next samples, mono, at Sound::SAMPLE_RATE.
    void Render(std::span<float> out);

    int PlayingCount() const { return static_cast<int>(voices_.size()); }

  private:
    struct Voice {
        SoundRef sound;
        size_t position = 0;
    };

    float Limit(float sample);

    std::vector<Voice> voices_;
    Voice loop_;
    float volume_ = 1;
    float envelope_ = 0;  ///< The recent peak, falling back at the release rate.
};
