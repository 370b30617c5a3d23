/*
 * Takes the gallery's pictures: a scene is set up, drawn with GUI commands over it, read back as
 * an image, and then either written as a PNG or shrunk into a cell of a sheet. Shoot, ShootGuiOnly
 * and Save are the steps the rest builds on. The scene is shared global state, so FreshFarm clears
 * it before building, and a camera or model must be placed before the shot that should show it.
 */
#include "gallery/Shots.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/Catalog.h"
#include "content/Scenes.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GuiDraw.h"
#include "engine/Image.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "game/core/Rotations.h"
#include "platform/Graphics.h"
#include "platform/Png.h"
#include "platform/SceneSource.h"

namespace Gallery {

// The row count is rounded up: 13 shots in 6 columns give (13 + 5) / 6 = 3 rows. No shots still
// give one row. The image never grows, so `shots` must cover every later Add.
Sheet::Sheet(int columnCount, int shots, int cellSize)
    : image(columnCount * cellSize, std::max((shots + columnCount - 1) / columnCount, 1) * cellSize),
      columns(columnCount),
      cell(cellSize) {
    // Cells that no shot fills keep this colour.
    for (auto& p : image.pixels) p = {58, 54, 49, 255};
}

void Sheet::Add(const Image& shot) {
    const int x0 = (count % columns) * cell, y0 = (count / columns) * cell;
    const int side = std::min(shot.width, shot.height);
    const int left = (shot.width - side) / 2, top = (shot.height - side) / 2;
    for (int y = 0; y < cell; ++y) {
        for (int x = 0; x < cell; ++x) {
            // Each cell pixel averages a block of the source. For a 1024x600 shot in a 300 cell,
            // side is 600 and left 212, so x = 1 reads columns 214 and 215. The max keeps a block
            // at least one pixel wide when the cell is larger than the shot, so `n` is never zero.
            const int sx0 = left + x * side / cell, sx1 = std::max(left + (x + 1) * side / cell, sx0 + 1);
            const int sy0 = top + y * side / cell, sy1 = std::max(top + (y + 1) * side / cell, sy0 + 1);
            int sum[3] = {0, 0, 0}, n = 0;
            for (int sy = sy0; sy < sy1; ++sy) {
                for (int sx = sx0; sx < sx1; ++sx) {
                    for (int c = 0; c < 3; ++c) sum[c] += shot.At(sx, sy)[c];
                    ++n;
                }
            }
            image.At(x0 + x, y0 + y) = {static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
                                        static_cast<uint8_t>(sum[2] / n), 255};
        }
    }
    ++count;
}

GuiDrawCommand Text(std::string text, Vec2 baseline, float size, Color color) {
    GuiDrawCommand c;
    c.kind = GuiDrawCommand::Kind::Text;
    c.text = std::move(text);
    c.baseline = baseline;
    c.size = size;
    c.color = color;
    c.outline = OUTLINE;
    return c;
}

GuiDrawCommand PictureAt(std::shared_ptr<const Picture> picture, Rect rect, std::string style) {
    GuiDrawCommand c;
    c.picture = std::move(picture);
    c.rect = rect;
    c.style = std::move(style);
    return c;
}

GuiDrawCommand Caption(const std::string& text) {
    // The kept square starts at (1024 - 600) / 2 = 212, so the text starts at 226, inside what
    // Sheet::Add keeps.
    return Text(text, {static_cast<float>(WIDTH - HEIGHT) / 2 + 14, HEIGHT - 18.0f}, 34);
}

void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Frame::Step(false);
}

void FreshFarm(int frames) {
    Scene::Clear();
    Content::BuildHomeScene();
    RunFrames(frames);
}

bool Save(const Image& image, const fs::path& file) {
    std::string error;
    if (!WritePng(image, file.string(), &error)) {
        fmt::print(stderr, "Cannot write {}: {}\n", file.string(), error);
        return false;
    }
    fmt::print("{}\n", file.string());
    return true;
}

Image Shoot(Graphics& graphics, const std::vector<GuiDrawCommand>& gui) {
    SceneFrame frame;
    GatherScene(frame, graphics.Width(), graphics.Height());
    graphics.Draw(frame, gui);
    return graphics.Capture();
}

bool ShootFrom(Graphics& graphics, Object& camera, const Viewpoint& view, const fs::path& file) {
    camera.SetPosition(view.position);
    if (view.rotation) camera.SetRotation(*view.rotation);
    // Comes after the position is set, since the direction to the target depends on it.
    if (view.target) camera.LookAt(*view.target);
    return Save(Shoot(graphics, {}), file);
}

bool ShootViews(Graphics& graphics, const fs::path& dir, const std::vector<View>& views) {
    Object* camera = FindObject("Main Camera");
    if (!camera) return false;
    bool ok = true;
    // The shot stands before `&& ok`, so one failure doesn't skip the remaining views.
    for (const View& view : views) ok = ShootFrom(graphics, *camera, view.from, dir / view.file) && ok;
    return ok;
}

void AddCamera(Vec3 centre, float radius, float pitch, float yaw) {
    const Quat turn = Euler(pitch, yaw, 0);
    // At this distance the sphere just touches a cone of 28 degrees half-angle: radius 1 gives
    // about 2.13.
    const float distance = radius / std::sin(28 * DEG_TO_RAD);
    Object& rig = Object::Create("Gallery Camera", centre - turn * Z_AXIS * distance, turn);
    Camera& camera = rig.Add<Camera>();
    camera.background = SKY;
}

Object& Place(const Content::Model& model) {
    Object& object = Object::Create(model.name, {}, model.zUp ? Passive::MAXROT : Quat{});
    object.Add<Renderer>(model.mesh, model.material);
    if (model.clips) object.Add<Animator>(model.clips);
    return object;
}

// Must apply the same turn as Place, which stands the model at the origin, or the camera would aim
// beside it.
Vec3 WorldCentre(const Content::Model& model) {
    return model.zUp ? Passive::MAXROT * model.mesh->center : model.mesh->center;
}

Image ShootGuiOnly(Graphics& graphics, const std::vector<GuiDrawCommand>& gui) {
    graphics.Draw(SceneFrame{}, gui);
    return graphics.Capture();
}

}  // namespace Gallery
