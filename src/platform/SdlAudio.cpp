#include "platform/SdlAudio.h"

#include <SDL.h>

#include <span>

#include "engine/Log.h"

namespace {

/// Holds SDL's lock on the device, so that the audio thread never sees the mixer half changed.
class DeviceLock {
  public:
    explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    SDL_AudioDeviceID device_;
};

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log("No sound: {}", SDL_GetError());
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Sound::SAMPLE_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512;  // about 23 ms: a shot is heard with its muzzle flash
    wanted.callback = &SdlAudio::Fill;

    std::unique_ptr<SdlAudio> audio(new SdlAudio());
    wanted.userdata = audio.get();
    // SDL converts our mono stream to whatever the card wants.
    audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (audio->device_ == 0) {
        Log("No sound: {}", SDL_GetError());
        return nullptr;
    }
    SDL_PauseAudioDevice(audio->device_, 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Fill(void* self, uint8_t* stream, int bytes) {
    auto* samples = reinterpret_cast<float*>(stream);
    static_cast<SdlAudio*>(self)->mixer_.Render(std::span(samples, static_cast<size_t>(bytes) / sizeof(float)));
}

void SdlAudio::PlayOnce(SoundRef sound) {
    DeviceLock lock(device_);
    mixer_.PlayOnce(std::move(sound));
}

void SdlAudio::Loop(SoundRef sound) {
    DeviceLock lock(device_);
    mixer_.Loop(std::move(sound));
}

void SdlAudio::Stop() {
    DeviceLock lock(device_);
    mixer_.Stop();
}

void SdlAudio::SetVolume(float volume) {
    DeviceLock lock(device_);
    mixer_.SetVolume(volume);
}
