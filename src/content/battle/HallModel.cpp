/*
 * Builds the battle hall from simple solids and registers it as a building that can be bought.
 * HallMesh calls the part builders in a fixed order with NextSlot between them, and
 * InstallBattleHall fills its material list in that same order, so a part moved in one place must
 * be moved in the other. The parts share the column circle and the floor height, and are stacked
 * by hand-matched heights above that floor.
 */
#include "content/battle/HallModel.h"

#include <cmath>
#include <numbers>

#include "content/kit/MeshBuilder.h"
#include "engine/Renderer.h"
#include "engine/Template.h"
#include "game/battle/Hall.h"
#include "game/defences/Placement.h"
#include "game/economy/Interactable.h"
#include "rules/Ids.h"

namespace Content {
namespace {

using Kit::MeshBuilder;

// The tints of the slots double these colours or so (the tinted shader), so they are painted dim.
constexpr Color MARBLE = Rgb(0xC9C6BC);
constexpr Color MARBLE_VEIN = Rgb(0xA9A69C);
constexpr Color GOLD = Rgb(0x9C7414);
constexpr Color GOLD_DARK = Rgb(0x7A5A0C);
constexpr Color COMB = Rgb(0x8A2A14);
constexpr Color POND = Rgb(0x2F7A4C);
constexpr Color POND_DEEP = Rgb(0x1F5A3A);
// The banners' slot gets no tint in InstallBattleHall, so unlike the colours above, these are not
// dimmed for one.
constexpr Color BANNER = Rgb(0xC8322A);
constexpr Color BANNER_TRIM = Rgb(0xFFC933);
constexpr Color POLE = Rgb(0x5C3A1E);

constexpr int COLUMNS = 8;
constexpr float RING = 2.65f;  // the columns' circle
constexpr float FLOOR = 0.6f;  // the top of the steps

// A point on a circle about the hall's axis, in the direction of column i. The half step puts
// column 0 at 22.5 degrees, which leaves the multiples of 45 degrees for the middles of the
// lintels.
Vec3 OnRing(int i, float radius, float y) {
    const float a = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / COLUMNS;
    return {std::cos(a) * radius, y, std::sin(a) * radius};
}

// The turn that points a box's own x axis outward at column i. It is negative because OnRing's
// angle runs from x toward z, while a positive turn about y runs from z toward x.
float Yaw(int i) { return -360.0f * (static_cast<float>(i) + 0.5f) / COLUMNS; }

void Marble(MeshBuilder& b) {
    // Two round steps up to the floor.
    b.SetColor(MARBLE_VEIN);
    b.Cylinder(3.5f, 3.45f, 0.3f, 16);
    b.SetColor(MARBLE);
    b.Cylinder(3.15f, 3.1f, 0.3f, 16, {.at = {0, 0.3f, 0}});
    // The columns, each on a plinth under a capital, and the lintels that join them.
    for (int i = 0; i < COLUMNS; ++i) {
        const Vec3 foot = OnRing(i, RING, FLOOR);
        b.SetColor(MARBLE_VEIN);
        b.Box({0.6f, 0.2f, 0.6f}, {.at = foot + Vec3{0, 0.1f, 0}, .turn = {0, Yaw(i), 0}});
        b.SetColor(MARBLE);
        b.Cylinder(0.22f, 0.19f, 2.2f, 8, {.at = foot + Vec3{0, 0.2f, 0}});
        b.SetColor(MARBLE_VEIN);
        b.Box({0.56f, 0.22f, 0.56f}, {.at = foot + Vec3{0, 2.5f, 0}, .turn = {0, Yaw(i), 0}});
    }
    // The chord between neighbouring columns, 2 * 2.65 * sin(22.5 degrees) or about 2.03, plus 0.5
    // so that the lintels overlap at the corners.
    const float side = 2 * RING * std::sin(std::numbers::pi_v<float> / COLUMNS) + 0.5f;
    b.SetColor(MARBLE);
    for (int i = 0; i < COLUMNS; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i + 1) / COLUMNS;
        // A chord's middle lies nearer the axis than its ends, by cos(22.5 degrees) or about 0.92,
        // hence the 0.93. At 2.76 the lintel's underside is at 2.61, exactly the top of the
        // capitals.
        const Vec3 mid{std::cos(a) * RING * 0.93f, FLOOR + 2.76f, std::sin(a) * RING * 0.93f};
        b.Box({0.5f, 0.3f, side}, {.at = mid, .turn = {0, -360.0f * static_cast<float>(i + 1) / COLUMNS, 0}});
    }
    // The chicken's pedestal rises out of the pond.
    b.SetColor(MARBLE_VEIN);
    b.Cylinder(0.75f, 0.6f, 0.35f, 10, {.at = {0, FLOOR, 0}});
    b.SetColor(MARBLE);
    b.Cylinder(0.5f, 0.5f, 0.7f, 10, {.at = {0, FLOOR + 0.35f, 0}});
    b.SetColor(MARBLE_VEIN);
    b.Cylinder(0.7f, 0.7f, 0.15f, 10, {.at = {0, FLOOR + 1.05f, 0}});
}

void GoldenChicken(MeshBuilder& b) {
    // The pedestal's pieces add up to 0.35 + 0.7 + 0.15 = 1.2, so this frame starts on its top.
    // The bird is modelled facing +z; the half turn here and HallMesh's tilt leave it facing the
    // building's +y, the side that the camera flies to.
    b.PushFrame({.at = {0, FLOOR + 1.2f, 0}, .turn = {0, 180, 0}});
    b.SetColor(GOLD);
    b.Sphere(0.5f, 4, 8, {.at = {0, 0.5f, 0}, .scale = {0.85f, 0.9f, 1.1f}});
    b.Sphere(0.3f, 3, 8, {.at = {0, 1.15f, 0.35f}});
    // Wings, tail and beak.
    b.SetColor(GOLD_DARK);
    b.Sphere(0.3f, 3, 6, {.at = {0.4f, 0.55f, -0.05f}, .scale = {0.4f, 0.8f, 1.2f}});
    b.Sphere(0.3f, 3, 6, {.at = {-0.4f, 0.55f, -0.05f}, .scale = {0.4f, 0.8f, 1.2f}});
    b.Cone(0.28f, 0.6f, 6, {.at = {0, 0.7f, -0.45f}, .turn = {0, 0, -50}});
    b.SetColor(GOLD);
    b.Cone(0.08f, 0.22f, 5, {.at = {0, 1.12f, 0.62f}, .turn = {90, 0, 0}});
    b.SetColor(COMB);
    for (int i = 0; i < 3; ++i) {
        b.Sphere(0.09f, 2, 5,
                 {.at = {0, 1.45f - 0.03f * static_cast<float>(i), 0.25f + 0.12f * static_cast<float>(i)}});
    }
    // Legs on a plinth of their own.
    b.SetColor(GOLD_DARK);
    b.Cylinder(0.05f, 0.05f, 0.2f, 5, {.at = {0.15f, -0.05f, 0}});
    b.Cylinder(0.05f, 0.05f, 0.2f, 5, {.at = {-0.15f, -0.05f, 0}});
    b.PopFrame();
}

void Pond(MeshBuilder& b) {
    b.SetColor(POND_DEEP);
    // Starts at floor level, so the pedestal stands through it. The lighter disc above is 0.15
    // narrower and leaves a dark rim.
    b.Cylinder(2.05f, 2.05f, 0.04f, 16, {.at = {0, FLOOR, 0}});
    b.SetColor(POND);
    b.Cylinder(1.9f, 1.75f, 0.06f, 16, {.at = {0, FLOOR + 0.04f, 0}});
}

void Banners(MeshBuilder& b) {
    // A pennant over every other column, facing out.
    for (int i = 0; i < COLUMNS; i += 2) {
        const Vec3 top = OnRing(i, RING, FLOOR + 2.9f);
        // The extra 90 degrees point the frame's z axis outward, so the cloth, offset along z,
        // flies away from the hall.
        b.PushFrame({.at = top, .turn = {0, Yaw(i) + 90, 0}});
        b.SetColor(POLE);
        b.Cylinder(0.05f, 0.05f, 1.3f, 5);
        b.SetColor(BANNER);
        b.Box({0.05f, 0.55f, 0.7f}, {.at = {0, 1.0f, 0.38f}});
        b.SetColor(BANNER_TRIM);
        b.Box({0.07f, 0.1f, 0.72f}, {.at = {0, 0.72f, 0.38f}});
        b.PopFrame();
    }
}

}  // namespace

