// What a returning player waits for: an hour away caught up on the reference bases, beside the floor that a bare loop
// over as many moving things sets on this machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "content/Assets.h"
#include "content/Scenes.h"
#include "engine/Devices.h"
#include "engine/InputFeed.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "game/battle/Replay.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/Simulation.h"
#include "game/core/WindowState.h"
#include "game/defences/ReferenceBases.h"
#include "game/persistence/BattleCheck.h"
#include "game/persistence/CatchUp.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/persistence/OwnBase.h"
#include "game/zombies/Zombie.h"
#include "rules/BattleRules.h"
#include "rules/SecureRecord.h"

namespace {

constexpr int HOUR = 3600 * SaveLoad::OFFLINEFRAMERATE;
constexpr float DAY = 24 * 3600;
constexpr float RETURNTIME = 1000;     // on the engine's clock, when the player comes back
constexpr int FALLINGDIFFICULTY = 63;  // the late base falls in the last hours of the day
const std::filesystem::path SOURCE = std::filesystem::path(__FILE__).parent_path() / "../..";

double wallClock = 1.8e9;

/// The reference base, built once, as its two records.
struct Base {
    Rules::SaveRecord record;
    Rules::SecureRecord secure;
    int turrets = 0;
};

const Base& Prepare(const std::string& name) {
    static std::map<std::string, Base> bases;
    static bool sceneBuilt = false;
    if (!sceneBuilt) {
        sceneBuilt = true;
        InputFeed::SetScreenSize(1024, 600);
        Devices::wallClock = [] { return wallClock; };
        SaveLoad::ApplyPriceFile(SOURCE / "data/prices.toml");
        Content::Load(Content::FindAssetFolder(SOURCE));
        Content::BuildHomeScene();
        Frame::Step();
    }
    auto found = bases.find(name);
    if (found != bases.end()) return found->second;
    // Each base is built as a new game's on the cleared map, whichever base was built or measured before it.
    Passive::BuildReferenceBase(*Passive::FindReferenceBase(name));
    Base base{*Rules::ParseSaveRecord(SaveLoad::Save()), SaveLoad::SecureState(), 0};
    for (int type : {MACHINEGUN, SAM, SNIPER, CANNON, TAR, LOGTHROWER}) {
        base.turrets += static_cast<int>(base.secure.objects[type].size());
    }
    return bases.emplace(name, std::move(base)).first->second;
}

/// The run's clock starts from the same time each time, so that each load is the same run step for step.
void StartTheClock() {
    Time::Detail::now = RETURNTIME;
    Time::Detail::scaledFrames = static_cast<double>(RETURNTIME) * Time::FRAME_RATE;
}

void Reload(const Base& base) {
    StartTheClock();
    SaveLoad::ClearMap();
    // The record's timers count from the clock of now, as the game's own load finds it.
    SaveLoad::secondsOffline = 0;
    SaveLoad::secondsOfflineUnpaused = 0;
    SaveLoad::Load(&base.record, base.secure, Time::Now(), Rules::PERSONAL);
}

/// One hour of catch-up; the mean number of live zombies over its steps, or nothing when the base fell.
std::optional<double> CatchUpHour() {
    SaveLoad::StartFastForward(HOUR, Time::Now());
    int64_t zombies = 0;
    while (SaveLoad::FastForwardStep()) zombies += Zombie::numZombies;
    SaveLoad::EndFastForward();
    if (SaveLoad::killedFrame != NONE) return std::nullopt;
    return static_cast<double>(zombies) / HOUR;
}

/// The mean live zombies of the base's hour, measured once for the floor.
double MeanZombies(const std::string& name) {
    static std::map<std::string, double> means;
    auto found = means.find(name);
    if (found != means.end()) return found->second;
    Reload(Prepare(name));
    return means[name] = CatchUpHour().value_or(0);
}

void CatchUp(benchmark::State& state, const std::string& name) {
    const Base& base = Prepare(name);
    double mean = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Reload(base);
        state.ResumeTiming();
        const std::optional<double> zombies = CatchUpHour();
        if (!zombies) {
            const std::string fell = "the base fell at step " + std::to_string(SaveLoad::killedFrame);
            state.SkipWithError(fell.c_str());
            return;
        }
        mean = *zombies;
    }
    state.counters["zombies"] = mean;
    state.counters["killed"] = SaveLoad::ffZombiesKilled;
    state.counters["turrets"] = base.turrets;
}

/// As many steps of a bare loop that moves the same number of points toward a target, one root and one division
/// each: what no catch-up can beat.
void Floor(benchmark::State& state, const std::string& name) {
    const int points = static_cast<int>(std::lround(MeanZombies(name))) + Prepare(name).turrets;
    std::vector<float> xs(static_cast<size_t>(points)), zs(static_cast<size_t>(points));
    for (int i = 0; i < points; ++i) {
        xs[static_cast<size_t>(i)] = static_cast<float>(i % 17) * 7 - 60;
        zs[static_cast<size_t>(i)] = static_cast<float>(i % 13) * 9 - 60;
    }
    for (auto _ : state) {
        for (int step = 0; step < HOUR; ++step) {
            for (size_t i = 0; i < xs.size(); ++i) {
                const float dx = -xs[i];
                const float dz = 33 - zs[i];
                const float step = 0.05f / (std::sqrt(dx * dx + dz * dz) + 0.001f);
                xs[i] += step * dx;
                zs[i] += step * dz;
            }
            benchmark::ClobberMemory();
        }
        benchmark::DoNotOptimize(xs.data());
    }
    state.counters["points"] = points;
}

