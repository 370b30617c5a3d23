/*
 * Builds the game's sounds from synthesised voices. Small helpers fill in one Voice; each recipe
 * below them layers several voices and renders them into a single immutable Sound. MakeBank pairs
 * every result with a slot name, SoundBank keeps that list for the life of the program, and
 * InstallSounds looks the names up to fill the player's slots. The random-looking parts start from
 * fixed seeds, so their timing and pitch come out the same on every run.
 */
#include "content/SoundBank.h"

#include <cmath>
#include <initializer_list>

#include "content/kit/Synth.h"
#include "game/core/Sounds.h"

namespace Content {
namespace {

using Synth::Envelope;
using Synth::Note;
using Synth::Voice;
using Synth::Wave;

SoundRef Make(std::initializer_list<Voice> voices, float level = 1) {
    return std::make_shared<const Sound>(Synth::Render(std::vector<Voice>(voices), level));
}

// The loop's length is given apart from the voices and has to agree with their timing: Rain passes
// 4 seconds, Theme 32 beats of 0.25, which is 8, and TickTock 1.
SoundRef MakeLoop(const std::vector<Voice>& voices, float seconds, float level = 1) {
    return std::make_shared<const Sound>(Synth::RenderLoop(voices, seconds, level));
}

constexpr Envelope PLUCK{0.002f, 0.12f, 0.25f, 0.12f};
constexpr Envelope HIT{0.001f, 0.04f, 0.2f, 0.08f};

Voice Tone(Wave wave, float start, float length, float pitch, float gain = 1, Envelope envelope = PLUCK) {
    Voice v;
    v.wave = wave;
    v.start = start;
    v.length = length;
    v.pitch = pitch;
    v.gain = gain;
    v.envelope = envelope;
    return v;
}

// Noise with a filter that moves from lowPass to lowPassEnd. The pitch of 18000 is the finest
// grain used here; recipes lower it afterwards where the noise should sound coarser. Gain starts
// at 1 and is likewise overridden by the caller.
Voice Burst(float start, float length, float lowPass, float lowPassEnd, unsigned seed, Envelope envelope = HIT) {
    Voice v = Tone(Wave::Noise, start, length, 18000, 1, envelope);
    v.lowPass = lowPass;
    v.lowPassEnd = lowPassEnd;
    v.seed = seed;
    return v;
}

// Takes its voice by value and returns the changed copy, so it can wrap a Tone inside an argument
// list.
Voice Sweep(Voice v, float pitchEnd) {
    v.pitchEnd = pitchEnd;
    return v;
}

// Two quick notes, the second 0.07 after the first and held longer. Each square wave is doubled by
// a sine twelve steps higher: 14 with 26, then 19 with 31.
SoundRef Coin() {
    return Make({Tone(Wave::Square, 0, 0.05f, Note(14), 0.5f), Tone(Wave::Sine, 0, 0.05f, Note(26), 0.5f),
                 Tone(Wave::Square, 0.07f, 0.22f, Note(19), 0.5f), Tone(Wave::Sine, 0.07f, 0.3f, Note(31), 0.6f)});
}

SoundRef Error() {
    Voice low = Tone(Wave::Square, 0, 0.12f, Note(-17), 0.8f, {0.004f, 0.05f, 0.8f, 0.04f});
    low.lowPass = 1400;
    // A copy, made after the filter is set, so both buzzes share length, envelope and cutoff. Only
    // the start and the pitch differ, from -17 down to -21.
    Voice lower = low;
    lower.start = 0.15f;
    lower.pitch = Note(-21);
    return Make({low, lower});
}

// Plays the notes one after another, each as a main voice and a quieter sine twelve steps above
// it. The list must not be empty, because the end of the function reaches back to the last two
// voices.
SoundRef Arpeggio(Wave wave, std::initializer_list<int> notes, float step, float last, float level = 1) {
    std::vector<Voice> voices;
    float at = 0;
    for (int n : notes) {
        voices.push_back(Tone(wave, at, step, Note(n), 0.7f));
        voices.push_back(Tone(Wave::Sine, at, step, Note(n + 12), 0.3f));
        at += step;
    }
    // The final note owns the last two voices, and both must be lengthened or its overtone would
    // stop early. For soundBonus the notes start at 0, 0.07, 0.14 and 0.21, and the last one is
    // held for 0.25.
    voices.back().length = last;
    voices[voices.size() - 2].length = last;
    return std::make_shared<const Sound>(Synth::Render(voices, level));
}

SoundRef Wow() {
    Voice rise = Sweep(Tone(Wave::Triangle, 0, 0.35f, Note(-2), 0.8f, {0.03f, 0.2f, 0.7f, 0.25f}), Note(17));
    rise.vibrato = 0.4f;
    std::vector<Voice> voices{rise};
    // Six short sparkles over the top of the rise, from 0.25 to 0.5, running through notes 27, 30
    // and 33 twice.
    for (int i = 0; i < 6; ++i) {
        voices.push_back(Tone(Wave::Sine, 0.25f + 0.05f * static_cast<float>(i), 0.03f, Note(27 + 3 * (i % 3)), 0.3f));
    }
    return std::make_shared<const Sound>(Synth::Render(voices));
}

SoundRef Click() {
    return Make({Sweep(Tone(Wave::Sine, 0, 0.02f, 1100, 1, {0.001f, 0.02f, 0.3f, 0.03f}), 500),
                 Burst(0, 0.008f, 6000, 2000, 3, {0.001f, 0.005f, 0.2f, 0.01f})},
                0.6f);
}

SoundRef Jingle() {
    // The maker's mark: a bright little tune over a walking bass.
    const int melody[] = {0, 4, 7, 12, 11, 7, 9, 12};
    const float beat = 0.14f;
    std::vector<Voice> voices;
    for (int i = 0; i < 8; ++i) {
        const float at = beat * static_cast<float>(i);
        // Notes last 0.8 of a beat, which leaves a small gap between them; the eighth is held for
        // 0.5 as the ending.
        voices.push_back(Tone(Wave::Triangle, at, i == 7 ? 0.5f : beat * 0.8f, Note(melody[i] + 3), 0.7f));
        voices.push_back(Tone(Wave::Sine, at, i == 7 ? 0.5f : beat * 0.8f, Note(melody[i] + 15), 0.2f));
    }
    // The bass moves at half the melody's speed, one note every 0.28, and stays on -21 until its
    // fourth note steps up to -16.
    for (int i = 0; i < 4; ++i) {
        Voice bass =
            Tone(Wave::Square, beat * 2 * static_cast<float>(i), beat * 1.6f, Note(-21 + (i == 3 ? 5 : 0)), 0.35f);
        bass.lowPass = 700;
        voices.push_back(bass);
    }
    return std::make_shared<const Sound>(Synth::Render(voices));
}

SoundRef GotYou() {
    std::vector<Voice> voices;
    const int fall[] = {-5, -6, -7};
    // Three falling notes, -17, -18 and -19, start 0.3 apart. The first two last 0.22, so they are
    // heard separately; the third is held for 0.6 with a wobble. The filter opening from 500 to
    // 1800 on each makes the "wah".
    for (int i = 0; i < 3; ++i) {
        Voice wah = Tone(Wave::Saw, 0.3f * static_cast<float>(i), i == 2 ? 0.6f : 0.22f, Note(fall[i] - 12), 0.8f,
                         {0.02f, 0.1f, 0.8f, 0.15f});
        wah.lowPass = 500;
        wah.lowPassEnd = 1800;
        if (i == 2) wah.vibrato = 0.6f;
        voices.push_back(wah);
    }
    return std::make_shared<const Sound>(Synth::Render(voices));
}

SoundRef Action() {
    // The noise brightens from 600 to 5000 and lasts 0.18, so the two tones that enter at 0.16
    // overlap its end and seem to be where it lands.
    Voice whoosh = Burst(0, 0.18f, 600, 5000, 5, {0.08f, 0.1f, 0.5f, 0.1f});
    whoosh.gain = 0.6f;
    return Make(
        {whoosh, Tone(Wave::Triangle, 0.16f, 0.12f, Note(12), 0.6f), Tone(Wave::Sine, 0.16f, 0.2f, Note(24), 0.4f)});
}

SoundRef Positive() {
    return Make({Tone(Wave::Triangle, 0, 0.08f, Note(7), 0.7f), Tone(Wave::Triangle, 0.09f, 0.2f, Note(14), 0.7f),
                 Tone(Wave::Sine, 0.09f, 0.25f, Note(26), 0.25f)});
}

SoundRef GunShot(float stretch) {
    // A bright crack, the bark of the powder, a short thump and a little room after it. Stretched, it is the same
    // shot heard slowed down: longer, lower and coarser, though its thump stays where a small speaker can play it.
    Voice crack = Burst(0, 0.012f * stretch, 9000 / stretch, 2500 / stretch, 7,
                        {0.0005f, 0.012f * stretch, 0.35f, 0.03f * stretch});
    crack.highPass = 900 / stretch;
    crack.pitch = 18000 / stretch;
    Voice bark =
        Burst(0, 0.03f * stretch, 3200 / stretch, 700 / stretch, 8, {0.001f, 0.03f * stretch, 0.4f, 0.06f * stretch});
    bark.pitch = 18000 / stretch;
    bark.highPass = 150;
    bark.gain = 0.8f;
    // The square root lowers the thump less than the rest: at a stretch of 3 it starts near 104,
    // where dividing by 3 would give 60. At a stretch of 1 every factor here is 1 and changes
    // nothing.
    const float deep = std::sqrt(stretch);
    Voice thump = Sweep(Tone(Wave::Sine, 0, 0.03f * stretch, 180 / deep, 0.35f, {0.001f, 0.03f, 0.3f, 0.05f * stretch}),
                        90 / deep);
    Voice room = Burst(0.02f * stretch, 0.05f * stretch, 1800 / stretch, 400 / deep, 6,
                       {0.01f, 0.05f * stretch, 0.3f, 0.08f * stretch});
    room.pitch = 18000 / stretch;
    room.highPass = 150;
    room.gain = 0.3f;
    return Make({crack, bark, thump, room});
}

SoundRef Sniper() {
    // The whip-crack of a heavy rifle, its bark across the yard, an echo rolling back off the forest, and the bolt
    // worked for the next round. Its weight is in the bark, not in a rumble that a small speaker cannot play.
    Voice crack = Burst(0, 0.015f, 14000, 4000, 9, {0.0003f, 0.015f, 0.4f, 0.04f});
    crack.highPass = 1500;
    crack.gain = 1.1f;
    Voice bark = Burst(0, 0.05f, 3800, 700, 10, {0.001f, 0.05f, 0.45f, 0.12f});
    bark.highPass = 220;
    bark.pitch = 9000;
    Voice body = Burst(0.003f, 0.07f, 1100, 260, 11, {0.002f, 0.07f, 0.5f, 0.22f});
    body.highPass = 120;
    body.pitch = 4000;
    body.gain = 1.1f;
    Voice thump = Sweep(Tone(Wave::Sine, 0, 0.03f, 300, 0.4f, {0.001f, 0.03f, 0.3f, 0.08f}), 130);
    std::vector<Voice> voices{crack, bark, body, thump};
    // Each echo comes back later, duller and quieter.
    const float echoes[][3] = {{0.12f, 2000, 0.4f}, {0.26f, 1300, 0.22f}, {0.42f, 900, 0.1f}};
    for (unsigned i = 0; i < 3; ++i) {
        // Each echo's filter closes to 0.4 of where it began, so the first goes from 2000 to 800.
        // The seeds 14 to 16 differ from those of the layers above.
        Voice echo = Burst(echoes[i][0], 0.06f, echoes[i][1], echoes[i][1] * 0.4f, 14 + i, {0.01f, 0.06f, 0.4f, 0.15f});
        echo.highPass = 250;
        echo.pitch = 7000;
        echo.gain = echoes[i][2];
        voices.push_back(echo);
    }
    // Back and forward: two dry clacks of steel.
    for (float at : {0.55f, 0.66f}) {
        Voice clack = Burst(at, 0.006f, 7000, 3000, 18, {0.0003f, 0.006f, 0.3f, 0.02f});
        clack.highPass = 1800;
        clack.gain = 0.35f;
        voices.push_back(clack);
        voices.push_back(Tone(Wave::Square, at, 0.008f, 1700, 0.08f, {0.0003f, 0.008f, 0.2f, 0.015f}));
    }
    return std::make_shared<const Sound>(Synth::Render(voices));
}

SoundRef Explosion(float stretch) {
    // A hard crack, a gritty boom in the low middle that a small speaker still plays, and gravel pattering down
    // after it, over only a touch of sub-bass: a blast that is all rumble turns to mud under the guns. Stretched,
    // it is the same blast slowed down.
    const float deep = std::sqrt(stretch);
    // Times are multiplied by the stretch and this crack's frequencies divided by it: at 2.5 it
    // lasts 0.05 instead of 0.02 and its filter starts at 3200 instead of 8000.
    Voice crack = Burst(0, 0.02f * stretch, 8000 / stretch, 2500 / stretch, 11,
                        {0.0005f, 0.02f * stretch, 0.5f, 0.06f * stretch});
    crack.highPass = 800 / stretch;
    crack.gain = 0.8f;
    Voice boom =
        Burst(0, 0.12f * stretch, 2600 / stretch, 380 / deep, 12, {0.002f, 0.15f * stretch, 0.55f, 0.5f * stretch});
    boom.pitch = 5000 / stretch;  // coarse, so that it grinds
    boom.highPass = 130;
    boom.gain = 1.3f;
    // As in GunShot, the low end follows the square root: at a stretch of 2.5 the sweep starts
    // near 108, not 68.
    Voice thump = Sweep(Tone(Wave::Sine, 0, 0.06f * stretch, 170 / deep, 0.45f, {0.002f, 0.08f, 0.5f, 0.25f * stretch}),
                        75 / deep);
    Voice crackle = Burst(0.05f * stretch, 0.3f * stretch, 2500, 600, 13, {0.05f, 0.2f, 0.4f, 0.3f * stretch});
    crackle.pitch = 900;  // a rough, gravelly rattle
    crackle.highPass = 300;
    crackle.gain = 0.4f;
    std::vector<Voice> voices{crack, boom, thump, crackle};
    unsigned seed = 29;
    for (int i = 0; i < 7; ++i) {
        // A small pseudo-random step; unsigned arithmetic wraps, so the overflow is well defined.
        // The number serves both as the pebble's time and as its noise seed. From 29 the first
        // step gives 1937183378, whose remainder by 450 is 428, so that pebble falls at 0.578
        // times the stretch. Every pebble lands between 0.15 and 0.6 times the stretch.
        seed = seed * 1103515245u + 12345u;
        const float at = (0.15f + static_cast<float>(seed % 450) / 1000.0f) * stretch;
        Voice pebble = Burst(at, 0.008f, 6000 / deep, 2500 / deep, seed, {0.0005f, 0.008f, 0.3f, 0.03f});
        pebble.highPass = 1200 / deep;
        // Loudness falls from 0.3 to 0.12 in the order the pebbles are made, not the order they
        // are heard, since their times are scattered.
        pebble.gain = 0.3f - 0.03f * static_cast<float>(i);
        voices.push_back(pebble);
    }
    return std::make_shared<const Sound>(Synth::Render(voices));
}

SoundRef Cluck() {
    // Two clucks and a rising "bawk": a buzzy voice bent up and down, through a throat-like filter.
    std::vector<Voice> voices;
    const float starts[] = {0, 0.12f, 0.26f};
    const float lengths[] = {0.05f, 0.05f, 0.16f};
    for (int i = 0; i < 3; ++i) {
        Voice v = Tone(Wave::Square, starts[i], lengths[i], i == 2 ? 520 : 640, 0.8f, {0.005f, 0.04f, 0.7f, 0.05f});
        // The two clucks drop from 640 to 430; the closing "bawk" climbs from 520 to 820 and is
        // the only one that wobbles.
        v.pitchEnd = i == 2 ? 820 : 430;
        v.duty = 0.3f;
        v.lowPass = 2600;
        v.highPass = 300;
        v.vibrato = i == 2 ? 1.0f : 0;
        voices.push_back(v);
    }
    return std::make_shared<const Sound>(Synth::Render(voices));
}

SoundRef Horn() {
    std::vector<Voice> voices;
    // All three voices start together, so they sound as one chord instead of a tune.
    for (int interval : {0, 3, 7}) {
        Voice v = Tone(Wave::Saw, 0, 0.7f, Note(-24 + interval), 0.6f, {0.06f, 0.2f, 0.8f, 0.25f});
        v.lowPass = 900;
        v.vibrato = 0.15f;
        voices.push_back(v);
    }
    return std::make_shared<const Sound>(Synth::Render(voices));
}

SoundRef Rain() {
    std::vector<Voice> voices;
    // The hiss lasts the full 4 seconds of the loop, so there is rain under every drip.
    Voice hiss = Burst(0, 4, 5200, 0, 13, {0.001f, 0.01f, 1, 0.001f});
    hiss.highPass = 700;
    hiss.gain = 0.7f;
    voices.push_back(hiss);
    // Drips, at no even beat.
    unsigned seed = 17;
    for (int i = 0; i < 24; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Below 3.9, so that every drip starts inside the 4 second loop. The same number sets the
        // pitch, between 1800 and 3099. As 3900 is three times 1300, the time fixes the pitch: the
        // first drip comes at 0.626 with a pitch of 2426.
        const float at = static_cast<float>(seed % 3900) / 1000.0f;
        const float pitch = 1800 + static_cast<float>(seed % 1300);
        voices.push_back(Sweep(Tone(Wave::Sine, at, 0.01f, pitch, 0.25f, {0.001f, 0.01f, 0.3f, 0.03f}), pitch * 1.6f));
    }
    return MakeLoop(voices, 4, 0.5f);
}

SoundRef Theme() {
    // A cheerful farmyard tune, eight bars long, that loops without a seam.
    const float beat = 0.25f;
    // One entry per beat, four to a bar; -99 is a rest. The note loop and the loop length both
    // count 32 beats, so a longer tune has to change them too.
    const int melody[] = {7, 9, 11, 7, 12, 11, 9, -99, 7, 9, 11, 14, 12, -99, 11,  9,
                          4, 7, 9,  4, 11, 9,  7, -99, 2, 4, 7,  9,  7,  -99, -99, -99};
    const int bass[] = {-17, -10, -17, -10, -20, -13, -15, -10};
    std::vector<Voice> voices;
    for (int i = 0; i < 32; ++i) {
        if (melody[i] == -99) continue;
        voices.push_back(Tone(Wave::Triangle, beat * static_cast<float>(i), beat * 0.7f, Note(melody[i]), 0.55f));
        voices.push_back(Tone(Wave::Square, beat * static_cast<float>(i), beat * 0.5f, Note(melody[i]), 0.08f));
    }
    for (int bar = 0; bar < 8; ++bar) {
        for (int half = 0; half < 2; ++half) {
            // Two bass notes a bar, on the first and third beats, the second one seven steps
            // higher: the first bar plays -17, then -10.
            Voice b = Tone(Wave::Square, beat * static_cast<float>(bar * 4 + half * 2), beat * 1.4f,
                           Note(bass[bar] + (half ? 7 : 0)), 0.35f);
            b.lowPass = 600;
            voices.push_back(b);
        }
        // The hats fall on the second and fourth beats, between the bass notes. Each bar has its
        // own seed, and the second hat is a copy that shares it.
        Voice hat = Burst(beat * static_cast<float>(bar * 4 + 1), 0.01f, 9000, 0, 20 + static_cast<unsigned>(bar),
                          {0.001f, 0.02f, 0.1f, 0.03f});
        hat.highPass = 5000;
        hat.gain = 0.25f;
        voices.push_back(hat);
        Voice hat2 = hat;
        hat2.start += beat * 2;
        voices.push_back(hat2);
    }
    return MakeLoop(voices, beat * 32, 0.6f);
}

SoundRef TickTock() {
    Voice tick = Burst(0, 0.006f, 9000, 0, 31, {0.0005f, 0.01f, 0.2f, 0.02f});
    tick.highPass = 2500;
    Voice tickTone = Tone(Wave::Sine, 0, 0.01f, 2400, 0.5f, {0.0005f, 0.01f, 0.2f, 0.03f});
    // The tock is the tick moved half a second on, and in a loop of one second that keeps the beat
    // even across the join. Its filters sit lower, so it sounds duller.
    Voice tock = tick;
    tock.start = 0.5f;
    tock.highPass = 900;
    tock.lowPass = 4000;
    Voice tockTone = tickTone;
    tockTone.start = 0.5f;
    tockTone.pitch = 1500;
    return MakeLoop({tick, tickTone, tock, tockTone}, 1, 0.5f);
}

// The third field is loops, which is false unless given. The names must match the strings in
// InstallSounds letter for letter.
std::vector<NamedSound> MakeBank() {
    return {
        {"soundMoney", Coin()},
        {"soundError", Error()},
        {"soundBonus", Arpeggio(Wave::Triangle, {0, 4, 7, 12}, 0.07f, 0.25f)},
        {"soundWow", Wow()},
        {"soundInteract", Click()},
        {"soundLevelUp", Arpeggio(Wave::Square, {-5, 0, 4, 7, 12}, 0.09f, 0.45f)},
        {"dralvick", Jingle()},
        {"soundGotYou", GotYou()},
        {"soundAction", Action()},
        {"soundPositive", Positive()},
        {"soundMachineGun", GunShot(1)},
        {"soundSniper", Sniper()},
        {"soundExplosion", Explosion(1)},
        {"soundChicken", Cluck()},
        {"soundHorn", Horn()},
        {"soundGunSlow", GunShot(3)},
        {"soundExplodeSlow", Explosion(2.5f)},
        {"soundRain", Rain(), true},
        {"soundTheme", Theme(), true},
        {"soundTickTock", TickTock(), true},
    };
}

}  // namespace

const std::vector<NamedSound>& SoundBank() {
    // A function's static is initialised once even if several threads arrive together, so the
    // costly rendering happens only on the first call.
    static const std::vector<NamedSound> bank = MakeBank();
    return bank;
}

void InstallSounds() {
    // A name that is not in the bank yields a null sound without any message, so a misspelling
    // shows up only as an empty slot. Only the sound is handed over; the loops flag stays in the
    // bank.
    const auto find = [](std::string_view name) {
        for (const NamedSound& s : SoundBank()) {
            if (s.name == name) return s.sound;
        }
        return SoundRef{};
    };
    // A new sound needs a row in MakeBank and a line here.
    Sounds::soundMoney = find("soundMoney");
    Sounds::soundError = find("soundError");
    Sounds::soundBonus = find("soundBonus");
    Sounds::soundWow = find("soundWow");
    Sounds::soundInteract = find("soundInteract");
    Sounds::soundLevelUp = find("soundLevelUp");
    Sounds::dralvick = find("dralvick");
    Sounds::soundGotYou = find("soundGotYou");
    Sounds::soundAction = find("soundAction");
    Sounds::soundPositive = find("soundPositive");
    Sounds::soundMachineGun = find("soundMachineGun");
    Sounds::soundSniper = find("soundSniper");
    Sounds::soundExplosion = find("soundExplosion");
    Sounds::soundChicken = find("soundChicken");
    Sounds::soundHorn = find("soundHorn");
    Sounds::soundGunSlow = find("soundGunSlow");
    Sounds::soundExplodeSlow = find("soundExplodeSlow");
    Sounds::soundRain = find("soundRain");
    Sounds::soundTheme = find("soundTheme");
    Sounds::soundTickTock = find("soundTickTock");
}

}  // namespace Content
