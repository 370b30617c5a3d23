// Attacks fought live, frame by frame, as a player would fight them, and then checked by the defender's game: an
// honest attack must be believed, and one whose claim was changed must not.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "LiveAttack.h"
#include "content/Assets.h"
#include "content/Scenes.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Deploy.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/Replay.h"
#include "game/battle/Skills.h"
#include "game/battle/Verdict.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/defences/ReferenceBases.h"
#include "game/defences/Turrets.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/persistence/BattleCheck.h"
#include "game/persistence/CatchUp.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/server/Account.h"
#include "game/server/ServerFixture.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"
#include "rules/BattleRules.h"
#include "rules/BattleVideo.h"
#include "rules/Numbers.h"
#include "support/HomeScene.h"

namespace {

using namespace Passive;

constexpr int ATTACKS = 121;  // eleven of each attack skill at the head of the slots, on the three bases in turn
constexpr const char* BASES[] = {"early", "mid", "late"};

/// What one attack was: for the figure at the end, and for the message of a miss.
struct Fought {
    std::string base;
    std::vector<int> slots;
    bool win = false;
    float time = 0;
    int skillsUsed = 0;
    bool accepted = false;
    std::string video;
};

class HonestAttacks : public ServerFixture {
  protected:
    HonestAttacks() {
        LoadHomeScene();
        Step();
        AnswerWith(Success(""));
        SaveLoad::loadState = SaveLoad::LOADED;
        Arena::rejectWins = Rules::PRACTICEWINS;
        Arena::myName = "Foxy";
        Arena::myTitle = 3;
    }

    /// The defender's base, as its own game keeps it.
    static std::string DefenderRecord(const char* name) {
        windowState = NONE;
        SaveLoad::ClearMap();
        wallLevel = 0;
        defenceIndeces.fill(NONE);
        defenceVersions.fill(0);
        BuildReferenceBase(*FindReferenceBase(name));
        return SaveLoad::SecureData();
    }

    /// The defender on the list, and the attack on it under way.
    void OpenAttack(const std::string& record) {
        Arena::nameArray = {"Henny"};
        Arena::titleArray = {3};
        Arena::dataArray = {"9/" + record};
        Arena::moneyArray = {100};
        Arena::moneyMultArray = {1};
        Arena::manaArray = {10};
        Arena::manaMultArray = {1};
        Arena::opponent = 0;
        LiveAttack::Open(record, [this] { Step(1, false); });
    }

    void Fight(std::mt19937& random, const std::vector<int>& slots) {
        LiveAttack::Fight(random, slots, [this] {
            http.Poll(0);
            Step(1, false);
        });
    }

    /// The video of the last upload.
    std::string UploadedVideo() const {
        for (auto it = http.Sent().rbegin(); it != http.Sent().rend(); ++it) {
            if (EndpointOf(*it) != "sharebattle.php") continue;
            const auto report = Rules::ParseBattleReport(SessionBody(*it));
            return report ? report->video : "(unreadable)";
        }
        return "(none)";
    }

