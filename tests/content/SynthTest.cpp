#include <gtest/gtest.h>

#include "content/SoundBank.h"
#include "content/kit/Synth.h"

namespace {

int Crossings(const Sound& sound, size_t from, size_t to) {
    int crossings = 0;
    for (size_t i = from + 1; i < to; ++i) crossings += (sound.samples[i - 1] < 0) != (sound.samples[i] < 0);
    return crossings;
}

TEST(Synth, PlaysItsPitchAndSweepsAndFallsSilentAfterTheRelease) {
    Synth::Voice tone;
    tone.length = 0.5f;
    tone.pitch = 441;
    tone.envelope = {0.01f, 0.01f, 1, 0.1f};
    const Sound steady = Synth::Render(std::vector{tone});
    EXPECT_NEAR(Synth::Seconds(steady), 0.6f, 0.01f);
    // 441 Hz crosses zero 882 times a second: over 0.2 s, 176.
    EXPECT_NEAR(Crossings(steady, 2205, 6615), 176, 2);

    Synth::Voice sweep = tone;
    sweep.pitchEnd = 882;
    const Sound rising = Synth::Render(std::vector{sweep});
    EXPECT_GT(Crossings(rising, 8820, 11025), Crossings(rising, 1000, 3205) * 1.4f);

    Synth::Voice late = tone;
    late.start = 0.3f;
    const Sound delayed = Synth::Render(std::vector{late});
    for (size_t i = 0; i < 6000; ++i) ASSERT_EQ(delayed.samples[i], 0) << i;
}

TEST(Synth, LevelsLoudAndQuietVoicesAlike) {
    Synth::Voice loud, quiet;
    loud.gain = 5;
    quiet.gain = 0.01f;
    const Sound a = Synth::Render(std::vector{loud}), b = Synth::Render(std::vector{quiet});
    EXPECT_NEAR(Synth::Loudness(a), Synth::Loudness(b), 1e-3f);
    EXPECT_LE(Synth::Peak(a), Synth::PEAK);
}

// Every sound of the game: short, at its level, with headroom for a crowd, and its loops without a click.
TEST(SoundBank, SoundsAreShortLevelAndLeaveHeadroom) {
    ASSERT_EQ(Content::SoundBank().size(), 20u);
    for (const Content::NamedSound& named : Content::SoundBank()) {
        SCOPED_TRACE(std::string(named.name));
        ASSERT_TRUE(named.sound);
        const Sound& s = *named.sound;
        ASSERT_FALSE(s.samples.empty());
        EXPECT_LE(Synth::Peak(s), Synth::PEAK + 1e-6f);
        EXPECT_GT(Synth::Loudness(s), Synth::LOUDNESS * 0.35f);
        EXPECT_LT(Synth::Loudness(s), Synth::LOUDNESS * 1.05f);
        if (named.loops) {
            EXPECT_LT(std::abs(s.samples.front() - s.samples.back()), 0.05f);
        } else {
            EXPECT_LT(Synth::Seconds(s), 2.5f);
        }
    }
}

TEST(SoundBank, EverySoundIsDistinct) {
    const auto& bank = Content::SoundBank();
    for (size_t i = 0; i < bank.size(); ++i) {
        for (size_t j = i + 1; j < bank.size(); ++j) {
            EXPECT_NE(bank[i].sound->samples, bank[j].sound->samples) << bank[i].name << " and " << bank[j].name;
        }
    }
}

}  // namespace
