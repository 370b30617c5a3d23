#include "platform/Mixer.h"

#include <algorithm>
#include <cmath>

void Mixer::PlayOnce(SoundRef sound) {
    if (!sound || sound->samples.empty()) return;
    if (static_cast<int>(voices_.size()) >= MAX_VOICES) voices_.erase(voices_.begin());
    voices_.push_back({std::move(sound), 0});
}

void Mixer::Loop(SoundRef sound) {
    if (sound && sound->samples.empty()) sound = nullptr;
    loop_ = {std::move(sound), 0};
}

void Mixer::Stop() {
    voices_.clear();
    loop_ = {};
}

void Mixer::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void Mixer::Render(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);

    for (Voice& voice : voices_) {
        const std::vector<float>& samples = voice.sound->samples;
        const size_t count = std::min(out.size(), samples.size() - voice.position);
        for (size_t i = 0; i < count; ++i) out[i] += samples[voice.position + i];
        voice.position += count;
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.sound->samples.size(); });

    if (loop_.sound) {
        const std::vector<float>& samples = loop_.sound->samples;
        for (float& sample : out) {
            sample += samples[loop_.position];
            loop_.position = (loop_.position + 1) % samples.size();
        }
    }

    for (float& sample : out) sample = Limit(sample * volume_);
}

// A peak limiter with an instant attack: the gain drops the moment a sample would pass the ceiling, so nothing ever
// does, and recovers smoothly afterwards, so a burst of shots sounds like a loud burst rather than a crackle.
float Mixer::Limit(float sample) {
    static const float release = std::exp(-1.0f / (RELEASE_SECONDS * Sound::SAMPLE_RATE));
    if (!std::isfinite(sample)) sample = 0;
    envelope_ = std::max(std::abs(sample), envelope_ * release);
    if (envelope_ <= CEILING) return sample;
    return std::clamp(sample * (CEILING / envelope_), -CEILING, CEILING);  // against rounding
}
