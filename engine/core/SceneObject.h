#pragma once
// An object placed in a scene: a name, a tag, a physics layer, an active flag, a transform,
// components and child objects. Objects are owned by their scene; the game only switches
// them on and off, instantiates templates and removes them.
#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

class SceneObject {
public:
    SceneObject(Scene& scene, std::string name);
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // Its place in the slot table, for references that outlive it (ObjectRef.h).
    ObjectId Id() const { return id_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // Physics layer, 0 to 31.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    // The object's own flag, and whether it and every parent are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Deactivating ends the timed sequences of the object and its children.
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene& GetScene() const { return scene_; }

    SceneObject* Parent() const { return parent_; }
    const std::vector<SceneObject*>& Children() const { return children_; }
    // Re-parents, keeping the local transform.
    void SetParent(SceneObject* parent);
    // A direct child by name, or a path of names separated by '/'.
    SceneObject* FindChild(std::string_view path) const;

    // The component (of this object) hears of every change of its placement, activity and
    // layer (Component::OnPlacementChanged), for as long as the object lives.
    void WatchPlacement(Component& watcher);
    // Called by the transform when it moves: tells the watchers on this object and below.
    void PlacementChanged() {
        if (watchersBelow_ != 0) NotifyPlacement();
    }

    // Removal is postponed to the end of the frame; the object and its children stop
    // reacting at once.
    bool PendingRemoval() const { return pendingRemoval_; }

    // Adds a component built by the registry or by hand; OnCreate is not called here
    // (the scene calls it once the object and its data are complete).
    Component& AddComponent(std::unique_ptr<Component> component, std::string typeName);
    template <class T, class... Args> T& AddComponent(Args&&... args);

    template <class T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // The first component of type T on this object or any descendant.
    template <class T> T* GetComponentInChildren() const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : children_)
            if (auto* t = child->GetComponentInChildren<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Scene;
    // Runs OnEnable/OnDisable over this subtree after its activity in the hierarchy changed.
    void NotifyActivity(bool nowActive);
    // Recomputes activeInHierarchy_ here and below.
    void RefreshActivity();
    void NotifyPlacement();
    void NotifyOwnWatchers();
    // The object goes: its watchers no longer count in the objects above it.
    void DropWatchers();

    Scene& scene_;
    ObjectId id_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool pendingRemoval_ = false;
    // Kept up to date on every change of activity, parent or removal: components ask for it
    // several times a frame, and walking up the parents each time showed in profiles.
    bool activeInHierarchy_ = true;
    bool built_ = false; // creation has run; components added later are created at once
    // Watching components on this object, and on it and every object below it: a move of an
    // object with none below tells nobody and costs one comparison.
    std::vector<Component*> watchers_;
    int watchersBelow_ = 0;
    Transform transform_;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

inline bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_ && object_->ActiveInHierarchy();
}

} // namespace engine

#include <typeindex>

namespace engine {
// The registered name of a component type, or its C++ name when it was never registered.
std::string ComponentTypeNameOf(std::type_index type);

template <class T, class... Args> T& SceneObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    component->DeclareStepCallbacks(Component::StepCallbacksOf<T>());
    T& ref = *component;
    AddComponent(std::move(component), ComponentTypeNameOf(typeid(T)));
    return ref;
}
} // namespace engine
