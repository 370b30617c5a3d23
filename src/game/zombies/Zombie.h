#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/Ref.h"
#include "game/core/Clock.h"
#include "game/zombies/ZombieLife.h"

class Animator;
class Object;
class Renderer;
struct ZombieBody;

/// One clip of a walk style, and the seconds for which it plays.
struct WalkStep {
    std::string_view clip;
    float seconds;
};

/// One enemy. The spawner owns every zombie and reuses it life after life, so a `Zombie*` never dangles: whoever
/// holds one tests `dead` and `justSpawned` to learn that its life has ended.
///
/// All that decides an outcome is in `ZombieLife`. The members declared here are only for show.
class Zombie : public ZombieLife {
  public:
    enum DamageType : int { SHOT, FIRE, EXPLODE, LOG };

    static constexpr int MAXZOMBIES = 1500;
    static constexpr float BASEHEIGHT = 1.8f;  ///< Height of `myPosition` above the ground.
    static constexpr float ARRIVEDPLAYER = 3;
    static constexpr float SPEEDEFFECT = 2;  ///< Factor of a speed buff.
    static constexpr int BASEWALLHITDAMAGE = 10;

    // Speeds, in units a second. A walk is drawn between WALKSPEED and MAXWALK, before the type's change.
    static constexpr float WALKSPEED = 2;
    static constexpr float MAXWALK = 4;
    static constexpr float CHASESPEED = 6;
    static constexpr float CUTOFFSPEED = 7;  ///< The wind cannon blows nothing faster.
    static constexpr float TURNSPEED = 5;
    static constexpr float SPIKESLIDE = 4.5f;  ///< The pull of a spike piece on the zombie it holds.

    // Distances at which a walk has arrived.
    static constexpr float ARRIVEDWALL = 5;
    static constexpr float ARRIVEDCORNER = 1;
    static constexpr float ARRIVEDJUMP = 6.5f;
    static constexpr float CHASEDIST = 10;

    // Over the wall.
    static constexpr float JUMPSTART = 15;  ///< A hound leaps from this far before its segment.
    static constexpr float JUMPHEIGHT = 6;
    static constexpr float JUMPDURATION = 1.3f;
    static constexpr float CLIMBREACH = 3;   ///< A climb rises within this of the wall,
    static constexpr float CLIMBHEIGHT = 8;  ///< to this above the base height.
    static constexpr int MAXWALLDIST = 15;   ///< Widens the reach in which a breach draws zombies.

    // Time, in seconds.
    static constexpr float WALLHITFREQ = 2;
    static constexpr float FIRSTHITDELAY = 1.5f;
    static constexpr float BREACHWALK = 2;  ///< Spent walking in through a breach.
    static constexpr float SHAMANSTANDTIME = 10;
    static constexpr float SHAMANSMOKEWINDOW = 5;  ///< The last seconds of a stand, in which a shaman smokes.
    static constexpr float SHAMANSMOKETIME = 30;
    static constexpr float CASTSECONDS = 0.7f;
    static constexpr float SHAMANCOVER = 50;  ///< Per cent.

    // Wall defences.
    static constexpr float SPIKEDDURATION = 60;
    static constexpr float SPIKEDDIST = 1.21f;  ///< Squared.
    static constexpr float GIANTSPIKEDDIST = 4;
    static constexpr float EXPLOSIVESDIST = 100;  ///< Squared.
    static constexpr float ELECTRICITYDIST = 7.5f;

    /// A preview zombie has this much health left once it has taken its fill of the shop's shots.
    static constexpr int PREVIEWDEATHHEALTH = 99869;

    static inline float catchPlayerDist = ARRIVEDPLAYER;
    static inline int wallHitDamage = BASEWALLHITDAMAGE;
    static inline int findShuffle = 0;  ///< Deals out the inner points that zombies head for after a breach.
    /// Deals out the walk styles. Those that have one draw from the main stream, as a gold zombie's chest does.
    static inline int walkBehaviourCycle = 0;

