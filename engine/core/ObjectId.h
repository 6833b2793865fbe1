#pragma once
// A scene object's name in the slot table: the slot's index and the generation the slot had
// when the object took it. A slot's generation moves on when its object goes, so an id of a
// removed object never names the object that takes the slot (or the memory) after it, in this
// scene, a later one or a later engine's. Looking one up is an index, never a scan.
#include <cstdint>

namespace engine {

class SceneObject;

struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0; // 0: no object (live slots count from 1)
    bool operator==(const ObjectId&) const = default;
};

namespace object_slots {
// A slot for a new object (SceneObject's constructor).
ObjectId Claim(SceneObject& object);
// The object is going (first thing in SceneObject's destructor): its id answers null from now.
void Release(ObjectId id);
// The object the id names while it exists, or null.
SceneObject* Find(ObjectId id);
} // namespace object_slots

} // namespace engine
