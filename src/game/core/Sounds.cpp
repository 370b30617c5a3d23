/*
 * Plays one-shot sounds and one background loop at a time through the audio device.
 * currentlyPlaying is the loop started last, and previouslyPlaying the one to return to when a
 * later loop is switched off. Muting only sets the volume to 0, so the loops are tracked as usual
 * meanwhile.
 */
#include "game/core/Sounds.h"

#include "engine/Devices.h"
#include "game/persistence/LocalStore.h"
#include "rules/None.h"

namespace Sounds {
namespace {

SoundRef Clip(int sound) {
    switch (sound) {
        case MONEY: return soundMoney;
        case ERROR: return soundError;
        case BONUS: return soundBonus;
        case WOW: return soundWow;
        case INTERACT: return soundInteract;
        case LEVELUP: return soundLevelUp;
        case DRALVICK: return dralvick;
        case GOTYOU: return soundGotYou;
        case ACTION: return soundAction;
        case POSITIVE: return soundPositive;
        case MACHINEGUN: return soundMachineGun;
        case SNIPER: return soundSniper;
        case EXPLOSION: return soundExplosion;
        case CHICKEN: return soundChicken;
        case HORN: return soundHorn;
        default: return nullptr;
    }
}

SoundRef LoopClip(int type) {
    switch (type) {
        case LOOP_RAIN: return soundRain;
        case LOOP_THEME: return soundTheme;
        case LOOP_TICK: return soundTickTock;
        default: return nullptr;
    }
}

void StartLoop(int type) {
    currentlyPlaying = type;
    if (Devices::audio) Devices::audio->Loop(LoopClip(type));
}

}  // namespace

void Init() {
    soundOn = SaveLoad::LoadLocal(SaveLoad::SOUND) != "f";
    if (!soundOn) SetVolume(0);
    currentlyPlaying = previouslyPlaying = NONE;
}

void SetVolume(float level) {
    volume = level;
    if (Devices::audio) Devices::audio->SetVolume(level);
}

void SetSoundOn(bool on) {
    soundOn = on;
    SaveLoad::SaveLocal(SaveLoad::SOUND, on ? "" : "f");
    SetVolume(on ? 1.0f : 0.0f);
}

void PlaySound(SoundId sound) {
    SoundRef clip = Clip(sound);
    if (clip && Devices::audio) Devices::audio->PlayOnce(std::move(clip));
}

// With the theme on and then the rain, the rain is current and the theme previous. Switching the
// rain off stops it and starts the theme again; switching the theme off after that clears both.
void PlayLoop(LoopId type, bool on) {
    if (on) {
        StartLoop(type);
        // A loop started over another does not displace the one remembered.
        if (previouslyPlaying == NONE) previouslyPlaying = type;
        return;
    }
    if (type == currentlyPlaying) {
        currentlyPlaying = NONE;
        // Has to come before ResumeAudio, or it would silence the loop just resumed.
        StopAudio();
    }
    if (previouslyPlaying == NONE) return;
    if (type != previouslyPlaying) {
        ResumeAudio(static_cast<LoopId>(previouslyPlaying));
    } else {
        // The remembered loop itself was switched off. If another is playing over it, that one
        // plays on and later ends in silence.
        previouslyPlaying = NONE;
    }
}

void ResumeAudio(LoopId type) { StartLoop(type); }

void StopAudio() {
    if (Devices::audio) Devices::audio->Stop();
}

}  // namespace Sounds