    /// The zombies in play, in the order in which they are ticked. Removal moves the last one into the hole.
    static inline std::array<Zombie*, MAXZOMBIES> spawnedZombieScripts{};
    static inline int numZombies = 0;

    /// The live list as a range, for loops that neither spawn nor kill.
    static std::span<Zombie* const> Live() { return {spawnedZombieScripts.data(), static_cast<size_t>(numZombies)}; }

    /// The fastest that any zombie can cover ground at the present tuning, boosted and chasing: what a turret may
    /// assume when it works out how soon a zombie could walk into its range.
    static float MaxSpeed();

    /// The full health of a type at the current difficulty.
    static int AdjustHealthForDifficulty(int type);

    /// One live tick of every zombie, after which `Passive::wallZombies` counts the attackers of each segment.
    static void UpdateAll();

    /// Counts afresh the attackers of each segment that have landed a hit, outside a catch-up.
    static void CountWallZombies();

    // Life
    /// Starts a new life at `myPosition`: speed, health and the choice of a wall. Draws once from `SEED_ZOMBIE`.
    void Init();
    /// Puts a zombie that was just spawned from a save record back into its stored state and map side.
    void Reload(int storedState, int storedSide);
    void MyUpdate();
    void Damage(int damageType, float amount);
    /// Takes the zombie out of play into its pool. The caller sets `dead`.
    void RemoveZombie();

    // Finding the way
    /// Picks the segment or breach to make for, or the chicken when there is none. Lets go of a spike piece.
    void ChooseWall();
    /// Arms the check for the wall defence on `mapSide`.
    void InitDefences();
    void LeaveSpike();
    /// Chooses what to do after coming down from a throw.
    void Land();

    // The shop's preview
    void ShopPreviewUpdate();
    /// Hides the model and scatters its parts.
    void Burst();

    // Looks. Those that need a model do nothing without one.
    void PlayWalk() const;
    void PlayHit() const;
    /// Picks the next of the lurching walk styles for an ordinary zombie, or the giant's own.
    void GetWalkBehaviour();
    /// Puts a splat of tar under the feet.
    void ShowTar();
    /// Removes the fence's arc and glow.
    void ClearShock();
    /// Moves the scene object to `myPosition`.
    void Place() const;
    /// Turns the scene object to look at a ground point.
    void Face(Vec3 point) const;
    /// Hangs the model under `myTransform` and shows on it whatever has happened to the zombie without one.
    void AttachModel();
    void DetachModel();
    /// Shows the model as new, with what its type carries.
    void ShowModel();
    const ZombieBody& Body() const;

    int myIndex = NONE;           ///< Its entry in the live list; `NONE` for a zombie of the shop's preview.
    bool efficientZombie = true;  ///< It has no model, as during a catch-up.
    bool walkBehaviour = false;   ///< It runs through `walkCycle_` in place of its plain walk.
    bool changedColour = false;   ///< It wears a tint.
    bool shopPreview = false;     ///< It walks in the shop's preview, in no list.
    bool pooled = false;          ///< The spawner made it, and takes it back into a pool when it leaves play.

    Ref<Object> myTransform;  ///< Always exists; the model and all decals hang from it.
    Ref<Animator> myAnim;
    Ref<Renderer> myRenderer;
    Ref<Object> myArmour;
    Ref<Object> myStoneDecal;
    Ref<Object> tarEffect;
    Ref<Renderer> mySpeedEffect;
    Ref<Object> myHalo;  ///< A cheetah's.

  private:
    using ClipName = std::string_view ZombieBody::*;

    bool IsHound() const { return zombieType == DOG || zombieType == CHEETAH; }
    /// Whether there is a model to show anything on.
    bool HasModel() const { return !efficientZombie && myAnim; }
    /// Visual work that a catch-up leaves out.
    bool Shows() const { return HasModel() && !SaveLoad::fastForwarding; }
    void AdjustSpeedByZombieType();

