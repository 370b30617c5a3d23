// The three reference bases: what they hold, and that every piece stands where the shop would let it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "DefenceScene.h"
#include "content/Assets.h"
#include "content/Scenes.h"
#include "engine/Time.h"
#include "game/battle/Hall.h"
#include "game/core/Buyables.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/defences/ReferenceBases.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/economy/Researcher.h"
#include "game/persistence/GamePrices.h"
#include "game/persistence/LoadState.h"
#include "game/persistence/Loading.h"
#include "game/tutorial/Hints.h"
#include "game/tutorial/Objectives.h"
#include "game/zombies/Ground.h"
#include "rules/BattleRules.h"
#include "rules/SecureRecord.h"
#include "support/HomeScene.h"
#include "support/NewBase.h"

using namespace Passive;

namespace {

class ReferenceBases : public DefenceScene {};

// Names that FindReferenceBase knows. Tests that loop over this list cover all three bases, so a
// new base has to be added here and to the lists written out in the tests below.
constexpr std::string_view NAMES[]{"early", "mid", "late"};

TEST_F(ReferenceBases, HoldWhatTheirRanksNeed) {
    // Difficulty, wall level, filled defence slots and kinds must match exactly. The number of
    // pieces may fall anywhere from minTurrets to maxTurrets, both ends included.
    struct Want {
        std::string_view name;
        int difficulty, wallLevel, defences, minTurrets, maxTurrets;
        size_t kinds;
    };
    const std::vector<Want> wants{
        {"early", 3, 1, 0, 2, 2, 1}, {"mid", 25, 4, 2, 18, 22, 6}, {"late", 60, 8, 4, 40, 80, 6}};
    for (const Want& want : wants) {
        const std::optional<ReferenceBase> base = FindReferenceBase(want.name);
        ASSERT_TRUE(base) << want.name;
        EXPECT_EQ(base->difficulty, want.difficulty);
        EXPECT_EQ(base->wallLevel, want.wallLevel);
        // Unused defence slots hold NONE, so the size of the list says nothing about how many
        // defences are built. Only the filled slots count.
        const auto built = std::count_if(base->defences.begin(), base->defences.end(), [](int d) { return d != NONE; });
        EXPECT_EQ(built, want.defences) << want.name;
        // The set folds repeated types together: early's two pieces are both machine guns, so they
        // count as one kind.
        std::set<int> kinds;
        for (const BasePiece& piece : base->pieces) kinds.insert(piece.type);
        EXPECT_GE(static_cast<int>(base->pieces.size()), want.minTurrets) << want.name;
        EXPECT_LE(static_cast<int>(base->pieces.size()), want.maxTurrets) << want.name;
        EXPECT_EQ(kinds.size(), want.kinds) << want.name;
    }
    // An unknown name gives an empty optional. The tests that dereference the result at once rely
    // on passing a known name.
    EXPECT_FALSE(FindReferenceBase("huge"));
}

TEST_F(ReferenceBases, EveryPieceStandsClearOfTheOthersInsideTheWall) {
    for (std::string_view name : {"early", "mid", "late"}) {
        const ReferenceBase base = *FindReferenceBase(name);
        for (size_t i = 0; i < base.pieces.size(); ++i) {
            const BasePiece& a = base.pieces[i];
            const float r = buyables[a.type].radius;
            // The wall is symmetric about the origin, so the absolute value covers both sides. The
            // whole footprint must fit: a piece at x = -20 with radius 3 reaches 23, which must be
            // strictly less than WALLX.
            EXPECT_LT(std::abs(a.x) + r, WALLX) << name << " piece " << i;
            EXPECT_LT(std::abs(a.z) + r, WALLZ) << name << " piece " << i;
            // Starting at i + 1 checks each pair once and never measures a piece against itself.
            for (size_t j = i + 1; j < base.pieces.size(); ++j) {
                const BasePiece& b = base.pieces[j];
                // Footprints may touch but not overlap: radii 2 and 3 need centres at least 5
                // apart.
                EXPECT_GE(GroundDistance({a.x, 0, a.z}, {b.x, 0, b.z}), r + buyables[b.type].radius)
                    << name << " pieces " << i << " and " << j;
            }
        }
    }
}

TEST_F(ReferenceBases, BuildingsStandClearOfEverythingPlaced) {
    for (std::string_view name : NAMES) {
        // This test reads the placed objects after the build, not the plan, because the pieces,
        // buildings and buttresses all end up in that table. Each build replaces the base of the
        // previous round.
        BuildReferenceBase(*FindReferenceBase(name));
        for (const int type : {MINTER, RESEARCHER, ARENA}) {
            // Must be an ASSERT, since the next line takes front(), which is undefined on an empty
            // list.
            ASSERT_EQ(placedObjects[type].size(), 1u) << name << " type " << type;
            const Vec3 at = placedObjects[type].front()->Position();
            const float r = buyables[type].radius;
            EXPECT_LT(std::abs(at.x) + r, WALLX) << name << " type " << type;
            EXPECT_LT(std::abs(at.z) + r, WALLZ) << name << " type " << type;
            for (int other = 0; other < NUMOBJECTTYPES; ++other) {
                for (const Ref<Object>& placed : placedObjects[other]) {
                    // The building is in the table too. Its distance to itself is 0, which would
                    // fail against twice its own radius.
                    if (placed.Get() == placedObjects[type].front().Get()) continue;
                    EXPECT_GE(GroundDistance(at, placed->Position()), r + buyables[other].radius)
                        << name << " type " << type << " and type " << other;
                }
            }
        }
    }
}

TEST_F(ReferenceBases, ThrowersStandCloseBehindTheWall) {
    // Logs land a set distance beyond the wall, so a thrower far back in the yard throws at nothing the wall shields.
    constexpr float MOSTBEHIND = 10;
    // The early base is left out because both its pieces are machine guns, so there is no thrower
    // to measure.
    for (std::string_view name : {"mid", "late"}) {
        const ReferenceBase base = *FindReferenceBase(name);
        for (const BasePiece& piece : base.pieces) {
            if (piece.type != LOGTHROWER) continue;
            // Distance to the nearer wall line, so a thrower only has to be close to one side: 3
            // behind in x and 25 behind in z gives 3 and passes.
            const float behind = std::min(WALLX - std::abs(piece.x), WALLZ - std::abs(piece.z));
            EXPECT_LE(behind, MOSTBEHIND) << name << " thrower at " << piece.x << ", " << piece.z;
        }
    }
}

TEST_F(ReferenceBases, AreBuiltThroughTheShopsDrop) {
    BuildReferenceBase(*FindReferenceBase("late"));
    EXPECT_EQ(difficulty, 60);
    EXPECT_EQ(wallLevel, 8);
    // Arrays compare element by element, so the order of the slots is checked as well as their
    // contents.
    EXPECT_EQ(defenceIndeces,
              (std::array<int, 4>{DEFENCE_GRINDWHEEL, DEFENCE_ELECTRICITY, DEFENCE_SPIKES, DEFENCE_EXPLOSIVES}));
    EXPECT_EQ(defenceVersions[DEFENCE_SPIKES], 4);
    EXPECT_EQ(defenceVersions[DEFENCE_GRINDWHEEL], 3);
    EXPECT_EQ(buttressLevels[7], 5);
    // Segments 7 and 8 are expected to differ tenfold, so a build that gave all segments one
    // health would fail here.
    EXPECT_EQ(wallHealths[7], 100000);
    EXPECT_EQ(wallHealths[8], 10000);
    // Despite its name, this counts everything placed: pieces, buildings and buttresses. If the
    // drop refused even one of them, the sum would fall short of the plan.
    size_t turrets = 0;
    for (int type = 0; type < NUMOBJECTTYPES; ++type) turrets += placedObjects[type].size();
    const ReferenceBase late = *FindReferenceBase("late");
    EXPECT_EQ(turrets, late.pieces.size() + late.buildings.size() + late.buttresses.size());

    // Building another replaces it.
    BuildReferenceBase(*FindReferenceBase("early"));
    // Early holds exactly two machine guns and nothing else among its pieces, so a third gun or
    // any SAM would be left over from the late base.
    EXPECT_EQ(placedObjects[MACHINEGUN].size(), 2u);
    EXPECT_TRUE(placedObjects[SAM].empty());
}

// Each base comes back from its records as a player's who has been through the lessons: the load finds what they
// leave behind and ends the tutorial, with nothing of it left on the screen.
class ReferenceBaseLoads : public SceneFixture {
  protected:
    ReferenceBaseLoads() {
        LoadHomeScene();
        Step();
        PlayNewBase();
    }

