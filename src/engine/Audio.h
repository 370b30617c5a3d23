#pragma once

#include <memory>
#include <vector>

/// Mono samples in -1..1.
struct Sound {
    static constexpr int SAMPLE_RATE = 22050;

    std::vector<float> samples;
};

using SoundRef = std::shared_ptr<const Sound>;

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;

    /// Mixes with whatever is playing. Null plays nothing.
    virtual void PlayOnce(SoundRef sound) = 0;
    /// Replaces the loop that is playing.
    virtual void Loop(SoundRef sound) = 0;
    /// Ends the loop and cuts every sound in flight.
    virtual void Stop() = 0;
    virtual void SetVolume(float volume) = 0;
};
