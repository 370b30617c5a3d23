// A base written to its records, cleared and rebuilt from them is the same base.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/Assets.h"
#include "content/Scenes.h"
#include "engine/Object.h"
#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/Deploy.h"
#include "game/battle/Hall.h"
#include "game/battle/Opponents.h"
#include "game/core/Balances.h"
#include "game/core/Buyables.h"
#include "game/core/Chicken.h"
#include "game/core/Notifications.h"
#include "game/core/Selection.h"
#include "game/core/WindowState.h"
#include "game/defences/Placement.h"
#include "game/defences/PowerRating.h"
#include "game/defences/Purchases.h"
#include "game/defences/ReferenceBases.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/defences/turrets/Sam.h"
#include "game/economy/BattleRefill.h"
#include "game/economy/HotPot.h"
#include "game/economy/Minter.h"
#include "game/economy/Presents.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/server/Account.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/Zombie.h"
#include "support/NewBase.h"
#include "support/SceneFixture.h"

namespace {

const std::filesystem::path SOURCE = std::filesystem::path(__FILE__).parent_path() / "../../..";

class RoundTrip : public SceneFixture {
  protected:
    RoundTrip() {
        std::string error;
        EXPECT_TRUE(SaveLoad::ApplyPriceFile(SOURCE / "data/prices.toml", &error)) << error;
        Content::Load(Content::FindAssetFolder(SOURCE));
        Content::BuildHomeScene();
        Step();
        PlayNewBase();
    }

    static void Build(std::string_view name) {
        SaveLoad::ClearMap();
        Passive::BuildReferenceBase(*Passive::FindReferenceBase(name));
        Passive::windowState = NONE;
    }

    /// Clears the base and loads it again from the two records, as a return to the own base does.
    static bool Reload(const std::string& record, const Rules::SecureRecord& secure) {
        SaveLoad::ClearMap();
        const std::optional<Rules::SaveRecord> read = Rules::ParseSaveRecord(record);
        EXPECT_TRUE(read.has_value()) << record;
        SaveLoad::secondsOffline = 0;
        return read && SaveLoad::Load(&*read, secure, Time::Now(), Rules::PERSONAL);
    }

    /// The record as read. Hounds and ladder zombies choose their side afresh from where they stand when they come
    /// back, so theirs is left out.
    static Rules::SaveRecord Comparable(const std::string& text) {
        std::optional<Rules::SaveRecord> read = Rules::ParseSaveRecord(text);
        EXPECT_TRUE(read.has_value()) << text;
        if (!read) return {};
        for (Rules::SavedZombie& zombie : read->zombies) {
            const int type = zombie.zombieType;
            if (type == ZombieLife::DOG || type == ZombieLife::CHEETAH || type == ZombieLife::LADDER)
                zombie.mapSide = 0;
        }
        return *read;
    }

