#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Template.h"
#include "rules/None.h"

/// A unit of energy. Once picked it flies to the top of the energy tube, sinks down it, and is added.
class Energy : public Component {
  public:
    enum State { ONFLOOR, FLYING, SWALLOWING };

    void Start() override;
    void Update() override;

    /// Sets a lying pickup flying; one that is on its way already flies on.
    void Pick();

    State state = ONFLOOR;
    int energyValue = 1;
    Ref<Object> bit2;  ///< the core, which tumbles

  private:
    void RotateAnim();
    void Fly();
    void Sink();

    float rotateSpeed_ = 5;
    float changeTime_ = 0;
    float initDist_ = 0;
    Vec3 initScale_;
};

/// A coin of a minter's spray, or a chest that a zombie dropped. It pays when it reaches the money bar.
class Gold : public Component {
  public:
    void Start() override;
    void Update() override;
    void DrawGui() override;

    /// Throws the coin towards a point, from which it falls. On landing it sets off for the money bar.
    void Toss(Vec3 target);

    /// For a tap: sets it flying and shows its value. The caller takes it off `spawnedGolds`.
    void Pick();

    /// Books its value at once; it flies on, paying nothing more.
    void PayNow();

    int mintedValue = 0;
    bool zombieDropped = false;
    bool flying = false;

  private:
    void Fall();
    void TakeOff();
    void Fly();

    bool tossed_ = false;
    Vec3 tossTarget_;
    float rotateSpeed_ = 0;
    float initDist_ = 0;
    Vec3 initScale_;
    float flyStartTime_ = NONE;
    Vec3 pickedPos_;
};

namespace Passive {

inline Template myEnergy;
inline Template mySmallGold;
inline Template myBigGold;

inline std::vector<Ref<Energy>> spawnedEnergies;  ///< lying and flying
inline std::vector<Ref<Gold>> spawnedGolds;       ///< the chests lying on the ground, oldest first

/// Lays down one unit of energy and lists it.
Energy& SpawnEnergy(Vec3 position);

/// Destroy the listed pickups, unpaid.
void ClearEnergies();
void ClearGolds();

/// Books every minted coin that is still on its way, before a balance is recorded or replaced.
void SettleCoins();
/// The minted coins on their way will book nothing.
void EmptyCoins();
/// What the minted coins on their way will book.
int64_t CoinsInFlight();

}  // namespace Passive
