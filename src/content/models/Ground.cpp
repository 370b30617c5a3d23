#include "content/models/Ground.h"

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "content/kit/MeshBuilder.h"

namespace Content {
namespace {

constexpr Color GRASS = Rgb(0x6FAE45);
constexpr Color GRASS_LUSH = Rgb(0x5E9F3A);
constexpr Color GRASS_SUN = Rgb(0x8CBF4E);
constexpr Color EARTH = Rgb(0xB08A57);
constexpr Color EARTH_DARK = Rgb(0x967246);
constexpr Color FOREST = Rgb(0x2F5D3A);
constexpr Color STONE = Rgb(0xA9A9A0);
constexpr Color BARK = Rgb(0x6B4A2E);

// The wall's lines and the yard, where feet and carts have worn the grass away.
constexpr float WALL_X = 36, WALL_Z = 40;
constexpr float CELL = 1.6f;
/// Two by two cells, which the forest floor is drawn in.
constexpr float BLOCK = 2 * CELL;

/// 0 at the first edge, 1 at the second, easing in and out between.
float Smooth(float edge0, float edge1, float t) { return SmoothStep(0, 1, (t - edge0) / (edge1 - edge0)); }

uint32_t Hash(int x, int z, uint32_t salt) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(z) * 668265263u + salt * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float Random01(int x, int z, uint32_t salt) { return static_cast<float>(Hash(x, z, salt) & 0xFFFFFF) / 16777216.0f; }

/// Smooth value noise in 0..1, with features about `scale` apart.
float Noise(float x, float z, float scale, uint32_t salt) {
    const float fx = x / scale, fz = z / scale;
    const int ix = static_cast<int>(std::floor(fx)), iz = static_cast<int>(std::floor(fz));
    const float tx = fx - static_cast<float>(ix), tz = fz - static_cast<float>(iz);
    const float sx = tx * tx * (3 - 2 * tx), sz = tz * tz * (3 - 2 * tz);
    const float a = Random01(ix, iz, salt), b = Random01(ix + 1, iz, salt);
    const float c = Random01(ix, iz + 1, salt), d = Random01(ix + 1, iz + 1, salt);
    return Lerp(Lerp(a, b, sx), Lerp(c, d, sx), sz);
}

float DistanceToWall(float x, float z) {
    const float alongX = std::abs(std::abs(x) - WALL_X) + std::max(std::abs(z) - WALL_Z - 2, 0.0f);
    const float alongZ = std::abs(std::abs(z) - WALL_Z) + std::max(std::abs(x) - WALL_X - 2, 0.0f);
    return std::min(alongX, alongZ);
}

/// 0 on grass, 1 on bare earth.
float Wear(float x, float z) {
    const float ragged = Noise(x, z, 3.5f, 7) * 2.2f;
    float wear = Smooth(2.6f, 1.6f, DistanceToWall(x, z) - ragged + 0.8f);
    // The yard: a trodden patch where the chicken lives, and a path from it to the middle.
    const float yard = Length(Vec2{(x + 0.8f) / 9, (z - 31) / 6.5f}) - Noise(x, z, 4, 11) * 0.45f;
    wear = std::max(wear, Smooth(1.0f, 0.86f, yard));
    const float middle = Length(Vec2{x / 8, z / 7}) - Noise(x, z, 4, 13) * 0.5f;
    wear = std::max(wear, Smooth(1.0f, 0.84f, middle) * 0.85f);
    const float path = std::abs(x + 0.5f + 3 * std::sin(z * 0.12f)) - 1.1f - Noise(x, z, 2.5f, 17);
    if (z > 0 && z < 31) wear = std::max(wear, Smooth(0.6f, -0.4f, path) * 0.8f);
    return Clamp01(wear);
}

/// 0 in the clearing, 1 under the trees.
float Woods(float x, float z) {
    const float edge = std::max(std::abs(x), std::abs(z)) - FOREST_EDGE - Noise(x, z, 6, 19) * 5;
    return Smooth(-3, 6, edge);
}

/// How much the forest's shade darkens a point further out.
float Gloom(float x, float z) {
    const float depth = std::max(std::abs(x), std::abs(z)) - FOREST_EDGE;
    return Lerp(1.0f, 0.4f, depth / (GROUND_REACH - FOREST_EDGE));
}

/// A solid turned about +y, bottom ring first, with no floor: on the ground, or high up and seen from above, its
/// underside never shows, so it is not drawn. A top ring above radius 0 is capped.
void Floorless(Kit::MeshBuilder& b, std::span<const Kit::Ring> profile, int sides, const Kit::Place& place) {
    const auto point = [sides](Kit::Ring ring, int j) {
        const float angle = 2 * PI * static_cast<float>(j % sides) / static_cast<float>(sides);
        return Vec3{ring.radius * std::sin(angle), ring.y, ring.radius * std::cos(angle)};
    };
    b.PushFrame(place);
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        for (int j = 0; j < sides; ++j) {
            const float middle = 2 * PI * (static_cast<float>(j) + 0.5f) / static_cast<float>(sides);
            const Vec3 outward{std::sin(middle), 0, std::cos(middle)};
            const Vec3 a = point(profile[i], j), c = point(profile[i + 1], j + 1);
            if (profile[i].radius > 0) b.Triangle(a, point(profile[i], j + 1), c, outward);
            if (profile[i + 1].radius > 0) b.Triangle(a, c, point(profile[i + 1], j), outward);
        }
    }
    if (const Kit::Ring top = profile.back(); top.radius > 0) {
        for (int j = 1; j + 1 < sides; ++j) b.Triangle(point(top, 0), point(top, j), point(top, j + 1), Y_AXIS);
    }
    b.PopFrame();
}

/// A cylinder, or a cone where the top radius is 0, standing on its origin without a floor.
void Stand(Kit::MeshBuilder& b, float bottom, float top, float height, int sides, const Kit::Place& place = {}) {
    const Kit::Ring profile[] = {{bottom, 0}, {top, height}};
    Floorless(b, profile, sides, place);
}

/// A sphere without the fan round its lowest point, which faces the ground.
void Dome(Kit::MeshBuilder& b, float radius, int rings, int segments, const Kit::Place& place = {}) {
    std::vector<Kit::Ring> profile;
    for (int i = 1; i <= rings; ++i) {
        const float angle = PI * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({i == rings ? 0 : radius * std::sin(angle), -radius * std::cos(angle)});
    }
    Floorless(b, profile, segments, place);
}

void Stone(Kit::MeshBuilder& b, float x, float z, float size, float seed) {
    const Color grey = STONE.Shade(0.8f + 0.25f * seed);
    b.SetColor(grey.Shade(0.85f));
    Dome(b, size, 3, 5, {.at = {x, size * 0.1f, z}, .turn = {0, seed * 300, 0}, .scale = {1.25f, 0.5f, 0.95f}});
    // A paler cap where the sun catches it, which is what reads from above.
    b.SetColor(grey.Shade(1.12f));
    Dome(b, size * 0.7f, 2, 5,
         {.at = {x - size * 0.15f, size * 0.3f, z + size * 0.1f},
          .turn = {0, seed * 170, 0},
          .scale = {1.2f, 0.45f, 0.9f}});
}

void Flower(Kit::MeshBuilder& b, float x, float z, float seed) {
    const Color petals[] = {Rgb(0xFFFFFF), Rgb(0xFFE14D), Rgb(0xF28DC0), Rgb(0xA9BFFF), Rgb(0xFF8C5A)};
    const float height = 0.3f + 0.2f * seed;
    // The stem tapers away into the petals, which hide its tip.
    b.SetColor(GRASS_LUSH);
    Stand(b, 0.05f, 0, height, 3, {.at = {x, 0, z}});
    b.SetColor(petals[static_cast<int>(seed * 97) % 5]);
    Stand(b, 0.36f, 0.26f, 0.08f, 5, {.at = {x, height, z}, .turn = {0, seed * 200, 0}});
    b.SetColor(Rgb(0xF5B21C));
    Stand(b, 0.13f, 0.08f, 0.12f, 3, {.at = {x, height + 0.03f, z}, .turn = {0, seed * 90, 0}});
}

/// A few flowers of one kind together, as they grow.
void Flowers(Kit::MeshBuilder& b, float x, float z, float seed) {
    const int count = 2 + static_cast<int>(seed * 4);
    for (int i = 0; i < count; ++i) {
        const float angle = static_cast<float>(i) * 2.4f + seed * 6;
        const float r = i == 0 ? 0 : 0.5f + 0.25f * static_cast<float>(i % 2);
        Flower(b, x + r * std::sin(angle), z + r * std::cos(angle),
               std::fmod(seed + 0.013f * static_cast<float>(i), 1.0f));
    }
}

void Tuft(Kit::MeshBuilder& b, float x, float z, float seed, float shade) {
    // A clump of stout spikes, leaning a little apart: from above, a faceted knot of brighter grass.
    const Color blade = Lerp(GRASS, GRASS_SUN, 0.3f + 0.6f * seed).Shade(1.08f * shade);
    for (int k = 0; k < 4; ++k) {
        const float yaw = seed * 360 + static_cast<float>(k) * 90;
        const float turn = yaw * DEG_TO_RAD;
        b.SetColor(blade.Shade(1.0f + 0.05f * static_cast<float>(k % 2)));
        Stand(b, 0.26f, 0, 0.36f + 0.08f * static_cast<float>(k) + 0.15f * seed, 3,
              {.at = {x + 0.16f * std::sin(turn), 0, z + 0.16f * std::cos(turn)}, .turn = {18, yaw, 0}});
    }
}

/// A low round bush, where the clearing gives way to the trees.
void Bush(Kit::MeshBuilder& b, float x, float z, float size, float shade) {
    const Color leaves = Lerp(FOREST, GRASS_LUSH, 0.55f).Shade(shade);
    b.SetColor(leaves);
    Dome(b, 1.1f * size, 3, 6, {.at = {x, 0.5f * size, z}, .turn = {0, x * 11, 0}, .scale = {1, 0.75f, 1}});
    b.SetColor(leaves.Shade(1.15f));
    Dome(b, 0.7f * size, 2, 5, {.at = {x + 0.45f * size, 0.8f * size, z + 0.3f * size}});
}

void Pine(Kit::MeshBuilder& b, float x, float z, float size, float shade) {
    b.SetColor(BARK.Shade(shade));
    Stand(b, 0.35f * size, 0.25f * size, 1.5f * size, 5, {.at = {x, 0, z}});
    const Color needles = FOREST.Shade(shade);
    for (int tier = 0; tier < 3; ++tier) {
        const float t = static_cast<float>(tier);
        b.SetColor(needles.Shade(1.0f + 0.12f * t));
        Stand(b, (2.3f - 0.55f * t) * size, 0, (2.8f - 0.4f * t) * size, 6,
              {.at = {x, (1.2f + 1.5f * t) * size, z}, .turn = {0, t * 27 + x * 7, 0}});
    }
}

void RoundTree(Kit::MeshBuilder& b, float x, float z, float size, float shade) {
    b.SetColor(BARK.Shade(shade));
    Stand(b, 0.35f * size, 0.3f * size, 2.2f * size, 5, {.at = {x, 0, z}});
    const Color leaves = Lerp(FOREST, GRASS_LUSH, 0.35f).Shade(shade);
    b.SetColor(leaves);
    Dome(b, 2.1f * size, 3, 6, {.at = {x, 3.3f * size, z}, .turn = {0, x * 13, 0}});
    b.SetColor(leaves.Shade(1.18f));
    Dome(b, 1.3f * size, 3, 5, {.at = {x + 0.5f * size, 4.5f * size, z - 0.4f * size}});
}

/// A triangle of ground, its colour blending from corner to corner, lit a shade apart from its neighbours: the
/// faceted look of everything else, without stair-stepped edges.
void Facet(Kit::MeshBuilder& b, Vec3 p, Vec3 q, Vec3 r, float shade) {
    b.Triangle(p, q, r, Y_AXIS,
               {GroundColour(p.x, p.z).Shade(shade), GroundColour(q.x, q.z).Shade(shade),
                GroundColour(r.x, r.z).Shade(shade)});
}

/// One cell of the fine grid, by its place on the grid: two facets, their diagonals alternating.
void Cell(Kit::MeshBuilder& b, int gx, int gz) {
    const float x = static_cast<float>(gx) * CELL, z = static_cast<float>(gz) * CELL;
    const Vec3 a{x, 0, z}, c{x + CELL, 0, z + CELL};
    const Vec3 p{x + CELL, 0, z}, q{x, 0, z + CELL};
    const bool flip = ((gx + gz) & 1) != 0;
    const Vec3 split[2][3] = {{a, p, c}, {a, c, q}};
    const Vec3 other[2][3] = {{a, p, q}, {p, c, q}};
    for (int t = 0; t < 2; ++t) {
        const Vec3* v = flip ? other[t] : split[t];
        Facet(b, v[0], v[1], v[2], 0.95f + 0.1f * Random01(gx, gz, 40 + static_cast<uint32_t>(t)));
    }
}

/// Whether a block of two by two cells lies where the forest floor is all one dim green under the trees, so that
/// two facets draw it as well as eight.
bool DeepInTheWoods(int bx, int bz) {
    const float x = static_cast<float>(2 * bx) * CELL, z = static_cast<float>(2 * bz) * CELL;
    const float nearX = std::min(std::abs(x), std::abs(x + BLOCK)), nearZ = std::min(std::abs(z), std::abs(z + BLOCK));
    return std::max(nearX, nearZ) >= FOREST_EDGE + 12;
}

/// A block of the forest floor in one piece. Along a side where the fine grid goes on, the cell corner midway is
/// kept and the block is fanned from its middle, so that no seam opens between the two.
void WholeBlock(Kit::MeshBuilder& b, int bx, int bz) {
    // Grid points of the fine cells, round the rim from the near corner, and which block lies past each side.
    constexpr int RIM[8][2] = {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 2}, {0, 1}};
    constexpr int ACROSS[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const auto point = [&](int i, int j) {
        return Vec3{static_cast<float>(2 * bx + i) * CELL, 0, static_cast<float>(2 * bz + j) * CELL};
    };
    std::vector<Vec3> rim;
    for (int side = 0; side < 4; ++side) {
        rim.push_back(point(RIM[2 * side][0], RIM[2 * side][1]));
        if (!DeepInTheWoods(bx + ACROSS[side][0], bz + ACROSS[side][1])) {
            rim.push_back(point(RIM[2 * side + 1][0], RIM[2 * side + 1][1]));
        }
    }
    const float shade = 0.95f + 0.1f * Random01(bx, bz, 42);
    if (rim.size() == 4) {
        Facet(b, rim[0], rim[1], rim[2], shade);
        Facet(b, rim[0], rim[2], rim[3], 0.95f + 0.1f * Random01(bx, bz, 43));
        return;
    }
    for (size_t k = 0; k < rim.size(); ++k) Facet(b, point(1, 1), rim[k], rim[(k + 1) % rim.size()], shade);
}

}  // namespace

