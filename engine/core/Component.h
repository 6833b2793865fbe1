#pragma once
// The base of every piece of behaviour attached to a scene object, the engine's own
// (colliders, sprites, widgets) and the game's.
//
// Lifecycle, in order:
//   OnCreate    when the object is built (scene load or instantiation), before any OnStart of
//               that scene, whether or not the object starts active. Scene-set fields and
//               references are already filled in.
//   OnStart     once, on the first frame the component is enabled on an active object,
//               before its first OnUpdate.
//   OnFixedUpdate  before each fixed physics step, once started, while enabled and active:
//               whatever feeds the physics (velocities from held buttons, extra gravity) goes
//               here, so a path does not depend on how frames fall against steps.
//   OnUpdate    every frame while enabled and the object is active in the hierarchy.
//   OnTriggerEnter / OnCollisionEnter   after the physics step, with the other collider.
#include "engine/core/Sequence.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

class SceneObject;
class Scene;
class Transform;
class Collider2D;

class Component {
public:
    virtual ~Component();
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    // Time::FixedTime() is the step's start and Time::FixedDeltaTime() its length.
    virtual void OnFixedUpdate() {}
    // Another collider entered one of this object's trigger areas, or this object's trigger
    // area entered another collider.
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    // A solid contact with another collider began.
    virtual void OnCollisionEnter(Collider2D& /*other*/) {}
    // Called when the component or its object stops or starts being active.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Where the object is (its transform or a parent's), whether it is active in the
    // hierarchy, or its layer changed. Only for components that asked through
    // SceneObject::WatchPlacement: the physics colliders, so that a step looks only at those
    // that changed.
    virtual void OnPlacementChanged() {}

    SceneObject& Object() const { return *object_; }
    // Whether it has been added to an object yet (a component built by hand has not).
    bool Attached() const { return object_ != nullptr; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy. Asked hundreds of times a
    // frame, so it is inline (defined in SceneObject.h, which needs this class first).
    bool IsActiveAndEnabled() const;

    // Which every-step callbacks the component's type overrides; the scene's passes keep
    // lists of only those, so that a road of coins and tiles costs nothing in the fixed
    // step. Set once, before the component is added (see StepCallbacksOf).
    struct StepCallbacks {
        bool update = true;
        bool fixedUpdate = true;
    };
    template <class T> static constexpr StepCallbacks StepCallbacksOf() {
        using Plain = void (Component::*)();
        return {!std::is_same_v<decltype(&T::OnUpdate), Plain>,
                !std::is_same_v<decltype(&T::OnFixedUpdate), Plain>};
    }
    void DeclareStepCallbacks(StepCallbacks callbacks) { callbacks_ = callbacks; }
    StepCallbacks DeclaredStepCallbacks() const { return callbacks_; }

    // Registered type name, as scene data names it ("Player", "BoxCollider2D").
    const std::string& TypeName() const { return typeName_; }

    // Starts a timed sequence owned by this component: its first step runs before this returns.
    // It ends when it finishes, or when the object is deactivated or removed, or the scene goes.
    void StartSequence(Sequence sequence);
    // Ends every sequence this component started.
    void StopAllSequences();

    // Calls the registered operation `operation` of this component after `delay` seconds of
    // game time and then every `period` seconds. A time scale of 0 holds it.
    void InvokeRepeating(std::string_view operation, float delay, float period);
    void CancelInvoke();

    // Looks up a sibling component on the same object.
    template <class T> T* GetComponent() const;

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* object_ = nullptr;
    std::string typeName_;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    // A component added without its type known (by hand, as a plain Component) is assumed to
    // have both callbacks.
    StepCallbacks callbacks_;
    // The registry's hazard kind for this component's type, once asked (-1: not yet).
    mutable std::int8_t hazard_ = -1;
    friend class ComponentRegistry;
};

} // namespace engine

// IsActiveAndEnabled's inline body needs the object's class.
#include "engine/core/SceneObject.h"
