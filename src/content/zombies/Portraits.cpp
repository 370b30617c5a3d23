// The new-enemy screen: each kind of zombie posed in front of the camera, over a dark backdrop that fills the view.
#include "content/effects/Flat.h"
#include "content/zombies/Figures.h"
#include "content/zombies/Zombies.h"
#include "engine/Animator.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "game/core/NewEnemy.h"
#include "game/zombies/ZombieBody.h"

namespace Content {
namespace {

/// About a third of the screen's height, two units from the camera, however large the figures are drawn for the
/// field.
constexpr float PORTRAITSCALE = 0.414f / FIGURESCALE;

/// The sheet behind the model, in its own xy plane and facing +z: night at the edges, a sickly glow behind the
/// figure, and bands of mist low down.
MeshRef BackdropMesh() {
    FlatMesh f;
    f.Stroke({0, -2.4f}, {0, 2.4f}, 9.0f, Rgb(0x2A0F14), Rgb(0x07060B));
    f.SetHeight(0.01f);
    f.Disc({0, 0.15f}, 1.55f, Rgb(0x6E2A1E).WithAlpha(0.95f), Rgb(0x2A0F14).WithAlpha(0.0f), 40);
    f.SetHeight(0.02f);
    f.Disc({0, 0.2f}, 0.75f, Rgb(0xB2562C).WithAlpha(0.55f), Rgb(0x6E2A1E).WithAlpha(0.0f), 32);
    return f.Finish();
}

/// The pool of light that the figure stands in, flattened by its object into an oval.
MeshRef PoolMesh() {
    FlatMesh f;
    f.Disc({0, 0}, 1, Rgb(0xE09A66).WithAlpha(0.45f), Rgb(0x6E2A1E).WithAlpha(0.0f), 32);
    return f.Finish();
}

Material Backdrop() { return {.shader = Shader::UnlitTransparent}; }

/// A kind's figure, standing still in its idle pose, with whatever it carries.
Template PortraitTemplate(std::string name, ZombieBody::Kind kind, std::string_view pose, const Template* extra) {
    const ZombieBody& body = ZombieSpawner::bodies[kind];
    const MeshRef mesh = body.regularMesh;
    const ClipSet clips = body.bones.Specimen().Get<Animator>()->ClipsShared();
    const Template* worn = extra;
    const MeshRef pool = PoolMesh();
    return Template(std::move(name), [mesh, clips, pose = std::string(pose), worn, kind, pool](Object& portrait) {
        Object& light = portrait.AddChild("Pool", {0, -0.6f, -0.1f});
        light.localScale = {0.75f, 0.2f, 1};
        light.Add<Renderer>(pool, Backdrop());
        // Upright on the screen: the camera looks down, so the figure lies back with its face up toward it.
        // Hounds are shown from the side. Each figure is raised on its bones by as much as it hangs below a
        // zombie, so it is let down by that much more than the ordinary one, to stand in the pool.
        const bool hound = kind == ZombieBody::DOG || kind == ZombieBody::CHEETAH;
        const float scale = kind == ZombieBody::GIANT ? PORTRAITSCALE * 0.55f : PORTRAITSCALE;
        const float sink = (ZombieSpawner::bodies[kind].drop - ZombieSpawner::bodies[ZombieBody::PLAIN].drop) * scale;
        Object& figure = portrait.AddChild("Figure", {0, -0.6f - sink, 0}, Euler(0, hound ? 55.0f : 0.0f, 0));
        figure.localScale = Vec3{scale};
        figure.Add<Renderer>(mesh);
        figure.Add<Animator>(clips, pose);
        if (worn && *worn) worn->SpawnUnder(figure);
    });
}

}  // namespace

void InstallEnemyPortraits() {
    using ZombieSpawner::bodies;
    Passive::aMonsterBackdrop = Template(
        "MonsterBackdrop", [mesh = BackdropMesh()](Object& backdrop) { backdrop.Add<Renderer>(mesh, Backdrop()); });
    Passive::enemyGiantGraphic = PortraitTemplate("GiantPortrait", ZombieBody::GIANT, "GiantStuck", nullptr);
    Passive::enemyGoldGraphic =
        PortraitTemplate("GoldPortrait", ZombieBody::PLAIN, "ZombieStuck", &ZombieSpawner::aZombieGold);
    Passive::enemyDogGraphic = PortraitTemplate("DogPortrait", ZombieBody::DOG, "Dog_RunLeg", nullptr);
    Passive::enemyKnightsGraphic =
        PortraitTemplate("KnightPortrait", ZombieBody::PLAIN, "ZombieStuck", &bodies[ZombieBody::PLAIN].armour);
    Passive::enemyBloodGraphic = PortraitTemplate("BloodPortrait", ZombieBody::BLOOD, "ZombieStuck", nullptr);
    Passive::enemyCheetaGraphic = PortraitTemplate("CheetahPortrait", ZombieBody::CHEETAH, "Dog_RunLeg", nullptr);
    Passive::enemyShamanGraphic = PortraitTemplate("ShamanPortrait", ZombieBody::SHAMAN, "Cast", nullptr);
    Passive::enemyLaddersGraphic =
        PortraitTemplate("LadderPortrait", ZombieBody::PLAIN, "ZombieWalk1", &ZombieSpawner::aCarriedLadder);
}

}  // namespace Content
