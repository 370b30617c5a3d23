#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

/// A pointer over the base that pulses in size.
class GreenArrow : public Component {
  public:
    void Start() override;
    void Update() override;

  private:
    Vec3 baseScale_;
};

/// Arched pointers that nod toward the spot between them.
class ArrowArched : public Component {
  public:
    struct Arrow {
        Ref<Object> object;
        Quat desiredRotation;  ///< Relative to the parent, at the end of a nod.
        Quat initRotation;
    };

    void Init() override;
    void Update() override;

    std::vector<Arrow> arrows;

  private:
    Vec3 baseScale_;
    float baseY_ = 0;
};

/// The arrows that run along the ground for two seconds from where a zombie stream starts.
class FloorArrows : public Component {
  public:
    FloorArrows(Vec3 spawnPos, Vec3 arrowEnd) : spawnPos_(spawnPos), arrowEnd_(arrowEnd) {}

    void SpawnArrows();
    void Update() override;

  private:
    Routine FadeOut();

    Vec3 spawnPos_;
    Vec3 arrowEnd_;
};
