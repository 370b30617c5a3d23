// The game comes out the same, bit for bit, as when these fingerprints were recorded: two hours of catch-up on each
// reference base, the own base's load after two hours away with the live replay of a defeat, and the check of an
// attack at every frame rate that it tries. A fingerprint of the whole simulation is kept for every simulated minute
// (every 20 seconds of a battle), beside a chain of what moves in every step, in `prints/`.
//
// Making the simulation cheaper must leave them as they are. A change that is meant to change the game records them
// again:  LASTROOST_RECORD_PRINTS=1 ctest --test-dir build -R WorldPrint
// and the difference in `prints/` belongs in its commit.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Replay.h"
#include "game/core/Clock.h"
#include "game/core/Simulation.h"
#include "game/core/WindowState.h"
#include "game/defences/ReferenceBases.h"
#include "game/persistence/BattleCheck.h"
#include "game/persistence/CatchUp.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/persistence/OwnBase.h"
#include "game/zombies/Waves.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/Ids.h"
#include "rules/SecureRecord.h"
#include "support/HomeScene.h"
#include "support/NewBase.h"
#include "support/SceneFixture.h"
#include "support/WorldPrint.h"

namespace {

using namespace SaveLoad;

constexpr int MINUTE = 60 * OFFLINEFRAMERATE;
constexpr int TWOHOURS = 120 * MINUTE;

const std::filesystem::path PRINTS = std::filesystem::path(__FILE__).parent_path() / "prints";

std::string Hex(uint64_t value) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

class WorldPrints : public SceneFixture, public ::testing::WithParamInterface<const char*> {
  protected:
    WorldPrints() {
        LoadHomeScene();
        Step();
        PlayNewBase();
        Step();
        Passive::windowState = NONE;
        ClearMap();
        secondsOfflineUnpaused = 0;
        Passive::ResetZombies();
        ZombieSpawner::ResetSpawnTimes();
        Passive::BuildReferenceBase(*Passive::FindReferenceBase(GetParam()));
        record_ = *Rules::ParseSaveRecord(Save());
        secure_ = SecureState();
    }

    /// A line of the record: what it stands for, the whole simulation and the chain of steps so far.
    void Note(const std::string& what) { lines_.push_back(what + " " + Hex(WorldPrint()) + " " + Hex(chain_.Value())); }

    /// One step of a fixed-step run, with what moved in it added to the chain; false once the run is over.
    bool Stepped() {
        if (!FastForwardStep()) return false;
        AddMotion(chain_);
        return true;
    }

    /// Compares the lines with those recorded under `name`, or records them.
    void Compare(const std::string& name) {
        const std::filesystem::path file = PRINTS / (name + ".txt");
        if (std::getenv("LASTROOST_RECORD_PRINTS")) {
            std::filesystem::create_directories(PRINTS);
            std::ofstream out(file);
            for (const std::string& line : lines_) out << line << '\n';
            return;
        }
        std::ifstream in(file);
        ASSERT_TRUE(in) << file << " is missing: record it as this file's head says";
        std::vector<std::string> recorded;
        for (std::string line; std::getline(in, line);) recorded.push_back(line);
        size_t first = 0;
        while (first < lines_.size() && first < recorded.size() && lines_[first] == recorded[first]) ++first;
        EXPECT_EQ(lines_.size(), recorded.size()) << name;
        if (first < lines_.size() && first < recorded.size()) {
            ADD_FAILURE() << name << " parts from its record at line " << first + 1 << ":\n  now      " << lines_[first]
                          << "\n  recorded " << recorded[first];
        }
    }

