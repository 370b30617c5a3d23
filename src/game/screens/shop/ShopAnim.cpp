// The shop's preview stage: its camera films the picked item far outside the base, a few stand-in zombies walk up to
// it, and the item's own components show what it does to them. When the loop is over the stage puts up a fresh copy
// of itself, so that the show repeats.
#include "game/screens/shop/ShopAnim.h"

#include "engine/Math.h"
#include "engine/Renderer.h"
#include "engine/Time.h"
#include "game/core/Chicken.h"
#include "game/core/Rotations.h"
#include "game/core/Shadows.h"
#include "game/defences/Turrets.h"
#include "game/defences/turrets/Cannon.h"
#include "game/defences/turrets/LogThrower.h"
#include "game/defences/turrets/MachineGun.h"
#include "game/defences/turrets/Sam.h"
#include "game/defences/turrets/Sniper.h"
#include "game/defences/turrets/Tar.h"
#include "game/economy/Minter.h"
#include "game/economy/Researcher.h"
#include "game/screens/shop/ShopLayout.h"
#include "game/ui/Layout.h"
#include "game/zombies/Zombie.h"
#include "game/zombies/ZombieSpawner.h"

namespace Passive {

// Puts up a stage for this type and points the shop's references at it. A type out of range, or
// one without a stage, changes nothing. A stage that lacks the component or a camera leaves an
// empty reference, not one to the previous stage.
void CreateShopAnim(int type) {
    if (type < 0 || type >= NUMOBJECTTYPES || !shopAnims[type]) return;
    // Shared by the stages, and read by Demonstrate to choose the show and by Update to choose the
    // next copy, so it is set before the stage exists.
    ShopAnim::myType = type;
    Object& stage = shopAnims[type].Spawn(ShopAnim::STAGEPOSITION);
    ShopAnim* preview = stage.Get<ShopAnim>();
    shopAnim = preview ? Ref<ShopAnim>(*preview) : Ref<ShopAnim>();
    Camera* cam = stage.GetInChildren<Camera>();
    shopCam = cam ? Ref<Camera>(*cam) : Ref<Camera>();
}

}  // namespace Passive

namespace {

/// The stage looks past the chicken at this angle, so that the base lies across its view.
constexpr float STAGETURN = 40;
constexpr float SHUFFLESTEP = 0.3f;  ///< half of the stand-ins walk this far out of step with the others
// Seconds, far longer than a loop is meant to last: added to a timer, it switches that timer off
// for the rest of the show.
constexpr float NEVER = 999;
constexpr float WALLSHAKE = 9;    ///< how far a shaken wall piece moves at the top of its swing
constexpr float CARRYSPEED = 20;  ///< of a zombie caught in the cannon's gust

// The scripted steps, in seconds.
constexpr float SAMAIM = 2;
constexpr float SAMAFTER = 0.6f;
constexpr float SNIPERFIRST = 1;
constexpr float CANNONFIRST = 1;
constexpr float CANNONAIMSTART = 10;  ///< degrees off the crowd
// At CARRYSPEED this carries a zombie at most 20 * 0.6 = 12 units.
constexpr float CANNONFLIGHT = 0.6f;
constexpr float CANNONRECOVER = 3.5f;
constexpr float BUTTRESSFIRST = 0.15f;
constexpr float BUTTRESSSECOND = 0.3f;
// Each tar step counts from the one before it, so the three come at about 2.2, 3.4 and 4.9 seconds
// into the show.
constexpr float TARFIRST = 2.2f;
constexpr float TARSECOND = 1.2f;
constexpr float TARTHIRD = 1.5f;
constexpr float THROWERAIM = 2;
constexpr float THROWERFLIGHT = 2.7f;
constexpr float THROWERJOURNEY = 2.5f;
constexpr float THROWERAIMREACH = 14;  ///< the logs come down this far beyond the first zombie, toward the base
constexpr float LATER = 100;
constexpr float HOTPOTSPIN = 100;  ///< degrees a second

// Null when the reference is empty or the object lacks this component; the shows then do without
// it or return early.
template <class T>
T* Shown(const Ref<Object>& object) {
    Object* shown = object.Get();
    return shown ? shown->Get<T>() : nullptr;
}

/// The one-time start of the shown turret, as the preview's copy.
void Initialise(Turret& turret) {
    // Shows call this on every frame, so a turret that has already started must be left alone. The
    // preview flag goes on before MyStart, so that MyStart can already see it.
    if (turret.initialized) return;
    turret.shopPreview = true;
    turret.MyStart();
}

bool Alive(const Zombie& zombie) { return !zombie.dead; }

/// Tar slows a zombie to a tenth, and sticks under its feet.
void Tarred(Zombie& zombie) {
    // The speed is multiplied, not set, so a zombie must be tarred only once: a second call would
    // leave it a hundredth of its speed.
    zombie.currentSpeed *= 0.1f;
    zombie.inTar = true;
    zombie.ShowTar();
}

}  // namespace