MeshRef HallMesh() {
    MeshBuilder b;
    b.DarkenTowardGround(1.5f, 0.75f);
    // Authored y-up; placed objects stand z-up.
    b.PushFrame({.turn = {90, 0, 0}});
    Marble(b);
    b.NextSlot();
    GoldenChicken(b);
    b.NextSlot();
    Pond(b);
    b.NextSlot();
    Banners(b);
    return b.Finish();
}

void InstallBattleHall() {
    const MeshRef mesh = HallMesh();
    // One material for each mesh slot. The loop tints the first three; the fourth, for the
    // banners, keeps its defaults.
    std::vector<Material> materials(4);
    const Color tints[] = {Arena::WHITEMARBLE, Arena::GOLDCHICKEN, Arena::GREENPOND};
    for (size_t i = 0; i < std::size(tints); ++i) {
        materials[i].shader = Shader::Tinted;
        materials[i].color = tints[i];
    }
    Passive::buyableObjects[ARENA] = Template("Battle Arena", [mesh, materials](Object& building) {
        building.Add<Renderer>(mesh, materials);
        Interactable& tap = building.Add<Interactable>();
        // The camera comes down in front of the hall, a little to its left, so that the window leaves it in view.
        tap.flyToObject = true;
        // These offsets are in the building's z-up space, so 16 is the height.
        tap.flyLoc = building.AddChild("FlyLoc", {-9, 20, 16});
        tap.flyLookAt = building.AddChild("FlyLookAt", {-9, -2, 0});
        building.Add<BattleHall>();
    });
}

std::vector<Model> BattleHallModels() {
    Material tinted;
    tinted.shader = Shader::Tinted;
    tinted.color = Arena::WHITEMARBLE;
    return {{"BattleHall", HallMesh(), nullptr, tinted, true, true}};
}

}  // namespace Content
