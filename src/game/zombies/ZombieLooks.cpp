// What a zombie looks like: its model, clips, tints and the things it carries. Nothing here decides an outcome.
#include "game/zombies/ZombieLooks.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/Animator.h"
#include "engine/Chance.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/core/Chicken.h"
#include "game/core/Prices.h"
#include "game/core/Randy.h"
#include "game/core/Rotations.h"
#include "game/defences/WallDefences.h"
#include "game/defences/Walls.h"
#include "game/zombies/Ground.h"
#include "game/zombies/SpeedBuffs.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieBody.h"
#include "game/zombies/effects/Spark.h"

namespace {

// The walk styles of ordinary zombies, and the giant's own.
constexpr std::array AGGRESSIVECYCLE{
    WalkStep{"ZombieWalk4", 1.33f}, WalkStep{"ZombieRun", 0.667f},   WalkStep{"ZombieWalk4", 1.33f},
    WalkStep{"ZombieWalk3", 1.33f}, WalkStep{"ZombieWalk4", 1.33f},  WalkStep{"ZombieRun", 1.334f},
    WalkStep{"ZombieWalk4", 1.33f}, WalkStep{"ZombieWalk3", 1.267f},
};
constexpr std::array STUPIDCYCLE{
    WalkStep{"ZombieWalk1", 1.33f},  WalkStep{"ZombieWalk3", 1.267f}, WalkStep{"ZombieWalk2", 1.33f},
    WalkStep{"ZombieWalk1", 1.33f},  WalkStep{"ZombieWalk3", 1.267f}, WalkStep{"ZombieWalk2", 1.33f},
    WalkStep{"ZombieWalk3", 1.267f},
};
constexpr std::array FUNNYCYCLE{
    WalkStep{"ZombieWalk4", 1.33f}, WalkStep{"ZombieWalk2", 1.33f},  WalkStep{"ZombieWalk4", 1.33f},
    WalkStep{"ZombieWalk2", 1.33f}, WalkStep{"ZombieWalk3", 1.267f}, WalkStep{"ZombieWalk1", 1.33f},
    WalkStep{"ZombieWalk2", 1.33f},
};
constexpr std::array IDIOTCYCLE{
    WalkStep{"ZombieWalk4", 1.33f},  WalkStep{"ZombieWalk3", 1.267f}, WalkStep{"ZombieWalk4", 1.33f},
    WalkStep{"ZombieWalk3", 2.534f}, WalkStep{"ZombieWalk4", 1.33f},  WalkStep{"ZombieWalk3", 1.267f},
};
constexpr std::array FALLCYCLE{
    WalkStep{"ZombieWalk2", 1.33f}, WalkStep{"ZombieWalk4", 1.33f}, WalkStep{"ZombieWalk2", 2.66f},
    WalkStep{"ZombieWalk4", 1.33f}, WalkStep{"ZombieWalk2", 1.33f}, WalkStep{"ZombieRun", 0.667f},
};
constexpr std::array GIANTCYCLE{
    WalkStep{"GiantWalk1", 2.6f}, WalkStep{"GiantWalk2", 1.33f}, WalkStep{"GiantWalk3", 1.333f},
    WalkStep{"GiantWalk1", 3.9f}, WalkStep{"GiantWalk3", 1.33f}, WalkStep{"GiantWalk2", 1.33f},
};

/// The material that a tint puts on every slot of a model.
Material TintMaterial(int colour) {
    // ChangeZombieColour copies only the shader and colour of the result, so a slot's other
    // properties survive a tint.
    switch (colour) {
        // Milder than the turrets' YELL, which bleaches a zombie's pale skin white: this still reads as yellow.
        case Passive::SELECTED: return {.shader = Shader::Tinted, .color = {0.85f, 0.85f, 0.45f, 1}};
        // Far from the fence the glow is faint; close to it the zombie is lit right through.
        case Passive::ELECFAR: return {.shader = Shader::Tinted, .color = {0.8f, 0.8f, 55, 1}};
        case Passive::ELECCLOSE: return {.shader = Shader::Tinted, .color = {1.8f, 1.8f, 111, 1}};
        // ORIGINAL ends up here: a default material's shader and colour are what take a tint off
        // again.
        default: return {};
    }
}

/// How a hit lights a zombie up, and for how long: long enough to catch the eye at a gun's fire rate, short enough that
/// a zombie under steady fire still flickers rather than glows.
constexpr float HITFLASHBRIGHTNESS = 1.9f;
constexpr float HITFLASHSECONDS = 0.08f;

// Destroys the whole object that holds the renderer, then clears the caller's reference. The null
// lets a second call do nothing and tells ShowShock that it must spawn a new arc.
void DestroyOwner(Ref<Renderer>& renderer) {
    if (renderer) Destroy(renderer->Owner());
    renderer = nullptr;
}

}  // namespace

