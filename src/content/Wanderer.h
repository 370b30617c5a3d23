// Lets the chicken potter about the yard on her own.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace Content {

/// Strolls between random spots near `home`, and between strolls idles, pecks or flaps. Until the player's commands
/// drive her, it keeps her from standing still.
class Wanderer : public Component {
  public:
    Vec3 home;
    float reach = 5;
    float speed = 2;

    void Start() override;
    void Update() override;

  private:
    void Choose();

    Vec3 goal_;
    float restUntil_ = 0;
    bool walking_ = false;
    unsigned seed_ = 12345;
};

}  // namespace Content