    static int NumPlaced() {
        int n = 0;
        for (const auto& placed : Passive::placedObjects) n += static_cast<int>(placed.size());
        return n;
    }
};

TEST_F(RoundTrip, ReferenceBasesComeBackAsTheyWere) {
    for (std::string_view name : {"early", "mid", "late"}) {
        Build(name);
        Step(60);
        // Something that the record must carry: a broken segment, a damaged one and an egg from a friend.
        if (Passive::wallLevel > 0) {
            Passive::wallHealths[3] = 0;
            Passive::BreakWall(3);
            Passive::wallHealths[4] = 17;
        }
        Passive::rewards = {{"Egg3", NONE, 0, false, 10, "Hen, the Brave", 4}};
        Passive::battlesLeft = 2;
        Arena::titleFightTime = Time::Now() + 300;
        Arena::myMotto = "Hold the line";
        Arena::bestTitle = 5;

        const std::string record = SaveLoad::Save();
        const Rules::SecureRecord secure = SaveLoad::SecureState();
        const int placed = NumPlaced();
        EXPECT_FALSE(Comparable(record).zombies.empty() && name == "late") << "the waves have not begun";
        ASSERT_TRUE(Reload(record, secure)) << name << " stopped at " << Passive::crashLog;

        EXPECT_EQ(Comparable(SaveLoad::Save()), Comparable(record)) << name;
        EXPECT_EQ(SaveLoad::SecureState(), secure) << name;
        EXPECT_EQ(secure.battlesLeft, 2);
        EXPECT_EQ(secure.titleFightTime, 300);
        EXPECT_EQ(secure.motto, "Hold the line");
        EXPECT_EQ(NumPlaced(), placed) << name;
        EXPECT_EQ(Passive::crashLog, NONE);
        ASSERT_EQ(Passive::rewards.size(), 1u);
        EXPECT_EQ(Passive::rewards[0].gifterName, "Hen the Brave");
        EXPECT_EQ(Passive::rewards[0].colour, "Egg3");
    }
}

TEST_F(RoundTrip, TheTextRecordsBringTheBaseBackOrChangeNothing) {
    Build("mid");
    Step(30);
    const std::string record = SaveLoad::Save();
    const std::string secure = SaveLoad::SecureData();
    const int placed = NumPlaced();
    auto loadPersonal = [this](const std::string& data, const std::string& secureData) {
        SaveLoad::ClearMap();
        SaveLoad::savedSecondsOffline = 0;
        SaveLoad::loadState = SaveLoad::LOADING;
        Launch(SaveLoad::LoadPersonal(data, secureData));
        for (int i = 0; i < 10 && SaveLoad::loadState != SaveLoad::LOADED; ++i) Step();
    };
    loadPersonal(record, secure);
    ASSERT_EQ(SaveLoad::loadState, SaveLoad::LOADED);
    EXPECT_EQ(Passive::windowState, Passive::OFFLINEBATTLE);
    EXPECT_EQ(NumPlaced(), placed);
    EXPECT_EQ(SaveLoad::SecureData(), secure);
    // A frame has run since: only what no frame changes is compared here.
    const Rules::SaveRecord again = Comparable(SaveLoad::Save());
    const Rules::SaveRecord before = Comparable(record);
    EXPECT_EQ(again.wallHealths, before.wallHealths);
    EXPECT_EQ(again.metal, before.metal);
    EXPECT_EQ(again.sams.size(), before.sams.size());
    EXPECT_EQ(again.nextRewardTime.has_value(), before.nextRewardTime.has_value());

    std::string damaged = record;
    damaged[damaged.rfind("/f") + 2] = 'x';
    loadPersonal(damaged, secure);
    EXPECT_EQ(Passive::windowState, Passive::DEBUGWARNING);
    EXPECT_EQ(Passive::crashLog, 66);
    EXPECT_EQ(NumPlaced(), 0);
}

// One character of either record damaged, anywhere: the load either refuses it with the base left empty, or gives a
// base whose own records read back.
TEST_F(RoundTrip, ARecordDamagedAnywhereLoadsSoundlyOrNotAtAll) {
    Build("late");
    Step(30 * 20);
    ASSERT_GT(Zombie::numZombies, 0) << "the waves have not begun";
    const std::string record = SaveLoad::Save();
    const std::string secure = SaveLoad::SecureData();
    const std::string replacements = "x9-/,^!.n";
    auto check = [this](const std::string& data, const std::string& secureData) {
        SaveLoad::ClearMap();
        SaveLoad::savedSecondsOffline = 0;
        SaveLoad::loadState = SaveLoad::LOADING;
        Launch(SaveLoad::LoadPersonal(data, secureData));
        for (int i = 0; i < 4 && SaveLoad::loadState != SaveLoad::LOADED; ++i) Step(1, false);
        if (SaveLoad::loadState != SaveLoad::LOADED) {
            EXPECT_EQ(Passive::windowState, Passive::DEBUGWARNING) << data << "\n" << secureData;
            EXPECT_EQ(NumPlaced(), 0) << data << "\n" << secureData;
            return;
        }
        EXPECT_TRUE(Rules::ParseSaveRecord(SaveLoad::Save()).has_value()) << data;
        EXPECT_TRUE(Rules::ParseSecureRecord(SaveLoad::SecureData(), Rules::PERSONAL).has_value()) << secureData;
    };
    for (size_t i = 0; i < record.size(); ++i) {
        std::string damaged = record;
        damaged[i] = replacements[i % replacements.size()];
        if (damaged != record) check(damaged, secure);
    }
    for (size_t i = 0; i < secure.size(); ++i) {
        std::string damaged = secure;
        damaged[i] = replacements[i % replacements.size()];
        if (damaged != secure) check(record, damaged);
    }
}

// The server is told of a rating only once the player has followed the link; the count of prompts stays on the base.
TEST_F(RoundTrip, OnlyAFollowedRatingPromptIsGuarded) {
    Build("early");
    for (const int rated : {0, 3, Passive::PROMPTFOLLOWED}) {
        Passive::rated = rated;
        const Rules::SecureRecord secure = SaveLoad::SecureState();
        EXPECT_EQ(secure.ratingRewarded, rated == Passive::PROMPTFOLLOWED) << rated;
        ASSERT_TRUE(Reload(SaveLoad::Save(), secure));
        EXPECT_EQ(Passive::rated, rated);
    }
}

TEST_F(RoundTrip, RocketsInFlightComeBack) {
    Build("late");
    ASSERT_FALSE(Passive::placedObjects[SAM].empty());
    Sam* sam = Passive::placedObjects[SAM][0]->Get<Sam>();
    ASSERT_NE(sam, nullptr);
    sam->ammo = 6;
    sam->startTimes[6] = Time::Now() - 1.5f;
    sam->startTimes[7] = Time::Now() - 0.5f;
    sam->target = {10.5f, Zombie::BASEHEIGHT, -3};
    const std::string record = SaveLoad::Save();
    ASSERT_TRUE(Reload(record, SaveLoad::SecureState()));

    const Sam* again = Passive::placedObjects[SAM][0]->Get<Sam>();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ammo, 6);
    EXPECT_FLOAT_EQ(Time::Now() - again->startTimes[6], 1.5f);
    EXPECT_FLOAT_EQ(again->target.x, 10.5f);
    EXPECT_EQ(SaveLoad::Save(), record);
}