ShopAnim::ShopAnim() = default;
ShopAnim::~ShopAnim() = default;

void ShopAnim::Start() {
    Object& rig = Owner();
    const Vec3 towardChicken = Passive::chickenPos - rig.Position();
    // Only the flat direction counts, so the stage stays level. A stage exactly above or below the
    // chicken has no such direction and keeps its rotation.
    if (SqrLength(Vec3{towardChicken.x, 0, towardChicken.z}) > 0) {
        rig.SetRotation(LookRotation(Vec3{towardChicken.x, 0, towardChicken.z}));
    }
    rig.Rotate(0, STAGETURN + (zombiesApproach ? 180.0f : 0.0f), 0);
    // Remembered before the shows start the preview's turret, so that DestroyMe can put the count
    // back.
    numTurrets_ = Passive::numTurrets;
    startTime_ = Time::Now();
    if (Camera* cam = rig.GetInChildren<Camera>()) {
        Passive::shopCam = *cam;
        Passive::ResizeCam(*cam, Passive::RectBuilderConstrainW(Passive::BUYCAMWINDOW, Passive::BOXPOS));
    }
    SpawnZombies();
    // An empty piece still gets an entry, so that wallPosns_ and wallTransforms share their
    // indices. The shakes measure from these resting places.
    for (const Ref<Object>& piece : wallTransforms) wallPosns_.push_back(piece ? piece->Position() : Vec3{0.0f});
    if (cam2) StartFlight();
    state_ = 0;
    animShuffles_ = 0;
    animShuffleTime_ = startTime_ + SHUFFLESTEP;
    stateTime_ = startTime_;
}

void ShopAnim::SpawnZombies() {
    for (const Ref<Object>& point : spawnPosns) {
        if (!point) continue;
        std::unique_ptr<Zombie> zombie = ZombieSpawner::MakePreviewZombie(point->Position());
        zombie->Init();
        // These values come after Init, so that nothing Init sets can replace them.
        zombie->currentSpeed = PREVIEWSPEED;
        zombie->myHealth = PREVIEWHEALTH;
        zombie->justSpawned = false;
        zombie->shopPreview = true;
        Ref<Object> shadow;
        if (Passive::aShadow && zombie->myTransform) {
            Object& blob = Passive::aShadow.Spawn(zombie->myPosition, Passive::MAXROT);
            blob.SetParent(zombie->myTransform);
            shadow = blob;
        }
        // Added even when there is no shadow, because Update looks up a zombie's shadow by the
        // zombie's own index.
        shadows_.push_back(shadow);
        myZombies_.push_back(std::move(zombie));
    }
}

void ShopAnim::StartFlight() {
    const Object* from = cam1.Get();
    const Object* to = cam2.Get();
    if (!from || !to) return;
    // The item, the scenery and the flight's end point are cut loose first; as children of the
    // stage they would be carried along with the camera. Reattach undoes this before the stage is
    // destroyed.
    for (Object* piece : StandingStill()) piece->SetParent({});
    if (const Camera* end = to->Get<Camera>()) cam2FoV_ = end->fieldOfView;
    cameraTransition_ = true;
    Owner().SetPosition(from->Position());
    Owner().SetRotation(from->Rotation());
}

void ShopAnim::Fly(float now) {
    const Object* to = cam2.Get();
    if (!cameraTransition_ || !to) return;
    // Each frame goes part of the way that is left, so the camera slows as it arrives.
    const float t = (now - startTime_) / (loopDuration * loopDuration);
    // The share grows with time. With a loop of 5 seconds it is 2.5 / 25 = 0.1 of the remaining
    // way per frame at half time, and 0.2 at the end.
    Object& rig = Owner();
    if (Camera* cam = rig.GetInChildren<Camera>()) cam->fieldOfView = SmoothStep(cam->fieldOfView, cam2FoV_, t);
    rig.SetPosition(Slerp(rig.Position(), to->Position(), t));
    rig.SetRotation(Slerp(rig.Rotation(), to->Rotation(), t));
}

