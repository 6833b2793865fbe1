/*
 * Copies a prototype's object tree into a scene in two passes. The first creates the objects and
 * components and records which copy stands for which original. The second goes through each
 * component's registered fields, from its own type up through its base types, and copies the
 * values with that record at hand to redirect object references.
 */
#include "engine/data/PrototypeClone.h"

#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"

#include <vector>

namespace engine {

// An object outside the cloned tree is not in the map and gives null, just as a null reference
// does.
SceneObject* MapClonedObject(const CloneMap& map, const SceneObject* object) {
    if (!object) return nullptr;
    auto it = map.find(object);
    return it == map.end() ? nullptr : it->second;
}

namespace {

struct ClonedComponent {
    const Component* from;
    Component* to;
    const ComponentTypeInfo* info;
};

// Objects first, values after: a value may refer to any object of the tree.
SceneObject& CloneObjects(Scene& scene, const SceneObject& from, SceneObject* parent, CloneMap& map,
                          std::vector<ClonedComponent>& components) {
    SceneObject& to = scene.CreateObject(from.Name(), parent, false);
    map.emplace(&from, &to);
    to.SetTag(from.Tag());
    to.SetLayer(from.Layer());
    to.SetActive(from.ActiveSelf());
    const Transform& t = from.GetTransform();
    to.GetTransform().SetLocalPosition(t.LocalPosition());
    to.GetTransform().SetLocalRotation(t.LocalRotation());
    to.GetTransform().SetLocalScale(t.LocalScale());
    const auto& registry = ComponentRegistry::Instance();
    for (const auto& c : from.Components()) {
        // The prototype was built by the registry, so every type it holds can be made again.
        const ComponentTypeInfo* info = registry.Find(c->TypeName());
        Component& made = to.AddComponent(info->make(), c->TypeName());
        made.SetEnabled(c->Enabled());
        components.push_back({c.get(), &made, info});
    }
    for (const SceneObject* child : from.Children())
        CloneObjects(scene, *child, &to, map, components);
    return to;
}

} // namespace

SceneObject& ClonePrototype(Scene& scene, const SceneObject& prototype, Vec3 position,
                            float rotation, SceneObject* parent) {
    CloneMap map;
    std::vector<ClonedComponent> components;
    SceneObject& root = CloneObjects(scene, prototype, parent, map, components);
    // Replaces the place copied from the prototype's root; its scale, tag and layer stay as
    // copied, and the children's local transforms are left alone.
    root.GetTransform().SetLocalPosition(position);
    root.GetTransform().SetLocalRotation(rotation);
    const auto& registry = ComponentRegistry::Instance();
    for (const auto& c : components)
        for (const ComponentTypeInfo* info = c.info; info;) {
            for (const auto& field : info->fields)
                field.copy(*c.from, *c.to, map);
            // A base of void marks the top of the chain; a null from the registry ends the walk
            // too, through the loop's condition.
            if (info->baseType == typeid(void)) break;
            info = registry.Find(info->baseType);
        }
    return root;
}

} // namespace engine
