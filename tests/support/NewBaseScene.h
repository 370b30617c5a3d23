// The home scene with a new base in play: for tests of what the base shows and does once the lessons are behind it.
#pragma once

#include "game/persistence/LoadState.h"
#include "support/HomeScene.h"
#include "support/NewBase.h"
#include "support/SceneFixture.h"

class NewBaseScene : public SceneFixture {
  protected:
    NewBaseScene() {
        LoadHomeScene();
        Step();
        PlayNewBase();
        Step();
    }
    void TearDown() override {
        SaveLoad::ClearMap();
        SceneFixture::TearDown();
    }
};
