#pragma once

#include "game/economy/Building.h"
#include "rules/None.h"

/// Smelts the metal that repairs the wall.
class HotPot : public ProductionBuilding {
  public:
    static constexpr int BASEMETALPERHOUR = 40;
    static constexpr float UPGRADEMULT = 1.2f;
    static constexpr float BOOSTMULT = 2;
    static constexpr int BOOSTDIFFICULTY = 10;
    /// Above this total production the stock of metal is shown without a decimal.
    static constexpr int DECIMALTHRESHOLD = 370;

    /// Metal per hour of all placed pots.
    static int TotalProduction();

    void Start() override;
    void Update() override;
    void DrawGui() override;
    void Interact(bool interact) override { InteractGreen(interact); }

    /// Asks the server for a boost, if the gems suffice.
    void BuyBoost();
    /// Starts the boost that the server has accepted.
    void BoostHotPot();
    /// Doubles the production until `end`. A boost that is running is prolonged, not doubled again.
    void BoostUntil(float end);

    int production = BASEMETALPERHOUR;  ///< metal per hour, a running boost included
    float boostEnd = NONE;

  private:
    void ApplyUpgrade() override;

    bool initialized_ = false;
};

namespace Passive {

inline Ref<HotPot> boostHotPot;  ///< the pot whose boost is being bought

}  // namespace Passive
