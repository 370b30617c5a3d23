// Taps on the base: which object a tap finds, and which wall segment it selects for the health read-out.
#include <gtest/gtest.h>

#include "DefenceScene.h"
#include "engine/Camera.h"
#include "engine/InputFeed.h"
#include "engine/Mesh.h"
#include "engine/Renderer.h"
#include "game/core/Buyables.h"
#include "game/core/Camera.h"
#include "game/core/Chicken.h"
#include "game/core/Selection.h"
#include "game/core/Tint.h"
#include "game/core/WindowState.h"
#include "game/defences/TapSelection.h"
#include "game/defences/Walls.h"
#include "rules/None.h"

using namespace Passive;

namespace {

/// What the controller does with a tap on the wall each frame.
class WallTaps : public Component {
  public:
    void Update() override { SelectWallsUpdate(); }
};

class Taps : public DefenceScene {
  protected:
    Taps() {
        InputFeed::Reset();
        InputFeed::SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT);
        camera = &Object::Create("Main Camera", {0, 60, 0}, Euler(90, 0, 0));
        camera->Add<Camera>();
        camera->Add<WallTaps>();
        CaptureCamera(*camera);
        chickenPos = {0, 0, 0};
        chicken = Object::Create("Chicken");
        Step();
    }
    ~Taps() override { InputFeed::Reset(); }

    Vec2 ScreenPoint(Vec3 ground) const {
        const Vec3 screen = camera->Get<Camera>()->WorldToScreen(ground);
        return {screen.x, screen.y};
    }

    /// Points at a ground point, as a finger would before it is lifted.
    void PointAt(Vec3 ground) {
        InputFeed::Push({InputEvent::Kind::PointerMove, ScreenPoint(ground)});
        Step();
    }

    void TapGround(Vec3 ground) {
        PointAt(ground);
        InputFeed::Push({InputEvent::Kind::PointerDown, ScreenPoint(ground)});
        Step();
        InputFeed::Push({InputEvent::Kind::PointerUp, ScreenPoint(ground)});
        Step();
    }

    Object* camera = nullptr;
};

TEST_F(Taps, TheNearestOfTheChickenAndThePlacedObjectsIsFound) {
    Object& gun = Object::Create("Gun", {0, 0, 0});
    placedObjects[MACHINEGUN].emplace_back(gun);
    struct Case {
        float toChicken, toGun;
        int found;
    };
    // The tap lies on the line from the chicken at x = 0 to the gun, between them or beyond.
    const std::vector<Case> cases{
        {3.5f, 3.9f, CHICKEN}, {3.9f, 3.5f, MACHINEGUN}, {4.5f, 2.5f, MACHINEGUN}, {6.0f, 4.5f, NONE}};
    for (const Case& c : cases) {
        const float gunX = c.toChicken + c.toGun > 7.5f ? c.toChicken - c.toGun : c.toChicken + c.toGun;
        gun.SetPosition({gunX, 0, 0});
        PointAt({c.toChicken, 0, 0});
        const Ref<Object> found = GetNearestObject();
        EXPECT_EQ(nearestType, c.found) << c.toChicken << " from her, " << c.toGun << " from the gun";
        EXPECT_EQ(static_cast<bool>(found), c.found != NONE);
    }
}

TEST_F(Taps, DeselectingAnObjectLeavesTheChickenAlone) {
    selectedType = CHICKEN;
    DeselectTurret();
    EXPECT_EQ(selectedType, CHICKEN);

    Object& gun = Object::Create("Gun");
    selectedType = MACHINEGUN;
    selectedTurret = gun;
    DeselectTurret();
    EXPECT_EQ(selectedType, NONE);
    EXPECT_FALSE(selectedTurret);
}

TEST_F(Taps, TheChickenLooksHerselfAgainAfterEverySelection) {
    // Two slots of her own, and a see-through halo that is put under her while she is selected.
    Material white;
    white.paint = {1, 1, 1, 1};
    Material comb = white;
    comb.paint = {0.9f, 0.1f, 0.1f, 1};
    const std::vector<Material> own{white, comb};
    chicken->Add<Renderer>(std::make_shared<Mesh>(), own);
    Material glow;
    glow.shader = Shader::UnlitTransparent;
    aChickenHalo =
        Template("Halo", [glow](Object& halo) { halo.AddChild("Ring").Add<Renderer>(std::make_shared<Mesh>(), glow); });
    const Renderer& hers = *chicken->Get<Renderer>();

    for (int round = 1; round <= 2; ++round) {
        SetClock(10.0f * static_cast<float>(round));
        SelectChicken(true);
        ASSERT_TRUE(chickenSelected) << round;
        ASSERT_EQ(hers.materials.size(), 2u);
        for (const Material& material : hers.materials) {
            EXPECT_EQ(material.shader, Shader::Tinted) << round;
            EXPECT_EQ(material.color, CHICKENSELECTED) << round;
        }
        SetClock(10.0f * static_cast<float>(round) + 1);
        SelectChicken(false);
        EXPECT_FALSE(chickenSelected) << round;
        EXPECT_FALSE(selectHalo) << round;
        EXPECT_EQ(hers.materials, own) << "round " << round << ": her own look, not the selected one";
        EXPECT_EQ(windowState, NONE) << round;
    }
    aChickenHalo = Template();
}

TEST_F(Taps, ATapBetweenTwoStandingSegmentsSelectsTheHigher) {
    BuildWall(1);
    // Two segments close enough for one tap to reach both.
    const Vec3 between = (wallPosns[1] + wallPosns[2]) * 0.5f;
    wallPosns[1] = between - Vec3{1.5f, 0, 0};
    wallPosns[2] = between + Vec3{2.5f, 0, 0};
    TapGround(between);
    EXPECT_EQ(clickedWall, 2);
    EXPECT_EQ(lastWallHealth, 1000);

    wallHealths[2] = 0;
    TapGround(wallPosns[2] + Vec3{1, 0, 0});
    EXPECT_EQ(clickedWall, NONE);
    TapGround(wallPosns[1]);
    EXPECT_EQ(clickedWall, 1);
}

}  // namespace
