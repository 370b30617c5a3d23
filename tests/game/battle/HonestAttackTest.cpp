// Attacks played through the game as a player would play them, each checked afterwards as the defender's game checks
// the video that the attack uploaded: an honest attack must be believed.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "content/Assets.h"
#include "content/Scenes.h"
#include "engine/Camera.h"
#include "engine/GuiHarness.h"
#include "engine/InputFeed.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/battle/PracticeBases.h"
#include "game/battle/Skills.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/defences/ReferenceBases.h"
#include "game/persistence/BattleCheck.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LoadState.h"
#include "game/server/Account.h"
#include "game/server/ServerFixture.h"
#include "game/zombies/Zombie.h"
#include "rules/BattleRules.h"
#include "rules/BattleVideo.h"
#include "rules/Ids.h"
#include "rules/Numbers.h"
#include "support/HomeScene.h"

namespace {

using namespace Passive;

/// The skills taken into each attack, one slot each.
constexpr int LOADOUTS[][5] = {
    {SKILL_HORDE, SKILL_GIANT, SKILL_SPEED, SKILL_DOGS, SKILL_JUMP},
    {SKILL_ZOMBIES, SKILL_ARMOUR, SKILL_CLONE, SKILL_STONE, SKILL_SMOKE},
    {SKILL_EMP, SKILL_HORDE, SKILL_GIANT, SKILL_CLONE, SKILL_SPEED},
    {SKILL_DOGS, SKILL_ZOMBIES, SKILL_JUMP, SKILL_STONE, SKILL_ARMOUR},
};

bool EdgeSkill(int skill) {
    return skill == SKILL_ZOMBIES || skill == SKILL_HORDE || skill == SKILL_GIANT || skill == SKILL_DOGS;
}

class HonestAttack : public ServerFixture, public ::testing::WithParamInterface<int> {
  protected:
    HonestAttack() : random_(static_cast<unsigned>(GetParam())) {
        LoadHomeScene();
        // The hall draws the skill icons; here each is a plain picture of its name.
        for (int skill = 0; skill < NUMSKILLS; ++skill) GuiHarness::AddPictureStyle(Rules::GetSkillInfo(skill).name);
        Step();
        windowState = NONE;
        SaveLoad::loadState = SaveLoad::LOADED;
        AnswerWith(Success(""));
        Arena::myName = "Rooster";
        Arena::myTitle = 2;
        difficulty = 6;
        for (int skill = 0; skill < SKILL_WALLDAMAGE; ++skill) Arena::skillLevels[skill] = Between(1, 6);
        Arena::skillLevels[SKILL_EXTRASLOT] = 3;  // five slots
    }

    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    /// A tap at a point of the GUI, from the top left.
    void TapGui(Vec2 at) {
        InputFeed::Push({.kind = InputEvent::Kind::PointerDown, .position = {at.x, 600 - at.y}});
        Step();
        InputFeed::Push({.kind = InputEvent::Kind::PointerUp, .position = {at.x, 600 - at.y}});
        Step();
    }

    /// Holds the pointer over a ground point for a few frames, then lets go: the skill is placed there.
    void PlaceAt(Vec3 ground) {
        const Vec3 screen = mainCam->WorldToScreen(ground);
        const Vec2 at{screen.x, screen.y};
        InputFeed::Push({.kind = InputEvent::Kind::PointerDown, .position = at});
        for (int i = 0; i < Between(1, 4); ++i) Step();
        InputFeed::Push({.kind = InputEvent::Kind::PointerUp, .position = at});
        Step();
    }

    /// A point in view that is clear of the screen's controls.
    bool InView(Vec3 ground) const {
        const Vec3 s = mainCam->WorldToScreen(ground);
        return s.z > 0 && s.x > 120 && s.x < 900 && s.y > 110 && s.y < 440;
    }

    Vec3 SomeGround() {
        for (int tries = 0; tries < 50; ++tries) {
            const Vec3 p{static_cast<float>(Between(-60, 60)), 0, static_cast<float>(Between(-60, 60))};
            if (InView(p)) return p;
        }
        return chickenPos;
    }

    /// The zombie nearest the chicken that can be seen, or a point of the ground.
    Vec3 SomeZombie() {
        const Zombie* best = nullptr;
        for (const Zombie* z : Zombie::Live()) {
            if (!InView(z->myPosition)) continue;
            if (!best || Length(z->myPosition - chickenPos) < Length(best->myPosition - chickenPos)) best = z;
        }
        return best ? Vec3{best->myPosition.x, 0, best->myPosition.z} : SomeGround();
    }

    /// The late reference base as a player of rank 3, the only opponent on the list.
    void GoToPickingOnLateBase() {
        BuildReferenceBase(*FindReferenceBase("late"));
        Step();
        defenderBase_ = SaveLoad::SecureData();
        Arena::rejectWins = Rules::PRACTICEWINS;
        Arena::nameArray = {"Bantam"};
        Arena::dataArray = {"0/" + defenderBase_};
        Arena::titleArray = {3};
        Arena::moneyArray = {900};
        Arena::moneyMultArray = {1.5f};
        Arena::manaArray = {12};
        Arena::manaMultArray = {1.2f};
        Launch(Arena::ViewMap(0));
        for (int i = 0; i < 200 && windowState != PICKING; ++i) Step();
        ASSERT_EQ(windowState, PICKING);
    }