// The figure follows from zombieType, and ordinary, gold and ladder zombies share one. Anything
// that restores the regular mesh must run before the type is changed for the next life.
const ZombieBody& Zombie::Body() const { return ZombieSpawner::bodies[ZombieBody::KindOf(zombieType)]; }

void Zombie::GetWalkBehaviour() {
    // Giants take neither a turn of the shared counter nor a random draw, so they do not shift the
    // styles of the zombies spawned after them.
    if (zombieType == GIANT) {
        walkCycle_ = GIANTCYCLE;
        walkBehaviour = true;
        return;
    }
    // Only the even remainders have a style, so five zombies in nine get a cycle and the other
    // four keep an empty one. The counter runs on from zombie to zombie, which spreads the styles
    // evenly.
    switch (walkBehaviourCycle % 9) {
        case 0: walkCycle_ = AGGRESSIVECYCLE; break;
        case 2: walkCycle_ = STUPIDCYCLE; break;
        case 4: walkCycle_ = FUNNYCYCLE; break;
        case 6: walkCycle_ = IDIOTCYCLE; break;
        case 8: walkCycle_ = FALLCYCLE; break;
        default: walkCycle_ = {}; break;
    }
    walkBehaviour = !walkCycle_.empty();
    // The draws do not ask whether there is a model. A zombie without one must use up the same
    // random numbers, or the stream would depend on what is being shown.
    if (walkBehaviour) {
        // Two draws from the main stream, in this order: where in the cycle it starts, and when it first changes.
        currentAnim_ = Randy::RandomInt(0, static_cast<int>(walkCycle_.size()) - 1);
        animTimer_ = Time::Now() + Randy::RandomFloat(0, 1.33f);
    }
    // Going back to 1 keeps the pattern in step, since 1000 and 1 both leave remainder 1 when
    // divided by 9.
    if (++walkBehaviourCycle == 1000) walkBehaviourCycle = 1;
}

void Zombie::AnimChange() {
    // At most one step is taken per call, and the next change is timed from now, so a long pause
    // does not make the clips race to catch up.
    if (walkCycle_.empty() || Time::Now() <= animTimer_) return;
    // The remainder keeps the index valid if the cycle has been swapped for a shorter one: index 7
    // in the giant's six steps reads step 1.
    const WalkStep& step = walkCycle_[static_cast<size_t>(currentAnim_) % walkCycle_.size()];
    animTimer_ = Time::Now() + step.seconds;
    if (myAnim) myAnim->CrossFade(step.clip);
    currentAnim_ = (currentAnim_ + 1) % static_cast<int>(walkCycle_.size());
}

// The clip is given as a member of ZombieBody, so one call picks the right name for each figure. A
// figure with no name for it goes on with the clip it is playing.
void Zombie::CrossFade(ClipName clip) const {
    if (!HasModel()) return;
    const std::string_view name = Body().*clip;
    if (!name.empty()) myAnim->CrossFade(name);
}

void Zombie::PlayWalk() const { CrossFade(&ZombieBody::walkAnimation1); }

void Zombie::PlayHit() const { CrossFade(&ZombieBody::hitAnimation); }

void Zombie::StopAnimating() const {
    if (HasModel()) myAnim->Stop();
}

void Zombie::Place() const {
    if (myTransform) myTransform->SetPosition(myPosition);
}

void Zombie::ShowStep(float dx, float dz, float deltaTime) const {
    if (!myTransform) return;
    TurnToward(dx, dz, TURNSPEED * deltaTime);
    Place();
}

void Zombie::TurnToward(float dx, float dz, float fraction) const {
    // Without any movement there is no direction to look in, so the zombie keeps its heading.
    if (!myTransform || (dx == 0 && dz == 0)) return;
    const Quat wanted = LookRotation({dx, BASEHEIGHT, dz});
    Quat turned = Slerp(myTransform->Rotation(), wanted, fraction);
    // Only the yaw is kept: zombies lurch, they do not lean into the ground.
    turned.x = 0;
    turned.z = 0;
    myTransform->SetRotation(turned);
}

