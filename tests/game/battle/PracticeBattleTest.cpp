// The practice bases fall to what the tutorial has taught by then, with time to spare, the second only from the
// south, and the fourth sooner when a stream draws its rocket battery's salvo.
#include <gtest/gtest.h>

#include "engine/Time.h"
#include "game/battle/Attack.h"
#include "game/battle/HallScene.h"
#include "game/battle/Opponents.h"
#include "game/battle/Projection.h"
#include "game/battle/Skills.h"
#include "game/core/Clock.h"
#include "game/core/Difficulty.h"
#include "game/core/WindowState.h"
#include "game/defences/Turrets.h"
#include "game/defences/turrets/Sam.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"
#include "game/zombies/ZombieStream.h"

namespace {

using namespace Arena;

/// One use of a skill in the plan of a battle: when, what, and the point aimed at.
struct Use {
    float at;
    int skill;
    Vec3 aim;
};

// The map's edge, where the hordes come in.
constexpr float MAPX = static_cast<float>(Passive::MAPX) / Passive::SCALE;
constexpr float MAPZ = static_cast<float>(Passive::MAPY) / Passive::SCALE;

class PracticeBattle : public HallScene {
  protected:
    /// Attacks practice base `reject` at the lowest difficulty that a player attacks with, the skills of the plan
    /// placed as the skills bar places them, and gives the seconds until the chicken was caught, or NONE.
    float Attack(int reject, std::span<const Use> plan) {
        Passive::difficulty = 2;
        Passive::numStreams = 0;
        GetRejects();
        Launch(ViewMap(reject - 1));
        RunFor(ANIMTIME + 0.2f);
        EXPECT_EQ(Passive::windowState, Passive::PICKING);
        Passive::windowState = Passive::ATTACKING;
        Passive::Pause(false);
        const float start = Time::Now();
        size_t next = 0;
        firstSalvoCrowd = NONE;
        while (Time::Now() - start < Rules::BATTLEDURATION) {
            while (next < plan.size() && Time::Now() - start >= plan[next].at) Deploy(plan[next++]);
            Step(1, false);
            WatchTheSams();
            if (Passive::windowState == Passive::VICTORY) return Time::Now() - start;
        }
        return NONE;
    }

    /// A stream, then a horde (and from the third base on, a giant) each time the slot is ready again. The first
    /// horde follows the stream after `lead` seconds.
    static std::vector<Use> Pressure(Vec3 side, bool giants, bool stream = true, float lead = 1) {
        std::vector<Use> plan;
        if (stream) plan.push_back({0, SKILL_ZOMBIES, side});
        for (int k = 0; k < 4; ++k) {
            plan.push_back({lead + 30.0f * static_cast<float>(k), SKILL_HORDE, side});
            if (giants) plan.push_back({lead + 1 + 30.0f * static_cast<float>(k), SKILL_GIANT, side});
        }
        return plan;
    }

    /// How many zombies were on the map when a rocket battery let its first salvo go; NONE before it has.
    int firstSalvoCrowd = NONE;

    void WatchTheSams() {
        if (firstSalvoCrowd != NONE) return;
        for (const Sam* sam : Passive::samScripts) {
            if (sam->launching) firstSalvoCrowd = Zombie::numZombies;
        }
    }

    static void Deploy(const Use& use) {
        // The plans aim straight at a side, so the edge lies on the same line from the centre.
        const Vec3 edge =
            use.aim.x == 0 ? Vec3{0, 0, use.aim.z > 0 ? MAPZ : -MAPZ} : Vec3{use.aim.x > 0 ? MAPX : -MAPX, 0, 0};
        const int first = Zombie::numZombies;
        switch (use.skill) {
            case SKILL_HORDE: ZombieSpawner::SpawnZombiesAtLoc(18, edge); break;
            case SKILL_GIANT: ZombieSpawner::SpawnZombie(Zombie::GIANT, edge); break;
            case SKILL_ZOMBIES: Passive::AddZombieStream(use.aim, 1); break;
            default: break;
        }
        for (int i = first; i < Zombie::numZombies; ++i) {
            Zombie& zombie = *Zombie::Live()[static_cast<size_t>(i)];
            if (zombie.targetWall != zombie.closestBreak) zombie.targetWall = Passive::ProjectWall(edge);
        }
    }
};

constexpr Vec3 SOUTH{0, 0, -50};
constexpr Vec3 NORTH{0, 0, 50};
constexpr Vec3 EAST{50, 0, 0};
constexpr Vec3 WEST{-50, 0, 0};

/// Every battle of the practice may be won with half a minute to spare, even without the speed boost that the
/// tutorial also teaches.
constexpr float SPARE = 30;

/// One battle: a practice base, the side that the plan comes from, and whether it falls.
struct Lesson {
    int reject;
    Vec3 side;
    bool falls;
};

class PracticeLesson : public PracticeBattle, public ::testing::WithParamInterface<Lesson> {};

TEST_P(PracticeLesson, FallsInTimeOrHolds) {
    const Lesson& lesson = GetParam();
    const float caught = Attack(lesson.reject, Pressure(lesson.side, lesson.reject >= 3));
    if (!lesson.falls) {
        EXPECT_EQ(caught, NONE);
        return;
    }
    EXPECT_NE(caught, NONE);
    EXPECT_LT(caught, Rules::BATTLEDURATION - SPARE);
}

// The first falls from any side; the second holds the north and falls from the south; the third falls where no
// defence lines the wall; the fourth's SAM cannot stop a stream and the hordes behind it.
INSTANTIATE_TEST_SUITE_P(Practice, PracticeLesson,
                         ::testing::Values(Lesson{1, SOUTH, true}, Lesson{1, NORTH, true}, Lesson{1, EAST, true},
                                           Lesson{1, WEST, true}, Lesson{2, NORTH, false}, Lesson{2, SOUTH, true},
                                           Lesson{3, SOUTH, false}, Lesson{3, WEST, true}, Lesson{4, SOUTH, true}));

// The fourth base's rocket battery fires only with a full rack and reloads slowly: a stream sent ahead takes its salvo
// on a single zombie, and the hordes that follow come through sooner than hordes that meet it themselves.
TEST_F(PracticeBattle, TheFourthsSamSpendsItsSalvoOnAStreamSentAhead) {
    constexpr float LEAD = 6;
    const float distracted = Attack(4, Pressure(SOUTH, true, true, LEAD));
    EXPECT_EQ(firstSalvoCrowd, 1) << "the salvo went at the stream's zombie alone";
    const float met = Attack(4, Pressure(SOUTH, true, false, LEAD));
    EXPECT_GT(firstSalvoCrowd, 1) << "without a stream the salvo meets the horde";
    ASSERT_NE(distracted, NONE);
    EXPECT_LT(distracted, Rules::BATTLEDURATION - SPARE);
    EXPECT_TRUE(met == NONE || distracted < met) << distracted << " against " << met;
}

}  // namespace
