/*
 * Checks how Passive::ChangeTurretColour tints a placed object and takes the tint off again. Each
 * test builds small models with default materials, applies a colour, then calls again with the
 * third argument true to revert, and reads single material slots. The type passed last decides
 * which way the object reverts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Mesh.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/core/Tint.h"
#include "rules/Ids.h"
#include "support/SceneFixture.h"

namespace {

/// A placed model of `renderers` parts with `slots` materials each, as built.
Object& Model(int renderers, int slots) {
    Object& model = Object::Create("Model");
    for (int i = 0; i < renderers; ++i) {
        // The first renderer sits on the model itself and the others on children, so a tint has to
        // reach both.
        Object& part = i == 0 ? model : model.AddChild("Part");
        part.Add<Renderer>(std::make_shared<Mesh>(), std::vector<Material>(slots));
    }
    return model;
}

// The indices are not checked, so a test may ask just for parts and slots it gave to Model.
const Material& Slot(const Object& model, size_t renderer, size_t slot) {
    return model.Renderers()[renderer]->materials[slot];
}

using Tinting = SceneFixture;

TEST_F(Tinting, OneObjectsTintNeverReachesAnother) {
    Object& gun = Model(3, 3);
    Object& other = Model(3, 3);
    Passive::ChangeTurretColour(gun, Passive::GREEN, false, MACHINEGUN);
    // The last slot of the first part and the first slot of the last part show that the tint is
    // not limited to one of either.
    EXPECT_EQ(Slot(gun, 0, 2).shader, Shader::Tinted);
    EXPECT_EQ(Slot(gun, 2, 0).color, Passive::GREEN);
    EXPECT_EQ(Slot(other, 0, 0), Material{});

    Passive::ChangeTurretColour(gun, Passive::GREY, true, MACHINEGUN);
    EXPECT_EQ(Slot(gun, 0, 0).shader, Shader::Lit);
    EXPECT_EQ(Slot(gun, 2, 0).shader, Shader::Lit);
}

TEST_F(Tinting, EachKindRevertsItsOwnWay) {
    Object& cannon = Model(2, 1);
    Passive::ChangeTurretColour(cannon, Passive::RED, false, CANNON);
    Passive::ChangeTurretColour(cannon, Passive::GREY, true, CANNON);
    EXPECT_EQ(Slot(cannon, 0, 0).shader, Shader::Lit);
    EXPECT_EQ(Slot(cannon, 1, 0).color, Passive::GREY) << "its second part keeps the colour it is given";

    Object& tar = Model(1, 1);
    Passive::ChangeTurretColour(tar, Passive::GREEN, false, TAR);
    // Tar takes no tint at all, so its material still equals a default one.
    EXPECT_EQ(Slot(tar, 0, 0), Material{});

    // A building goes back to the materials its model was built with.
    Object& spring = Model(2, 1);
    // One list of materials per part. Unlit on the first tells this way of reverting apart from
    // the Lit that guns get.
    Passive::buyableColours[SPRING] = {{Material{Shader::Unlit}}, {Material{}}};
    Passive::ChangeTurretColour(spring, Passive::GREEN, false, SPRING);
    EXPECT_EQ(Slot(spring, 1, 0).color, Passive::GREEN);
    Passive::ChangeTurretColour(spring, Passive::GREY, true, SPRING);
    EXPECT_EQ(Slot(spring, 0, 0).shader, Shader::Unlit);
}

}  // namespace