void Zombie::Face(Vec3 point) const {
    if (!myTransform) return;
    const Vec3 d = point - myPosition;
    if (d.x == 0 && d.z == 0) return;
    myTransform->SetRotation(LookRotation({d.x, 0, d.z}));
}

void Zombie::ShamanTurn(float remaining, float dx, float dz, float deltaTime) {
    Place();
    // Until the last 5 units the shaman looks where it walks; from there on it turns to the
    // chicken.
    if (remaining > 5) {
        const Quat wanted = LookRotation({dx, BASEHEIGHT, dz});
        Quat turned = Slerp(myTransform->Rotation(), wanted, 7 * deltaTime);
        turned.x = 0;
        turned.z = 0;
        myTransform->SetRotation(turned);
        return;
    }
    // The heading is worked out once and kept, so the final turn settles on one direction even if
    // the chicken moves meanwhile.
    if (!lookPlayerSet_) {
        const Vec3 d = Passive::chickenPos - myPosition;
        lookPlayer_ = LookRotation({d.x, 0, d.z});
        lookPlayerSet_ = true;
    }
    myTransform->SetRotation(Slerp(myTransform->Rotation(), lookPlayer_, 8 * deltaTime));
}

MeshRef Zombie::WoundedMesh() const {
    // Gold and ladder zombies share the ordinary figure, but keep their look to the end.
    const bool showsWounds = zombieType == ZOMBIE || zombieType == GIANT || zombieType == SHAMAN;
    return showsWounds ? Body().damagedMesh : nullptr;
}

void Zombie::ShowWounds() {
    // Wounds show strictly below half health: with 100 to start, 50 still looks whole and 49 does
    // not.
    if (bloodied_ || static_cast<float>(myHealth) >= static_cast<float>(initHealth) * 0.5f) return;
    // Noted before the model is looked for, so that a zombie hurt while it has no model gets its
    // wounds from AttachModel later.
    bloodied_ = true;
    if (!HasModel() || !myRenderer) return;
    if (MeshRef wounded = WoundedMesh()) myRenderer->mesh = std::move(wounded);
}

void Zombie::HideModel() {
    if (myRenderer) myRenderer->enabled = false;
}

void Zombie::Burst() {
    HideModel();
    MakeDeathEffect();
}

void Zombie::MakeDeathEffect() const {
    const Template& bits = Body().explosion;
    if (!bits || !myTransform) return;
    bits.Spawn(myPosition, myTransform->Rotation());
}

// The ladder

void Zombie::GetLadderPoint() {
    // With no segment to lean on, the ladder is laid on the ground where the zombie stands, turned
    // the way the zombie faces.
    if (targetWall < 0 || !Passive::wallObjects[targetWall]) {
        ladderEndLoc_ = AtHeight(myPosition, 0);
        ladderEndRot_ = myTransform ? myTransform->Rotation() : Quat{};
        return;
    }
    const Object& wall = *Passive::wallObjects[targetWall];
    // Leaning against the wall, its foot 2.8 outside the segment and level with the zombie along it.
    ladderEndRot_ = wall.Rotation() * Euler(-60, 0, 0);
    // Only the axis that points out of the wall is replaced below. On side 0, a zombie at x = 5
    // facing a segment at z = 30 gets its ladder at x = 5, z = 32.8.
    ladderEndLoc_ = AtHeight(myPosition, 0);
    const Vec3 w = wall.Position();
    switch (mapSide) {
        case 0: ladderEndLoc_.z = w.z + 2.8f; break;
        case 1: ladderEndLoc_.x = w.x + 2.8f; break;
        case 2: ladderEndLoc_.z = w.z - 2.8f; break;
        default: ladderEndLoc_.x = w.x - 2.8f; break;
    }
}

void Zombie::SetDownLadder() {
    if (!HasModel() || !myLadder_) return;
    // Unhooked first, so that the ladder stays behind when the zombie moves on. The reference is
    // kept, since LowerLadder still moves the ladder and DetachCarried destroys it.
    myLadder_->SetParent(nullptr);
    GetLadderPoint();
}

void Zombie::LowerLadder(float fraction) const {
    if (!myLadder_) return;
    // The blend starts from where the ladder is now, so the fraction is a share of the way still
    // left: two calls with 0.5 cover three quarters of it.
    myLadder_->SetPosition(Lerp(myLadder_->Position(), ladderEndLoc_, fraction));
    myLadder_->SetRotation(Slerp(myLadder_->Rotation(), ladderEndRot_, fraction));
}

// The fence