    /// Builds the base, writes it out, and loads it back as a fresh start of the game meets it: the lessons not yet
    /// placed, the base gone. The secure record as written.
    Rules::SecureRecord BuildAndLoad(const ReferenceBase& base) {
        // A test may call this several times in a loop, so the map is emptied of the previous base
        // first.
        SaveLoad::ClearMap();
        BuildReferenceBase(base);
        // Both records have to be taken while the base still stands, before the map is cleared
        // below.
        const std::string record = SaveLoad::Save();
        const Rules::SecureRecord secure = SaveLoad::SecureState();
        Step();
        SaveLoad::ClearMap();
        // These values are checked after the load. Resetting them by hand makes sure that what the
        // tests see was restored from the records and not left over from the build.
        Arena::rejectWins = 0;
        Objectives::objective = NONE;
        Objectives::complete = false;
        Objectives::canBuyWall = false;
        Launch(SaveLoad::LoadPersonal(record, Rules::FormatSecureRecord(secure)));
        // The load runs on over several frames. The limit of 30 keeps a load that never finishes
        // from hanging the test, and the check below then reports it.
        for (int frame = 0; frame < 30 && SaveLoad::fastForwarding; ++frame) Step();
        // An ASSERT cannot be used here, because it returns without a value and this function
        // returns a record.
        EXPECT_FALSE(SaveLoad::fastForwarding);
        return secure;
    }
};

// Looks only at the first row that matches, so a later level of the same research does not count.
// The object matters for TYPE_TURRET alone; for the wall it is ignored, which is why callers pass
// NONE. Empty rows are skipped, and no match gives false.
bool FirstResearchDone(ResearchType type, int object) {
    for (const auto& row : Researcher::upgrades) {
        if (row && row->type == type && (type != TYPE_TURRET || row->myTurret == object)) return row->done;
    }
    return false;
}

TEST_F(ReferenceBaseLoads, EndTheLessonsWithNothingOfThemShowing) {
    for (std::string_view name : NAMES) {
        SCOPED_TRACE(name);
        EXPECT_EQ(BuildAndLoad(*FindReferenceBase(name)).rejectWins, Rules::PRACTICEWINS);

        EXPECT_EQ(placedObjects[MINTER].size(), 1u);
        EXPECT_TRUE(myResearcher);
        EXPECT_EQ(placedObjects[ARENA].size(), 1u);
        EXPECT_EQ(Arena::rejectWins, Rules::PRACTICEWINS);
        EXPECT_GE(wallLevel, 1);
        EXPECT_TRUE(Objectives::canBuyWall);
        // The first research of the SAM, of the hall and of the wall.
        EXPECT_TRUE(FirstResearchDone(TYPE_TURRET, SAM));
        EXPECT_TRUE(FirstResearchDone(TYPE_TURRET, ARENA));
        EXPECT_TRUE(FirstResearchDone(TYPE_WALL, NONE));
        EXPECT_EQ(buyables[ARENA].maxOwned, 1);

        // Some seconds of play, in which a lesson that had been resumed would put up its panel and arrow.
        const float until = Time::Now() + 5;
        while (Time::Now() < until) Step();
        EXPECT_TRUE(Objectives::complete);
        EXPECT_EQ(Objectives::objective, Objectives::FINISHED);
        // Text, arrow and hand are separate state, so a lesson that left just one of them behind
        // is still caught.
        EXPECT_EQ(Objectives::objectiveText, "");
        EXPECT_FALSE(Objectives::GUIArrow);
        EXPECT_NE(Objectives::handState, Objectives::PRESSING);
    }
}

TEST_F(ReferenceBaseLoads, BeforeThePracticeResumeTheLessonsAtTheFirstPracticeBattle) {
    // BeforeThePractice makes a base that saves no practice wins, where the plain one saves
    // PRACTICEWINS. The hall is still built, so the lessons resume at the practice and not at an
    // earlier step.
    EXPECT_EQ(BuildAndLoad(BeforeThePractice(*FindReferenceBase("mid"))).rejectWins, 0);
    EXPECT_EQ(placedObjects[ARENA].size(), 1u);
    EXPECT_EQ(Arena::rejectWins, 0);
    EXPECT_EQ(Objectives::objective, 38);  // the lesson that waits for the hall's list of opponents
    EXPECT_FALSE(Objectives::complete);
    EXPECT_FALSE(Objectives::canSeeSpeeds);
}

}  // namespace