    /// The defender's game receives the video with its own base in force.
    static bool Check(const std::string& record, const std::string& video) {
        SaveLoad::mySecureData = record;
        windowState = NONE;
        Arena::titleChallenged = false;
        Launch(SaveLoad::ProcessBattleVideo(video));
        return SaveLoad::battleValidated;
    }
};

TEST_F(HonestAttacks, AreBelievedAndChangedClaimsAreNot) {
    std::mt19937 random(20261229);
    std::vector<Fought> fought;
    int replays = 0;
    std::vector<std::string> records;
    for (const char* base : BASES) records.push_back(DefenderRecord(base));

    for (int n = 0; n < ATTACKS; ++n) {
        Fought attack;
        attack.base = BASES[n % 3];
        // Every attack skill leads in turn, with one that brings zombies and one more beside it; levels and the
        // attacker's strength vary.
        constexpr int BRINGERS[] = {SKILL_ZOMBIES, SKILL_HORDE, SKILL_GIANT, SKILL_DOGS};
        // A skill takes one slot at most.
        attack.slots = {n % 11};
        while (attack.slots.size() < 2) {
            const int bringer = BRINGERS[random() % 4];
            if (bringer != attack.slots[0]) attack.slots.push_back(bringer);
        }
        while (attack.slots.size() < 3) {
            const int other = static_cast<int>(random() % 11);
            if (other != attack.slots[0] && other != attack.slots[1]) attack.slots.push_back(other);
        }
        Arena::skillLevels.fill(0);
        for (int skill : attack.slots)
            Arena::skillLevels[static_cast<size_t>(skill)] = 1 + static_cast<int>(random() % 6);
        Arena::skillLevels[SKILL_WALLDAMAGE] = 1 + static_cast<int>(random() % 15);
        Zombie::wallHitDamage =
            Rules::ToInt(Rules::GetSkillInfo(SKILL_WALLDAMAGE).Effect(Arena::skillLevels[SKILL_WALLDAMAGE]));
        if (Zombie::wallHitDamage == 0) Zombie::wallHitDamage = Zombie::BASEWALLHITDAMAGE;
        difficulty = 1 + static_cast<int>(random() % 40);
        attackSkills = attack.slots;
        numSlots = 3;
        attackCooldowns.assign(3, NONE);

        const std::string& record = records[static_cast<size_t>(n % 3)];
        OpenAttack(record);
        if (HasFatalFailure()) return;
        Fight(random, attack.slots);
        ASSERT_EQ(PendingUploads(), 1) << "each attack is uploaded";
        attack.video = UploadedVideo();
        http.Poll(0);
        const auto parsed = Rules::ParseBattleVideo(attack.video);
        if (parsed) {
            attack.win = parsed->win;
            attack.time = parsed->time;
            attack.skillsUsed = static_cast<int>(parsed->skillsUsed.size());
        }
        attack.accepted = Check(record, attack.video);
        // Now and then the defender watches it, and the replay ends as the check did.
        if (attack.accepted && n % 12 == 0) {
            Launch(ShowReplay(false));
            for (int frame = 0; frame < 200 * 30 && windowState != TIMEOUT && windowState != VICTORY; ++frame) {
                Step(1, false);
            }
            EXPECT_EQ(windowState, attack.win ? VICTORY : TIMEOUT) << attack.video;
            EXPECT_EQ(iWon, !attack.win);
            if (attack.win) {
                EXPECT_NEAR(SaveLoad::fakeTime, attack.time, SaveLoad::victoryCondition);
            }
            ++replays;
        }
        fought.push_back(attack);
        windowState = NONE;
    }

    int wins = 0, accepted = 0;
    std::string misses;
    for (const Fought& attack : fought) {
        wins += attack.win;
        accepted += attack.accepted;
        if (!attack.accepted) {
            misses += "\non the " + attack.base + " base, " + (attack.win ? "won" : "lost") + " at " +
                      Rules::FormatFloat(attack.time) + " s with " + std::to_string(attack.skillsUsed) +
                      " skills: " + attack.video.substr(0, attack.video.find('!'));
        }
    }
    std::printf("%d of %d honest attacks believed; %d won, %d lost\n", accepted, ATTACKS, wins, ATTACKS - wins);
    EXPECT_GE(accepted * 100, ATTACKS * 99) << "not believed:" << misses;
    EXPECT_GE(wins, 10) << "the wins are tried too";
    EXPECT_GE(replays, 8);
    EXPECT_GE(ATTACKS - wins, 10) << "and the losses";

    // A win claimed in the first seconds, before any zombie could have crossed the map, is not believed.
    int forged = 0, refused = 0;
    for (size_t i = 0; i < fought.size(); i += 5) {
        auto video = Rules::ParseBattleVideo(fought[i].video);
        if (!video) continue;
        if (video->win && video->time < 12) continue;
        video->win = true;
        video->time = 3;
        ++forged;
        refused += !Check(records[i % 3], Rules::WriteBattleVideo(*video));
    }
    EXPECT_EQ(refused, forged);
}

}  // namespace