void Zombie::ShowShock() {
    // The distance to the stand point picks the look: nothing from ELECTRICITYDIST outward, an arc
    // with the faint tint down to 3, and the strong tint without an arc below that.
    const float d = GroundDistance(myPosition, myStandPoint);
    if (d >= ELECTRICITYDIST) return;
    const float now = Time::Now();
    if (d >= 3) {
        if (!myElectricity_) {
            if (!ZombieSpawner::anElectricity) return;
            const Vec3 from = GetClosestWallPoint() + Vec3{0, 2, 0};
            const Vec3 toZombie = myPosition - from;
            Object& arc = ZombieSpawner::anElectricity.Spawn(from, LookRotation({toZombie.x, 0, toZombie.z}));
            myElectricity_ = arc.Get<Renderer>();
            if (myTransform) arc.SetParent(*myTransform);
        } else {
            // The arc shrinks as the zombie closes in. At distance 4, 4 to the power 1.6 is about
            // 9.2, so l is about 1.3 and the arc is scaled 2.6 along its x axis.
            const float l = std::pow(d, 1.6f) / 7;
            myElectricity_->Owner().localScale = {2 * l, l, l};
            if (now > elecAnim_) {
                const auto& mats = ZombieSpawner::electricityMats;
                if (!mats.empty() && !myElectricity_->materials.empty()) {
                    myElectricity_->materials[0] =
                        mats[static_cast<size_t>(Chance::Int(0, static_cast<int>(mats.size())))];
                }
                Flicker(Passive::ELECFAR);
            }
        }
    } else if (now > elecAnim_) {
        // This close there is no gap left for an arc to span, so it is removed and the tint alone
        // shows the shock.
        ClearShock();
        Flicker(Passive::ELECCLOSE);
    }
}

// Calls alternate between the tint and the original look. The wait set at the end is what
// ShowShock tests, so the tint changes every few hundredths of a second rather than on each tick.
void Zombie::Flicker(int colour) {
    const bool wasFlipped = colourFlip_;
    Passive::ChangeZombieColour(*this, wasFlipped ? Passive::ORIGINAL : colour);
    changedColour = !wasFlipped;
    colourFlip_ = !colourFlip_;
    elecAnim_ = Time::Now() + Chance::Float(0.02f, 0.05f);
}

void Zombie::ClearShock() { DestroyOwner(myElectricity_); }

// The hit flash

void Zombie::FlashHit() {
    if (!Shows() || !myRenderer) return;
    // Each hit moves the end on: hits at 1.00 and 1.05 seconds give a single flash that ends at
    // 1.13.
    hitFlashEnd_ = Time::Now() + HITFLASHSECONDS;
    // Under a flash already showing, its paints are the brightened ones: only the time is moved on.
    if (!unlitPaints_.empty()) return;
    for (Material& material : myRenderer->materials) {
        // Saved in slot order, because FadeHitFlash puts the paints back by index. A list that is
        // not empty also marks a flash in progress.
        unlitPaints_.push_back(material.paint);
        material.paint = material.paint.Shade(HITFLASHBRIGHTNESS);
    }
}

void Zombie::FadeHitFlash() {
    if (hitFlashEnd_ == NONE || Time::Now() < hitFlashEnd_) return;
    hitFlashEnd_ = NONE;
    if (myRenderer) {
        std::vector<Material>& materials = myRenderer->materials;
        // Both lengths bound the loop, since the renderer may by now have a different number of
        // slots than when the flash began.
        for (size_t i = 0; i < materials.size() && i < unlitPaints_.size(); ++i) materials[i].paint = unlitPaints_[i];
    }
    unlitPaints_.clear();
}

// The spikes and the grind wheel

void Zombie::SlideOntoSpike(float deltaTime) {
    // The position is shown even when there is no stored rotation for the piece; only the turn is
    // skipped then.
    Place();
    if (mySpike < 0 || mySpike >= static_cast<int>(Passive::spikeRotations.size()) || !myTransform) return;
    const Quat held = Passive::spikeRotations[mySpike] * Euler(-180, 0, 0);
    myTransform->SetRotation(Slerp(myTransform->Rotation(), held, 5 * deltaTime));
}

void Zombie::ShowGrindSpark() const {
    // The pull scales the whole position, height included: a spark at (0, 1, 40) moves to (0,
    // 0.97, 38.8), or for a hound to (0, 0.9, 36).
    Object& spark = Passive::SpawnSpark(myPosition + Vec3{0, 1, 0});
    // Pulled in toward the middle of the map, where the wheel's teeth are.
    spark.SetPosition(spark.Position() * (IsHound() ? 0.9f : 0.97f));
}

