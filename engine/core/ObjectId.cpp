#include "engine/core/ObjectId.h"

#include <limits>
#include <vector>

namespace engine::object_slots {

namespace {

struct Slot {
    SceneObject* object = nullptr;
    std::uint32_t generation = 1;
};

// One table for the process, like the component registry: ids are compared across scenes and
// engines, and generations only grow, so it is never emptied. It is never destroyed either,
// since objects of a scene kept in a static may go after every other static.
struct Table {
    std::vector<Slot> slots;
    std::vector<std::uint32_t> free; // the most recently freed slot is taken first
};
Table& Slots() {
    static Table* table = new Table;
    return *table;
}

} // namespace

ObjectId Claim(SceneObject& object) {
    Table& table = Slots();
    std::uint32_t index;
    if (!table.free.empty()) {
        index = table.free.back();
        table.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    Slot& slot = table.slots[index];
    slot.object = &object;
    return {index, slot.generation};
}

void Release(ObjectId id) {
    Table& table = Slots();
    if (id.index >= table.slots.size()) return;
    Slot& slot = table.slots[id.index];
    if (slot.generation != id.generation || !slot.object) return;
    slot.object = nullptr;
    // A slot whose generation has run out is retired rather than let an old id match again.
    if (slot.generation == std::numeric_limits<std::uint32_t>::max()) return;
    ++slot.generation;
    table.free.push_back(id.index);
}

SceneObject* Find(ObjectId id) {
    const Table& table = Slots();
    if (id.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

} // namespace engine::object_slots