// A pot makes metal while the player is away, twice as fast for as much of that time as its boost still had to run.
TEST_F(RoundTrip, AHotPotIsCreditedForTheTimeAwayOnly) {
    Build("mid");
    ++Passive::buyables[HOTPOT].maxOwned;
    HotPot* pot = SaveLoad::SpawnByPosn(HOTPOT, 0, -20).Get<HotPot>();
    ASSERT_NE(pot, nullptr);
    const float perHour = static_cast<float>(pot->production);
    pot->BoostUntil(Time::Now() + 1800);
    Passive::metal = 100;
    const std::optional<Rules::SaveRecord> record = Rules::ParseSaveRecord(SaveLoad::Save());
    ASSERT_TRUE(record.has_value());
    const Rules::SecureRecord secure = SaveLoad::SecureState();

    struct Case {
        float away;
        float made;
    };
    const Case cases[] = {{0, 0}, {900, perHour * 0.5f}, {3600, perHour * 1.5f}};
    for (const Case& c : cases) {
        SaveLoad::ClearMap();
        SaveLoad::secondsOffline = c.away;
        Passive::offlineMetalMade = 0;
        ASSERT_TRUE(SaveLoad::Load(&*record, secure, Time::Now(), Rules::PERSONAL));
        EXPECT_NEAR(Passive::metal, 100 + c.made, 0.01f) << c.away << " s away";
        EXPECT_EQ(Passive::offlineMetalMade, static_cast<int>(Passive::metal - 100)) << c.away << " s away";
        const HotPot* loaded = Passive::placedObjects[HOTPOT][0]->Get<HotPot>();
        EXPECT_NEAR(loaded->boostEnd, Time::Now() + 1800 - c.away, 0.01f);
    }
}

TEST_F(RoundTrip, OpenedEggsAreNotKept) {
    Build("early");
    Passive::rewards = {{"Egg1", NONE, 0, true, 2, "", NONE}, {"Egg2", NONE, 0, false, 3, "", NONE}};
    const std::optional<Rules::SaveRecord> read = Rules::ParseSaveRecord(SaveLoad::Save());
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->rewards.size(), 1u);
    EXPECT_EQ(read->rewards[0].colour, 2);
}

