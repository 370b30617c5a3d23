#include "content/kit/Shadow.h"

#include <algorithm>
#include <cmath>

#include "content/kit/MeshBuilder.h"
#include "engine/Renderer.h"

namespace Kit {

MeshRef BlobShadowMesh(float radius, float darkness) {
    // Three rings of falling opacity, so that the edge is soft even where vertex alpha is all there is.
    constexpr int SIDES = 16;
    const float radii[] = {0, 0.45f, 0.75f, 1.0f};
    const float alphas[] = {1, 0.85f, 0.45f, 0};
    Mesh mesh;
    mesh.bones.push_back({"root", Vec3{}, 0});
    const auto vertex = [&](int ring, int side) {
        const float angle = 2 * PI * static_cast<float>(side % SIDES) / SIDES;
        Mesh::Vertex v;
        v.position = Vec3{std::sin(angle), std::cos(angle), 0} * (radii[ring] * radius);
        v.normal = Z_AXIS;
        v.color = {0, 0, 0, static_cast<uint8_t>(std::lround(255 * darkness * alphas[ring]))};
        return v;
    };
    for (int ring = 0; ring < 3; ++ring) {
        for (int s = 0; s < SIDES; ++s) {
            // Seen from +z, a-b-c runs clockwise.
            const Mesh::Vertex a = vertex(ring, s), b = vertex(ring + 1, s), c = vertex(ring + 1, s + 1),
                               d = vertex(ring, s + 1);
            for (const Mesh::Vertex& v : {a, b, c}) mesh.vertices.push_back(v);
            if (ring > 0) {
                for (const Mesh::Vertex& v : {a, c, d}) mesh.vertices.push_back(v);
            }
        }
    }
    // Wound so that cross(b - a, c - a) is +z, as every other face of the game's meshes is wound.
    for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
        const Vec3 n = glm::cross(mesh.vertices[i + 1].position - mesh.vertices[i].position,
                                  mesh.vertices[i + 2].position - mesh.vertices[i].position);
        if (n.z < 0) std::swap(mesh.vertices[i + 1], mesh.vertices[i + 2]);
    }
    mesh.slots.push_back({0, static_cast<int>(mesh.vertices.size())});
    mesh.radius = radius;
    return std::make_shared<const Mesh>(std::move(mesh));
}

MeshRef GlowRing(std::span<const Band> bands, Color colour) {
    constexpr int SIDES = 32;
    Mesh mesh;
    mesh.bones.push_back({"root", Vec3{}, 0});
    const auto byte = [](float c) { return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255)); };
    const auto vertex = [&](const Band& band, int side) {
        const float angle = 2 * PI * static_cast<float>(side % SIDES) / SIDES;
        Mesh::Vertex v;
        v.position = Vec3{std::sin(angle), 0, std::cos(angle)} * band.radius;
        v.normal = Y_AXIS;
        v.color = {byte(colour.r), byte(colour.g), byte(colour.b), byte(colour.a * band.opacity)};
        return v;
    };
    for (size_t band = 0; band + 1 < bands.size(); ++band) {
        for (int s = 0; s < SIDES; ++s) {
            const Mesh::Vertex a = vertex(bands[band], s), b = vertex(bands[band + 1], s);
            const Mesh::Vertex c = vertex(bands[band + 1], s + 1), d = vertex(bands[band], s + 1);
            for (const Mesh::Vertex& v : {a, b, c, a, c, d}) mesh.vertices.push_back(v);
        }
    }
    // Wound so that cross(b - a, c - a) is +y; a band that starts at the middle leaves slivers, which go.
    std::vector<Mesh::Vertex> kept;
    for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
        Mesh::Vertex a = mesh.vertices[i], b = mesh.vertices[i + 1], c = mesh.vertices[i + 2];
        const Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        if (std::abs(n.y) < 1e-9f) continue;
        if (n.y < 0) std::swap(b, c);
        for (const Mesh::Vertex& v : {a, b, c}) kept.push_back(v);
    }
    mesh.vertices = std::move(kept);
    mesh.slots.push_back({0, static_cast<int>(mesh.vertices.size())});
    mesh.radius = bands.empty() ? 0 : bands.back().radius;
    return std::make_shared<const Mesh>(std::move(mesh));
}

Template BlobShadow(std::string name, float radius, float darkness) {
    Material material;
    material.shader = Shader::UnlitTransparent;
    return Template(std::move(name), [mesh = BlobShadowMesh(radius, darkness), material](Object& shadow) {
        shadow.Add<Renderer>(mesh, material);
    });
}

}  // namespace Kit
