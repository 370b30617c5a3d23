#pragma once

#include <vector>

#include "engine/Object.h"
#include "game/economy/Building.h"
#include "rules/None.h"

/// Fills with one mana an hour, up to its capacity.
class Spring : public ProductionBuilding {
  public:
    /// Whether "Collect All" is on offer: it is researched, and some spring holds a whole mana.
    static bool CanCollectAll();
    static void CollectAll();
    /// The springs of the base.
    static std::vector<Spring*> Placed();

    void Start() override;
    void Update() override;
    void DrawGui() override;
    void Interact(bool interact) override;

    /// The capacity, and so the hours that it takes to fill.
    int HoursWorking() const;
    /// Whole seconds until it is full; 0 or less when it is.
    int SecondsToFull() const;
    /// How full it is, up to 1.
    float Fill() const;
    float ManaHeld() const { return static_cast<float>(HoursWorking()) * Fill(); }
    bool CanCollect() const { return ManaHeld() >= 1; }

    /// Hands over the whole mana, and keeps the fraction.
    void Collect();

    int readyTime = NONE;  ///< when it is full; a new spring is

    Ref<Object> swirl;
};