Color GroundColour(float x, float z) {
    const float mottle = Noise(x, z, 5, 1) * 0.65f + Noise(x, z, 1.7f, 2) * 0.35f;
    Color grass = mottle < 0.5f ? Lerp(GRASS_LUSH, GRASS, mottle * 2) : Lerp(GRASS, GRASS_SUN, (mottle - 0.5f) * 2);
    const Color earth = Lerp(EARTH_DARK, EARTH, Noise(x, z, 2.2f, 3));
    // Broad swells of lighter and darker meadow, so that the grass never reads as one flat colour.
    grass = grass.Shade(0.9f + 0.16f * Noise(x, z, 15, 5));
    Color ground = Lerp(grass, earth, Wear(x, z));
    const Color floor = Lerp(FOREST, GRASS_LUSH, 0.25f * mottle);
    ground = Lerp(ground, floor, Woods(x, z));
    const float gloom = std::max(std::abs(x), std::abs(z)) > FOREST_EDGE ? Gloom(x, z) : 1.0f;
    return ground.Shade(gloom);
}

MeshRef GroundTile(float x0, float z0) {
    Kit::MeshBuilder b;
    const int blocks = static_cast<int>(std::lround(GROUND_TILE / BLOCK));
    const int bx0 = static_cast<int>(std::lround(x0 / BLOCK)), bz0 = static_cast<int>(std::lround(z0 / BLOCK));
    for (int i = 0; i < blocks; ++i) {
        for (int j = 0; j < blocks; ++j) {
            if (DeepInTheWoods(bx0 + i, bz0 + j)) {
                WholeBlock(b, bx0 + i, bz0 + j);
            } else {
                for (int k = 0; k < 4; ++k) Cell(b, 2 * (bx0 + i) + (k & 1), 2 * (bz0 + j) + (k >> 1));
            }
        }
    }
    // Scatter, one candidate every two cells, by a hash of its place so that it never changes.
    constexpr float SCATTER = 2;
    const int spots = static_cast<int>(GROUND_TILE / SCATTER);
    for (int i = 0; i < spots; ++i) {
        for (int j = 0; j < spots; ++j) {
            const int gx = static_cast<int>(std::floor(x0 / SCATTER)) + i;
            const int gz = static_cast<int>(std::floor(z0 / SCATTER)) + j;
            const float x = (static_cast<float>(gx) + 0.1f + 0.8f * Random01(gx, gz, 21)) * SCATTER;
            const float z = (static_cast<float>(gz) + 0.1f + 0.8f * Random01(gx, gz, 22)) * SCATTER;
            const float roll = Random01(gx, gz, 23), seed = Random01(gx, gz, 24);
            const float wear = Wear(x, z), woods = Woods(x, z);
            const float m = std::max(std::abs(x), std::abs(z));
            const float shade = m > FOREST_EDGE ? Gloom(x, z) : 1.0f;
            if (m > GROUND_REACH - 1 || DistanceToWall(x, z) < 2.5f) continue;
            if (m > FOREST_EDGE - 9 && m < FOREST_EDGE + 4 && roll < 0.08f) {
                Bush(b, x, z, 0.8f + 0.6f * seed, shade);
            } else if (roll < 0.03f + 0.05f * wear) {
                Stone(b, x, z, 0.3f + 0.45f * seed, seed);
            } else if (roll < 0.065f && wear < 0.15f && woods < 0.3f) {
                Flowers(b, x, z, seed);
            } else if (roll < 0.2f + 0.2f * woods && wear < 0.35f && m < FOREST_EDGE + 6) {
                Tuft(b, x, z, seed, shade);
            }
        }
    }
    return b.Finish();
}

