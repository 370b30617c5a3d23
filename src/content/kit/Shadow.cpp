#include "content/kit/Shadow.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "content/kit/MeshBuilder.h"
#include "engine/Renderer.h"

namespace Kit {

namespace {

/// A flat disc of `sides` in bands whose opacity blends from one to the next, facing up its own axis: +z for a decal
/// that is placed turned, +y for one laid straight on the ground.
MeshRef BandedDisc(std::span<const Band> bands, Color colour, Vec3 up, int sides) {
    Mesh mesh;
    mesh.bones.push_back({"root", Vec3{}, 0});
    const auto byte = [](float c) { return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
    const auto vertex = [&](const Band& band, int side) {
        const float angle = 2 * PI * static_cast<float>(side % sides) / static_cast<float>(sides);
        const Vec3 across{std::sin(angle), 0, 0};
        const Vec3 along = up.z > 0.5f ? Vec3{0, std::cos(angle), 0} : Vec3{0, 0, std::cos(angle)};
        Mesh::Vertex v;
        v.position = (across + along) * band.radius;
        v.normal = up;
        v.color = {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a * band.opacity)};
        return v;
    };
    for (size_t band = 0; band + 1 < bands.size(); ++band) {
        for (int s = 0; s < sides; ++s) {
            const Mesh::Vertex a = vertex(bands[band], s), b = vertex(bands[band + 1], s);
            const Mesh::Vertex c = vertex(bands[band + 1], s + 1), d = vertex(bands[band], s + 1);
            // Wound so that cross(b - a, c - a) points up, as every face of the game's meshes is wound to its front;
            // a band that starts at the middle leaves slivers, which go.
            for (const auto& [p, q, r] : {std::tuple{a, b, c}, std::tuple{a, c, d}}) {
                const float facing = glm::dot(glm::cross(q.position - p.position, r.position - p.position), up);
                if (std::abs(facing) < 1e-9f) continue;
                for (const Mesh::Vertex& v : {p, facing > 0 ? q : r, facing > 0 ? r : q}) mesh.vertices.push_back(v);
            }
        }
    }
    mesh.slots.push_back({0, static_cast<int>(mesh.vertices.size())});
    mesh.radius = bands.empty() ? 0 : bands.back().radius;
    return std::make_shared<const Mesh>(std::move(mesh));
}

}  // namespace

MeshRef BlobShadowMesh(float radius, float darkness) {
    // Soft all the way out, so that the edge is soft even where vertex opacity is all there is. Faded to nothing at
    // its rim, a disc of few sides reads as round; and there are a great many of them under a late base.
    const Band bands[] = {{0, 1}, {0.45f * radius, 0.85f}, {0.75f * radius, 0.45f}, {radius, 0}};
    return BandedDisc(bands, Color{0, 0, 0, darkness}, Z_AXIS, 16);
}

MeshRef GlowRing(std::span<const Band> bands, Color colour) { return BandedDisc(bands, colour, Y_AXIS, 32); }

Template BlobShadow(std::string name, float radius, float darkness) {
    Material material;
    material.shader = Shader::UnlitTransparent;
    return Template(std::move(name), [mesh = BlobShadowMesh(radius, darkness), material](Object& shadow) {
        shadow.Add<Renderer>(mesh, material);
    });
}

}  // namespace Kit
