// The sound card, through SDL. Where there is none the game runs silent.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Mixer.h"

class SdlAudio final : public AudioDevice {
  public:
    /// Null when there is no device to play on; the reason is logged.
    static std::unique_ptr<SdlAudio> Open();
    ~SdlAudio() override;

    void PlayOnce(SoundRef sound) override;
    void Loop(SoundRef sound) override;
    void Stop() override;
    void SetVolume(float volume) override;

  private:
    SdlAudio() = default;
    static void Fill(void* self, uint8_t* stream, int bytes);

    uint32_t device_ = 0;
    Mixer mixer_;  ///< Shared with SDL's audio thread, under the device's lock.
};

/// Plays nothing: for the driver, the tests and a machine with no sound.
class SilentAudio final : public AudioDevice {
  public:
    void PlayOnce(SoundRef) override {}
    void Loop(SoundRef) override {}
    void Stop() override {}
    void SetVolume(float) override {}
};