MeshRef ForestTile(float x0, float z0) {
    Kit::MeshBuilder b;
    b.DarkenTowardGround(5, 0.55f);
    // Trees on a jittered grid, thick from the edge outward, with a ragged edge.
    constexpr float SPACING = 3.6f;
    const int cells = static_cast<int>(GROUND_TILE / SPACING) + 1;
    for (int i = 0; i < cells; ++i) {
        for (int j = 0; j < cells; ++j) {
            const int gx = static_cast<int>(std::floor(x0 / SPACING)) + i;
            const int gz = static_cast<int>(std::floor(z0 / SPACING)) + j;
            const float x = (static_cast<float>(gx) + 0.15f + 0.7f * Random01(gx, gz, 31)) * SPACING;
            const float z = (static_cast<float>(gz) + 0.15f + 0.7f * Random01(gx, gz, 32)) * SPACING;
            if (x < x0 || x >= x0 + GROUND_TILE || z < z0 || z >= z0 + GROUND_TILE) continue;
            const float m = std::max(std::abs(x), std::abs(z));
            const float edge = FOREST_EDGE + 2.5f + Noise(x, z, 6, 19) * 5;
            if (m < edge || m > GROUND_REACH + 4) continue;
            const float seed = Random01(gx, gz, 33);
            // A few stragglers stand back from the edge; the rest crowd in.
            if (m < edge + 3 && seed < 0.45f) continue;
            const float size = 0.75f + 0.5f * Random01(gx, gz, 34);
            const float shade = Gloom(x, z) * (0.9f + 0.2f * Random01(gx, gz, 35));
            if (seed < 0.62f) {
                Pine(b, x, z, size, shade);
            } else {
                RoundTree(b, x, z, size, shade);
            }
        }
    }
    return b.Finish();
}

MeshRef TreeRow(Vec2 from, Vec2 to, uint32_t seed) {
    Kit::MeshBuilder b;
    b.DarkenTowardGround(5, 0.55f);
    const Vec2 along = to - from;
    const int count = std::max(static_cast<int>(Length(along) / 3.2f), 1);
    const Vec2 across = Vec2{-along.y, along.x} / std::max(Length(along), 1e-3f);
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        const Vec2 at = from + along * t + across * (Random01(i, 0, seed) * 2.4f - 1.2f);
        const float size = 0.8f + 0.45f * Random01(i, 1, seed);
        if (Random01(i, 2, seed) < 0.6f) {
            Pine(b, at.x, at.y, size, 0.95f);
        } else {
            RoundTree(b, at.x, at.y, size, 0.95f);
        }
    }
    return b.Finish();
}

std::vector<Vec2> GroundTiles() {
    std::vector<Vec2> tiles;
    for (float x = -GROUND_REACH; x < GROUND_REACH; x += GROUND_TILE) {
        for (float z = -GROUND_REACH; z < GROUND_REACH; z += GROUND_TILE) tiles.emplace_back(x, z);
    }
    return tiles;
}

}  // namespace Content
