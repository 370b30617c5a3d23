// Flat shapes for the battlefield's flashes and decals: drawn in the xy plane, facing +z, with a colour and an
// opacity at each corner, so that edges can fade out.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Mesh.h"

namespace Content {

class FlatMesh {
  public:
    /// A filled disc whose colour runs from `centre` in the middle to `rim` at its edge.
    void Disc(Vec2 at, float radius, Color centre, Color rim, int sides = 18);
    /// A band between two radii, each with its own colour.
    void Ring(Vec2 at, float inner, float outer, Color innerColour, Color outerColour, int sides = 32);
    /// A star of `points` spikes, bright in the middle.
    void Star(Vec2 at, int points, float outer, float inner, Color centre, Color tips, float turn = 0);
    /// A flat polygon of one colour, convex and given in order round its edge.
    void Polygon(const std::vector<Vec2>& outline, Color colour);
    /// A stroke of `width` from a to b, fading out along its length toward `fade`.
    void Stroke(Vec2 a, Vec2 b, float width, Color colour, Color fade);

    /// Lifts what follows off the plane, so that layers do not fight.
    void SetHeight(float z) { z_ = z; }
    /// Closes the material slot in use and starts the next one.
    void NextSlot();

    MeshRef Finish();

  private:
    void Triangle(Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc);

    Mesh mesh_;
    int slotStart_ = 0;
    float z_ = 0;
};

}  // namespace Content
