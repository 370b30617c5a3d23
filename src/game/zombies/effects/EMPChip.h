#pragma once

#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Template.h"

/// The look of the EMP chip: a light that beeps faster as zombies near, and a ring of sound.
class EMPChip : public Component {
  public:
    static constexpr int LIGHT_SLOT = 2;  ///< The material of the chip's mesh that is its light.

    void Init() override;
    void Update() override;

    void StartAttracting();
    void StartJamming();
    void KillMe();

    float beepInterval = 2;  ///< Seconds between changes of the light while it attracts.

    Material BLACKMAT;
    Material REDMAT;
    Material GREENMAT;
    Template aRedHalo;
    Template aGreenHalo;
    Template aSoundWave;  ///< One unit across.

  private:
    enum State { ATTRACTING, JAMMING };

    void Attract();
    void Beep();
    void Jam();
    void SetLight(const Material& light) const;
    Object& SpawnAbove(const Template& effect) const;

    State state_ = ATTRACTING;
    Ref<Object> myHalo_;
    Ref<Object> mySoundWave_;
    float lastBeepInterval_ = 2;
    float beepTime_ = 0;
    bool lit_ = false;
    bool spawnSoundWave_ = false;
    Vec3 initScale_;  ///< Of the ring while it jams.
};
