/*
 * Holds the colours of the six levels and adds the ornaments made from them to a mesh builder that
 * the caller owns and finishes. Plinth takes its colours from Look and calls on Studs and Gem as
 * the level rises. These three drawing helpers leave the builder in the last colour they used, so
 * a caller sets its own before adding more.
 */
#include "content/turrets/TurretParts.h"

#include <cmath>

namespace Content::TurretParts {
namespace {

constexpr std::array<LevelLook, LEVELS> LOOKS{{
    {Rgb(0x9A6A3B), Rgb(0x6E4A28), Rgb(0x4A3019)},  // wood
    {Rgb(0xA9A9A0), Rgb(0x80807A), Rgb(0x55554F)},  // stone
    {Rgb(0x6F6E6B), Rgb(0x9A8F80), Rgb(0x3C3B39)},  // iron
    {Rgb(0x5E7385), Rgb(0xB8C8D4), Rgb(0x34424E)},  // steel
    {Rgb(0xE3B23C), Rgb(0xFFE38A), Rgb(0x9A6E16)},  // gold
    {Rgb(0x8FE3F0), Rgb(0xEFFFFF), Rgb(0x4C9FB8)},  // crystal
}};

}  // namespace

// A level out of range takes the nearest end: -1 gives wood, 9 gives crystal.
const LevelLook& Look(int level) { return LOOKS[static_cast<size_t>(std::clamp(level, 0, LEVELS - 1))]; }

void Studs(Kit::MeshBuilder& b, Color color, float radius, float y, int count, float size) {
    b.SetColor(color);
    for (int i = 0; i < count; ++i) {
        const float a = 2 * PI * (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        // The angle is in radians and the turn in degrees, hence the division; it makes each stud
        // face outward.
        b.Box(Vec3{size}, {.at = {radius * std::sin(a), y, radius * std::cos(a)}, .turn = {0, a / DEG_TO_RAD, 0}});
    }
}

void Gem(Kit::MeshBuilder& b, Vec3 at, float size) {
    b.SetColor(GLOW_GEM);
    b.Cone(size * 0.5f, size, 4, {.at = at});
    // Turned over, so that the two cones share a base at the given point: a size of 0.4 reaches
    // 0.4 above it and 0.24 below.
    b.Cone(size * 0.5f, size * 0.6f, 4, {.at = at, .turn = {180, 0, 0}});
}

void Plinth(Kit::MeshBuilder& b, int level, float radius, float height, int sides) {
    const LevelLook& look = Look(level);
    // Three material slots, whatever the level, so that a tint reaches each: the drum, its ornaments, and the foot
    // with whatever the turret builds on it.
    b.SetColor(look.body);
    const float grand = 1 + 0.05f * static_cast<float>(level);
    b.Cylinder(radius * grand, radius * 0.92f * grand, height, sides, {.at = {0, 0.1f, 0}});
    b.NextSlot();
    if (level >= 1) {
        b.SetColor(look.trim);
        b.Cylinder(radius * grand * 1.03f, radius * grand * 1.0f, 0.18f, sides, {.at = {0, height * 0.55f, 0}});
    }
    if (level >= 2) Studs(b, look.dark, radius * grand * 0.98f, height * 0.3f, sides, 0.16f);
    if (level >= 4) {
        b.SetColor(look.trim);
        for (int i = 0; i < 4; ++i) {
            const float a = PI / 4 + PI / 2 * static_cast<float>(i);
            b.Cone(
                0.22f, 0.7f, 4,
                {.at = {radius * grand * 0.86f * std::sin(a), height + 0.05f, radius * grand * 0.86f * std::cos(a)}});
        }
    }
    if (level >= 5) {
        for (int i = 0; i < 4; ++i) {
            // Quarter turns from 0, so the gems sit midway between the spikes, which start at 45
            // degrees.
            const float a = PI / 2 * static_cast<float>(i);
            Gem(b, {radius * grand * 1.02f * std::sin(a), height * 0.55f, radius * grand * 1.02f * std::cos(a)}, 0.4f);
        }
    }
    b.NextSlot();
    // A dark foot that gives every turret its outline on the grass.
    b.SetColor(OUTLINE);
    b.Cylinder(radius * 1.08f, radius * 1.04f, 0.12f, sides);
}

// The frame is not popped here, so call this before adding shapes. It carries {0, 1, 0} to {0, 0,
// 1}, as ZUp does.
void BeginZUp(Kit::MeshBuilder& b) { b.PushFrame({.turn = {90, 0, 0}}); }

}  // namespace Content::TurretParts
