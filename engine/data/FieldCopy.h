#pragma once
// Copying scene-set values from a template's checked prototype to a new instance. Values are
// copied as they are, except references: a reference to an object of the prototype becomes a
// reference to the matching object of the instance.
#include "engine/core/ObjectRef.h"
#include "engine/core/SceneObject.h"

#include <type_traits>
#include <unordered_map>
#include <vector>

namespace engine {

// Each object of a prototype and the object of the instance built from it.
using CloneMap = std::unordered_map<const SceneObject*, SceneObject*>;

// The object of the instance that stands for this object of the prototype; null for null.
SceneObject* MapClonedObject(const CloneMap& map, const SceneObject* object);

template <class T, class = void> struct FieldCopy {
    static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};
template <> struct FieldCopy<SceneObject*> {
    static void Copy(SceneObject* const& from, SceneObject*& to, const CloneMap& map) {
        to = MapClonedObject(map, from);
    }
};
// A component reference: the first component of that type on the matching object, as the
// loader resolves one.
template <class C> struct FieldCopy<C*, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static void Copy(C* const& from, C*& to, const CloneMap& map) {
        SceneObject* object = from ? MapClonedObject(map, &from->Object()) : nullptr;
        to = object ? object->GetComponent<C>() : nullptr;
    }
};
template <class T> struct FieldCopy<ObjectRef<T>> {
    static void Copy(const ObjectRef<T>& from, ObjectRef<T>& to, const CloneMap& map) {
        T* target = from.Get();
        if constexpr (std::is_same_v<T, SceneObject>) {
            to = MapClonedObject(map, target);
        } else {
            SceneObject* object = target ? MapClonedObject(map, &target->Object()) : nullptr;
            to = object ? object->GetComponent<T>() : nullptr;
        }
    }
};
template <class T> struct FieldCopy<std::vector<T>> {
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i)
            FieldCopy<T>::Copy(from[i], to[i], map);
    }
};

} // namespace engine
