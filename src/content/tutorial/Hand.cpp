// The tutorial's hand: a chunky white cartoon glove with a blue cuff, pointing. Seen from the playing camera it is the
// back of the glove, with its three stitches, and the finger reaching up the screen to the spot it presses.
#include "content/kit/MeshBuilder.h"
#include "content/tutorial/Tutorial.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/tutorial/Hints.h"

namespace Content {
namespace {

constexpr Color GLOVE = Rgb(0xFBFAF6);
constexpr Color GLOVE_SHADE = Rgb(0xD9D5CA);
constexpr Color STITCH = Rgb(0x4A4742);
constexpr Color CUFF = Rgb(0x3FA9F5);
constexpr Color CUFF_RIM = Rgb(0xF4F7FF);
constexpr Color CUFF_HOLLOW = Rgb(0x1E4E8C);

/// It hangs pitched forward this far, and presses at this plus the tilt of the press.
constexpr float LIFTED_PITCH = 8;
constexpr float HAND_SCALE = 2.3f;

// Along the finger, from the tip back to the wrist.
constexpr float FINGER_RADIUS = 0.31f;
constexpr float KNUCKLE_Z = -1.75f;
constexpr float PALM_Z = -2.55f;
constexpr float WRIST_Z = -3.45f;

void Finger(Kit::MeshBuilder& b) {
    // The index finger, to the left of the back of a right hand, in two joints.
    b.SetColor(GLOVE);
    b.Sphere(FINGER_RADIUS, 4, 8, {.at = {0, 0, -FINGER_RADIUS}});
    b.Cylinder(FINGER_RADIUS * 1.05f, FINGER_RADIUS, 0.85f, 8, {.at = {0, 0, -1.1f}, .turn = {90, 0, 0}});
    b.Cylinder(FINGER_RADIUS * 1.15f, FINGER_RADIUS * 1.05f, 0.75f, 8, {.at = {0, 0, KNUCKLE_Z}, .turn = {90, 0, 0}});
    b.SetColor(GLOVE_SHADE);
    b.Sphere(FINGER_RADIUS * 1.12f, 3, 8, {.at = {0, 0.02f, -1.1f}});
}

void Palm(Kit::MeshBuilder& b) {
    b.SetColor(GLOVE);
    b.Sphere(1, 5, 10, {.at = {0.6f, -0.12f, PALM_Z}, .scale = {0.95f, 0.5f, 0.95f}});
    // The stitches down the back, which say "glove" from above.
    b.SetColor(STITCH);
    for (const float x : {0.3f, 0.62f, 0.94f}) {
        b.Box({0.07f, 0.06f, 0.9f}, {.at = {x, 0.37f, PALM_Z - 0.15f}, .turn = {-4, 0, 0}});
    }
    // The other three fingers, curled under: a row of knuckles along the front of the palm.
    for (int i = 0; i < 3; ++i) {
        const float x = 0.48f + 0.42f * static_cast<float>(i);
        const float shrink = 1 - 0.1f * static_cast<float>(i);
        b.SetColor(GLOVE);
        b.Sphere(0.3f * shrink, 4, 7, {.at = {x, -0.2f, KNUCKLE_Z - 0.12f}, .scale = {1, 0.95f, 1.2f}});
        b.SetColor(GLOVE_SHADE);
        b.Sphere(0.26f * shrink, 3, 7, {.at = {x, -0.5f, KNUCKLE_Z + 0.08f}});
    }
    // The thumb, tucked in against the finger.
    b.SetColor(GLOVE);
    b.Cylinder(0.27f, 0.24f, 0.9f, 7, {.at = {-0.35f, -0.3f, PALM_Z - 0.35f}, .turn = {80, -38, 0}});
    b.Sphere(0.25f, 3, 7, {.at = {-0.1f, -0.42f, KNUCKLE_Z - 0.25f}});
}

void Cuff(Kit::MeshBuilder& b) {
    // A short blue cuff, flattened a little like the wrist, rolled over at its open end.
    constexpr Vec3 along{90, 0, 0};
    constexpr Vec3 squash{1.15f, 1, 0.8f};
    constexpr float length = 0.55f;
    constexpr float end = WRIST_Z - length;
    b.SetColor(CUFF);
    b.Cylinder(0.74f, 0.68f, length, 10, {.at = {0.55f, -0.12f, end}, .turn = along, .scale = squash});
    b.SetColor(CUFF_RIM);
    b.Cylinder(0.82f, 0.8f, 0.24f, 10, {.at = {0.55f, -0.12f, end - 0.1f}, .turn = along, .scale = squash});
    // Looking into it from above: the dark of the opening.
    b.SetColor(CUFF_HOLLOW);
    b.Cylinder(0.56f, 0.56f, 0.02f, 10, {.at = {0.55f, -0.12f, end - 0.11f}, .turn = along, .scale = squash});
}

MeshRef HandMesh() {
    Kit::MeshBuilder b;
    b.PushFrame({.scale = Vec3{HAND_SCALE}});
    Finger(b);
    Palm(b);
    Cuff(b);
    b.PopFrame();
    return b.Finish();
}

}  // namespace

Template HelperHandTemplate() {
    return Template("HelperHand", [mesh = HandMesh()](Object& hand) {
        hand.SetLocalRotation(Euler(LIFTED_PITCH, 0, 0));
        hand.Add<Renderer>(mesh);
    });
}

void InstallTutorial() { Objectives::helperHand = HelperHandTemplate(); }

std::vector<Model> TutorialModels() { return {{"HelperHand", HandMesh()}}; }

}  // namespace Content