// Empty references are left out, so the callers can use every pointer without a check.
std::vector<Object*> ShopAnim::StandingStill() const {
    std::vector<Object*> pieces;
    const auto add = [&pieces](const Ref<Object>& piece) {
        if (Object* object = piece.Get()) pieces.push_back(object);
    };
    add(cam2);
    add(theObject);
    for (const Ref<Object>& point : spawnPosns) add(point);
    for (const Ref<Object>& piece : scenaryObjects) add(piece);
    return pieces;
}

void ShopAnim::Reattach() {
    if (!cameraTransition_) return;
    for (Object* piece : StandingStill()) piece->SetParent(Owner());
}

void ShopAnim::Update() {
    if (tornDown_) return;
    const float now = Time::Now();
    if (Object* shown = theObject.Get(); shown != nullptr && rotating) {
        // About its forward axis, which is up for a model made lying down.
        shown->Rotate(0, 0, 4 * rotSpeed * Time::Delta());
    }
    Fly(now);
    ShuffleAnimations(now);
    for (size_t i = 0; i < myZombies_.size(); ++i) {
        const Zombie& zombie = *myZombies_[i];
        const Renderer* body = zombie.myRenderer.Get();
        // A shadow goes out when its zombie is dead or its body is hidden, or it would lie on the
        // ground with nothing above it.
        if (Object* shadow = shadows_[i].Get(); shadow && (zombie.dead || (body && !body->enabled))) {
            for (Renderer* blob : shadow->Renderers()) blob->enabled = false;
        }
    }
    // The show runs before the zombies' own update, so that a state, speed or target it sets takes
    // effect in the same frame.
    Demonstrate(now);
    for (const std::unique_ptr<Zombie>& zombie : myZombies_) zombie->ShopPreviewUpdate();
    if (now <= startTime_ + loopDuration) return;
    // The new copy is up before the old one goes, so that the shop always names a live one.
    Passive::CreateShopAnim(myType);
    DestroyMe();
}

// Two steps, each for every second zombie. At 0.3 seconds their animation stops, at about 0.6 it
// walks again, now behind the others; then the timer is pushed out of reach.
void ShopAnim::ShuffleAnimations(float now) {
    if (now <= animShuffleTime_) return;
    animShuffleTime_ = now + SHUFFLESTEP;
    for (size_t i = 0; i < myZombies_.size(); i += 2) {
        Zombie& zombie = *myZombies_[i];
        if (animShuffles_ == 0) {
            if (Animator* anim = zombie.myAnim.Get()) anim->Stop();
        } else {
            zombie.PlayWalk();
        }
    }
    if (animShuffles_ > 0) animShuffleTime_ = now + NEVER;
    ++animShuffles_;
}

void ShopAnim::Demonstrate(float now) {
    switch (myType) {
        case MACHINEGUN: MachineGunShow(); break;
        case SAM: SamShow(now); break;
        case SNIPER: SniperShow(now); break;
        case CANNON: CannonShow(now); break;
        case BUTTRESS: ButtressShow(now); break;
        case TAR: TarShow(now); break;
        case HOTPOT: HotPotShow(); break;
        case MINTER: MinterShow(now); break;
        case RESEARCHER: LabShow(); break;
        case LOGTHROWER: ThrowerShow(now); break;
        default: break;  // the spring and the battle hall only turn
    }
}

void ShopAnim::ExplodeAll() {
    // Zombies that are already dead are skipped, so that none bursts twice.
    for (const std::unique_ptr<Zombie>& zombie : myZombies_) {
        if (zombie->dead) continue;
        zombie->dead = true;
        zombie->Burst();
    }
}

void ShopAnim::Attack(Zombie& zombie) const {
    if (const Object* shown = theObject.Get()) zombie.Face(shown->Position());
    zombie.state = Zombie::ATTACKWALL;
    zombie.PlayHit();
}

void ShopAnim::HotPotShow() {
    if (Object* pot = theObject.Get()) pot->Rotate(0, 0, HOTPOTSPIN * Time::Delta());
}

