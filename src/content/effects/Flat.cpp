/*
 * Turns simple 2D shapes into a triangle mesh with a colour at each corner. The shapes all end in
 * Triangle, which appends three vertices to mesh_ at the current height z_ and shares none of them
 * between triangles. NextSlot cuts that list into consecutive runs from slotStart_. Finish closes
 * the last run, measures the bounds, gives the mesh away and leaves the builder empty for another.
 */
#include "content/effects/Flat.h"

#include <algorithm>
#include <cmath>

namespace Content {
namespace {

std::array<uint8_t, 4> Bytes(Color c) {
    const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(255 * std::clamp(v, 0.0f, 1.0f))); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Angle 0 lies on +y and angles grow toward +x, so PI / 2 gives a point `radius` along +x from the
// centre.
Vec2 OnCircle(Vec2 at, float radius, float angle) { return at + Vec2{std::sin(angle), std::cos(angle)} * radius; }

}  // namespace

// Corners may come in either order: swapping whole vertices keeps each colour with its position.
void FlatMesh::Triangle(Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc) {
    Mesh::Vertex va{{a.x, a.y, z_}, Z_AXIS, Bytes(ca)};
    Mesh::Vertex vb{{b.x, b.y, z_}, Z_AXIS, Bytes(cb)};
    Mesh::Vertex vc{{c.x, c.y, z_}, Z_AXIS, Bytes(cc)};
    // Wound so that cross(b - a, c - a) is +z, as every face of the game's meshes is.
    if (glm::cross(vb.position - va.position, vc.position - va.position).z < 0) std::swap(vb, vc);
    mesh_.vertices.insert(mesh_.vertices.end(), {va, vb, vc});
}

void FlatMesh::Disc(Vec2 at, float radius, Color centre, Color rim, int sides) {
    for (int s = 0; s < sides; ++s) {
        const float a0 = 2 * PI * static_cast<float>(s) / static_cast<float>(sides);
        const float a1 = 2 * PI * static_cast<float>(s + 1) / static_cast<float>(sides);
        Triangle(at, OnCircle(at, radius, a0), OnCircle(at, radius, a1), centre, rim, rim);
    }
}

void FlatMesh::Ring(Vec2 at, float inner, float outer, Color innerColour, Color outerColour, int sides) {
    for (int s = 0; s < sides; ++s) {
        const float a0 = 2 * PI * static_cast<float>(s) / static_cast<float>(sides);
        const float a1 = 2 * PI * static_cast<float>(s + 1) / static_cast<float>(sides);
        const Vec2 i0 = OnCircle(at, inner, a0), i1 = OnCircle(at, inner, a1);
        const Vec2 o0 = OnCircle(at, outer, a0), o1 = OnCircle(at, outer, a1);
        Triangle(i0, o0, o1, innerColour, outerColour, outerColour);
        Triangle(i0, o1, i1, innerColour, outerColour, innerColour);
    }
}

void FlatMesh::Star(Vec2 at, int points, float outer, float inner, Color centre, Color tips, float turn) {
    const int corners = points * 2;
    for (int s = 0; s < corners; ++s) {
        const float a0 = turn + 2 * PI * static_cast<float>(s) / static_cast<float>(corners);
        const float a1 = turn + 2 * PI * static_cast<float>(s + 1) / static_cast<float>(corners);
        // Even corners are tips and odd ones valleys, which take the colour half way. With 5
        // points there are 10 corners, an even count, so the last triangle ends on the tip where
        // the first began.
        const bool tipFirst = s % 2 == 0;
        const Vec2 p0 = OnCircle(at, tipFirst ? outer : inner, a0);
        const Vec2 p1 = OnCircle(at, tipFirst ? inner : outer, a1);
        const Color c0 = tipFirst ? tips : Lerp(centre, tips, 0.5f);
        const Color c1 = tipFirst ? Lerp(centre, tips, 0.5f) : tips;
        Triangle(at, p0, p1, centre, c0, c1);
    }
}

void FlatMesh::Polygon(const std::vector<Vec2>& outline, Color colour) {
    // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3). Adding to i, rather
    // than subtracting from the unsigned size, keeps an empty outline from wrapping round.
    for (size_t i = 1; i + 1 < outline.size(); ++i) {
        Triangle(outline[0], outline[i], outline[i + 1], colour, colour, colour);
    }
}

void FlatMesh::Stroke(Vec2 a, Vec2 b, float width, Color colour, Color fade) {
    const Vec2 along = b - a;
    const float length = std::sqrt(along.x * along.x + along.y * along.y);
    // A stroke without length has no direction, and the division below would be by zero.
    if (length <= 0) return;
    const Vec2 side = Vec2{-along.y, along.x} / length * (width / 2);
    Triangle(a - side, a + side, b + side, colour, colour, fade);
    Triangle(a - side, b + side, b - side, colour, fade, fade);
}

void FlatMesh::NextSlot() {
    const int end = static_cast<int>(mesh_.vertices.size());
    // First vertex and vertex count: a 20-sided disc, then NextSlot, records {0, 60}.
    mesh_.slots.push_back({slotStart_, end - slotStart_});
    slotStart_ = end;
}

MeshRef FlatMesh::Finish() {
    // A run already closed adds no empty slot, yet a mesh with nothing in it still gets one.
    if (static_cast<int>(mesh_.vertices.size()) > slotStart_ || mesh_.slots.empty()) NextSlot();
    mesh_.bones.push_back({"root", Vec3{}, 0});
    Vec3 low{1e9f}, high{-1e9f};
    for (const Mesh::Vertex& v : mesh_.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    mesh_.center = mesh_.vertices.empty() ? Vec3{} : (low + high) / 2.0f;
    float radius = 0;
    for (const Mesh::Vertex& v : mesh_.vertices) radius = std::max(radius, Length(v.position - mesh_.center));
    mesh_.radius = radius;
    Mesh done = std::move(mesh_);
    mesh_ = {};
    slotStart_ = 0;
    z_ = 0;
    return std::make_shared<const Mesh>(std::move(done));
}

}  // namespace Content
