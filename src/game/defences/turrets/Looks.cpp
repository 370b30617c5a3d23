/*
 * Swaps meshes, steps points and shows effects for a set time; the timed ones carry a component
 * that destroys its owner once the engine's clock passes its end.
 */
#include "game/defences/turrets/Looks.h"

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Time.h"

namespace {

class Expiry : public Component {
  public:
    void Update() override {
        if (Time::Now() > endTime) Destroy(Owner());
    }
    float endTime = 0;
};

}  // namespace

void Looks::SetMesh(Object* object, const MeshRef& mesh) {
    if (!object || !mesh) return;
    if (Renderer* rend = object->Get<Renderer>()) rend->mesh = mesh;
}

void Looks::RemoveAfter(Object& object, float seconds) { object.Add<Expiry>().endTime = Time::Now() + seconds; }

void Looks::Flash(const Template& flash, Vec3 position, Quat rotation, float seconds) {
    if (!flash) return;
    RemoveAfter(flash.Spawn(position, rotation), seconds);
}

Vec3 Looks::MoveToward(Vec3 point, Vec3 goal, float reach) {
    const Vec3 left = goal - point;
    // Coinciding points end here too, so Normalized never gets a zero vector.
    if (SqrLength(left) <= reach * reach) return goal;
    return point + Normalized(left) * reach;
}
