// The three reference bases: what they hold, and that every piece stands where the shop would let it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "DefenceScene.h"
#include "game/core/Buyables.h"
#include "game/core/Difficulty.h"
#include "game/defences/ReferenceBases.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/zombies/Ground.h"

using namespace Passive;

namespace {

class ReferenceBases : public DefenceScene {};

TEST_F(ReferenceBases, HoldWhatTheirRanksNeed) {
    struct Want {
        std::string_view name;
        int difficulty, wallLevel, defences, minTurrets, maxTurrets;
        size_t kinds;
    };
    const std::vector<Want> wants{
        {"early", 3, 0, 0, 2, 2, 1}, {"mid", 25, 4, 2, 18, 22, 6}, {"late", 60, 8, 4, 40, 80, 6}};
    for (const Want& want : wants) {
        const std::optional<ReferenceBase> base = FindReferenceBase(want.name);
        ASSERT_TRUE(base) << want.name;
        EXPECT_EQ(base->difficulty, want.difficulty);
        EXPECT_EQ(base->wallLevel, want.wallLevel);
        const auto built = std::count_if(base->defences.begin(), base->defences.end(), [](int d) { return d != NONE; });
        EXPECT_EQ(built, want.defences) << want.name;
        std::set<int> kinds;
        for (const BasePiece& piece : base->pieces) kinds.insert(piece.type);
        EXPECT_GE(static_cast<int>(base->pieces.size()), want.minTurrets) << want.name;
        EXPECT_LE(static_cast<int>(base->pieces.size()), want.maxTurrets) << want.name;
        EXPECT_EQ(kinds.size(), want.kinds) << want.name;
    }
    EXPECT_FALSE(FindReferenceBase("huge"));
}

TEST_F(ReferenceBases, EveryPieceStandsClearOfTheOthersInsideTheWall) {
    for (std::string_view name : {"early", "mid", "late"}) {
        const ReferenceBase base = *FindReferenceBase(name);
        for (size_t i = 0; i < base.pieces.size(); ++i) {
            const BasePiece& a = base.pieces[i];
            const float r = buyables[a.type].radius;
            EXPECT_LT(std::abs(a.x) + r, WALLX) << name << " piece " << i;
            EXPECT_LT(std::abs(a.z) + r, WALLZ) << name << " piece " << i;
            for (size_t j = i + 1; j < base.pieces.size(); ++j) {
                const BasePiece& b = base.pieces[j];
                EXPECT_GE(GroundDistance({a.x, 0, a.z}, {b.x, 0, b.z}), r + buyables[b.type].radius)
                    << name << " pieces " << i << " and " << j;
            }
        }
    }
}

TEST_F(ReferenceBases, ThrowersStandCloseBehindTheWall) {
    // Logs land a set distance beyond the wall, so a thrower far back in the yard throws at nothing the wall shields.
    constexpr float MOSTBEHIND = 10;
    for (std::string_view name : {"mid", "late"}) {
        const ReferenceBase base = *FindReferenceBase(name);
        for (const BasePiece& piece : base.pieces) {
            if (piece.type != LOGTHROWER) continue;
            const float behind = std::min(WALLX - std::abs(piece.x), WALLZ - std::abs(piece.z));
            EXPECT_LE(behind, MOSTBEHIND) << name << " thrower at " << piece.x << ", " << piece.z;
        }
    }
}

TEST_F(ReferenceBases, AreBuiltThroughTheShopsDrop) {
    BuildReferenceBase(*FindReferenceBase("late"));
    EXPECT_EQ(difficulty, 60);
    EXPECT_EQ(wallLevel, 8);
    EXPECT_EQ(defenceIndeces,
              (std::array<int, 4>{DEFENCE_GRINDWHEEL, DEFENCE_ELECTRICITY, DEFENCE_SPIKES, DEFENCE_EXPLOSIVES}));
    EXPECT_EQ(defenceVersions[DEFENCE_SPIKES], 4);
    EXPECT_EQ(defenceVersions[DEFENCE_GRINDWHEEL], 3);
    EXPECT_EQ(buttressLevels[7], 5);
    EXPECT_EQ(wallHealths[7], 100000);
    EXPECT_EQ(wallHealths[8], 10000);
    size_t turrets = 0;
    for (int type = 0; type < NUMOBJECTTYPES; ++type) turrets += placedObjects[type].size();
    EXPECT_EQ(turrets, FindReferenceBase("late")->pieces.size() + FindReferenceBase("late")->buttresses.size());

    // Building another replaces it.
    BuildReferenceBase(*FindReferenceBase("early"));
    EXPECT_EQ(placedObjects[MACHINEGUN].size(), 2u);
    EXPECT_TRUE(placedObjects[SAM].empty());
}

}  // namespace