// The gun updates before its target is chosen, so it works with the choice of the frame before.
// The choice is made anew on each frame, which moves the aim on when a zombie dies; with none
// left, targetExists turns false.
void ShopAnim::MachineGunShow() {
    auto* gun = Shown<MachineGun>(theObject);
    if (!gun) return;
    Initialise(*gun);
    gun->myDamage = MachineGun::INITDAMAGE;
    gun->MyUpdate();
    // The gun aims at the nearest stand-in that still stands.
    Zombie* nearest = nullptr;
    float best = 9999;
    const Vec3 from = theObject->Position();
    for (const std::unique_ptr<Zombie>& zombie : myZombies_) {
        const float d = Length(zombie->myPosition - from);
        if (Alive(*zombie) && d < best) {
            best = d;
            nearest = zombie.get();
        }
    }
    gun->targetZombieScript = nearest;
    gun->targetExists = nearest != nullptr;
    // The chicken walks while the gun has no bullets and stands idle otherwise.
    if (Animator* chicken = chickenAnim.Get()) chicken->CrossFade(gun->numBullets < 1 ? "Hi-Walk" : "Hi-Idle");
}

// State 0 aims for two seconds, state 1 waits for the missile's journey and a little more, and
// state 2 does nothing further. Here stateTime_ is the moment at which the current state began.
void ShopAnim::SamShow(float now) {
    auto* sam = Shown<Sam>(theObject);
    if (!sam || myZombies_.empty()) return;
    if (!sam->initialized) {
        Initialise(*sam);
        sam->launchTime = now + 0.3f;
    }
    sam->MyUpdate();
    Zombie& first = *myZombies_[0];
    if (state_ == 0) {
        // The rack follows the first zombie, as the battery's own aim turns it.
        if (Object* rack = theObject->Child("Rack")) {
            const Vec3 to = first.myPosition - rack->Position();
            rack->SetRotation(Euler(0, Turret::Heading(to.x, to.z), 0));
        }
        if (now > stateTime_ + SAMAIM) {
            if (Animator* chicken = chickenAnim.Get()) chicken->CrossFade("BarWobble");
            sam->launching = true;
            // The target is fixed at launch, 10 units lower in both x and z than the first zombie
            // stands, and does not follow it afterwards.
            sam->target = {first.myPosition.x - 10, 0, first.myPosition.z - 10};
            state_ = 1;
            stateTime_ = now;
        }
    } else if (state_ == 1 && now > stateTime_ + Sam::JOURNEYTIME + SAMAFTER) {
        if (Animator* chicken = chickenAnim.Get()) chicken->CrossFade("Hi-Idle");
        ExplodeAll();
        state_ = 2;
    }
}

void ShopAnim::SniperShow(float now) {
    auto* sniper = Shown<Sniper>(theObject);
    if (!sniper || myZombies_.size() < 3) return;
    Initialise(*sniper);
    sniper->MyUpdate();
    const auto aim = [sniper](Zombie& zombie) {
        sniper->targetZombieScript = &zombie;
        sniper->targetExists = true;
        sniper->targetLocked = false;
    };
    if (state_ == 0) {
        aim(*myZombies_[1]);
        sniper->nextShootTime = now + SNIPERFIRST;
        state_ = 1;
    } else if (state_ == 1 && myZombies_[1]->dead) {
        aim(*myZombies_[2]);
        state_ = 2;
    } else if (state_ == 2 && myZombies_[2]->dead) {
        aim(*myZombies_[0]);
        state_ = 3;
    }
}

