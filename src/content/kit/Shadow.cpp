#include "content/kit/Shadow.h"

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

Template BlobShadow(std::string name, float radius, float darkness) {
    Material material;
    material.shader = Shader::UnlitTransparent;
    return Template(std::move(name), [mesh = BlobShadowMesh(radius, darkness), material](Object& shadow) {
        shadow.Add<Renderer>(mesh, material);
    });
}

}  // namespace Kit
