/*
 * Keeps the lists that a frame works from and answers what is in the scene. Register files each
 * component under the callbacks it has. Destroyed entries stay listed until FreeDestroyed drops
 * them and deletes the buried objects; Roots also drops its own when asked. Drawing walks the tree
 * down from Roots, and Clear destroys the roots and frees them at once.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SceneRegistry.h"
#include "engine/Scheduler.h"

namespace {

void VisitRenderers(const Object& object, const Mat4& parentWorld,
                    const std::function<void(const Renderer&, const Mat4&)>& visit) {
    // Returning here leaves out the whole subtree, so an active child of an inactive object is not
    // drawn.
    if (!object.active || object.IsDestroyed()) return;
    // The parent's matrix goes on the left: with no rotation or scaling, a child at x = 1 under a
    // parent at x = 5 lands at x = 6.
    const Mat4 world = parentWorld * Compose(object.localPosition, object.LocalRotation(), object.localScale);
    for (const auto& component : object.Components()) {
        const auto* renderer = dynamic_cast<const Renderer*>(component.get());
        if (renderer && renderer->enabled) visit(*renderer, world);
    }
    for (const Object* child : object.Children()) VisitRenderers(*child, world, visit);
}

template <class T>
void DropDestroyed(std::vector<T*>& list) {
    std::erase_if(list, [](const T* entity) { return entity->IsDestroyed(); });
}

}  // namespace

// Never destroyed, like the objects it lists, so that nothing done at exit finds it gone.
SceneRegistry::Lists& SceneRegistry::Get() {
    static auto* lists = new Lists;
    return *lists;
}

void SceneRegistry::Register(Component& component, unsigned callbacks) {
    Lists& lists = Get();
    if (auto* camera = dynamic_cast<Camera*>(&component)) lists.cameras.push_back(camera);
    // A camera is listed above even when it has no callbacks; anything else without them needs no
    // list.
    if (callbacks == 0) return;
    lists.unstarted.push_back(&component);
    if (callbacks & Component::UPDATE) lists.updaters.push_back(&component);
    if (callbacks & Component::LATE_UPDATE) lists.lateUpdaters.push_back(&component);
    if (callbacks & Component::DRAW_GUI) lists.guiDrawers.push_back(&component);
    if (callbacks & (Component::ON_PAUSE | Component::ON_QUIT)) lists.listeners.push_back(&component);
}

void SceneRegistry::FreeDestroyed() {
    Lists& lists = Get();
    // Before any object is deleted, so that a routine's locals go while the objects they may point
    // at still exist. It also runs when nothing is buried, since routines end on their own too.
    Scheduler::FreeEnded();
    if (lists.buried.empty()) return;
    DropDestroyed(lists.roots);
    lists.rootsDestroyed = false;
    DropDestroyed(lists.unstarted);
    DropDestroyed(lists.updaters);
    DropDestroyed(lists.lateUpdaters);
    DropDestroyed(lists.guiDrawers);
    DropDestroyed(lists.listeners);
    DropDestroyed(lists.cameras);
    // Out of their parents' lists first, so that no parent frees a child that is freed on its own.
    std::vector<Object*> buried = std::move(lists.buried);
    // Anything buried during the deletes below goes into this emptied list and waits for the next
    // call, leaving the loop undisturbed.
    lists.buried.clear();
    for (Object* object : buried) {
        if (object->Parent()) object->Parent()->Children();
    }
    for (Object* object : buried) delete object;
}

const std::vector<Object*>& Scene::Roots() {
    SceneRegistry::Lists& lists = SceneRegistry::Get();
    if (lists.rootsDestroyed) {
        DropDestroyed(lists.roots);
        lists.rootsDestroyed = false;
    }
    return lists.roots;
}

std::vector<const Camera*> Scene::ActiveCameras() {
    std::vector<const Camera*> cameras;
    for (const Camera* camera : SceneRegistry::Get().cameras) {
        if (SceneRegistry::IsLive(*camera)) cameras.push_back(camera);
    }
    // Stable, so cameras of equal order keep the order they were registered in: A, B, C with
    // orders 1, 0, 1 come out as B, A, C.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->order < b->order; });
    return cameras;
}

void Scene::ForEachRenderer(const std::function<void(const Renderer& renderer, const Mat4& world)>& visit) {
    const std::vector<Object*>& roots = Roots();
    // By index, so that a visit which adds a root leaves no invalid iterator here.
    for (size_t i = 0; i < roots.size(); ++i) VisitRenderers(*roots[i], Mat4(1), visit);
}

void Scene::Clear() {
    SceneRegistry::Lists& lists = SceneRegistry::Get();
    // FreeDestroyed deletes at once, which would pull objects from under a step still using them.
    if (lists.stepping) Fatal("the scene was cleared in the middle of a frame");
    const std::vector<Object*>& roots = Roots();
    for (Object* root : roots) Destroy(root);
    SceneRegistry::FreeDestroyed();
}
