#pragma once

#include "engine/Component.h"

namespace Passive {

/// Puts every topic back to the values of a new game. Safe to repeat.
void StartUp();

/// One frame of the live game: input, camera, the simulation tick, then every topic's updater.
void Update();

/// Passes the engine's callbacks on to the game. It sits on the main camera.
class Controller : public Component {
  public:
    void Init() override;
    void Start() override;
    void Update() override;
    void DrawGui() override;
    void OnPause(bool pausing) override;
    void OnQuit() override;
};

}  // namespace Passive
