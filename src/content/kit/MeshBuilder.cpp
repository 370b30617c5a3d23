/*
 * Builds solid meshes out of flat-shaded triangles. Each shape breaks down into calls to Emit,
 * which carries corners through a frame into mesh space and stamps them with a normal, a colour
 * and the current bone. Frames nest on a stack, so a shape is placed relative to whatever is
 * pushed at the time. Build closes the last slot, bakes in the ground shade, measures the bounds
 * and resets the builder for another mesh. The free functions at the end inspect a finished mesh.
 */
#include "content/kit/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <tuple>

namespace Kit {
namespace {

std::array<uint8_t, 4> Bytes(Color c) {
    const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// Below this a triangle is a sliver from a lathe's pole, and is left out.
constexpr float MIN_AREA = 1e-7f;

}  // namespace

MeshBuilder::MeshBuilder() {
    // The identity at the bottom of the stack means frames_.back() is there to use before anything
    // is pushed.
    frames_.emplace_back(1.0f);
    mesh_.bones.push_back({"root", Vec3{}, 0});
}

// Only stored here and applied in Build, so it covers the whole mesh, shapes added earlier
// included. A height of zero or less turns it off.
void MeshBuilder::DarkenTowardGround(float height, float shadeAtGround) {
    darkenHeight_ = height;
    groundShade_ = shadeAtGround;
}

int MeshBuilder::AddBone(std::string name, Vec3 pivot, int parent) {
    // The pivot is given in the current frame but stored in mesh space, as vertices are. The root
    // is bone 0, so the first bone added returns 1.
    mesh_.bones.push_back({std::move(name), TransformPoint(frames_.back(), pivot), parent});
    return static_cast<int>(mesh_.bones.size()) - 1;
}

void MeshBuilder::NextSlot() {
    const int end = static_cast<int>(mesh_.vertices.size());
    mesh_.slots.push_back({slotStart_, end - slotStart_});
    slotStart_ = end;
}

Mat4 MeshBuilder::Frame(const Place& place) const {
    // Read from the right: scale, then turn, then move, then the enclosing frame. Scaling first
    // stretches a shape along its own axes. With at = (0, 5, 0), scale 2 and no turn, (0, 1, 0)
    // becomes (0, 2, 0) and then (0, 7, 0).
    Mat4 local = glm::translate(Mat4(1.0f), place.at) * glm::mat4_cast(Euler(place.turn));
    local = glm::scale(local, place.scale);
    return frames_.back() * local;
}

void MeshBuilder::PushFrame(const Place& place) { frames_.push_back(Frame(place)); }

void MeshBuilder::PopFrame() {
    // The bottom frame stays, so one pop too many does nothing.
    if (frames_.size() > 1) frames_.pop_back();
}

void MeshBuilder::Emit(const Mat4& frame, Vec3 a, Vec3 b, Vec3 c) { Emit(frame, a, b, c, {color_, color_, color_}); }

void MeshBuilder::Emit(const Mat4& frame, Vec3 a, Vec3 b, Vec3 c, std::array<Color, 3> colours) {
    a = TransformPoint(frame, a);
    b = TransformPoint(frame, b);
    c = TransformPoint(frame, c);
    // A mirroring frame turns the winding inside out.
    if (glm::determinant(Mat4(frame)) < 0) {
        std::swap(b, c);
        // The colours must follow their corners through the swap.
        std::swap(colours[1], colours[2]);
    }
    const Vec3 n = glm::cross(b - a, c - a);
    // The length of n is twice the triangle's area, and squares are compared to save a root. The
    // test comes after the frame is applied, so scale counts, and it keeps a zero vector out of
    // Normalized.
    if (SqrLength(n) < MIN_AREA * MIN_AREA) return;
    const Vec3 normal = Normalized(n);
    const Vec3 corners[] = {a, b, c};
    for (int k = 0; k < 3; ++k) {
        Mesh::Vertex v;
        v.position = corners[k];
        v.normal = normal;
        v.color = Bytes(colours[static_cast<size_t>(k)]);
        v.bone = static_cast<uint32_t>(bone_);
        mesh_.vertices.push_back(v);
    }
}

// `outward` is in the same local space as the corners, and only its side of the triangle matters,
// not its length. A mirroring frame is dealt with later, in Emit.
void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0) std::swap(b, c);
    Emit(frames_.back(), a, b, c);
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, const std::array<Color, 3>& colours) {
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0) {
        Emit(frames_.back(), a, c, b, {colours[0], colours[2], colours[1]});
    } else {
        Emit(frames_.back(), a, b, c, colours);
    }
}

// The corners must go round the edge in order, since the quad is split along a-c. Either direction
// will do, as each half is turned to face `outward` by itself.
void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward) {
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
}

