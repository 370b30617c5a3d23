#pragma once

#include "engine/Audio.h"

namespace Sounds {

enum SoundId : int {
    MONEY,
    ERROR,
    BONUS,
    WOW,
    INTERACT,  ///< A button.
    LEVELUP,
    DRALVICK,  ///< The maker's jingle.
    GOTYOU,
    ACTION,
    POSITIVE,
    MACHINEGUN,
    SNIPER,  ///< The cannon too.
    EXPLOSION,
    CHICKEN,
    HORN,
    GUNSLOW,  ///< Has no clip of its own, and plays nothing.
};

enum LoopId : int { LOOP_RAIN, LOOP_THEME, LOOP_TICK };

// The clips, which the scene provides.
inline SoundRef soundMoney;
inline SoundRef soundError;
inline SoundRef soundBonus;
inline SoundRef soundWow;
inline SoundRef soundInteract;
inline SoundRef soundLevelUp;
inline SoundRef dralvick;
inline SoundRef soundGotYou;
inline SoundRef soundAction;
inline SoundRef soundPositive;
inline SoundRef soundMachineGun;
inline SoundRef soundSniper;
inline SoundRef soundExplosion;
inline SoundRef soundChicken;
inline SoundRef soundHorn;
inline SoundRef soundGunSlow;
inline SoundRef soundExplodeSlow;
inline SoundRef soundRain;
inline SoundRef soundTheme;
inline SoundRef soundTickTock;

inline bool soundOn = true;
inline float volume = 1.0f;         ///< Of the one source that everything plays through.
inline int currentlyPlaying = -1;   ///< A LoopId, or none.
inline int previouslyPlaying = -1;  ///< The loop to come back to when the present one stops.

/// Applies the player's stored setting.
void Init();

/// Switches the sound and keeps the choice. Off only turns the volume down: everything still plays.
void SetSoundOn(bool on);

void PlaySound(SoundId sound);

/// Stopping a loop that had interrupted another brings that one back.
void PlayLoop(LoopId type, bool on);
void ResumeAudio(LoopId type);

void SetVolume(float level);

/// Cuts whatever is playing.
void StopAudio();

}  // namespace Sounds
