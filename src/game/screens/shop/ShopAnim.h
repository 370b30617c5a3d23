#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "rules/Ids.h"
#include "rules/None.h"

class Zombie;

/// The shop's live preview of the selected item, on a stage of its own: the real turret or building, working against
/// a few stand-in zombies through a short scripted show, which starts again from a fresh copy of the stage when its
/// loop is over.
class ShopAnim : public Component {
  public:
    /// Where every stage stands, far outside the base.
    static constexpr Vec3 STAGEPOSITION{500, 3, 500};
    /// The stand-ins' health: the damage rules never kill them, only the preview's own test does.
    static constexpr int PREVIEWHEALTH = 100000;
    static constexpr float PREVIEWSPEED = 3.5f;

    static inline int myType = NONE;  ///< the object type that the stage shows; kept across the stage's restarts

    // Set by the stage.
    float loopDuration = 8;                   ///< of one showing
    Ref<Object> theObject;                    ///< what is on show, with its own components
    std::vector<Ref<Object>> spawnPosns;      ///< one stand-in zombie starts at each
    std::vector<Ref<Object>> wallTransforms;  ///< wall pieces that shake under the blows
    Ref<Animator> chickenAnim;                ///< the chicken who watches, where the stage has her
    bool zombiesApproach = false;             ///< the stage faces away from the base, so that the zombies come at it
    bool rotating = false;                    ///< what is on show turns slowly on the spot
    float rotSpeed = 1;
    /// A stage may fly its camera in: the rig starts at `cam1` and eases toward `cam2`, whose camera, never drawn,
    /// gives the field of view to end at. What stands on the stage stays where it is meanwhile.
    Ref<Object> cam1, cam2;
    std::vector<Ref<Object>> scenaryObjects;

    ShopAnim();
    ~ShopAnim() override;

    void Start() override;
    void Update() override;

    /// Tears the stage down, with its zombies and shots, and gives the turret numbers back.
    void DestroyMe();

    /// The stand-ins, for whoever watches the show.
    const std::vector<std::unique_ptr<Zombie>>& Zombies() const { return myZombies_; }
    int State() const { return state_; }

  private:
    void SpawnZombies();
    void StartFlight();
    void Fly(float now);
    /// What the flight left standing on its own, put back on the stage.
    void Reattach();
    /// The stage's pieces that a flight leaves where they are.
    std::vector<Object*> StandingStill() const;
    void ShuffleAnimations(float now);
    void Demonstrate(float now);
    void ExplodeAll();
    void Attack(Zombie& zombie) const;

    void MachineGunShow();
    void SamShow(float now);
    void SniperShow(float now);
    void CannonShow(float now);
    void ButtressShow(float now);
    void TarShow(float now);
    void HotPotShow();
    void MinterShow(float now);
    void LabShow();
    void ThrowerShow(float now);

    std::vector<std::unique_ptr<Zombie>> myZombies_;
    std::vector<Ref<Object>> shadows_;
    std::vector<Vec3> wallPosns_;
    float startTime_ = 0;
    int numTurrets_ = 0;
    float animShuffleTime_ = 0;
    int animShuffles_ = 0;
    float stateTime_ = 0;
    int state_ = 0;
    float cannonShot_ = 0;  ///< when the cannon was told to fire; a later time means that it has
    bool throwerArmed_ = false;
    bool cameraTransition_ = false;
    float cam2FoV_ = 0;
    bool tornDown_ = false;
};

namespace Passive {

inline Ref<ShopAnim> shopAnim;                          ///< the preview while the shop is open
inline Ref<Camera> shopCam;                             ///< the preview's camera
inline std::array<Template, NUMOBJECTTYPES> shopAnims;  ///< the stage of each object type, from the scene

/// Puts up the stage of an object type and makes it the shop's preview. Nothing when the scene has no such stage.
void CreateShopAnim(int type);

}  // namespace Passive