TEST_F(RoundTrip, AMovedObjectIsPutBackAndAPurchaseLeftOut) {
    Build("early");
    const int placed = NumPlaced();
    Object& gun = *Passive::placedObjects[MACHINEGUN][0];
    const Vec3 was = gun.Position();
    Passive::selectedType = MACHINEGUN;
    Passive::Reposition(gun);
    Passive::positioning->SetPosition(was + Vec3{5, 0, 5});
    const Rules::SecureRecord moved = SaveLoad::SecureState();
    SaveLoad::Save();
    EXPECT_EQ(NumPlaced(), placed);
    EXPECT_FALSE(Passive::isPositioning);
    EXPECT_EQ(SaveLoad::SecureState().objects[MACHINEGUN].size(), moved.objects[MACHINEGUN].size() + 1);

    // An object being bought is not the player's yet: the save leaves it out and its placement running.
    Passive::money = 1000000;
    ++Passive::buyables[MACHINEGUN].maxOwned;
    Passive::Buy(MACHINEGUN);
    ASSERT_TRUE(Passive::isPositioning);
    const std::string record = SaveLoad::Save();
    EXPECT_TRUE(Passive::isPositioning);
    EXPECT_EQ(NumPlaced(), placed);

    // A reload calls it off: the object neither stays in the scene nor comes back with the base.
    const Ref<Object> lifted = Passive::positioning;
    ASSERT_TRUE(Reload(record, SaveLoad::SecureState()));
    Step();
    EXPECT_FALSE(lifted);
    EXPECT_FALSE(Passive::isPositioning);
    EXPECT_EQ(NumPlaced(), placed);

    // The server's word on a purchase sent before the reload comes after it: nothing of the new base is put down twice.
    Passive::ApplyMoneySpend(MONEY_BUYTURRET);
    EXPECT_EQ(NumPlaced(), placed);
    for (const auto& list : Passive::placedObjects) {
        for (size_t i = 0; i < list.size(); ++i) {
            for (size_t j = i + 1; j < list.size(); ++j) EXPECT_NE(list[i].Get(), list[j].Get());
        }
    }
}

TEST_F(RoundTrip, ClearingTheMapTakesWhatAnAttackLeft) {
    Build("early");
    const Ref<Object> marker = Object::Create("marker");
    Passive::attackObjects.push_back(marker);
    Passive::numSelectedTurrets = 2;
    Passive::affected = 3;
    SaveLoad::ClearMap();
    Step();
    EXPECT_FALSE(marker);
    EXPECT_TRUE(Passive::attackObjects.empty());
    EXPECT_EQ(Passive::numSelectedTurrets, 0);
    EXPECT_EQ(Passive::affected, 0);
}

TEST_F(RoundTrip, ARecordThatDoesNotFitTheBaseLeavesTheMapEmpty) {
    Build("mid");
    std::optional<Rules::SaveRecord> read = Rules::ParseSaveRecord(SaveLoad::Save());
    ASSERT_TRUE(read.has_value());
    const Rules::SecureRecord secure = SaveLoad::SecureState();
    read->wallHealths.assign(Rules::NUMSAVEDWALLS, 999999);
    SaveLoad::ClearMap();
    Passive::windowState = NONE;
    EXPECT_FALSE(SaveLoad::Load(&*read, secure, Time::Now(), Rules::PERSONAL));
    EXPECT_EQ(NumPlaced(), 0);
    EXPECT_EQ(Passive::crashLog, 46);
    // The player is told, rather than left on the loading screen.
    EXPECT_EQ(Passive::windowState, Passive::DEBUGWARNING);

    // Research that the lab does not have, running or done.
    for (const bool running : {true, false}) {
        Rules::SecureRecord unknown = secure;
        if (running) {
            unknown.researchIndex = 999;
        } else {
            unknown.researchDone = {0, 999};
        }
        SaveLoad::ClearMap();
        Passive::windowState = NONE;
        EXPECT_FALSE(SaveLoad::Load(nullptr, unknown, Time::Now(), Rules::PERSONAL)) << running;
        EXPECT_EQ(NumPlaced(), 0);
        EXPECT_EQ(Passive::crashLog, 49);
        EXPECT_EQ(Passive::windowState, Passive::DEBUGWARNING);
    }
}

// The interface is closed from the game's start until the own base is loaded: its load opens it and rates the base.
// Another player's base leaves it as it is.
TEST_F(RoundTrip, LoadingTheOwnBaseOpensTheInterface) {
    Build("mid");
    const std::string record = SaveLoad::Save();
    const Rules::SecureRecord secure = SaveLoad::SecureState();
    for (const bool own : {false, true}) {
        Objectives::canSeeShop = Objectives::canSeeMoney = false;
        Passive::turretPower = 0;
        Passive::loadedTime = -1;
        Step();
        SaveLoad::ClearMap();
        if (own) {
            // As the server's load hands the base over: the records in their text forms, the catch-up after them.
            Launch(SaveLoad::LoadPersonal(record, Rules::FormatSecureRecord(secure)));
            for (int frame = 0; frame < 30 && SaveLoad::fastForwarding; ++frame) Step();
        } else {
            ASSERT_TRUE(SaveLoad::Load(nullptr, secure, 0, Rules::VIEWING));
        }
        EXPECT_EQ(Objectives::canSeeShop, own);
        EXPECT_EQ(Objectives::canSeeMoney, own);
        EXPECT_EQ(Passive::turretPower > 0, own);
        EXPECT_EQ(Passive::loadedTime >= 0, own);
    }
}

