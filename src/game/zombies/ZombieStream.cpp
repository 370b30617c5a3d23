#include "game/zombies/ZombieStream.h"

#include <algorithm>

#include "engine/Object.h"
#include "game/battle/Projection.h"
#include "game/core/Chicken.h"
#include "game/core/Clock.h"
#include "game/defences/Walls.h"
#include "game/zombies/ZombieSpawner.h"
#include "game/zombies/effects/Arrows.h"
#include "rules/BattleRules.h"
#include "rules/Ids.h"

namespace {

constexpr float STREAMHEIGHT = 0.25f;

}  // namespace

void ZombieStream::MyStart() {
    initialized = true;
    myLoc_.y = STREAMHEIGHT;
    spawnPos_ = Passive::Project(myLoc_, {}, STREAMHEIGHT, Passive::MAPX, Passive::MAPY);
    if (!SaveLoad::fastForwarding) {
        // Without a wall the zombies make straight for the chicken, and the arrows say so.
        const Vec3 arrowEnd = Passive::wallLevel == 0 ? Passive::chickenPos : Vec3{};
        Object& arrows = Object::Create("Stream arrows", spawnPos_);
        arrows.Add<FloorArrows>(spawnPos_, arrowEnd).SpawnArrows();
    }
    const Rules::SkillInfo& skill = Rules::GetSkillInfo(SKILL_ZOMBIES);
    interval_ = skill.Effect(std::clamp(skillLevel_, 1, skill.TopLevel()));
}

void ZombieStream::MyUpdate() {
    const float now = Passive::SimTime();
    if (now <= spawnTimer_) return;
    // A full map spawns nothing, and the stream waits its whole interval.
    spawnTimer_ = now + interval_;
    Zombie* zombie = ZombieSpawner::SpawnZombie(Zombie::ZOMBIE, spawnPos_);
    if (zombie == nullptr) return;
    // Its second start draws its walk and its wall afresh: replays of old attacks rely on both draws.
    zombie->Init();
    if (zombie->targetWall == zombie->closestBreak) return;
    const int facing = Passive::ProjectWall(spawnPos_);
    if (facing != NONE) zombie->targetWall = facing;
}

ZombieStream* Passive::AddZombieStream(Vec3 touched, int skillLevel) {
    if (numStreams >= MAXSTREAMS) return nullptr;
    ZombieStream& stream = zombieStreams[numStreams++];
    stream = ZombieStream(touched, skillLevel);
    return &stream;
}

void Passive::ZombieStreamsUpdate() {
    for (int i = 0; i < numStreams; ++i) {
        ZombieStream& stream = zombieStreams[i];
        if (!stream.initialized) stream.MyStart();
        stream.MyUpdate();
    }
}
