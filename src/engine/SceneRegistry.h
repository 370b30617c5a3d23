// What the scene keeps of its objects and components between frames. Only the engine's own files use this.
#pragma once

#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace SceneRegistry {

struct Lists {
    std::vector<Object*> roots;  // destroyed ones stay listed until the next look
    bool rootsDestroyed = false;
    std::vector<Object*> buried;  // destroyed, to be freed at the end of the frame

    std::vector<Component*> unstarted;  // with callbacks, waiting for Start
    std::vector<Component*> updaters;
    std::vector<Component*> lateUpdaters;
    std::vector<Component*> guiDrawers;
    std::vector<Component*> listeners;  // for the pause and the quit
    std::vector<Camera*> cameras;

    bool stepping = false;
};

Lists& Get();

/// Called once for each component of an object in the scene.
void Register(Component& component, unsigned callbacks);

/// Whether the component should hear from the frame now.
inline bool IsLive(const Component& component) {
    return component.enabled && !component.IsDestroyed() && component.Owner().IsActiveInScene();
}

/// Frees what was destroyed, with the routines that belonged to it.
void FreeDestroyed();

}  // namespace SceneRegistry
