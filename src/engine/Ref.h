#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

/// Something in the scene that a Ref can point at: an object or a component.
class Entity {
  public:
    struct Id {
        uint32_t slot = 0;
        uint32_t generation = 0;  // 0 is never issued
        bool operator==(const Id&) const = default;
    };

    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Id EntityId() const { return id_; }
    bool IsDestroyed() const { return destroyed_; }

    /// Null once the entity has been freed.
    static Entity* Lookup(Id id);
    /// Ends the program if the entity has been freed.
    static Entity& Require(Id id);

  private:
    friend class Object;

    Id id_;
    bool destroyed_ = false;
};

/// A handle that goes stale safely. It tests as null from the moment its target is destroyed, though `->` still
/// reaches the target until the end of that frame.
template <class T>
class Ref {
  public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& target) : id_(target.EntityId()) {}
    Ref(T* target) : id_(target ? target->EntityId() : Entity::Id{}) {}

    /// Null when the target is destroyed.
    T* Get() const { return *this ? static_cast<T*>(Entity::Lookup(id_)) : nullptr; }
    T& operator*() const { return static_cast<T&>(Entity::Require(id_)); }
    T* operator->() const { return &**this; }

    explicit operator bool() const {
        const Entity* entity = Entity::Lookup(id_);
        return entity != nullptr && !entity->IsDestroyed();
    }
    bool operator==(const Ref&) const = default;
    bool operator==(std::nullptr_t) const { return !*this; }

  private:
    Entity::Id id_;
};
