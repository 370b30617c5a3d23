#pragma once

#include "engine/Object.h"
#include "engine/Time.h"

/// Carries its object along at a velocity.
class Body : public Component {
  public:
    Vec3 velocity;

    void LateUpdate() override { Owner().Move(velocity * Time::Delta()); }
};