// The cheetah's aura

void Zombie::ShowAura() {
    // NONE means that no ring is out yet. While a time is set, further calls only put off the end,
    // so a cheetah does not gather several rings.
    if (cheetahRangeTime_ == NONE && ZombieSpawner::aCheetahRange && myTransform) {
        Object& ring = ZombieSpawner::aCheetahRange.Spawn(myPosition, Passive::MAXROT);
        ring.SetParent(*myTransform);
        ring.localScale = Vec3{-2, -2, -2.4f} * Passive::prices.zombies.cheetahRange;
        cheetahRange_ = ring.Get<Renderer>();
        if (cheetahRange_ && !cheetahRange_->materials.empty()) cheetahRange_->materials[0].color.a = 0.5f;
    }
    cheetahRangeTime_ = Time::Now() + 0.3f;
}

void Zombie::FadeAura() {
    if (cheetahRangeTime_ == NONE) {
        DestroyOwner(cheetahRange_);
        return;
    }
    const float left = cheetahRangeTime_ - Time::Now();
    // The fade fills the last 0.2 seconds and begins at the strength ShowAura gave the ring: 0.2
    // left gives 0.5, and 0.1 left gives 0.25.
    if (left > 0 && left < 0.2f && cheetahRange_ && !cheetahRange_->materials.empty()) {
        cheetahRange_->materials[0].color.a = left / 0.4f;
    }
}

// Decals

void Zombie::ShowTar() {
    if (tarEffect || !Passive::tarEffect || !myTransform) return;
    Object& splat = Passive::tarEffect.Spawn(myPosition - Vec3{0, BASEHEIGHT, 0}, Passive::MAXROT);
    splat.SetParent(*myTransform);
    tarEffect = splat;
}

// The model

void Zombie::AttachModel() {
    // Rebuilds the whole look from the zombie's state, because a zombie that fought without a
    // model may already be hurt, tarred, sped up or on a spike by the time it gets one.
    if (!myTransform) return;
    Place();
    const ZombieBody& body = Body();
    if (body.bones) {
        Object& model = body.bones.SpawnUnder(*myTransform, {0, -body.drop, 0});
        // DetachModel finds the model by this name, so the two must match.
        model.name = "Model";
        myAnim = model.GetInChildren<Animator>();
        myRenderer = model.GetInChildren<Renderer>();
        myHalo = model.Child("CheetahHalo");
    }
    if (MeshRef wounded = bloodied_ && myRenderer ? WoundedMesh() : nullptr) myRenderer->mesh = std::move(wounded);
    if (zombieType == GOLD) CarryGold();
    if (zombieType == LADDER) {
        CarryLadder();
        // A ladder zombie no longer on its way to the wall has already set its ladder down. The
        // ladder is put straight at its resting place, or hidden if there is no wall to lean it
        // on.
        if (state != MOVETOWALL && myLadder_) {
            if (state == JUMPING || targetWall != NONE) {
                myLadder_->SetParent(nullptr);
                GetLadderPoint();
                myLadder_->SetPosition(ladderEndLoc_);
                myLadder_->SetRotation(ladderEndRot_);
            } else {
                myLadder_->active = false;
            }
        }
    }
    if (slowedByTar) ShowTar();
    if (speedTimer != NONE) Passive::ShowSpeedEffect(*this, Passive::aSpeedEffect);
    PoseForState();
    if (armoured && !dead) Passive::DressArmour(*this);
    // Stone comes last because its mesh must replace the regular or wounded one chosen above.
    if (stone) Passive::StoneEffect(*this);
}

// Unlike the gradual turns made during play, this snaps to the final pose, as there is no earlier
// one to turn from.
void Zombie::PoseForState() {
    if (!myTransform) return;
    if (state == SHAMANMOVE || state == SHAMANSMOKE)
        Face(Passive::chickenPos);
    else if (state == ATTACKWALL)
        Face(myStandPoint);
    else if (state == SPIKED && mySpike >= 0 && mySpike < static_cast<int>(Passive::spikeRotations.size())) {
        myTransform->SetRotation(Passive::spikeRotations[mySpike] * Euler(-180, 0, 0));
    }
    if (myHalo) myHalo->active = zombieType == CHEETAH;
}

