/*
 * Gives each live Entity a slot in one table and an id made of the slot's index and its
 * generation. The constructor takes a slot and the destructor returns it; Lookup compares
 * generations, so an id kept after its entity is gone finds null even when the slot serves another
 * entity.
 */
#include "engine/Ref.h"

#include <vector>

#include "engine/Log.h"

namespace {

struct Slot {
    Entity* entity = nullptr;
    uint32_t generation = 0;
};

struct Slots {
    std::vector<Slot> slots;
    std::vector<uint32_t> free;
};

// Never destroyed, so that entities held by other statics can leave their slot at exit.
Slots& Table() {
    static Slots* table = new Slots;
    return *table;
}

}  // namespace

Entity::Entity() {
    Slots& table = Table();
    if (table.free.empty()) {
        table.free.push_back(static_cast<uint32_t>(table.slots.size()));
        table.slots.emplace_back();
    }
    const uint32_t index = table.free.back();
    table.free.pop_back();
    Slot& slot = table.slots[index];
    // Skips 0 on wrap-around, so that a default Id matches no entity: the first use of slot 0
    // gives {0, 1}.
    if (++slot.generation == 0) slot.generation = 1;
    slot.entity = this;
    id_ = {index, slot.generation};
}

Entity::~Entity() {
    Slots& table = Table();
    table.slots[id_.slot].entity = nullptr;
    table.free.push_back(id_.slot);
}

Entity* Entity::Lookup(Id id) {
    const Slots& table = Table();
    if (id.slot >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[id.slot];
    return slot.generation == id.generation ? slot.entity : nullptr;
}

Entity& Entity::Require(Id id) {
    Entity* entity = Lookup(id);
    if (!entity) Fatal("a reference to something that has already been freed");
    return *entity;
}
