// The lurching clips of the zombie figures. Walks loop; so do the hit and the struggle, which play for as long as
// the zombie pounds on the wall or kicks on a spike.
#include "content/kit/Clips.h"
#include "content/zombies/Figures.h"

namespace Content {

using Kit::MakeClip;
using Kit::Track;
using Kit::Waving;

// Gives a two-legged figure four walks, a run, a hit and a struggle, each set to loop. On x, a
// positive turn leans a part forward and a negative one lifts it back. The legs are 0.5 of a loop
// apart, so one goes forward while the other goes back. In ZombieWalk1, ZombieWalk3 and ZombieRun
// the body has two beats to the legs' one and bobs once for each foot, so change the two together.
// ZombieWalk2 gets its limp from uneven legs, 30 degrees against 6.
ClipSet ShamblerClips() {
    // Each call builds a new set and keeps no copy, so figures share clips only when the caller
    // passes the same set on. In ZombieHit, which lasts 1 second, the arms are up at -110 by 0.35
    // s and down at 30 by 0.5 s: that drop of 140 degrees in 0.15 s makes the blow. Its first and
    // last keys are the same pose; if they differed, the figure would jerk each time the loop came
    // round.
    auto clips = std::make_shared<std::vector<Clip>>();
    // A slow shuffle, head lolling, arms out.
    clips->push_back(
        MakeClip("ZombieWalk1", 1.33f, true,
                 {
                     Waving("body", {.turn = {0, 6, 7}, .move = {0, 0.05f, 0}, .beats = 2, .bounces = true}),
                     Waving("head", {.turn = {6, 0, 14}, .turnCentre = {10, 0, 0}}),
                     Waving("armL", {.turn = {10, 0, 0}, .turnCentre = {-6, 0, 0}}),
                     Waving("armR", {.turn = {10, 0, 0}, .turnCentre = {-6, 0, 0}, .phase = 0.5f}),
                     Waving("legL", {.turn = {24, 0, 0}}),
                     Waving("legR", {.turn = {24, 0, 0}, .phase = 0.5f}),
                 }));
    // A limp: one leg drags and the whole body rolls over it.
    clips->push_back(MakeClip("ZombieWalk2", 1.33f, true,
                              {
                                  Waving("body", {.turn = {4, 0, 14}, .move = {0, 0.08f, 0}, .turnCentre = {6, 0, 0}}),
                                  Waving("head", {.turn = {0, 0, -18}, .turnCentre = {16, 0, 0}}),
                                  Waving("armL", {.turn = {6, 0, 0}, .turnCentre = {40, 0, 0}}),
                                  Waving("armR", {.turn = {14, 0, 0}, .turnCentre = {-10, 0, 0}}),
                                  Waving("legL", {.turn = {30, 0, 0}}),
                                  Waving("legR", {.turn = {6, 0, 0}, .turnCentre = {-10, 0, 0}, .phase = 0.5f}),
                              }));
    // Flailing: the arms windmill out of step with the legs.
    clips->push_back(
        MakeClip("ZombieWalk3", 1.267f, true,
                 {
                     Waving("body", {.turn = {0, 12, 5}, .move = {0, 0.06f, 0}, .beats = 2, .bounces = true}),
                     Waving("head", {.turn = {-10, 20, 0}, .turnCentre = {4, 0, 0}, .beats = 2}),
                     Waving("armL", {.turn = {45, 0, 12}, .turnCentre = {-20, 0, 0}}),
                     Waving("armR", {.turn = {45, 0, -12}, .turnCentre = {-20, 0, 0}, .phase = 0.5f}),
                     Waving("legL", {.turn = {28, 0, 0}}),
                     Waving("legR", {.turn = {28, 0, 0}, .phase = 0.5f}),
                 }));
    // Bent double and hurrying, in lurches.
    clips->push_back(MakeClip(
        "ZombieWalk4", 1.33f, true,
        {
            Waving("body",
                   {.turn = {8, 0, 8}, .move = {0, 0.1f, 0}, .turnCentre = {22, 0, 0}, .beats = 2, .bounces = true}),
            Waving("head", {.turn = {12, 0, 0}, .turnCentre = {-18, 0, 0}, .beats = 2}),
            Waving("armL", {.turn = {8, 0, 0}, .turnCentre = {30, 0, 0}, .beats = 2}),
            Waving("armR", {.turn = {8, 0, 0}, .turnCentre = {30, 0, 0}, .beats = 2, .phase = 0.25f}),
            Waving("legL", {.turn = {34, 0, 0}, .beats = 2}),
            Waving("legR", {.turn = {34, 0, 0}, .beats = 2, .phase = 0.5f}),
        }));
    // Flat out for the chicken, leaning in.
    clips->push_back(MakeClip(
        "ZombieRun", 0.5f, true,
        {
            Waving("body",
                   {.turn = {4, 8, 0}, .move = {0, 0.14f, 0}, .turnCentre = {24, 0, 0}, .beats = 2, .bounces = true}),
            Waving("head", {.turn = {8, 0, 0}, .turnCentre = {-20, 0, 0}, .beats = 2}),
            Waving("armL", {.turn = {18, 0, 0}, .turnCentre = {-24, 0, 0}}),
            Waving("armR", {.turn = {18, 0, 0}, .turnCentre = {-24, 0, 0}, .phase = 0.5f}),
            Waving("legL", {.turn = {50, 0, 0}}),
            Waving("legR", {.turn = {50, 0, 0}, .phase = 0.5f}),
        }));
    // Both fists up, and down on the wall.
    clips->push_back(MakeClip("ZombieHit", 1.0f, true,
                              {
                                  Track("body", {{0, {}}, {0.35f, {-12, 0, 0}}, {0.5f, {22, 0, 0}}, {1, {}}}),
                                  Track("head", {{0, {}}, {0.35f, {-20, 0, 0}}, {0.5f, {15, 0, 0}}, {1, {}}}),
                                  Track("armL", {{0, {}}, {0.35f, {-110, 0, 0}}, {0.5f, {30, 0, 0}}, {1, {}}}),
                                  Track("armR", {{0, {}}, {0.35f, {-110, 0, 0}}, {0.5f, {30, 0, 0}}, {1, {}}}),
                              }));
    // Kicking and clawing: on a spike, or in the air.
    clips->push_back(
        MakeClip("ZombieStuck", 0.6f, true,
                 {
                     Waving("body", {.turn = {6, 0, 10}, .beats = 2}),
                     Waving("head", {.turn = {20, 0, 10}, .turnCentre = {-15, 0, 0}}),
                     Waving("armL", {.turn = {40, 0, 20}, .turnCentre = {-70, 0, 0}, .beats = 2}),
                     Waving("armR", {.turn = {40, 0, -20}, .turnCentre = {-70, 0, 0}, .beats = 2, .phase = 0.5f}),
                     Waving("legL", {.turn = {40, 0, 0}, .beats = 2}),
                     Waving("legR", {.turn = {40, 0, 0}, .beats = 2, .phase = 0.5f}),
                 }));
    return clips;
}

// Three walks from one recipe, then a hit and a struggle, all looping, and no run. The arms are
// carried at 50 degrees instead of hanging at 0. The walks swing round that pose and the hit
// starts and ends in it, so change it in both or they no longer fit together.
ClipSet GiantClips() {
    auto clips = std::make_shared<std::vector<Clip>>();
    // Heavy stomps; the ground should shake.
    const auto stomp = [](std::string name, float seconds, float sway, float armSwing) {
        // The name is the lambda's own copy, so it can be moved on. The sway sets both the twist
        // and the roll of the body, and armSwing goes round the carried pose: 18 takes the arms
        // from 32 to 68 degrees. The body lifts on two beats, one for each foot.
        return MakeClip(std::move(name), seconds, true,
                        {
                            Waving("body", {.turn = {3, sway, sway},
                                            .move = {0, 0.18f, 0},
                                            .turnCentre = {6, 0, 0},
                                            .beats = 2,
                                            .bounces = true}),
                            Waving("head", {.turn = {0, 0, 8}, .turnCentre = {-6, 0, 0}}),
                            Waving("armL", {.turn = {armSwing, 0, 0}, .turnCentre = {50, 0, 6}}),
                            Waving("armR", {.turn = {armSwing, 0, 0}, .turnCentre = {50, 0, -6}, .phase = 0.5f}),
                            Waving("legL", {.turn = {22, 0, 0}}),
                            Waving("legR", {.turn = {22, 0, 0}, .phase = 0.5f}),
                        });
    };
    // The slowest: its loop of 2.6 s holds two steps, so a foot comes down every 1.3 s.
    clips->push_back(stomp("GiantWalk1", 2.6f, 10, 18));
    // About twice as fast, a step every 0.67 s, with the least sway and the widest arm swing, 22
    // to 78 degrees.
    clips->push_back(stomp("GiantWalk2", 1.33f, 6, 28));
    // Nearly the pace of the one before, but the body sways by 14 degrees while the arms swing by
    // only 10.
    clips->push_back(stomp("GiantWalk3", 1.333f, 14, 10));
    // The keys are fractions of 1.33 s: the arms are up by 0.53 s and down by 0.73 s, falling 170
    // degrees in about 0.2 s. The body's keys have the same times; shift them together, or the
    // lean and the blow come apart.
    clips->push_back(
        MakeClip("GiantHit", 1.33f, true,
                 {
                     Track("body", {{0, {}}, {0.4f, {-18, 0, 0}}, {0.55f, {30, 0, 0}}, {1, {}}}),
                     Track("armL", {{0, {50, 0, 0}}, {0.4f, {-130, 0, 0}}, {0.55f, {40, 0, 0}}, {1, {50, 0, 0}}}),
                     Track("armR", {{0, {50, 0, 0}}, {0.4f, {-130, 0, 0}}, {0.55f, {40, 0, 0}}, {1, {50, 0, 0}}}),
                 }));
    // The arms are a quarter of a loop apart, not a half, so they claw unevenly while the legs
    // kick in turn.
    clips->push_back(MakeClip("GiantStuck", 0.9f, true,
                              {
                                  Waving("body", {.turn = {4, 0, 12}}),
                                  Waving("armL", {.turn = {30, 0, 0}, .turnCentre = {-60, 0, 20}, .phase = 0.25f}),
                                  Waving("armR", {.turn = {30, 0, 0}, .turnCentre = {-60, 0, -20}}),
                                  Waving("legL", {.turn = {20, 0, 0}}),
                                  Waving("legR", {.turn = {20, 0, 0}, .phase = 0.5f}),
                              }));
    return clips;
}

// For a figure with four legs and a tail, so its part names differ from the other sets. In the
// gallop the front and hind pairs are half a loop apart. Within a pair the legs are 0.1 apart,
// which is 0.045 s, so they land close together but not as one.
ClipSet HoundClips() {
    // Dog_JumpLeg doesn't loop, so its head may end at 10 degrees instead of the 0 it began with.
    // Of its 1.3 s, the first 0.39 s bring the front legs to -70, the hind legs to 70 and the body
    // up to -20; by 0.91 s the body has tipped over to 20, nose down.
    auto clips = std::make_shared<std::vector<Clip>>();
    // A loping gallop: front legs together, back legs together, the back arching.
    clips->push_back(MakeClip("Dog_RunLeg", 0.45f, true,
                              {
                                  Waving("body", {.turn = {8, 0, 0}, .move = {0, 0.16f, 0}, .bounces = true}),
                                  Waving("head", {.turn = {10, 0, 0}, .phase = 0.25f}),
                                  Waving("tail", {.turn = {20, 25, 0}, .beats = 2}),
                                  Waving("legFL", {.turn = {45, 0, 0}}),
                                  Waving("legFR", {.turn = {45, 0, 0}, .phase = 0.1f}),
                                  Waving("legBL", {.turn = {45, 0, 0}, .phase = 0.5f}),
                                  Waving("legBR", {.turn = {45, 0, 0}, .phase = 0.6f}),
                              }));
    // Stretched out over the wall, front legs reaching and hind legs trailing.
    clips->push_back(MakeClip("Dog_JumpLeg", 1.3f, false,
                              {
                                  Track("body", {{0, {}}, {0.3f, {-20, 0, 0}}, {0.7f, {20, 0, 0}}, {1, {}}}),
                                  Track("head", {{0, {}}, {0.3f, {-15, 0, 0}}, {1, {10, 0, 0}}}),
                                  Track("tail", {{0, {}}, {0.5f, {-40, 0, 0}}, {1, {}}}),
                                  Track("legFL", {{0, {}}, {0.3f, {-70, 0, 0}}, {0.8f, {-30, 0, 0}}, {1, {}}}),
                                  Track("legFR", {{0, {}}, {0.3f, {-70, 0, 0}}, {0.8f, {-30, 0, 0}}, {1, {}}}),
                                  Track("legBL", {{0, {}}, {0.3f, {70, 0, 0}}, {0.8f, {30, 0, 0}}, {1, {}}}),
                                  Track("legBR", {{0, {}}, {0.3f, {70, 0, 0}}, {0.8f, {30, 0, 0}}, {1, {}}}),
                              }));
    return clips;
}

// There are no leg tracks in this set, which is what makes the figure glide: body, head and arms
// do all the moving. Each clip loops, the cast included.
ClipSet ShamanClips() {
    // The cast is up by 0.42 s of its 1.4 s, and body and head hold there until 0.84 s. Within
    // that hold the arms have one more key, at 0.45, that drops them from -120 to -100 and spreads
    // them from 20 to 30, so they shake at the sky instead of freezing. The last 0.56 s bring
    // everything back to rest, where the loop begins again.
    auto clips = std::make_shared<std::vector<Clip>>();
    // It glides more than it walks, the staff swinging.
    clips->push_back(
        MakeClip("ShamanWalk", 1.2f, true,
                 {
                     Waving("body", {.turn = {0, 8, 6}, .move = {0, 0.08f, 0}, .beats = 2, .bounces = true}),
                     Waving("head", {.turn = {0, 18, 0}}),
                     Waving("armL", {.turn = {20, 0, 0}}),
                     Waving("armR", {.turn = {12, 0, 0}, .phase = 0.5f}),
                 }));
    // Arms and staff thrown up to the sky.
    clips->push_back(MakeClip(
        "Cast", 1.4f, true,
        {
            Track("body", {{0, {}}, {0.3f, {-15, 0, 0}}, {0.6f, {-15, 0, 0}}, {1, {}}}),
            Track("head", {{0, {}}, {0.3f, {-30, 0, 0}}, {0.6f, {-30, 0, 0}}, {1, {}}}),
            Track("armL", {{0, {}}, {0.3f, {-120, 0, 20}}, {0.45f, {-100, 0, 30}}, {0.6f, {-120, 0, 20}}, {1, {}}}),
            Track("armR", {{0, {}}, {0.3f, {-120, 0, -20}}, {0.45f, {-100, 0, -30}}, {0.6f, {-120, 0, -20}}, {1, {}}}),
        }));
    // Swaying on the spot, muttering over the staff.
    clips->push_back(MakeClip("ShamanIdle", 2.4f, true,
                              {
                                  Waving("body", {.turn = {4, 0, 5}, .move = {0, 0.05f, 0}}),
                                  Waving("head", {.turn = {12, 20, 0}, .beats = 2}),
                                  Waving("armL", {.turn = {15, 0, 10}, .turnCentre = {-20, 0, 0}, .beats = 2}),
                                  Waving("armR", {.turn = {6, 0, 0}, .phase = 0.3f}),
                              }));
    return clips;
}

}  // namespace Content