    Rules::SaveRecord record_;
    Rules::SecureRecord secure_;
    WorldHasher chain_;
    std::vector<std::string> lines_;
};

// Two hours on the fixed clock, as a return after them runs it, or to the catch.
TEST_P(WorldPrints, TwoHoursOfCatchUp) {
    ClearMap();
    secondsOffline = 0;
    ASSERT_TRUE(Load(&record_, secure_, Time::Now(), Rules::PERSONAL));
    StartFastForward(TWOHOURS, Time::Now());
    Note("start");
    for (int step = 1; Stepped(); ++step) {
        if (step % MINUTE == 0) Note("minute " + std::to_string(step / MINUTE));
    }
    EndFastForward();
    Note("end caught " + std::to_string(killedFrame));
    Compare(std::string("catchup-") + GetParam());
}

// The own base loaded after two hours away: the catch-up, and where the base falls, the run-up to the defeat's last
// seconds, their live replay to the catch, one step a frame, and the base as the defeat left it.
TEST_P(WorldPrints, TwoHoursAwayAndTheReplayOfADefeat) {
    ClearMap();
    savedSecondsOffline = TWOHOURS / OFFLINEFRAMERATE;
    loadState = LOADING;
    Launch(LoadOwnBase(record_, secure_));
    for (int i = 0; i < 100 && loadState != LOADED; ++i) Step();
    ASSERT_EQ(loadState, LOADED);
    Note("loaded defeat " + std::to_string(Passive::offlineDefeat) + " survived " +
         std::to_string(Passive::offlineBattleTime) + " window " + std::to_string(Passive::windowState));
    if (Passive::windowState == Passive::REPLAY) {
        int frames = 0;
        for (; frames < 2 * MINREPLAY * Time::FRAME_RATE && !Passive::caughtPlayer; ++frames) {
            const int step = frameCounter;
            Step();
            AddMotion(chain_);
            if (Passive::caughtPlayer || frames % OFFLINEFRAMERATE == 0) Note("replay step " + std::to_string(step));
        }
        ASSERT_TRUE(Passive::caughtPlayer);
        EndReplay();
        Note("ended");
    }
    Compare(std::string("away-") + GetParam());
}

// The defender's check of an attack that throws every skill at the base, at each rate it tries, then at the first
// five with the catch distance loosened for the claimed win.
TEST_P(WorldPrints, TheCheckOfAnAttackAtEveryRate) {
    mySecureData = Rules::FormatSecureRecord(secure_);
    win = true;
    winTime = 1;  // claimed so early that no run can bear it out, so that every rate is fought
    Passive::battleReplayDuration = Rules::BATTLEDURATION;
    attackerDifficulty = 30;
    attackerWallDamage = 30;
    skillsUsed = {{SKILL_ZOMBIES, 0, 70, 3, 1}, {SKILL_HORDE, -60, 0, 4, 5},    {SKILL_GIANT, 60, 0, 3, 9},
                  {SKILL_SMOKE, 0, 60, 3, 12},  {SKILL_DOGS, 0, -70, 4, 14},    {SKILL_SPEED, -60, 0, 3, 20},
                  {SKILL_EMP, 20, 20, 3, 25},   {SKILL_ARMOUR, 60, 0, 3, 30},   {SKILL_JUMP, 0, 70, 3, 35},
                  {SKILL_HORDE, 0, 70, 4, 40},  {SKILL_CLONE, 0, -70, 3, 45},   {SKILL_STONE, -60, 0, 3, 50},
                  {SKILL_GIANT, 60, 60, 3, 70}, {SKILL_HORDE, 60, 0, 4, 80},    {SKILL_SMOKE, 10, 0, 4, 85},
                  {SKILL_EMP, -20, 10, 4, 90},  {SKILL_GIANT, -60, -60, 3, 95}, {SKILL_HORDE, 0, -70, 4, 110}};
    for (int series = 0; series < 2; ++series) {
        Zombie::catchPlayerDist = series == 0 ? Zombie::ARRIVEDPLAYER : Zombie::ARRIVEDPLAYER + EXTRACATCHDIST;
        for (int i = 0; i < (series == 0 ? VALIDATIONTRIES : 5); ++i) {
            battleFramerate = TryFramerate(i);
            deltaTime = 1.0f / static_cast<float>(battleFramerate);
            ResetBattle();
            const std::string rate = "rate " + std::to_string(battleFramerate) + (series ? " loose" : "");
            const int frames = static_cast<int>(Passive::battleReplayDuration * static_cast<float>(battleFramerate));
            StartFastForward(frames, 0.0f);
            for (int step = 1; Stepped(); ++step) {
                if (step % (20 * battleFramerate) == 0)
                    Note(rate + " second " + std::to_string(step / battleFramerate));
            }
            EndFastForward();
            Note(rate + " caught " + std::to_string(killedFrame));
        }
    }
    Zombie::catchPlayerDist = Zombie::ARRIVEDPLAYER;
    ClearMap();
    Passive::windowState = NONE;
    Compare(std::string("check-") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(ReferenceBases, WorldPrints, ::testing::Values("early", "mid", "late"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