// State 0 sets the crowd on the wall and times the shot, 1 waits for it, 2 carries the zombies
// away, and 3 brings the attack back. From state 2 on, stateTime_ is a deadline, not a start time.
// Zombie 3 is the target, hence the minimum of four.
void ShopAnim::CannonShow(float now) {
    auto* cannon = Shown<Cannon>(theObject);
    if (!cannon || myZombies_.size() < 4) return;
    // p swings between 0 and 0.01 and back every 0.2 seconds, so WALLSHAKE moves a piece by at
    // most 9 * 0.01 = 0.09 units.
    const float p = PingPong(now * 0.1f, 0.01f);
    if (!cannon->initialized) {
        // It starts its slow aim already facing the crowd, or the gust would come too late for the show.
        Initialise(*cannon);
        const Vec3 to = myZombies_[3]->myPosition - cannon->myPosition;
        cannon->myAngle = Turret::Normalised(Turret::Heading(to.x, to.z) + CANNONAIMSTART);
        if (Object* top = theObject->Child("Top")) top->SetRotation(Euler(0, cannon->myAngle, 0));
    }
    cannon->MyUpdate();
    const auto shake = [&] {
        if (Object* piece = wallTransforms.empty() ? nullptr : wallTransforms[0].Get()) {
            Vec3 at = piece->Position();
            // Set from the stored resting place and not from the current one, so the swings cannot
            // add up and walk the wall away.
            at.z = wallPosns_[0].z + WALLSHAKE * p;
            piece->SetPosition(at);
        }
    };
    const Vec3 from = cannon->myPosition;
    switch (state_) {
        case 0:
            for (const std::unique_ptr<Zombie>& zombie : myZombies_) Attack(*zombie);
            cannon->targetZombieScript = myZombies_[3].get();
            cannon->targetExists = true;
            // The same time is kept in cannonShot_. When the cannon later moves its nextShootTime
            // beyond that, state 1 knows that the shot has been fired.
            cannon->nextShootTime = cannonShot_ = now + CANNONFIRST;
            state_ = 1;
            break;
        case 1:
            if (cannon->nextShootTime > cannonShot_) {
                // The gust has gone: everything in front of the cannon is thrown back.
                for (const std::unique_ptr<Zombie>& zombie : myZombies_) {
                    zombie->state = Zombie::MOVETOWALL;
                    // The point lies straight away from the cannon: a zombie 4 units off is sent 5
                    // * 4 = 20 units further. At 12 units of flight it ends up 16 units away,
                    // stopped by the clock before it gets there.
                    zombie->myStandPoint = zombie->myPosition + 5.0f * (zombie->myPosition - from);
                    zombie->arrivedAtWall = true;
                    zombie->PlayHit();
                }
                state_ = 2;
                stateTime_ = now + CANNONFLIGHT;
            } else {
                shake();
            }
            break;
        case 2:
            for (size_t i = 0; i < myZombies_.size(); ++i) {
                Zombie& zombie = *myZombies_[i];
                if (now < stateTime_) {
                    const Vec3 away = zombie.myStandPoint - zombie.myPosition;
                    const float step = CARRYSPEED * Time::Delta();
                    // The last step is cut to the distance left, so a zombie cannot overshoot; it
                    // also keeps a zero vector from being normalised.
                    zombie.myPosition += Length(away) > step ? Normalized(away) * step : away;
                    zombie.myPosition.y = Zombie::BASEHEIGHT;
                    zombie.Place();
                } else {
                    // Back they come.
                    zombie.arrivedAtWall = false;
                    if (const Object* point = spawnPosns[i].Get()) zombie.myStandPoint = point->Position();
                    zombie.Face(from);
                }
            }
            if (now > stateTime_) {
                state_ = 3;
                stateTime_ = now + CANNONRECOVER;
            }
            break;
        default:
            if (now > stateTime_) {
                for (const std::unique_ptr<Zombie>& zombie : myZombies_) Attack(*zombie);
                // Renewed on each frame, so the next shot stays 100 seconds ahead and is not
                // reached.
                cannon->nextShootTime = now + LATER;
                shake();
            }
            break;
    }
}

void ShopAnim::ButtressShow(float now) {
    const float p = PingPong(now * 0.1f, 0.01f);
    for (size_t i = 0; i < wallTransforms.size() && i < 2; ++i) {
        if (Object* piece = wallTransforms[i].Get()) {
            Vec3 at = piece->Position();
            // The two pieces swing in opposite directions along x, the first by up to 0.09 units
            // and the second by up to 0.05.
            at.x = wallPosns_[i].x + (i == 0 ? WALLSHAKE * p : -5 * p);
            piece->SetPosition(at);
        }
    }
    const auto rewind = [this](std::initializer_list<size_t> which) {
        for (const size_t i : which) {
            if (i >= myZombies_.size()) continue;
            if (Animator* anim = myZombies_[i]->myAnim.Get()) anim->Rewind();
        }
    };
    if (state_ == 0) {
        for (const std::unique_ptr<Zombie>& zombie : myZombies_) Attack(*zombie);
        state_ = 1;
    } else if (state_ == 1 && now > stateTime_ + BUTTRESSFIRST) {
        // The blows land out of step, as a crowd's do.
        rewind({2, 4, 5});
        state_ = 2;
        stateTime_ = now;
    } else if (state_ == 2 && now > stateTime_ + BUTTRESSSECOND) {
        rewind({6, 8, 9});
        state_ = 3;
    }
}

