// A base seen from above, with the chicken at its centre, for tests that tap, drag and watch the camera.
#pragma once

#include "engine/Camera.h"
#include "engine/InputFeed.h"
#include "engine/Object.h"
#include "support/SceneFixture.h"

class CoreScene : public SceneFixture {
  protected:
    CoreScene();
    ~CoreScene() override;

    /// The pixel at which the camera sees a ground point.
    Vec2 ScreenPoint(Vec3 ground) const;

    void Press(Vec2 at);
    void Release(Vec2 at);
    void Tap(Vec2 at);
    void TapGround(Vec3 ground) { Tap(ScreenPoint(ground)); }

    /// A placed object of that type, as the shop would leave it.
    Object& Place(int type, Vec3 position);

    Object* camera = nullptr;
    Object* hen = nullptr;
};