    void GoToPicking(int reject) {
        Arena::rejectWins = reject - 1;  // the next practice base: it counts, and is uploaded
        Arena::GetRejects();
        Launch(Arena::ViewMap(reject - 1));
        for (int i = 0; i < 200 && windowState != PICKING; ++i) Step();
        ASSERT_EQ(windowState, PICKING);
    }

    /// Fills the slots, presses "Attack", and plays until the attack is over: a slot is picked from the bar and its
    /// skill placed every few seconds, and now and then the attacker gives up.
    void Fight() {
        const int* loadout = LOADOUTS[GetParam() % std::size(LOADOUTS)];
        attackSkills.assign(loadout, loadout + numSlots);
        TapGui({305, 110});
        ASSERT_EQ(windowState, ATTACKING);
        // The server's grant, then the count-down.
        for (int i = 0; i < 400 && battleStart == NONE; ++i) Exchange();
        ASSERT_NE(battleStart, NONE);
        const float giveUpAt = GetParam() % 3 == 2 ? static_cast<float>(Between(20, 100)) : 1e9f;
        while (windowState == ATTACKING) {
            RunFor(static_cast<float>(Between(1, 6)) * 0.5f);
            if (windowState != ATTACKING) break;
            if (Time::Now() - battleStart > giveUpAt) {
                TapGui({40, 560});
                TapGui({522, 339});
                break;
            }
            const int slot = Between(0, numSlots - 1);
            if (attackCooldowns[slot] != NONE && attackCooldowns[slot] > Time::Now()) continue;
            const float left = static_cast<float>(570 - numSlots * STEP / 2);
            TapGui({left + static_cast<float>(slot * STEP) + 40, 555});
            if (selectedSkill != slot) continue;
            PlaceAt(EdgeSkill(attackSkills[slot]) ? SomeGround() : SomeZombie());
        }
    }

    /// The video of the last attack, as the server was given it.
    std::string Uploaded() const {
        for (auto it = http.Sent().rbegin(); it != http.Sent().rend(); ++it) {
            if (EndpointOf(*it) != "sharebattle.php") continue;
            const auto report = Rules::ParseBattleReport(SessionBody(*it));
            if (report) return report->video;
        }
        return "";
    }

    std::mt19937 random_;
    std::string defenderBase_;
};

TEST_P(HonestAttack, IsBelievedByTheDefendersCheck) {
    const int reject = 1 + GetParam() % 4;
    GoToPicking(reject);
    Fight();
    std::string video = Uploaded();
    ASSERT_FALSE(video.empty());
    // A practice base has no player to check its videos, and ranks none; here its rank stands at 1, as a player's
    // would, and the rest of the video is the attacker's own.
    const std::string tag = fmt::format("/reject{}/0/", reject);
    ASSERT_NE(video.find(tag), std::string::npos) << video;
    video.replace(video.find(tag), tag.size(), fmt::format("/reject{}/1/", reject));
    const auto parsed = Rules::ParseBattleVideo(video);
    ASSERT_TRUE(parsed.has_value()) << video;
    // The defender's own base is the practice base as it stands.
    const std::string_view entry = Arena::rejectData[static_cast<size_t>(reject)];
    SaveLoad::mySecureData = std::string(entry.substr(entry.find('/') + 1));
    Launch(SaveLoad::ProcessBattleVideo(video));
    EXPECT_TRUE(SaveLoad::battleValidated)
        << (parsed->win ? "won at " : "lost at ") << parsed->time << ": " << video.substr(0, video.find('!'));
    if (parsed->win) return;

    // The same attack claimed as a win, halfway through the time that it held out without one, is not believed.
    Rules::BattleVideo forged = *parsed;
    forged.win = true;
    forged.time = Rules::RoundTo(parsed->time / 2, 100);
    Launch(SaveLoad::ProcessBattleVideo(Rules::WriteBattleVideo(forged)));
    EXPECT_FALSE(SaveLoad::battleValidated);
}

INSTANTIATE_TEST_SUITE_P(Seeds, HonestAttack, ::testing::Range(0, 16));

using HonestAttackOnAStrongBase = HonestAttack;

// Many turrets, an EMP's work to jam them, and a chicken that seldom falls.
TEST_P(HonestAttackOnAStrongBase, IsBelievedByTheDefendersCheck) {
    GoToPickingOnLateBase();
    Fight();
    const std::string video = Uploaded();
    ASSERT_FALSE(video.empty());
    const auto parsed = Rules::ParseBattleVideo(video);
    ASSERT_TRUE(parsed.has_value()) << video;
    SaveLoad::mySecureData = defenderBase_;
    Launch(SaveLoad::ProcessBattleVideo(video));
    EXPECT_TRUE(SaveLoad::battleValidated)
        << (parsed->win ? "won at " : "lost at ") << parsed->time << ": " << video.substr(0, video.find('!'));
}

INSTANTIATE_TEST_SUITE_P(Seeds, HonestAttackOnAStrongBase, ::testing::Range(0, 8));

}  // namespace