// The zombies walk toward the stage's own position and are tarred in groups: 0, then 1 and 2, then
// 3 and 4. Each state is left as soon as its group is done, so no zombie is tarred twice.
void ShopAnim::TarShow(float now) {
    if (auto* tar = Shown<Tar>(theObject)) Initialise(*tar);  // the pool itself does nothing here
    const auto tar = [this](std::initializer_list<size_t> which) {
        for (const size_t i : which) {
            if (i < myZombies_.size()) Tarred(*myZombies_[i]);
        }
    };
    const Vec3 rig = Owner().Position();
    switch (state_) {
        case 0:
            for (const std::unique_ptr<Zombie>& zombie : myZombies_) {
                zombie->myStandPoint = rig;
                zombie->state = Zombie::MOVETOWALL;
            }
            state_ = 1;
            break;
        case 1:
            if (now > stateTime_ + TARFIRST) {
                tar({0});
                state_ = 2;
                stateTime_ = now;
            }
            break;
        case 2:
            if (now > stateTime_ + TARSECOND) {
                tar({1, 2});
                state_ = 3;
                stateTime_ = now;
            }
            break;
        case 3:
            if (now > stateTime_ + TARTHIRD) {
                tar({3, 4});
                state_ = 4;
                stateTime_ = now;
            }
            break;
        default: break;
    }
}

void ShopAnim::MinterShow(float now) {
    auto* minter = Shown<Minter>(theObject);
    if (!minter) return;
    // state_ merely counts frames here. SetStates runs once, on the second frame, when the first
    // has already set the ready time and the big mint.
    if (state_ == 1) minter->SetStates();
    ++state_;
    // The big mint runs all through the show and never finishes.
    minter->readyTime = now + 1000;
    minter->mintIndex = Minter::BIG;
}

void ShopAnim::LabShow() {
    auto* lab = Shown<Researcher>(theObject);
    if (!lab) return;
    lab->shopPreview = true;
    lab->enabled = true;
}

void ShopAnim::ThrowerShow(float now) {
    auto* thrower = Shown<LogThrower>(theObject);
    if (!thrower || myZombies_.empty()) return;
    // The two upgrades must happen once per stage, so they have a flag of their own beside the
    // turret's initialized.
    if (!throwerArmed_) {
        Initialise(*thrower);
        thrower->Upgrade();
        thrower->Upgrade();
        thrower->myTarget = thrower->myPosition;
        thrower->journeyTime = THROWERJOURNEY;
        throwerArmed_ = true;
    }
    thrower->MyUpdate();
    // The show waits for a full three logs, however long loading takes, and only then starts the
    // two seconds before the launch.
    if (state_ == 0 && thrower->ammo == 3) {
        state_ = 1;
        stateTime_ = now;
    } else if (state_ == 1 && now > stateTime_ + THROWERAIM) {
        thrower->launching = true;
        thrower->launched = 0;
        thrower->launchTime = now + LogThrower::AIMPAUSE;
        const Vec3 first = myZombies_[0]->myPosition;
        // From the first zombie toward the world's origin. One at x 30, z 40 gives the direction
        // (-0.6, -0.8), so the aim is 14 units on, at x 21.6, z 28.8.
        const Vec3 aim = first + THROWERAIMREACH * Normalized(Vec3{-first.x, 0, -first.z});
        for (int k = 0; k < LogThrower::MAXLOGS; ++k) {
            thrower->logTargets[static_cast<size_t>(k)] = thrower->TargetOffset(aim, k);
            // NONE marks each log as not yet thrown, so that no start time from before counts for
            // this launch.
            thrower->startTimes[static_cast<size_t>(k)] = NONE;
        }
        state_ = 2;
        stateTime_ = now;
    } else if (state_ == 2 && now > stateTime_ + THROWERFLIGHT) {
        ExplodeAll();
        state_ = 3;
    } else if (state_ == 3) {
        // Pushed ahead on each frame until the loop ends.
        thrower->logReloadTimer = now + 9999;  // no reload
    }
}

void ShopAnim::DestroyMe() {
    if (tornDown_) return;
    // Update returns at once from here on, so a stage that is still called after its teardown
    // cannot put up another copy.
    tornDown_ = true;
    // The preview's turret gives its turret slot back.
    Passive::numTurrets = numTurrets_;
    // The pieces cut loose for the camera's flight must hang under the stage again before it is
    // destroyed, or they would stay behind in the scene after every loop.
    Reattach();
    // The stand-ins stand in the scene, not on the stage; their shadows and tar go with them. The shots, logs and
    // their shadows hang under the turret, and go with the stage.
    for (const std::unique_ptr<Zombie>& zombie : myZombies_) Destroy(zombie->myTransform);
    Destroy(Owner());
}
