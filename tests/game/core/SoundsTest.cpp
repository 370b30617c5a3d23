/*
 * Drives the Sounds player against an audio device that records instead of playing. PlaySound and
 * PlayLoop look a clip up by its id and hand it to Devices::audio, where the tests see which clips
 * arrived, which loop is running and at what volume. The on/off choice goes through
 * Devices::preferences, and Init turns it into a volume.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/Devices.h"
#include "engine/Services.h"
#include "game/core/Sounds.h"
#include "game/persistence/LocalStore.h"
#include "platform/FilePreferences.h"
#include "rules/None.h"

namespace {

/// Remembers what it was asked to play.
class RecordingAudio : public AudioDevice {
  public:
    void PlayOnce(SoundRef sound) override { played.push_back(sound); }
    void Loop(SoundRef sound) override { loop = sound; }
    // A null loop stands for silence, which lets a test tell a stopped loop from one that was
    // replaced.
    void Stop() override { loop = nullptr; }
    void SetVolume(float level) override { volume = level; }

    std::vector<SoundRef> played;
    SoundRef loop;
    float volume = 1;
};

using OneSetting = MemoryPreferences;

// Every call makes a new Sound, so two clips are equal only if they are the same object.
SoundRef Clip() { return std::make_shared<Sound>(); }

class SoundPlayer : public ::testing::Test {
  protected:
    void SetUp() override {
        Devices::audio = &audio;
        Devices::preferences = &preferences;
        Sounds::soundMoney = money;
        // Left null on purpose, as the sniper clip is, to give the tests ids without a clip.
        Sounds::soundBonus = nullptr;
        Sounds::soundMachineGun = gun;
        Sounds::soundGunSlow = slowGun;
        Sounds::soundSniper = nullptr;
        Sounds::soundTheme = theme;
        Sounds::soundRain = rain;
        // Init comes last because it reads the stored switch and sets the volume on the device.
        Sounds::Init();
    }
    void TearDown() override {
        Devices::audio = nullptr;
        Devices::preferences = nullptr;
    }

    RecordingAudio audio;
    OneSetting preferences;
    SoundRef money = Clip(), gun = Clip(), slowGun = Clip(), theme = Clip(), rain = Clip();
};

TEST_F(SoundPlayer, SoundOffStillPlaysEverythingButAtNoVolume) {
    preferences.entries[SaveLoad::SOUND] = "f";
    Sounds::Init();
    EXPECT_FALSE(Sounds::soundOn);
    EXPECT_EQ(audio.volume, 0);
    Sounds::PlaySound(Sounds::MONEY);
    EXPECT_EQ(audio.played, std::vector<SoundRef>{money});

    Sounds::SetSoundOn(true);
    EXPECT_EQ(audio.volume, 1);
    EXPECT_EQ(preferences.entries[SaveLoad::SOUND], "");
    Sounds::SetSoundOn(false);
    EXPECT_EQ(preferences.entries[SaveLoad::SOUND], "f");
}

TEST_F(SoundPlayer, IdsWithoutAClipPlayNothing) {
    Sounds::PlaySound(Sounds::BONUS);
    Sounds::PlaySound(Sounds::GUNSLOW);  // though its slow clip is there
    // An id outside the known range must be ignored like one whose clip is null.
    Sounds::PlaySound(static_cast<Sounds::SoundId>(99));
    EXPECT_TRUE(audio.played.empty());
}

TEST_F(SoundPlayer, TheSlowMotionClipsPlayInPlaceOfTheUsualOnes) {
    // The swap happens after Init, so PlaySound has to read the field at the time of the call. The
    // sniper has no slow clip and adds nothing to the list.
    Sounds::soundMachineGun = Sounds::soundGunSlow;
    Sounds::soundSniper = nullptr;
    Sounds::PlaySound(Sounds::MACHINEGUN);
    Sounds::PlaySound(Sounds::SNIPER);
    EXPECT_EQ(audio.played, std::vector<SoundRef>{slowGun});
}

TEST_F(SoundPlayer, StoppingALoopBringsBackTheOneItInterrupted) {
    Sounds::PlayLoop(Sounds::LOOP_THEME, true);
    Sounds::PlayLoop(Sounds::LOOP_RAIN, true);
    EXPECT_EQ(audio.loop, rain);
    Sounds::PlayLoop(Sounds::LOOP_RAIN, false);
    EXPECT_EQ(audio.loop, theme);
    EXPECT_EQ(Sounds::currentlyPlaying, Sounds::LOOP_THEME);

    Sounds::PlayLoop(Sounds::LOOP_THEME, false);
    EXPECT_EQ(audio.loop, nullptr);
    EXPECT_EQ(Sounds::currentlyPlaying, NONE);
    // The remembered loop must be forgotten too, or a later stop could bring the theme back.
    EXPECT_EQ(Sounds::previouslyPlaying, NONE);
}

}  // namespace