// The running record is the last sync's and the guarded one the server's, so a building bought since is in the second
// only. The base loads all the same, each entry of the running record on the building it was taken of; entries beyond
// the buildings that stand are dropped.
TEST_F(RoundTrip, ARecordMayListMoreOrFewerBuildingsThanTheBase) {
    Build("late");
    for (const int type : {SAM, HOTPOT, SPRING, MINTER}) {
        ++Passive::buyables[type].maxOwned;
        SaveLoad::SpawnByPosn(type, -20, -15);
    }
    Passive::placedObjects[MINTER].back()->Get<Minter>()->mintIndex = 1;
    Passive::placedObjects[MINTER].back()->Get<Minter>()->readyTime = Time::Now() + 120;
    const std::string more = SaveLoad::Save();
    const Rules::SecureRecord withAll = SaveLoad::SecureState();
    Rules::SecureRecord without = withAll;
    for (const int type : {SAM, HOTPOT, SPRING, MINTER}) without.objects[type].pop_back();

    // A purchase since the sync: the new buildings start as new ones do.
    std::optional<Rules::SaveRecord> fewer = Rules::ParseSaveRecord(more);
    ASSERT_TRUE(fewer.has_value());
    fewer->sams.pop_back();
    fewer->boosts.pop_back();
    fewer->springs.pop_back();
    fewer->mints.pop_back();
    SaveLoad::ClearMap();
    SaveLoad::secondsOffline = 0;
    ASSERT_TRUE(SaveLoad::Load(&*fewer, withAll, Time::Now(), Rules::PERSONAL)) << Passive::crashLog;
    for (const int type : {SAM, HOTPOT, SPRING, MINTER}) {
        EXPECT_EQ(Passive::placedObjects[type].size(), withAll.objects[type].size()) << type;
    }
    EXPECT_EQ(Passive::placedObjects[MINTER].back()->Get<Minter>()->mintIndex, NONE);

    // More entries than buildings.
    ASSERT_TRUE(Reload(more, without));
    for (const int type : {SAM, HOTPOT, SPRING, MINTER}) {
        EXPECT_EQ(Passive::placedObjects[type].size(), without.objects[type].size()) << type;
    }
    EXPECT_EQ(Passive::crashLog, NONE);
}

// "r!" and a digit name a stock motto; anything else is the player's own words.
TEST_F(RoundTrip, AStockMottoIsNamedByItsDigit) {
    Build("early");
    Rules::SecureRecord secure = SaveLoad::SecureState();
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"r!4", Arena::originalMottos[4]}, {"r!0 and more", Arena::originalMottos[0]}, {"r!", "r!"}, {"r!x", "r!x"},
        {"Mind the gap", "Mind the gap"},
    };
    for (const auto& [stored, shown] : cases) {
        secure.motto = stored;
        SaveLoad::ClearMap();
        ASSERT_TRUE(SaveLoad::Load(nullptr, secure, 0, Rules::VIEWING));
        EXPECT_EQ(Arena::myMotto, shown) << stored;
    }
}

// An attack, its check and its replay each load the base; they must deal the zombies' inner points the same way.
TEST_F(RoundTrip, EveryLoadDealsTheInnerPointsAfresh) {
    Build("mid");
    const Rules::SecureRecord secure = SaveLoad::SecureState();
    for (const Rules::LoadMode mode : {Rules::PERSONAL, Rules::VIEWING, Rules::ATTACKING}) {
        SaveLoad::ClearMap();
        Zombie::findShuffle = 7;
        ASSERT_TRUE(SaveLoad::Load(nullptr, secure, 0, mode));
        EXPECT_EQ(Zombie::findShuffle, 0) << "mode " << mode;
        // Outside the own base only the defences come back.
        EXPECT_EQ(Passive::money, mode == Rules::PERSONAL ? secure.money : 0) << "mode " << mode;
    }
}

}  // namespace
