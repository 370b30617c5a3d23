#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Material.h"
#include "engine/Object.h"
#include "game/economy/Building.h"
#include "game/economy/StatusMarks.h"
#include "rules/None.h"

/// Presses gold in batches of three sizes, each started and collected by hand.
class Minter : public ProductionBuilding {
  public:
    enum Size : int { SMALL, MEDIUM, BIG, NUMSIZES };

    static constexpr int smallTime = 1800;
    static constexpr int mediumTime = 7200;
    static constexpr int longTime = 36000;
    static constexpr std::array<int, NUMSIZES> MINTTIMES{smallTime, mediumTime, longTime};

    /// A mint's length as its card shows it: "30m", "2h".
    static std::string GetHours(int secs);

    /// Whether "Refill All" is on offer: it is researched, and every minter has finished.
    static bool CanRefillAll();
    /// Collects every finished minter and starts the same mint again.
    static void RefillAll();
    /// The minters of the base.
    static std::vector<Minter*> Placed();

    void Start() override;
    void Update() override;
    void DrawGui() override;
    void Interact(bool interact) override;
    void ClearSleepMarks() override { sleepMarks_.Clear(); }

    /// Takes the press's present pose as its rest pose.
    void SetStates();

    /// The gold that a mint of that size pays at this level.
    int Cash(int size) const;

    /// Starts a mint if the player may have that size yet, and says why not otherwise.
    void ChooseMint(int type);
    void Mint(int type, bool autoRefilling);
    void Collect();

    /// Sprays coins worth `amount`, rounded up to 50. Each pays when it reaches the money bar.
    void SpawnGold(int amount);

    int mintIndex = NONE;  ///< the Size that is running or finished
    float readyTime = 0;
    bool finishedMinting = false;

    Ref<Object> topBit;     ///< the stamp; its fourth material is the insignia
    Ref<Object> middleBit;  ///< the tray
    Ref<Object> goldLoc;    ///< where collected coins appear
    std::array<Material, MAXVERSION> insignias;

  private:
    static constexpr int NUMSTATES = 8;

    void ApplyUpgrade() override;
    /// Takes the finished mint's gold and sprays it; the minter is idle afterwards.
    void TakeGold();
    void AnimatePress();
    void Finish();
    bool ShouldNotify(int type) const;

    std::array<float, NUMSTATES> stateTimes_{3, 0.3f, 0.3f, 0.3f, 0.1f, 0.3f, 0.3f, 0.3f};
    std::array<Vec3, NUMSTATES> topLocs_{};
    std::array<Vec3, NUMSTATES> middleLocs_{};
    int state_ = 0;
    float changeTime_ = 0;

    SleepMarks sleepMarks_{{0, 5.3f, 0}, 6.8f};
    Ref<Object> myHalo_;
    bool initialized_ = false;
};
