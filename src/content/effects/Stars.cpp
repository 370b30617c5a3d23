// The field of stars that hangs far above the base behind the opening scene, the lab and the battle hall.
#include <cstdint>

#include "content/effects/Effects.h"
#include "content/effects/Flat.h"
#include "engine/Object.h"
#include "engine/Renderer.h"

namespace Content {
namespace {

constexpr int COLUMNS = 9;
constexpr int ROWS = 6;
constexpr float WIDTH = 620.0f;  // the field's size, in world units: it hangs hundreds of units away
constexpr float HEIGHT = 360.0f;

/// A small fixed scatter, so that the field looks the same every time.
float Scatter(uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

MeshRef StarMesh(Color core, Color tips) {
    FlatMesh f;
    f.Disc({0, 0}, 1.5f, core.WithAlpha(0.35f), tips.WithAlpha(0.0f), 20);
    f.SetHeight(0.01f);
    f.Star({0, 0}, 5, 1.0f, 0.42f, core, tips.WithAlpha(0.85f));
    return f.Finish();
}

Material Twinkle() { return {.shader = Shader::Glow}; }

}  // namespace

Template StarFieldTemplate() {
    const MeshRef white = StarMesh(Rgb(0xFFFFFF), Rgb(0xCFE3FF));
    const MeshRef gold = StarMesh(Rgb(0xFFF6D0), Rgb(0xFFC94A));
    return Template("Stars", [white, gold](Object& field) {
        uint32_t state = 20161;
        for (int row = 0; row < ROWS; ++row) {
            for (int column = 0; column < COLUMNS; ++column) {
                const float x = (static_cast<float>(column) + Scatter(state)) / COLUMNS - 0.5f;
                const float y = (static_cast<float>(row) + Scatter(state)) / ROWS - 0.5f;
                Object& star = field.AddChild("Star", {x * WIDTH, y * HEIGHT, (Scatter(state) - 0.5f) * 60.0f});
                star.localScale = Vec3{4.0f + 9.0f * Scatter(state) * Scatter(state)};
                star.Rotate(0, 0, Scatter(state) * 72.0f);
                star.Add<Renderer>((row + column) % 3 == 0 ? gold : white, Twinkle());
            }
        }
    });
}

std::vector<Model> StarModels() {
    return {{"Star", StarMesh(Rgb(0xFFFFFF), Rgb(0xCFE3FF)), nullptr, Twinkle(), true, false}};
}

}  // namespace Content
