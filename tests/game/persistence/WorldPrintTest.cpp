// The game comes out the same, bit for bit, as when these fingerprints were recorded: two hours of catch-up on each
// reference base, the own base's load after two hours away with the live replay of a defeat, and the check of an
// attack at every frame rate that it tries. A fingerprint of the whole simulation is kept for every simulated minute
// (every 20 seconds of a battle), beside a chain of what moves in every step, in `prints/`. The same runs after the
// check of an attack, a friend's base and another base played for a while in the same process print alike: nothing
// but the engine's clock, which they set back, survives a load or a check.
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

const std::vector<Rules::SkillUse> ALLSKILLS{
    {SKILL_ZOMBIES, 0, 70, 3, 1}, {SKILL_HORDE, -60, 0, 4, 5},    {SKILL_GIANT, 60, 0, 3, 9},
    {SKILL_SMOKE, 0, 60, 3, 12},  {SKILL_DOGS, 0, -70, 4, 14},    {SKILL_SPEED, -60, 0, 3, 20},
    {SKILL_EMP, 20, 20, 3, 25},   {SKILL_ARMOUR, 60, 0, 3, 30},   {SKILL_JUMP, 0, 70, 3, 35},
    {SKILL_HORDE, 0, 70, 4, 40},  {SKILL_CLONE, 0, -70, 3, 45},   {SKILL_STONE, -60, 0, 3, 50},
    {SKILL_GIANT, 60, 60, 3, 70}, {SKILL_HORDE, 60, 0, 4, 80},    {SKILL_SMOKE, 10, 0, 4, 85},
    {SKILL_EMP, -20, 10, 4, 90},  {SKILL_GIANT, -60, -60, 3, 95}, {SKILL_HORDE, 0, -70, 4, 110}};

/// "what print chain" as "what chain".
std::string WithoutTheWorldPrint(const std::string& line) {
    const size_t chain = line.rfind(' ');
    const size_t print = chain == std::string::npos || chain == 0 ? std::string::npos : line.rfind(' ', chain - 1);
    return print == std::string::npos ? line : line.substr(0, print) + line.substr(chain);
}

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
        Passive::BuildReferenceBase(*Passive::FindReferenceBase(GetParam()));
        record_ = *Rules::ParseSaveRecord(Save());
        secure_ = SecureState();
        startedAt_ = Time::Now();
    }

    /// A line of the record: what it stands for, the whole simulation and the chain of steps so far.
    void Note(const std::string& what) { lines_.push_back(what + " " + Hex(WorldPrint()) + " " + Hex(chain_.Value())); }

    /// One step of a fixed-step run, with what moved in it added to the chain; false once the run is over.
    bool Stepped() {
        if (!FastForwardStep()) return false;
        AddMotion(chain_);
        return true;
    }

    void CatchUpTwoHours();
    void AwayTwoHours();
    void CheckEveryRate();

    /// The video of an attack on `base` that throws every skill at it, claimed a win at `claimedAt`, by an attacker
    /// of that difficulty and wall damage, ready for its check.
    static void CheckAnAttack(const Rules::SecureRecord& base, float claimedAt, int wallDamage) {
        mySecureData = Rules::FormatSecureRecord(base);
        win = true;
        winTime = claimedAt;
        Passive::battleReplayDuration = Rules::BATTLEDURATION;
        attackerDifficulty = 30;
        attackerWallDamage = wallDamage;
        skillsUsed = ALLSKILLS;
    }

    /// Compares the lines with those recorded under `name`, or records them from a fresh start.
    void Compare(const std::string& name) {
        const std::filesystem::path file = PRINTS / (name + ".txt");
        if (std::getenv("LASTROOST_RECORD_PRINTS")) {
            // What runs after other bases is compared with a fresh start's record, which is being written.
            if (afterOthers_) return;
            std::filesystem::create_directories(PRINTS);
            std::ofstream out(file);
            for (const std::string& line : lines_) out << line << '\n';
            return;
        }
        std::ifstream in(file);
        ASSERT_TRUE(in) << file << " is missing: record it as this file's head says";
        std::vector<std::string> recorded;
        for (std::string line; std::getline(in, line);) recorded.push_back(line);
        // A battle leaves the base's own balances, presents and wave clocks idle, and the own base is loaded from its
        // records after it: after other bases, what it moved and how it ended are the same as from a fresh start.
        if (battleOnly_) {
            for (std::vector<std::string>* lines : {&lines_, &recorded}) {
                for (std::string& line : *lines) line = WithoutTheWorldPrint(line);
            }
        }
        size_t first = 0;
        while (first < lines_.size() && first < recorded.size() && lines_[first] == recorded[first]) ++first;
        EXPECT_EQ(lines_.size(), recorded.size()) << name;
        if (first < lines_.size() && first < recorded.size()) {
            ADD_FAILURE() << name << " parts from its record at line " << first + 1 << ":\n  now      " << lines_[first]
                          << "\n  recorded " << recorded[first];
        }
    }

    /// What one process may have done before it comes to the base: the check of an attack on it, a visit to a friend
    /// who holds another reference base, and that base played as the own for half an hour; then the engine's clock is
    /// put back where a fresh start had it.
    void PlayOtherBasesFirst() {
        afterOthers_ = true;
        const char* other = std::string(GetParam()) == "mid" ? "late" : "mid";
        Passive::BuildReferenceBase(*Passive::FindReferenceBase(other));
        const Rules::SaveRecord otherRecord = *Rules::ParseSaveRecord(Save());
        const Rules::SecureRecord otherSecure = SecureState();

        CheckAnAttack(secure_, 60, 30);
        ASSERT_FALSE(ValidateBattleVideo());
        Passive::windowState = NONE;

        ClearMap();
        ASSERT_TRUE(Load(nullptr, otherSecure, 0, Rules::VIEWING));
        Step(3 * Time::FRAME_RATE);

        ClearMap();
        secondsOffline = 0;
        ASSERT_TRUE(Load(&otherRecord, otherSecure, Time::Now(), Rules::PERSONAL));
        StartFastForward(30 * MINUTE, Time::Now());
        while (FastForwardStep()) {
        }
        EndFastForward();
        Step();
        SetClock(startedAt_);
    }

    Rules::SaveRecord record_;
    Rules::SecureRecord secure_;
    float startedAt_ = 0;  ///< the engine's clock once the base was built
    bool afterOthers_ = false;
    bool battleOnly_ = false;
    WorldHasher chain_;
    std::vector<std::string> lines_;
};