void MeshBuilder::Box(Vec3 size, const Place& place) {
    PushFrame(place);
    const Vec3 h = size * 0.5f;
    // The bits of i choose the sides: 1 for +x, 2 for +y, 4 for +z. Corner 5 is therefore (+x, -y,
    // +z), and the first face, 0-2-6-4, has the x bit clear throughout.
    const auto corner = [h](int i) { return Vec3{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z}; };
    // Each face: four corners round its edge and the way it faces.
    constexpr int FACES[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    const Vec3 normals[6] = {-X_AXIS, X_AXIS, -Y_AXIS, Y_AXIS, -Z_AXIS, Z_AXIS};
    for (int f = 0; f < 6; ++f) {
        Quad(corner(FACES[f][0]), corner(FACES[f][1]), corner(FACES[f][2]), corner(FACES[f][3]), normals[f]);
    }
    PopFrame();
}

void MeshBuilder::LatheIn(const Mat4& frame, std::span<const Ring> profile, int sides) {
    const auto point = [sides](Ring ring, int j) {
        // The modulo brings the last column back to exactly the first one's coordinates, so the
        // seam closes without a rounding gap.
        const float angle = 2 * PI * static_cast<float>(j % sides) / static_cast<float>(sides);
        return Vec3{ring.radius * std::sin(angle), ring.y, ring.radius * std::cos(angle)};
    };
    // Wound so that cross(b - a, c - a) points away from the axis for a profile that rises.
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int j = 0; j < sides; ++j) {
            const Vec3 a = point(profile[i], j), b = point(profile[i], j + 1);
            const Vec3 c = point(profile[i + 1], j + 1), d = point(profile[i + 1], j);
            // Nothing corrects the winding here, so a profile that falls comes out inside out.
            // Where a ring has radius 0, one of the two triangles collapses and Emit drops it.
            Emit(frame, a, b, c);
            Emit(frame, a, c, d);
        }
    }
    const Ring bottom = profile.front(), top = profile.back();
    for (int j = 0; j < sides; ++j) {
        // End caps are fans from the axis, the bottom one wound the other way so that it faces
        // down. A ring of radius 0 is already a point and needs none.
        if (bottom.radius > 0) Emit(frame, Vec3{0, bottom.y, 0}, point(bottom, j + 1), point(bottom, j));
        if (top.radius > 0) Emit(frame, Vec3{0, top.y, 0}, point(top, j), point(top, j + 1));
    }
}

void MeshBuilder::Lathe(std::span<const Ring> profile, int sides, const Place& place) {
    // Too few rings or sides draw nothing, which also keeps front() and back() in LatheIn off an
    // empty profile.
    if (profile.size() < 2 || sides < 3) return;
    LatheIn(Frame(place), profile, sides);
}

void MeshBuilder::Cylinder(float bottomRadius, float topRadius, float height, int sides, const Place& place) {
    // The base sits at y = 0 of its place, unlike Box, which is centred on it.
    const Ring profile[] = {{bottomRadius, 0}, {topRadius, height}};
    Lathe(profile, sides, place);
}

void MeshBuilder::Sphere(float radius, int rings, int segments, const Place& place) {
    rings = std::max(rings, 2);
    std::vector<Ring> profile;
    for (int i = 0; i <= rings; ++i) {
        const float angle = PI * static_cast<float>(i) / static_cast<float>(rings);
        // The negative cosine runs from the bottom pole to the top, the rising order that LatheIn
        // needs. The poles are set to exactly 0 because the sine of a rounded PI is not, and a
        // tiny radius would add caps.
        profile.push_back({i == 0 || i == rings ? 0 : radius * std::sin(angle), -radius * std::cos(angle)});
    }
    Lathe(profile, segments, place);
}

void MeshBuilder::SoftSphere(float radius, int rings, int segments, float rimShade, float rimAlpha,
                             const Place& place) {
    // Marks where this sphere's vertices begin, so that the loop leaves earlier shapes alone.
    const size_t first = mesh_.vertices.size();
    Sphere(radius, rings, segments, place);
    // Sphere leaves the frame stack as it found it, so this is the very matrix it used. Its
    // inverse is needed below, so no axis of the scale may be zero.
    const Mat4 frame = Frame(place);
    const Mat4 toSphere = glm::inverse(frame);
    // Normals take the inverse transpose, or an uneven scale would tilt them off the surface.
    const glm::mat3 toMeshNormal = glm::transpose(glm::inverse(glm::mat3(frame)));
    for (size_t i = first; i < mesh_.vertices.size(); ++i) {
        Mesh::Vertex& v = mesh_.vertices[i];
        // The direction is taken in the sphere's own space, which gives smooth normals in place of
        // flat ones and makes the fade turn with the shape. The lower half counts as height 0 and
        // gets the full rim values.
        const Vec3 out = Normalized(TransformPoint(toSphere, v.position));
        v.normal = Normalized(toMeshNormal * out);
        // Falling off straight with height, so that the ring nearest the top, the outline seen from above, is
        // already half faded.
        const float up = std::max(out.y, 0.0f);
        const std::array<float, 4> fade{Lerp(rimShade, 1.0f, up), Lerp(rimShade, 1.0f, up), Lerp(rimShade, 1.0f, up),
                                        Lerp(rimAlpha, 1.0f, up)};
        for (size_t k = 0; k < 4; ++k) {
            v.color[k] = static_cast<uint8_t>(std::lround(static_cast<float>(v.color[k]) * fade[k]));
        }
    }
}

