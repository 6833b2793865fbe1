#pragma once
// A reference to another object of the scene, or to a component on one, that answers null once
// that object is gone: removed (from the moment its removal is asked for, as Scene::Find sees
// it), or gone with its scene. It holds the object's slot index and generation (ObjectId.h),
// never trusts an address: a new object built where the old one was is not mistaken for it.
// Scene data fills it from an object path, as it does a pointer (FieldCodec.h), and a
// template's instance gets the matching object of its own tree (FieldCopy.h).
//
//   engine::ObjectRef<> RoadObject;           // an object
//   engine::ObjectRef<Player> player;         // a component, by its object
//   if (auto* road = RoadObject.Get()) road->SetActive(true);
#include "engine/core/ObjectId.h"
#include "engine/core/SceneObject.h"

#include <cstddef>
#include <type_traits>

namespace engine {

template <class T = SceneObject> class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    // Refers to this object or component (null for null, and for a component not yet added to
    // an object, which no other object can reach).
    ObjectRef(T* target) { *this = target; }
    ObjectRef(T& target) { *this = &target; }

    ObjectRef& operator=(T* target) {
        id_ = {};
        target_ = nullptr;
        if constexpr (std::is_same_v<T, SceneObject>) {
            if (target) id_ = target->Id();
        } else {
            if (target && target->Attached()) {
                id_ = target->Object().Id();
                target_ = target;
            }
        }
        return *this;
    }

    // The object or component while its object lives and is not on its way out; else null.
    T* Get() const {
        // Checked here, not on the class: a component may hold a reference to its own type.
        static_assert(std::is_same_v<T, SceneObject> || std::is_base_of_v<Component, T>,
                      "an ObjectRef names a scene object or a component");
        SceneObject* object = object_slots::Find(id_);
        if (!object || object->PendingRemoval()) return nullptr;
        if constexpr (std::is_same_v<T, SceneObject>)
            return object;
        else
            return target_; // a component goes only with its object
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // The object it was given, alive or not.
    ObjectId Id() const { return id_; }
    void Reset() { *this = nullptr; }

    // Null when it answers null, whatever it was given.
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    // The same object (or component), alive or not.
    bool operator==(const ObjectRef& other) const {
        return id_ == other.id_ && target_ == other.target_;
    }

private:
    ObjectId id_;
    T* target_ = nullptr; // the component itself, only ever read while its object lives
};

} // namespace engine