// Two hours on the fixed clock, as a return after them runs it, or to the catch.
TEST_P(WorldPrints, TwoHoursOfCatchUp) { CatchUpTwoHours(); }

// Nothing of what ran before in the process reaches the base's catch-up, nor its load after time away.
TEST_P(WorldPrints, TwoHoursOfCatchUpAfterACheckAndOtherBases) {
    PlayOtherBasesFirst();
    CatchUpTwoHours();
}

TEST_P(WorldPrints, TwoHoursAwayAfterACheckAndOtherBases) {
    PlayOtherBasesFirst();
    AwayTwoHours();
}

void WorldPrints::CatchUpTwoHours() {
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
TEST_P(WorldPrints, TwoHoursAwayAndTheReplayOfADefeat) { AwayTwoHours(); }

void WorldPrints::AwayTwoHours() {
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
TEST_P(WorldPrints, TheCheckOfAnAttackAtEveryRate) { CheckEveryRate(); }

TEST_P(WorldPrints, TheCheckOfAnAttackAfterOtherBases) {
    PlayOtherBasesFirst();
    battleOnly_ = true;
    CheckEveryRate();
}

void WorldPrints::CheckEveryRate() {
    CheckAnAttack(secure_, 1, 30);  // claimed so early that no run can bear it out, so that every rate is fought
    for (int series = 0; series < 2; ++series) {
        for (int i = 0; i < (series == 0 ? VALIDATIONTRIES : 5); ++i) {
            battleFramerate = TryFramerate(i);
            deltaTime = 1.0f / static_cast<float>(battleFramerate);
            ResetBattle();
            Zombie::catchPlayerDist = series == 0 ? Zombie::ARRIVEDPLAYER : Zombie::ARRIVEDPLAYER + EXTRACATCHDIST;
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
