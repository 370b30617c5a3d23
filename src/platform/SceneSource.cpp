/*
 * Rebuilds a frame from the live scene: one view for each active camera, then one item for each
 * renderer whose mesh those views do not all rule out. The views must come first, because their
 * volumes decide which renderers are kept. The poses of all items lie end to end in one shared
 * array, where an item holds its start and length.
 */
#include "platform/SceneSource.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

namespace {

// The animator that moves an object's bones sits on it or on one of its ancestors.
const Animator* AnimatorOf(const Object& object) {
    for (const Object* at = &object; at; at = at->Parent()) {
        if (const auto* animator = at->Get<Animator>()) return animator;
    }
    return nullptr;
}

}  // namespace

void GatherScene(SceneFrame& frame, int width, int height) {
    frame.Clear();
    frame.multisampled = Scene::multisampling;
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    for (const Camera* camera : Scene::ActiveCameras()) {
        const Rect& v = camera->viewport;
        // The viewport is in fractions of the drawable: x 0.5 and width 0.5 on 1024 pixels give
        // 512 and 512.
        frame.views.push_back({camera->ViewMatrix(), camera->ProjectionMatrix(),
                               Rect{v.x * w, v.y * h, v.width * w, v.height * h}, camera->background,
                               camera->lighting});
    }
    if (frame.views.empty()) return;
    std::vector<ViewVolume> volumes;
    volumes.reserve(frame.views.size());
    for (const SceneView& view : frame.views) volumes.emplace_back(view.projection * view.view);
    Scene::ForEachRenderer([&frame, &volumes](const Renderer& renderer, const Mat4& world) {
        if (!renderer.mesh) return;
        const size_t bones = renderer.mesh->bones.size();
        // What no camera sees is left out here, before its pose is worked out: a horde is mostly out of view.
        if (const Mesh& mesh = *renderer.mesh; mesh.radius > 0) {
            const Vec3 center = TransformPoint(world, mesh.center);
            const float radius = PlacedRadius(world, mesh.radius, bones > 1);
            const auto excludes = [&](const ViewVolume& volume) { return volume.Excludes(center, radius); };
            // One view that may see the mesh is enough to keep it; a mesh whose radius is zero
            // skips the test and is kept.
            if (std::all_of(volumes.begin(), volumes.end(), excludes)) return;
        }
        SceneItem item{&renderer.mesh, &renderer.materials, world};
        if (bones > 1) {
            if (const Animator* animator = AnimatorOf(renderer.Owner())) {
                // The start is kept as an index, since a later resize may move the array. With 40
                // poses stored, the next item starts at 40.
                item.firstPose = static_cast<int>(frame.poses.size());
                item.poseCount = static_cast<int>(std::min<size_t>(bones, Mesh::MAX_BONES));
                frame.poses.resize(frame.poses.size() + item.poseCount);
                animator->Pose(*renderer.mesh, std::span(frame.poses).subspan(item.firstPose, item.poseCount));
            }
        }
        frame.items.push_back(item);
    });
}
