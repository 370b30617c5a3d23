// Clouds of cover, and the chimney smoke of the farm's buildings.
#include "game/zombies/effects/Smoke.h"

#include "content/effects/Effects.h"
#include "content/kit/MeshBuilder.h"
#include "engine/Object.h"
#include "engine/Renderer.h"

namespace Content {
namespace {

Material Haze(float opacity) {
    Material m;
    m.shader = Shader::LitTransparent;
    m.color = {1, 1, 1, opacity};
    return m;
}

/// A soft, squat billow of smoke, lighter on top.
MeshRef PuffMesh(float radius) {
    Kit::MeshBuilder b;
    b.DarkenTowardGround(radius * 1.2f, 0.75f);
    b.SetColor(Rgb(0xDADDE3));
    b.Sphere(radius, 6, 12, {.scale = {1, 0.62f, 1}});
    b.SetColor(Rgb(0xF2F3F6));
    b.Sphere(radius * 0.58f, 5, 10, {.at = {radius * 0.3f, radius * 0.32f, -radius * 0.2f}, .scale = {1, 0.8f, 1}});
    b.Sphere(radius * 0.5f, 5, 10, {.at = {-radius * 0.35f, radius * 0.28f, radius * 0.25f}, .scale = {1, 0.8f, 1}});
    return b.Finish();
}

}  // namespace

Template SmokeTemplate() {
    // Five puffs: the first in the middle, the others round it, spanning the ground that the cloud hides.
    return Template("SmokeCloud", [big = PuffMesh(2.8f), small = PuffMesh(2.3f)](Object& cloud) {
        const Vec3 spots[] = {
            {0, 2.0f, 0}, {0.4f, 1.5f, 2.5f}, {2.6f, 1.4f, -0.3f}, {-0.3f, 1.6f, -2.6f}, {-2.5f, 1.4f, 0.4f}};
        for (size_t i = 0; i < std::size(spots); ++i) {
            Object& puff = cloud.AddChild("Puff", spots[i], Euler(0, 70.0f * static_cast<float>(i), 0));
            puff.Add<Renderer>(i == 0 ? big : small, Haze(0.7f));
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