    // The states. `theTime` and `deltaTime` are the simulation clock and its step.
    void RunState(float theTime, float deltaTime);
    void MoveToTarget(Vec3 target, float arrivedDist, float deltaTime);
    void MoveToWall(float theTime, float deltaTime);
    void ReachWall(float theTime);
    void AttackWall(float theTime, float deltaTime);
    void BreachWall();
    void Jump(float theTime, float deltaTime);
    void FindPlayer(float theTime, float deltaTime);
    void Follow(float deltaTime);
    void Chase(float deltaTime);
    void SlideClone(float theTime, float deltaTime);
    void SpeedAura(float theTime);
    void ShamanMove(float theTime, float deltaTime);
    void ShamanStand(float theTime);
    void ShamanSmoke(float theTime);
    void StopAnimating() const;
    void ShamanTurn(float remaining, float dx, float dz, float deltaTime);

    // The way
    void GetMapSideFromWall();
    void CalcMapSideFromLoc();
    int GetNextMapSide(int corner) const;
    void ChooseWallOrBreach();
    void RouteRoundCorner();
    Vec3 GetClosestWallPoint() const;
    void GetStandPoint();
    void GetFindPlayerPoint();
    void NewShamanPoint();
    std::optional<Vec2> GetBestSmokeTarget() const;

    // Wall defences
    void GetClosestPosns(std::span<const Vec3> locations, int numWanted);
    void ArmAfterCorner();
    void CheckSpikes(float theTime);
    void HoldOnSpike(float theTime, float deltaTime);
    void FreeSpike();
    void CheckFence(float theTime);
    void CheckExplosives();
    void CheckGrindWheel();

    // Death
    void KillZombie();
    void DropRewards();
    void MakeDeathEffect() const;
    static void KillPlayer();

    // Looks
    void CrossFade(ClipName clip) const;
    void AnimChange();
    void TurnToward(float dx, float dz, float fraction) const;
    /// Turns and moves the scene object after a step of `dx`, `dz` toward a target.
    void ShowStep(float dx, float dz, float deltaTime) const;
    void PoseForState();
    void ShowWounds();
    /// The look of a zombie under half its health, or null for a kind that shows no wounds.
    MeshRef WoundedMesh() const;
    void HideModel();
    void SetDownLadder();
    void GetLadderPoint();
    void LowerLadder(float fraction) const;
    void ShowShock();
    void Flicker(int colour);
    /// A hit shows on the zombie itself: its colours brighten for a moment, whatever tint it wears.
    void FlashHit();
    void FadeHitFlash();
    void ShowAura();
    void FadeAura();
    void SlideOntoSpike(float deltaTime);
    void ShowGrindSpark() const;
    void CarryGold();
    void CarryLadder();
    /// Destroys what hangs from the zombie for one life only, and gives the model back its own look.
    void DetachCarried();

    bool bloodied_ = false;
    std::span<const WalkStep> walkCycle_;
    int currentAnim_ = 0;
    float animTimer_ = 0;

    Ref<Object> myGold_;
    Ref<Object> myLadder_;
    Vec3 ladderEndLoc_;
    Quat ladderEndRot_;

    Ref<Renderer> myElectricity_;  ///< The arc from the fence.
    bool colourFlip_ = false;
    float elecAnim_ = 0;  ///< When the shock next flickers.

    Quat lookPlayer_;  ///< A shaman's turn toward the chicken, worked out once per walk.
    bool lookPlayerSet_ = false;

    Ref<Renderer> cheetahRange_;  ///< The ring that shows a cheetah's aura at work.
    float cheetahRangeTime_ = NONE;

    float hitFlashEnd_ = NONE;        ///< When the brightening of the last hit goes; `NONE` while none shows.
    std::vector<Color> unlitPaints_;  ///< The model's own paints, by slot, to give back when it goes.
};
