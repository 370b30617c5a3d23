#include "content/kit/Shadow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>
#include <utility>

#include "content/kit/MeshBuilder.h"
#include "engine/Image.h"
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

// How opaque a blob is from its middle out, as fractions of its radius: soft all the way out, so that the edge is
// soft even where vertex opacity is all there is.
constexpr std::array<Band, 4> BLOB{{{0, 1}, {0.45f, 0.85f}, {0.75f, 0.45f}, {1, 0}}};

float BlobOpacity(float fromMiddle) {
    for (size_t i = 1; i < BLOB.size(); ++i) {
        if (fromMiddle > BLOB[i].radius) continue;
        const float t = (fromMiddle - BLOB[i - 1].radius) / (BLOB[i].radius - BLOB[i - 1].radius);
        return BLOB[i - 1].opacity + (BLOB[i].opacity - BLOB[i - 1].opacity) * t;
    }
    return 0;
}

/// White with the blob's fade, premultiplied: the square's vertex colour gives its darkness.
std::shared_ptr<const Image> BlobPicture() {
    constexpr int SIZE = 64;
    auto picture = std::make_shared<Image>(SIZE, SIZE);
    const auto toMiddle = [](int pixel) { return (static_cast<float>(pixel) + 0.5f) / SIZE * 2 - 1; };
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            const float opacity = BlobOpacity(std::hypot(toMiddle(x), toMiddle(y)));
            const auto level = static_cast<uint8_t>(std::lround(opacity * 255));
            picture->At(x, y) = {level, level, level, level};
        }
    }
    return picture;
}

/// A square in the xz plane facing +y, two blob radii across.
MeshRef BlobSquare(float radius, float darkness) {
    Mesh mesh;
    mesh.bones.push_back({"root", Vec3{}, 0});
    Mesh::Vertex corner;
    corner.normal = Y_AXIS;
    corner.color = {0, 0, 0, static_cast<uint8_t>(std::lround(std::clamp(darkness, 0.0f, 1.0f) * 255))};
    // Clockwise seen from above, as every face of the game's meshes is wound to its front.
    for (const auto& [x, z] : {std::pair{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}) {
        corner.position = Vec3{static_cast<float>(x), 0, static_cast<float>(z)} * radius;
        mesh.vertices.push_back(corner);
    }
    mesh.slots.push_back({0, static_cast<int>(mesh.vertices.size())});
    mesh.radius = radius * std::sqrt(2.0f);
    return std::make_shared<const Mesh>(std::move(mesh));
}

struct FlatBlob {
    MeshRef mesh;
    Material material;
};

FlatBlob MakeFlatBlob(float radius, float darkness) {
    static const std::shared_ptr<const Image> picture = BlobPicture();
    return {BlobSquare(radius, darkness),
            Material{.shader = Shader::UnlitTransparent, .texture = picture, .textureSpan = 2 * radius}};
}

}  // namespace

MeshRef BlobShadowMesh(float radius, float darkness) {
    // Faded to nothing at its rim, a disc of few sides reads as round.
    std::array<Band, BLOB.size()> bands = BLOB;
    for (Band& band : bands) band.radius *= radius;
    return BandedDisc(bands, Color{0, 0, 0, darkness}, Z_AXIS, 16);
}

MeshRef GlowRing(std::span<const Band> bands, Color colour) { return BandedDisc(bands, colour, Y_AXIS, 32); }

Template BlobShadow(std::string name, float radius, float darkness) {
    // Its object is turned so that +z is up; a quarter turn about x takes the blob's +y there.
    return Template(std::move(name), [blob = MakeFlatBlob(radius, darkness)](Object& shadow) {
        shadow.AddChild("Blob", {}, AngleAxis(90, X_AXIS)).Add<Renderer>(blob.mesh, blob.material);
    });
}

Template FlatBlobShadow(std::string name, float radius, float darkness) {
    return Template(std::move(name), [blob = MakeFlatBlob(radius, darkness)](Object& shadow) {
        shadow.Add<Renderer>(blob.mesh, blob.material);
    });
}

}  // namespace Kit