/// The check of an attack that it cannot believe: a win claimed on the late base, whose chicken the logged skills
/// never reach, is fought again at all sixteen frame rates and then at five with the catch distance loosened.
void Validate(benchmark::State& state, const std::string& name) {
    const Base& base = Prepare(name);
    SaveLoad::mySecureData = Rules::FormatSecureRecord(base.secure);
    SaveLoad::win = true;
    SaveLoad::winTime = 60;
    Passive::battleReplayDuration = Rules::BATTLEDURATION;
    SaveLoad::attackerDifficulty = 30;
    SaveLoad::attackerWallDamage = 30;
    SaveLoad::skillsUsed = {
        {SKILL_ZOMBIES, 0, 70, 3, 1},   {SKILL_HORDE, -60, 0, 4, 5},    {SKILL_GIANT, 60, 0, 3, 9},
        {SKILL_DOGS, 0, -70, 4, 14},    {SKILL_HORDE, 0, 70, 4, 40},    {SKILL_GIANT, 0, -70, 3, 40},
        {SKILL_ZOMBIES, -60, 0, 3, 45}, {SKILL_DOGS, 60, 0, 4, 60},     {SKILL_GIANT, 60, 60, 3, 70},
        {SKILL_HORDE, 60, 0, 4, 80},    {SKILL_GIANT, -60, -60, 3, 95}, {SKILL_HORDE, 0, -70, 4, 110}};
    bool believed = false;
    for (auto _ : state) believed = SaveLoad::ValidateBattleVideo();
    if (believed) state.SkipWithError("the chicken was caught: the check did not run every rate");
    state.counters["runs"] = SaveLoad::VALIDATIONTRIES + 5;
    state.counters["last run's steps"] = SaveLoad::fframeCounter + 1;
    state.counters["zombies killed"] = SaveLoad::ffZombiesKilled;
    Passive::windowState = NONE;
}

/// The own base's load after `seconds` away, frame by frame as the game runs it, up to the summary of the time away
/// or the start of the live replay of its defeat. The step at which the chicken was caught, or NONE.
int LoadAfter(const Base& base, float seconds) {
    StartTheClock();
    SaveLoad::ClearMap();
    SaveLoad::savedSecondsOffline = seconds;
    SaveLoad::loadState = SaveLoad::LOADING;
    Launch(SaveLoad::LoadOwnBase(base.record, base.secure));
    while (SaveLoad::loadState != SaveLoad::LOADED) Frame::Step();
    const int caught = Passive::offlineDefeat ? SaveLoad::savedKilledFrame : NONE;
    if (Passive::windowState == Passive::REPLAY) SaveLoad::EndReplay();
    Passive::windowState = NONE;
    Passive::paused = false;
    return caught;
}

/// The late base at a difficulty that overruns it late in a day away.
const Base& Overrun() {
    static std::optional<Base> base;
    if (base) return *base;
    base = Prepare("late");
    base->secure.difficulty = FALLINGDIFFICULTY;
    return *base;
}

/// A day away whose last hours see the base fall, beside the same time away ending just before the catch: what
/// the defeat adds is the replay of its last seconds, and the run-up to them. The step of the catch is found anew
/// by each case, so that a case after the check of an attack shows that the check leaves the load as it was.
void Away(benchmark::State& state, bool fell) {
    const Base& base = Overrun();
    const int caughtAt = LoadAfter(base, DAY);
    if (caughtAt == NONE) {
        state.SkipWithError("the base held out for the whole day");
        return;
    }
    // The time away that ends at the start of the step of the catch.
    const float seconds = static_cast<float>(caughtAt) / SaveLoad::OFFLINEFRAMERATE;
    int caught = NONE;
    for (auto _ : state) caught = LoadAfter(base, fell ? DAY : seconds);
    if ((caught != NONE) != fell) state.SkipWithError(fell ? "the base did not fall" : "the base fell");
    state.counters["hours"] = seconds / 3600;
    state.counters["caught at step"] = caughtAt;
}

/// What the process holds in memory, in kB.
long ResidentKb() {
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * 4;
}

/// A simulated week in eight-hour catch-ups, each from the base as loaded and with a frame after it as the game
/// has: the memory held after the first, at its highest and at the end.
void Week(benchmark::State& state, const std::string& name) {
    constexpr int RUNS = 21;
    constexpr int RUNFRAMES = 8 * HOUR;
    const Base& base = Prepare(name);
    for (auto _ : state) {
        long steps = 0, first = 0, peak = 0;
        int64_t zombies = 0;
        for (int run = 0; run < RUNS; ++run) {
            Reload(base);
            Frame::Step();
            SaveLoad::StartFastForward(RUNFRAMES, Time::Now());
            for (int k = 1; SaveLoad::FastForwardStep(); ++k) {
                zombies += Zombie::numZombies;
                if (k % HOUR == 0) peak = std::max(peak, ResidentKb());
            }
            SaveLoad::EndFastForward();
            steps += SaveLoad::fframeCounter + 1;
            if (run == 0) first = ResidentKb();
        }
        state.counters["hours"] = static_cast<double>(steps) / HOUR;
        state.counters["zombies"] = static_cast<double>(zombies) / static_cast<double>(steps);
        state.counters["firstKb"] = static_cast<double>(first);
        state.counters["peakKb"] = static_cast<double>(std::max(peak, first));
        state.counters["endKb"] = static_cast<double>(ResidentKb());
    }
}

}  // namespace

BENCHMARK_CAPTURE(Away, held, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Away, fell, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Validate, worst, std::string("late"))->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Away, held_after_the_check, false)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Away, fell_after_the_check, true)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(CatchUp, mid, std::string("mid"))->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(CatchUp, late, std::string("late"))->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(Floor, mid, std::string("mid"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Floor, late, std::string("late"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Week, late, std::string("late"))->Unit(benchmark::kSecond)->Iterations(1);
