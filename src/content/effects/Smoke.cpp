// Clouds of cover, and the chimney smoke of the farm's buildings.
#include "content/effects/Effects.h"
#include "content/kit/MeshBuilder.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/zombies/effects/Smoke.h"

namespace Content {
namespace {

Material Haze(float opacity) {
    Material m;
    m.shader = Shader::LitTransparent;
    m.color = {1, 1, 1, opacity};
    return m;
}

/// A lumpy ball of smoke, lighter on top.
MeshRef PuffMesh(float radius) {
    Kit::MeshBuilder b;
    b.SetColor(Rgb(0xC9CCD2));
    b.Sphere(radius, 4, 8, {.scale = {1, 0.72f, 1}});
    b.SetColor(Rgb(0xE6E8EC));
    b.Sphere(radius * 0.62f, 3, 7, {.at = {radius * 0.25f, radius * 0.38f, -radius * 0.15f}});
    b.Sphere(radius * 0.5f, 3, 6, {.at = {-radius * 0.35f, radius * 0.3f, radius * 0.2f}});
    return b.Finish();
}

}  // namespace

Template SmokeTemplate() {
    // Five puffs: the first in the middle, the others round it, spanning the ground that the cloud hides.
    return Template("SmokeCloud", [big = PuffMesh(2.1f), small = PuffMesh(1.7f)](Object& cloud) {
        const Vec3 spots[] = {{0, 1.6f, 0}, {0, 1.3f, 2.4f}, {2.4f, 1.2f, 0}, {0, 1.4f, -2.4f}, {-2.4f, 1.2f, 0}};
        for (size_t i = 0; i < std::size(spots); ++i) {
            Object& puff = cloud.AddChild("Puff", spots[i], Euler(0, 70.0f * static_cast<float>(i), 0));
            puff.Add<Renderer>(i == 0 ? big : small, Haze(0.82f));
        }
        cloud.Add<Smoke>();
    });
}

Template ChimneySmokeTemplate() {
    return Template("ChimneySmoke", [mesh = PuffMesh(0.35f)](Object& chimney) {
        for (int i = 0; i < 3; ++i) chimney.AddChild("Puff").Add<Renderer>(mesh, Haze(0.5f));
        chimney.Add<Smoker>();
    });
}

std::vector<Model> SmokeModels() {
    return {
        {"SmokePuff", PuffMesh(2.1f), nullptr, Haze(0.82f), false, true},
    };
}

}  // namespace Content
