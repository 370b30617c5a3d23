// The models one by one, and each clip at moments through it.
#include <fmt/core.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "content/Catalog.h"
#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "gallery/Shots.h"
#include "platform/Graphics.h"

namespace Gallery {

/// Every model from the game's camera, nearly straight down, and from the side at three quarters.
bool ModelSheet(Graphics& graphics, const fs::path& dir) {
    const std::vector<Content::Model> models = Content::Models();
    Sheet sheet(4, static_cast<int>(models.size()) * 2, 300);
    for (const Content::Model& model : models) {
        for (const bool fromAbove : {true, false}) {
            Scene::Clear();
            Place(model);
            AddCamera(WorldCentre(model), model.mesh->radius, fromAbove ? 85 : 30, fromAbove ? 0 : 215);
            Frame::Step();
            const int triangles = static_cast<int>(model.mesh->vertices.size() / 3);
            sheet.Add(Shoot(graphics,
                            {Caption(fmt::format("{} {} ({})", model.name, fromAbove ? "above" : "side", triangles))}));
        }
    }
    return Save(sheet.image, dir / "models.png");
}

/// Each clip at six moments through it.
bool ClipSheet(Graphics& graphics, const fs::path& dir) {
    bool ok = true;
    for (const Content::Model& model : Content::Models()) {
        if (!model.clips) continue;
        constexpr int MOMENTS = 6;
        Sheet sheet(MOMENTS, static_cast<int>(model.clips->size()) * MOMENTS, 220);
        for (const Clip& clip : *model.clips) {
            for (int m = 0; m < MOMENTS; ++m) {
                Scene::Clear();
                Object& object = Place(model);
                AddCamera(WorldCentre(model), model.mesh->radius * 0.9f, 25, 235);
                Animator* animator = object.Get<Animator>();
                animator->Play(clip.name);
                Frame::Step();
                // Run the clip on to the moment, a frame at a time, drawing nothing.
                const float moment = clip.length * static_cast<float>(m) / MOMENTS;
                for (float t = 0; t < moment; t += 1.0f / 30) Frame::Step(false);
                sheet.Add(Shoot(graphics, {Caption(fmt::format("{} {:.2f}s", clip.name, moment))}));
            }
        }
        ok = Save(sheet.image, dir / fmt::format("clips-{}.png", model.name)) && ok;
    }
    return ok;
}

}  // namespace Gallery
