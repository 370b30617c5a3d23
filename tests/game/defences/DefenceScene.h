// A base with its wall ring and the tuning file in force, for the tests of walls, defences and placing.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/Template.h"
#include "support/SceneFixture.h"

class DefenceScene : public SceneFixture {
  protected:
    DefenceScene();

    /// A plain model with `slots` materials, named so that tests can tell which template made an object.
    static Template Model(std::string name, int slots = 2);

    /// Buys wall levels up to `level`.
    static void BuildWall(int level);

    /// An object placed through the shop's drop.
    static Object& Drop(int type, float x, float z);
};
