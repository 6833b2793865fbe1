#pragma once
// One loaded scene: its objects, the order its components step in, its physics world,
// its running sequences and repeating invocations. Scenes are built by the scene loader
// (from data) or by hand in tests; SceneManager swaps them between frames.
#include "engine/core/EventChannels.h"
#include "engine/core/ObjectBlueprint.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScenePhysics.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }

    // Makes an empty object at the root (or under parent). It is built at once: components
    // added to it later get OnCreate as they are added.
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr, bool built = true);
    // Makes a copy of a template at a world position and rotation (degrees); its components
    // get OnCreate before this returns, and OnStart on the next component pass.
    SceneObject& Instantiate(const ObjectBlueprint& blueprint, Vec3 position, float rotation = 0,
                             SceneObject* parent = nullptr);
    // Removes the object and its children at the end of this frame.
    void Remove(SceneObject& object);

    const std::vector<SceneObject*>& RootObjects() const { return roots_; }
    // A root object by name, or a path of names separated by '/'.
    SceneObject* Find(std::string_view path) const;
    // Every live object, parents before children.
    void ForEachObject(const std::function<void(SceneObject&)>& visit) const;

    // Components by type, in creation order; inactive objects included only when asked.
    template <class T> T* FindComponent(bool includeInactive = false) const {
        for (Component* c : OfType<T>())
            if (auto* t = static_cast<T*>(c); includeInactive || t->IsActiveAndEnabled()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : OfType<T>())
            if (auto* t = static_cast<T*>(c); includeInactive || t->IsActiveAndEnabled())
                out.push_back(t);
        return out;
    }
    // Every component of the scene in creation order (removed ones already gone).
    const std::vector<Component*>& AllComponents() const { return components_; }

    // The scene's physics world as the scene sees it: its steps' clock. The whole world is
    // PhysicsWorld::Of(scene).
    ScenePhysics& Physics() { return *physics_; }
    // The scene's typed messages between components (EventChannels.h).
    EventChannels& Events() { return events_; }

    // The frame's steps after input and physics: first-frame steps of new components, every
    // frame steps, then due sequences and repeating invocations, then removals.
    void RunComponentPass();
    // Fixed-step work of every started, enabled, active component (before each physics step),
    // after the first-frame steps of those waiting to start.
    void RunFixedPass();
    // Sequences whose wait is over, then repeating invocations due by gameTime.
    void RunSequencePass(double gameTime);
    // Sequences whose wait is over. A wait in seconds counts on the physics steps' clock (the
    // start of the next step, 0.02 s at a time), and is also looked at before each step:
    // what a sequence does after its wait (a runner stopped at the finish) falls between
    // the same two steps at every frame rate.
    void RunDueSequences();
    double SequenceClock();
    void RunRemovals();
    // First-frame steps of the components created and active since the last pass.
    void StartWaitingComponents();

    // Runs creation (OnCreate, then OnEnable where active) over a finished object tree.
    void FinishBuilding(SceneObject& object);
    // Creation for every object of a freshly loaded scene; done once, by SceneManager.
    void FinishLoad();

    // Bookkeeping used by Component and SceneObject; not for game code.
    void RegisterComponent(Component& component);
    void AddSequence(Component& owner, Sequence sequence);
    void StopSequences(const Component& owner);
    void StopSequencesOf(const SceneObject& object);
    void AddRepeating(Component& owner, std::string operation, float delay, float period);
    void CancelRepeating(const Component& owner);
    void OnObjectParentChanged(SceneObject& object, SceneObject* oldParent);
    // A component was enabled or disabled, or an object's activity in the hierarchy changed:
    // components waiting for their first frame are looked at again.
    void NoteActivityChanged() { ++activityVersion_; }

private:
    // Every component that is a T, in creation order. Asking each component whether it is one
    // is costly in a menu of thousands, and the drawing alone asks for three types a frame, so
    // the answer is kept: components added since are asked on the next look, and removed ones
    // leave every kept list as they go. Each type has a slot of its own, found without a map.
    template <class T> const std::vector<Component*>& OfType() const {
        static const std::size_t slot = NextTypeSlot();
        if (slot >= byType_.size()) byType_.resize(slot + 1);
        ComponentsOfType& kept = byType_[slot];
        for (; kept.checked < components_.size(); ++kept.checked)
            if (dynamic_cast<T*>(components_[kept.checked]))
                kept.items.push_back(components_[kept.checked]);
        return kept.items;
    }
    static std::size_t NextTypeSlot();
    struct ComponentsOfType {
        std::size_t checked = 0;       // components_ asked so far
        std::vector<Component*> items; // each one a T
    };
    // Takes a removed component out of components_, the kept lists and the step lists.
    void ForgetComponent(Component& component);

    struct RunningSequence;
    struct Repeating;
    void DestroyObject(SceneObject* object);
    // Creation over whole trees: OnCreate everywhere, then OnEnable where active.
    void RunCreation(std::vector<SceneObject*> roots);
    bool ResumeSequence(RunningSequence& running);

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<SceneObject*> roots_;
    std::vector<Component*> components_;
    mutable std::vector<ComponentsOfType> byType_;
    // The components whose type has OnUpdate / OnFixedUpdate, in creation order: the passes
    // walk only these (a grass road has hundreds of coins and tiles that have neither).
    std::vector<Component*> updaters_;
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> awaitingStart_; // created, first-frame step not run yet
    // Counts changes of enabling and activity; the waiting components are looked at only when
    // it moved since the last look (most of them sit on panels that stay hidden).
    std::uint64_t activityVersion_ = 1;
    std::uint64_t awaitingLookedAt_ = 0;
    std::vector<SceneObject*> pendingRemovals_;
    std::vector<std::unique_ptr<RunningSequence>> sequences_;
    std::vector<Repeating> repeating_;
    std::unique_ptr<ScenePhysics> physics_; // null only where no physics layer is linked
    EventChannels events_;
    bool destroying_ = false;
    bool loaded_ = false;
};

} // namespace engine
