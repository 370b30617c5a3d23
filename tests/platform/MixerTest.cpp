/*
 * Feeds made-up sounds to the Mixer and inspects the samples it returns, with no sound card
 * involved. Rendering is what moves time on: a sound advances only as samples are drawn, so the
 * order of play and render calls decides what is heard.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Mixer.h"

namespace {

constexpr int RATE = Sound::SAMPLE_RATE;

// A sine wave that starts at zero, its length cut down to whole samples.
SoundRef Tone(float amplitude, float seconds, float hertz = 440) {
    auto sound = std::make_shared<Sound>();
    sound->samples.resize(static_cast<size_t>(seconds * RATE));
    for (size_t i = 0; i < sound->samples.size(); ++i) {
        sound->samples[i] = amplitude * std::sin(2 * 3.14159265f * hertz * static_cast<float>(i) / RATE);
    }
    return sound;
}

std::vector<float> Render(Mixer& mixer, float seconds) {
    // Filled in spans of 512, the last taking what is left: 1100 samples would go as 512, 512 and
    // 76.
    std::vector<float> out(static_cast<size_t>(seconds * RATE));
    // In pieces, as the sound card asks for it.
    for (size_t at = 0; at < out.size(); at += 512)
        mixer.Render(std::span(out).subspan(at, std::min<size_t>(512, out.size() - at)));
    return out;
}

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

TEST(MixerTest, FortyShotsAtOnceAreLoudButNeverClip) {
    Mixer mixer;
    // A gun's worth of one-shots, a few starting each frame, all at full scale.
    std::vector<float> out;
    for (int frame = 0; frame < 10; ++frame) {
        // Each shot has its own pitch, from 200 to 1643 Hz. Ten frames last a third of a second,
        // less than one shot, so all forty are still playing at the count below.
        for (int shot = 0; shot < 4; ++shot) mixer.PlayOnce(Tone(1.0f, 0.5f, 200.0f + 37.0f * (frame * 4 + shot)));
        const std::vector<float> piece = Render(mixer, 1.0f / 30);
        out.insert(out.end(), piece.begin(), piece.end());
    }
    EXPECT_EQ(mixer.PlayingCount(), 40);
    const std::vector<float> rest = Render(mixer, 0.5f);
    out.insert(out.end(), rest.begin(), rest.end());

    EXPECT_LE(Peak(out), Mixer::CEILING);
    EXPECT_GT(Peak(out), 0.8f * Mixer::CEILING) << "limited, not muted";
    EXPECT_EQ(mixer.PlayingCount(), 0);
}

TEST(MixerTest, AQuietSoundPassesUntouched) {
    Mixer mixer;
    const SoundRef tone = Tone(0.5f, 0.2f);
    mixer.PlayOnce(tone);
    mixer.SetVolume(0.5f);
    const std::vector<float> out = Render(mixer, 0.3f);
    // The volume was set after PlayOnce yet applies from the first sample. The peak is about 0.25,
    // and the limiter must leave it exactly alone.
    for (size_t i = 0; i < tone->samples.size(); ++i) ASSERT_FLOAT_EQ(out[i], 0.5f * tone->samples[i]) << i;
    EXPECT_EQ(Peak(std::span(out).subspan(tone->samples.size())), 0);
}

TEST(MixerTest, TheLimiterLetsGoAfterALoudPassage) {
    Mixer mixer;
    for (int i = 0; i < 10; ++i) mixer.PlayOnce(Tone(1.0f, 0.1f));
    // Ten equal waves in step add up to about ten times full scale for 0.1 s, which leaves 1.4 s
    // of silence for the limiter to recover.
    Render(mixer, 1.5f);
    const SoundRef quiet = Tone(0.3f, 0.1f);
    mixer.PlayOnce(quiet);
    const std::vector<float> out = Render(mixer, 0.1f);
    EXPECT_NEAR(Peak(out), Peak(quiet->samples), 0.01f);
}

TEST(MixerTest, LoopsReplaceEachOtherAndStopCutsEverything) {
    Mixer mixer;
    auto loop = std::make_shared<Sound>();
    loop->samples = {0.1f, 0.2f, 0.3f};
    mixer.Loop(loop);
    std::vector<float> out(7);
    mixer.Render(out);
    EXPECT_EQ(out, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}));
    mixer.Render(std::span(out).first(2));
    // Seven samples were two rounds of three and one more, so the next is the second.
    EXPECT_FLOAT_EQ(out[0], 0.2f) << "a loop runs on across pieces";

    auto other = std::make_shared<Sound>();
    other->samples = {-0.5f};
    mixer.Loop(other);
    mixer.PlayOnce(Tone(0.2f, 1));
    mixer.PlayOnce(nullptr);
    // Neither the loop nor the null sound is counted.
    EXPECT_EQ(mixer.PlayingCount(), 1);
    mixer.Stop();
    mixer.Render(out);
    // The buffer still held old samples, so Render has to write the silence itself.
    EXPECT_EQ(Peak(out), 0);
}

TEST(MixerTest, TooManyVoicesDropTheOldest) {
    Mixer mixer;
    auto click = std::make_shared<Sound>();
    // The clicks sound only in the first sample and the last sound only in the second, so each
    // output sample answers one question.
    click->samples = {0.001f, 0};
    auto last = std::make_shared<Sound>();
    last->samples = {0, 0.002f};
    for (int i = 0; i < Mixer::MAX_VOICES; ++i) mixer.PlayOnce(click);
    mixer.PlayOnce(last);
    EXPECT_EQ(mixer.PlayingCount(), Mixer::MAX_VOICES);
    std::vector<float> out(2);
    mixer.Render(out);
    // One click gave way. Had the newcomer been refused instead, all the clicks would sound here
    // and the second sample would be silent.
    EXPECT_NEAR(out[0], 0.001f * (Mixer::MAX_VOICES - 1), 1e-6f);
    EXPECT_FLOAT_EQ(out[1], 0.002f);
}

}  // namespace
