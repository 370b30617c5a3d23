#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

class Renderer;

/// A thing in the scene: a place in the hierarchy, a transform and components. The scene owns it; keep a Ref.
class Object : public Entity {
  public:
    /// An empty object at the top of the scene.
    static Object& Create(std::string name, Vec3 position = {}, Quat rotation = {});
    ~Object() override;

    std::string name;

    // Relative to the parent.
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    Quat LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quat rotation) { localRotation_ = Normalized(rotation); }

    // In the world.
    Vec3 Position() const;
    Quat Rotation() const;
    Mat4 WorldMatrix() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void Move(Vec3 offset) { SetPosition(Position() + offset); }
    void LookAt(Vec3 point);
    Vec3 Right() const { return Rotation() * X_AXIS; }
    Vec3 Up() const { return Rotation() * Y_AXIS; }
    Vec3 Forward() const { return Rotation() * Z_AXIS; }

    /// Turns about the object's own axes.
    void Rotate(float x, float y, float z) { SetLocalRotation(localRotation_ * Euler(x, y, z)); }
    /// Turns about an axis of the world through the object's origin.
    void RotateInWorld(Vec3 axis, float degrees) { SetRotation(AngleAxis(degrees, axis) * Rotation()); }

    Object* Parent() const { return parent_; }
    /// Those not destroyed. Destroying one while walking the list is safe.
    const std::vector<Object*>& Children() const;
    Object& AddChild(std::string childName, Vec3 position = {}, Quat rotation = {});
    /// Keeps the world pose. Null moves the object to the top of the scene.
    void SetParent(Ref<Object> parent);
    /// The first descendant of that name, depth first; null if there is none.
    Object* Child(std::string_view childName) const;

    /// An inactive object, and all under it, is not drawn and gets no callbacks. Its routines go on.
    bool active = true;
    bool IsActiveInScene() const;

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), CallbacksOf<T>());
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// The object's own component of that type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// The first component of that type here or below, or null.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        const std::vector<Object*>& children = Children();
        for (size_t i = 0; !found && i < children.size(); ++i) found = children[i]->GetInChildren<T>();
        return found;
    }

    /// Every renderer here and below: parent first, depth first.
    std::vector<Renderer*> Renderers() const;

  private:
    friend class Template;
    friend void Destroy(Ref<Object> object);

    Object() = default;

    /// The frame's callbacks that T overrides; the rest (all of a renderer's, say) cost a frame nothing.
    template <class T>
    static constexpr unsigned CallbacksOf() {
        using Plain = void (Component::*)();
        // One that T leaves alone still has the type of Component's; one hidden from us counts as T's own.
        constexpr bool start = !requires { requires std::same_as<decltype(&T::Start), Plain>; };
        constexpr bool update = !requires { requires std::same_as<decltype(&T::Update), Plain>; };
        constexpr bool late = !requires { requires std::same_as<decltype(&T::LateUpdate), Plain>; };
        constexpr bool gui = !requires { requires std::same_as<decltype(&T::DrawGui), Plain>; };
        constexpr bool pause = !requires { requires std::same_as<decltype(&T::OnPause), void (Component::*)(bool)>; };
        constexpr bool quit = !requires { requires std::same_as<decltype(&T::OnQuit), Plain>; };
        return (start ? Component::START : 0u) | (update ? Component::UPDATE : 0) |
               (late ? Component::LATE_UPDATE : 0) | (gui ? Component::DRAW_GUI : 0) |
               (pause ? Component::ON_PAUSE : 0) | (quit ? Component::ON_QUIT : 0);
    }

    void Attach(std::unique_ptr<Component> component, unsigned callbacks);
    void Link(Object* parent);
    void Unlink();
    void MarkDestroyed();
    /// From a matrix relative to the parent. The hint says which axis to mirror when it is mirrored.
    void SetLocalPose(const Mat4& local, Vec3 scaleHint);
    /// Runs Init of every component here and below that has not had it.
    void InitTree();
    /// Whether a template is still building this object, or one above it.
    bool IsBuilding() const;

    Quat localRotation_;
    Object* parent_ = nullptr;
    mutable std::vector<Object*> children_;
    mutable bool childrenDestroyed_ = false;  // some child was destroyed and is still listed
    std::vector<std::unique_ptr<Component>> components_;
    bool buried_ = false;  // destroyed in its own right, not with a parent: freed on its own
    bool inScene_ = true;  // false for a template's specimen and all under it
    bool building_ = false;
};

/// Takes the object and all under it out of the scene at once; it is freed, with its routines, at the end of the
/// frame. Destroying null, or twice, is harmless.
void Destroy(Ref<Object> object);

/// The first active object of that name anywhere in the scene, or null.
Object* FindObject(std::string_view name);
