// What the rendering tests share: a hidden window that needs no display, and small things to draw.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <memory>
#include <string>

#include "engine/Image.h"
#include "engine/Mesh.h"
#include "platform/GlScene.h"
#include "platform/Graphics.h"

namespace render_test {

inline constexpr int WIDTH = 256;
inline constexpr int HEIGHT = 160;

inline std::unique_ptr<Graphics> OpenHidden(int width = WIDTH, int height = HEIGHT, int samples = 4) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    GraphicsOptions options;
    options.mode = GraphicsOptions::Mode::Hidden;
    options.window.width = width;
    options.window.height = height;
    options.samples = samples;
    std::string error;
    auto graphics = Graphics::Open(options, &error);
    EXPECT_TRUE(graphics) << error;
    return graphics;
}

/// A cube of side 2 about the origin, in one colour, with a face's normal at each corner.
inline MeshRef Box(Image::Pixel color, uint32_t bone = 0, Vec3 offset = {}, float half = 1) {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 axes[3] = {X_AXIS, Y_AXIS, Z_AXIS};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            const Vec3 n = axes[axis] * sign, u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3];
            const Vec3 c[4] = {n + u + v, n - u + v, n - u - v, n + u - v};
            for (const auto& [a, b, d] : {std::array{0, 1, 2}, std::array{0, 2, 3}}) {
                Vec3 p[3] = {c[a], c[b], c[d]};
                // Clockwise seen from outside, in a left-handed space: the cross product points outward.
                if (glm::dot(glm::cross(p[1] - p[0], p[2] - p[0]), n) < 0) std::swap(p[1], p[2]);
                for (const Vec3& q : p) mesh->vertices.push_back({q * half + offset, n, color, bone});
            }
        }
    }
    mesh->center = offset;
    mesh->radius = 1.75f * half;
    return mesh;
}

/// A flat square on y = height, facing up.
inline MeshRef Quad(float half, float height = 0, Image::Pixel color = {255, 255, 255, 255}) {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 c[4] = {{-half, height, half}, {half, height, half}, {half, height, -half}, {-half, height, -half}};
    for (int i : {0, 1, 2, 0, 2, 3}) mesh->vertices.push_back({c[i], Y_AXIS, color, 0});
    mesh->center = {0, height, 0};
    mesh->radius = half * 1.5f;
    return mesh;
}

/// Looking straight down from this high, with +z up the screen and +x to the right.
inline SceneView TopView(float height = 10, Rect pixels = {0, 0, WIDTH, HEIGHT}, Color background = {0, 0, 0, 1}) {
    SceneView view;
    view.view = glm::lookAtLH(Vec3{0, height, 0}, Vec3{0, 0, 0}, Z_AXIS);
    view.projection = glm::perspectiveLH_NO(glm::radians(60.0f), pixels.width / pixels.height, 0.15f, 700.0f);
    view.pixels = pixels;
    view.background = background;
    return view;
}

inline ::testing::AssertionResult Near(Image::Pixel actual, Image::Pixel expected, int tolerance = 6) {
    for (int c = 0; c < 3; ++c) {
        if (std::abs(actual[c] - expected[c]) > tolerance) {
            return ::testing::AssertionFailure() << "pixel is (" << int(actual[0]) << ", " << int(actual[1]) << ", "
                                                 << int(actual[2]) << "), expected (" << int(expected[0]) << ", "
                                                 << int(expected[1]) << ", " << int(expected[2]) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

/// Where to leave pictures of what the tests drew, to look at.
inline std::string ShotPath(const std::string& name) {
    const char* dir = std::getenv("RENDER_TEST_SHOTS");
    return dir ? std::string(dir) + "/" + name + ".png" : std::string();
}

}  // namespace render_test