void Zombie::ShowModel() {
    if (myRenderer) {
        myRenderer->enabled = true;
        // A pooled model may still show another mesh, so the regular one is put back if the figure
        // has one.
        myRenderer->mesh = Body().regularMesh ? Body().regularMesh : myRenderer->mesh;
    }
    if (zombieType == GOLD) CarryGold();
    if (zombieType == LADDER) CarryLadder();
}

void Zombie::CarryGold() {
    // Both AttachModel and ShowModel call this, and the first test keeps a second call from
    // hanging another piece on the zombie. The renderer must be set first, as the gold hangs from
    // its object.
    if (myGold_ || !ZombieSpawner::aZombieGold || !myRenderer) return;
    myGold_ = ZombieSpawner::aZombieGold.SpawnUnder(myRenderer->Owner());
}

void Zombie::CarryLadder() {
    if (myLadder_ || !ZombieSpawner::aCarriedLadder || !myRenderer) return;
    myLadder_ = ZombieSpawner::aCarriedLadder.SpawnUnder(myRenderer->Owner());
}

void Zombie::DetachCarried() {
    // The things that hang from the zombie but belong to one life only.
    Destroy(myGold_);
    Destroy(myLadder_);
    Destroy(myArmour);
    Destroy(myStoneDecal);
    Destroy(tarEffect);
    DestroyOwner(mySpeedEffect);
    DestroyOwner(cheetahRange_);
    ClearShock();
    myGold_ = myLadder_ = myArmour = myStoneDecal = tarEffect = nullptr;
    // Ending the flash now makes FadeHitFlash pass its time test and restore the paints at once;
    // otherwise the brightened ones would carry over into the next life.
    hitFlashEnd_ = Time::Now();
    FadeHitFlash();
    if (HasModel()) {
        if (changedColour) Passive::ChangeZombieColour(*this, Passive::ORIGINAL);
        // Undoes the wounded or stone mesh, which belongs to the life that is ending.
        if (myRenderer && Body().regularMesh) myRenderer->mesh = Body().regularMesh;
    }
    changedColour = colourFlip_ = false;
    bloodied_ = false;
    walkBehaviour = false;
}

void Zombie::DetachModel() {
    // Comes first because restoring the paints, tint and mesh needs the renderer, which is dropped
    // below.
    DetachCarried();
    if (myTransform) {
        if (Object* model = myTransform->Child("Model")) Destroy(model);
    }
    myAnim = nullptr;
    myRenderer = nullptr;
    myHalo = nullptr;
}

// Tints, armour and stone

void Passive::ChangeZombieColour(Zombie& zombie, int colour) {
    const int type = zombie.zombieType;
    // Other kinds leave before changedColour is touched, so callers that rely on the flag set it
    // themselves.
    if (type != Zombie::ZOMBIE && type != Zombie::GOLD && type != Zombie::BLOOD && type != Zombie::GIANT) return;
    if (!zombie.myRenderer) return;
    const Material tint = TintMaterial(colour);
    for (Material& material : zombie.myRenderer->materials) {
        material.shader = tint.shader;
        material.color = tint.color;
    }
    zombie.changedColour = colour != ORIGINAL;
}

void Passive::DressArmour(Zombie& zombie) {
    // A zombie without a model is passed over here; AttachModel calls again once it has one, as
    // long as it is still armoured and alive.
    if (zombie.dead || zombie.myArmour || zombie.efficientZombie || !zombie.myRenderer) return;
    if (zombie.zombieType != Zombie::ZOMBIE && zombie.zombieType != Zombie::GIANT) return;
    const Template& armour = zombie.Body().armour;
    if (!armour) return;
    zombie.myArmour = armour.SpawnUnder(zombie.myRenderer->Owner());
}

void Passive::StoneEffect(Zombie& zombie) {
    if (!zombie.myRenderer || zombie.efficientZombie) return;
    if (const MeshRef& stoneMesh = zombie.Body().stoneMesh) zombie.myRenderer->mesh = stoneMesh;
    // Set although no tint is applied, so that InitDefences and DetachCarried run their reset on
    // this zombie as well.
    zombie.changedColour = true;
    if (!zombie.myStoneDecal && ZombieSpawner::aStoneDecal && zombie.myTransform) {
        Object& rubble = ZombieSpawner::aStoneDecal.Spawn(AtHeight(zombie.myPosition, 0.15f), MAXROT);
        // A giant stands on a wider heap.
        if (zombie.zombieType == Zombie::GIANT) rubble.localScale *= 2.0f;
        rubble.SetParent(*zombie.myTransform);
        zombie.myStoneDecal = rubble;
    }
}