// The outline lies on the ground, its y becoming z. Caps fan out from the average of the corners,
// so that point must see the whole outline from inside.
void MeshBuilder::Extrude(std::span<const Vec2> outline, float height, const Place& place) {
    if (outline.size() < 3) return;
    PushFrame(place);
    Vec2 centre{};
    for (Vec2 p : outline) centre += p;
    centre /= static_cast<float>(outline.size());
    const Vec3 mid{centre.x, height * 0.5f, centre.y};
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
        const Vec3 a{p.x, 0, p.y}, b{q.x, 0, q.y};
        const Vec3 up{0, height, 0};
        const Vec3 edge = b - a;
        Vec3 out = Normalized(Vec3{edge.z, 0, -edge.x});
        // Flips the wall's normal away from the middle, so the outline may run either way round.
        // For the square (0,0), (2,0), (2,2), (0,2) the first edge gives (0, 0, -1), already
        // pointing away from (1, 1).
        if (glm::dot(out, a - mid) < 0) out = -out;
        Quad(a, b, b + up, a + up, out);
        Triangle(Vec3{centre.x, 0, centre.y}, a, b, -Y_AXIS);
        Triangle(Vec3{centre.x, height, centre.y}, a + up, b + up, Y_AXIS);
    }
    PopFrame();
}

Mesh MeshBuilder::Build() {
    if (static_cast<int>(mesh_.vertices.size()) > slotStart_ || mesh_.slots.empty()) NextSlot();
    if (darkenHeight_ > 0) {
        for (Mesh::Vertex& v : mesh_.vertices) {
            // Uses height in mesh space, after all frames. With a ground shade of 0.75, a vertex
            // at half of darkenHeight_ is multiplied by 0.875. Alpha is left as it is.
            const float shade = Lerp(groundShade_, 1.0f, v.position.y / darkenHeight_);
            for (int k = 0; k < 3; ++k) {
                v.color[k] = static_cast<uint8_t>(std::lround(static_cast<float>(v.color[k]) * shade));
            }
        }
    }
    Vec3 low{1e9f}, high{-1e9f};
    for (const Mesh::Vertex& v : mesh_.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    if (mesh_.vertices.empty()) low = high = Vec3{};
    mesh_.center = (low + high) * 0.5f;
    float radius = 0;
    for (const Mesh::Vertex& v : mesh_.vertices) radius = std::max(radius, Length(v.position - mesh_.center));
    // Limbs swing beyond their rest pose.
    mesh_.radius = mesh_.bones.size() > 1 ? radius * 1.25f : radius;

    Mesh done = std::move(mesh_);
    // Restores what the constructor set up, root bone included. The colour and the ground shade
    // are not reset, so they carry over to the next mesh.
    mesh_ = {};
    mesh_.bones.push_back({"root", Vec3{}, 0});
    frames_.assign(1, Mat4(1.0f));
    slotStart_ = 0;
    bone_ = 0;
    return done;
}

MeshRef MeshBuilder::Finish() { return std::make_shared<const Mesh>(Build()); }

std::vector<Material> SlotMaterials(const Mesh& mesh, const Material& material) {
    // One copy for each slot, and at least one even for a mesh without slots.
    return std::vector<Material>(std::max<size_t>(1, mesh.slots.size()), material);
}

// Worked out from positions, not from the stored normals, which SoftSphere rounds off. `triangle`
// counts triangles, so 2 reads vertices 6 to 8.
Vec3 FaceNormal(const Mesh& mesh, int triangle) {
    const auto& v = mesh.vertices;
    const size_t i = static_cast<size_t>(triangle) * 3;
    return Normalized(glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position));
}

bool IsClosed(const Mesh& mesh) {
    // Every edge must be met once each way: positions are snapped so that the copies of a corner agree.
    using Key = std::tuple<long, long, long>;
    const auto key = [](Vec3 p) {
        return Key{std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f)};
    };
    std::map<std::pair<Key, Key>, int> edges;
    for (size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        for (size_t k = 0; k < 3; ++k) {
            const Key a = key(mesh.vertices[i + k].position), b = key(mesh.vertices[i + (k + 1) % 3].position);
            if (a == b) continue;
            // Each edge is filed under its smaller end first, counting +1 one way and -1 the
            // other. Two neighbours wound alike cancel to 0, an open edge leaves 1 or -1, and a
            // flipped neighbour leaves 2 or -2.
            if (a < b) {
                ++edges[{a, b}];
            } else {
                --edges[{b, a}];
            }
        }
    }
    for (const auto& [edge, balance] : edges) {
        if (balance != 0) return false;
    }
    return true;
}

// Adds up signed tetrahedra between the origin and each triangle. The sum is a true volume only
// for a closed mesh: positive when faces wind outward, negative when inside out.
float SignedVolume(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i + 2 < mesh.vertices.size(); i += 3) {
        const Vec3 a = mesh.vertices[i].position, b = mesh.vertices[i + 1].position, c = mesh.vertices[i + 2].position;
        volume += glm::dot(a, glm::cross(b, c)) / 6;
    }
    return volume;
}

}  // namespace Kit
