// The tutorial's green pointers, which show the player where to tap.
#include "content/effects/Effects.h"
#include "content/kit/MeshBuilder.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/zombies/effects/Arrows.h"

namespace Content {
namespace {

constexpr Color GREEN = Rgb(0x7BE03A);
constexpr Color DARK_GREEN = Rgb(0x2F7D1E);
constexpr Color LIGHT = Rgb(0xD8FFA8);

/// A fat arrow whose tip is at the origin. It leans back toward the camera, so that from above it shows its length.
MeshRef PointerMesh() {
    Kit::MeshBuilder b;
    b.PushFrame({.turn = {-35, 0, 0}});
    b.SetColor(DARK_GREEN);
    b.Cone(0.62f, 0.9f, 4, {.at = {0, 0.9f, 0}, .turn = {180, 0, 0}, .scale = {1, 1, 0.45f}});
    b.SetColor(GREEN);
    b.Cone(0.5f, 0.8f, 4, {.at = {0, 0.92f, 0.06f}, .turn = {180, 0, 0}, .scale = {1, 1, 0.42f}});
    b.Box({0.42f, 1.3f, 0.28f}, {.at = {0, 1.5f, 0}});
    b.SetColor(LIGHT);
    b.Box({0.14f, 1.1f, 0.05f}, {.at = {-0.08f, 1.55f, 0.15f}});
    b.PopFrame();
    return b.Finish();
}

Material Bright() { return {.shader = Shader::Unlit}; }

}  // namespace

Template GreenArrowTemplate() {
    return Template("GreenArrow", [mesh = PointerMesh()](Object& arrow) {
        arrow.localScale = Vec3{2};
        arrow.Add<Renderer>(mesh, Bright());
        arrow.Add<GreenArrow>();
    });
}

Template ArchedArrowTemplate() {
    // Two pointers either side of the spot, each nodding in toward it: big enough to find from the playing camera,
    // and far enough apart to stand clear of a building on the spot.
    return Template("ArchedArrow", [mesh = PointerMesh()](Object& pair) {
        ArrowArched& nod = pair.Add<ArrowArched>();
        for (const float side : {-1.0f, 1.0f}) {
            Object& arrow = pair.AddChild("Pointer", {side * 3.6f, 1.2f, 0}, Euler(0, 0, side * 28));
            arrow.localScale = Vec3{3.2f};
            arrow.Add<Renderer>(mesh, Bright());
            nod.arrows.push_back({arrow, Euler(0, 0, side * 12)});
        }
    });
}

std::vector<Model> PointerModels() {
    return {
        {"GreenArrow", PointerMesh(), nullptr, Bright(), false, true},
    };
}

}  // namespace Content
