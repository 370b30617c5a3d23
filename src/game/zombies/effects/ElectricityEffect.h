#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Material.h"

/// Flickers by giving its object's renderer each of its materials in turn.
class ElectricityEffect : public Component {
  public:
    void Update() override;

    std::vector<Material> electricityMats;

  private:
    float changeTime_ = 0;
    size_t currentMat_ = 0;
};
