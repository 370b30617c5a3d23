#include <gtest/gtest.h>

#include <complex>
#include <numbers>

#include "content/SoundBank.h"
#include "content/kit/Synth.h"
#include "platform/Mixer.h"

namespace {

const Sound& Named(std::string_view name) {
    for (const Content::NamedSound& named : Content::SoundBank()) {
        if (named.name == name) return *named.sound;
    }
    ADD_FAILURE() << name;
    static const Sound none;
    return none;
}

/// How much the loudest 50 ms repeats itself at some pitch between 50 Hz and 2 kHz: near 1 for a note, low for a
/// burst of noise.
float Tonality(const Sound& sound) {
    const std::vector<float>& s = sound.samples;
    const size_t window = Sound::SAMPLE_RATE / 20;
    size_t at = 0;
    float loudest = -1;
    for (size_t i = 0; i + window <= s.size(); i += window / 4) {
        float energy = 0;
        for (size_t k = i; k < i + window; ++k) energy += s[k] * s[k];
        if (energy > loudest) loudest = energy, at = i;
    }
    float best = 0;
    for (size_t lag = Sound::SAMPLE_RATE / 2000; lag <= Sound::SAMPLE_RATE / 50; ++lag) {
        double product = 0, early = 0, late = 0;
        for (size_t k = at; k + lag < std::min(s.size(), at + window); ++k) {
            product += s[k] * s[k + lag];
            early += s[k] * s[k];
            late += s[k + lag] * s[k + lag];
        }
        if (early > 0 && late > 0) best = std::max(best, static_cast<float>(product / std::sqrt(early * late)));
    }
    return best;
}

/// The share of a sound's energy that lies below `hz`, from its spectrum.
double ShareBelow(const Sound& sound, float hz) {
    const std::vector<float>& s = sound.samples;
    const size_t n = s.size();
    double total = 0;
    for (float x : s) total += static_cast<double>(x) * x;
    if (n == 0 || total <= 0) return 0;
    double low = 0;
    const auto bins = static_cast<size_t>(hz * static_cast<float>(n) / Sound::SAMPLE_RATE);
    for (size_t k = 0; k <= bins; ++k) {
        // One bin of the transform, turning a phasor rather than calling sin and cos for every sample.
        const std::complex<double> step = std::polar(1.0, -2 * std::numbers::pi * static_cast<double>(k) / n);
        std::complex<double> turn = 1, bin = 0;
        for (float x : s) {
            bin += static_cast<double>(x) * turn;
            turn *= step;
        }
        low += (k == 0 ? 1.0 : 2.0) * std::norm(bin) / static_cast<double>(n);
    }
    return low / total;
}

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

// A shot is a burst of noise and a jingle is notes: neither may come out as the other.
TEST(SoundBank, ShotsAreNoiseAndJinglesAreNotes) {
    for (const char* shot : {"soundMachineGun", "soundGunSlow", "soundRain"})
        EXPECT_LT(Tonality(Named(shot)), 0.5f) << shot;
    for (const char* tune : {"soundMoney", "soundPositive", "soundBonus", "soundLevelUp", "soundWow", "dralvick"}) {
        EXPECT_GT(Tonality(Named(tune)), 0.9f) << tune;
    }
}

// A shot or a blast that is mostly rumble is lost on a small speaker and turns a battle to mud: each keeps its weight
// in the low middle, and an explosion is still no hiss.
TEST(SoundBank, BlastsAndShotsSpeakAboveTheRumble) {
    for (const char* name : {"soundExplosion", "soundExplodeSlow", "soundSniper", "soundMachineGun", "soundGunSlow"}) {
        EXPECT_LT(ShareBelow(Named(name), 100), 0.15) << name;
        EXPECT_LT(ShareBelow(Named(name), 250), 0.5) << name;
    }
    for (const char* blast : {"soundExplosion", "soundExplodeSlow"})
        EXPECT_GT(ShareBelow(Named(blast), 500), 0.25) << blast;
    // The measure itself: a 60 Hz hum lies all below 100 Hz, a 1 kHz tone none of it.
    Synth::Voice hum;
    hum.pitch = 60;
    hum.length = 0.5f;
    Synth::Voice whistle = hum;
    whistle.pitch = 1000;
    EXPECT_GT(ShareBelow(Synth::Render(std::vector{hum}), 100), 0.95);
    EXPECT_LT(ShareBelow(Synth::Render(std::vector{whistle}), 100), 0.01);
}

// Forty guns of a battle, firing as fast as they can, through the game's own mixer: loud, and never clipped.
TEST(SoundBank, FortyGunsAtOnceDoNotClip) {
    const Sound& shot = Named("soundMachineGun");
    const SoundRef clip = std::make_shared<const Sound>(shot);
    std::vector<float> out, sum;
    Mixer mixer;
    constexpr size_t PIECE = Sound::SAMPLE_RATE / 60;
    for (int frame = 0; frame < 60; ++frame) {
        // Each gun fires every fourth frame, the guns spread over the frames.
        for (int gun = 0; gun < 40; ++gun) {
            if ((frame + gun) % 4 != 0) continue;
            mixer.PlayOnce(clip);
            const size_t start = static_cast<size_t>(frame) * PIECE;
            sum.resize(std::max(sum.size(), start + shot.samples.size()));
            for (size_t i = 0; i < shot.samples.size(); ++i) sum[start + i] += shot.samples[i];
        }
        std::vector<float> piece(PIECE);
        mixer.Render(piece);
        out.insert(out.end(), piece.begin(), piece.end());
    }
    float peak = 0, unlimited = 0;
    for (float sample : out) peak = std::max(peak, std::abs(sample));
    for (float sample : sum) unlimited = std::max(unlimited, std::abs(sample));
    ASSERT_GT(unlimited, 1.0f) << "the crowd no longer needs the limiter, so this shows nothing";
    EXPECT_LE(peak, Mixer::CEILING);
    EXPECT_GT(peak, 0.8f * Mixer::CEILING) << "limited, not muted";
}

}  // namespace
