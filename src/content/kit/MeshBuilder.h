// Chunky low-poly models from a few solids, flat shaded, coloured per part.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Mesh.h"

namespace Kit {

/// Where a solid goes, relative to the builder's current frame. Turns are Euler degrees (z, then x, then y).
struct Place {
    Vec3 at;
    Vec3 turn;
    Vec3 scale{1, 1, 1};
};

/// A profile point of a lathe: the distance from the axis, and the height.
struct Ring {
    float radius = 0;
    float y = 0;
};

/// Builds a mesh solid by solid. Every solid is closed and faces outward, so a scale that mirrors is fine.
///
///     Kit::MeshBuilder b;
///     b.SetColor(Rgb(0x9A6A3B));
///     b.Box({2, 1, 2}, {.at = {0, 0.5f, 0}});
///     MeshRef crate = b.Finish();
class MeshBuilder {
  public:
    MeshBuilder();

    /// The colour of what follows.
    void SetColor(Color color) { color_ = color; }

    /// Colours darken toward the ground: at y = 0 they are multiplied by `shadeAtGround`, and from `height` up they
    /// keep their own value. A height of 0 turns it off. Applied to mesh-space heights in Finish.
    void DarkenTowardGround(float height, float shadeAtGround = 0.6f);

    /// A rigid limb: what follows moves with it until another bone is chosen. The pivot is in the current frame.
    /// Returns the bone's index; bone 0 is the root, which exists from the start.
    int AddBone(std::string name, Vec3 pivot, int parent = 0);
    void UseBone(int bone) { bone_ = bone; }

    /// Closes the material slot in use and starts the next one.
    void NextSlot();

    /// Moves the frame that later solids are placed in; PopFrame restores the one before.
    void PushFrame(const Place& place);
    void PopFrame();

    // The solids. Each sits centred on its own origin unless it says otherwise, then is placed.
    void Box(Vec3 size, const Place& place = {});
    /// Stands on its origin, along +y. `sides` of 3 or more.
    void Cylinder(float bottomRadius, float topRadius, float height, int sides, const Place& place = {});
    void Cone(float radius, float height, int sides, const Place& place = {}) {
        Cylinder(radius, 0, height, sides, place);
    }
    /// Centred on its origin. Few rings and segments give the faceted look.
    void Sphere(float radius, int rings, int segments, const Place& place = {});
    /// A sphere for see-through puffs of smoke, dust and fire: its normals point out from its centre, so that light
    /// rolls round it, and toward its equator and below its colour fades to `rimShade` of itself and its opacity to
    /// `rimAlpha`, which gives it a soft, round edge from any side, lit or not, at a few facets' cost.
    void SoftSphere(float radius, int rings, int segments, float rimShade, float rimAlpha, const Place& place = {});
    /// Turns a profile, bottom first, about +y. End rings of radius above 0 are capped.
    void Lathe(std::span<const Ring> profile, int sides, const Place& place = {});
    /// Raises an outline in the xz plane from y = 0 to `height`. The outline may run either way round, and must be
    /// star-shaped about its centroid.
    void Extrude(std::span<const Vec2> outline, float height, const Place& place = {});

    /// One triangle in the current frame, in any order: `outward` says which side is its front.
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward);
    /// The same, with a colour at each corner, blended across the face.
    void Triangle(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, const std::array<Color, 3>& colours);
    /// A quad a-b-c-d round its edge, fronting `outward`.
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward);

    /// The finished mesh, with its slots and bounding sphere. The builder is left empty.
    Mesh Build();
    MeshRef Finish();

  private:
    Mat4 Frame(const Place& place) const;
    void Emit(const Mat4& frame, Vec3 a, Vec3 b, Vec3 c);
    void Emit(const Mat4& frame, Vec3 a, Vec3 b, Vec3 c, std::array<Color, 3> colours);
    void LatheIn(const Mat4& frame, std::span<const Ring> profile, int sides);

    Mesh mesh_;
    std::vector<Mat4> frames_;
    Color color_;
    int bone_ = 0;
    int slotStart_ = 0;
    float darkenHeight_ = 0;
    float groundShade_ = 1;
};

/// The normal of each triangle, from its winding, and whether the mesh is closed and every face points away from
/// the inside. For checks and tests.
Vec3 FaceNormal(const Mesh& mesh, int triangle);
bool IsClosed(const Mesh& mesh);
/// A material of its own for each slot of the mesh, so that each can be tinted apart from the others.
std::vector<Material> SlotMaterials(const Mesh& mesh, const Material& material = {});
/// The volume that the triangles enclose: positive when they face outward.
float SignedVolume(const Mesh& mesh);

}  // namespace Kit
