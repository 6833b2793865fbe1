/*
 * Owns a scene's objects and drives their components through creation, start, updates, timed work
 * and removal. Objects live in objects_, while the tree, the component lists and the queues hold
 * plain pointers into it, so DestroyObject must clear those before it frees an object. Components
 * are registered first, created and enabled by RunCreation, and started by the next update or
 * fixed pass that finds them active. Callbacks may add objects, sequences or repeating calls while
 * a pass runs, so passes fix their count beforehand and index afresh. Removal and cancelling
 * mostly set flags, and the erasing is done later.
 */
#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/SceneHooks.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

struct Scene::RunningSequence {
    Component* owner = nullptr;
    Sequence sequence;
    double resumeAt = 0;   // game time, for seconds waits
    // -1 marks a wait in seconds, which makes RunDueSequences compare resumeAt instead.
    long resumeFrame = -1; // frame count after which a one-frame wait is over
    bool cancelled = false;
    // Set while the coroutine is executing. The clean-up passes keep such an entry even when
    // cancelled, because destroying a coroutine that is not suspended is undefined behaviour.
    bool running = false;
};

struct Scene::Repeating {
    Component* owner = nullptr;
    std::string operation;
    // Advanced before each call, so a due call is counted even if its owner is inactive.
    double nextAt = 0;
    float period = 0;
    bool cancelled = false;
};

namespace {
// Waits end when the clock has reached them; the margin absorbs the float steps adding up
// to a hair under the wait.
constexpr double kWaitEpsilon = 1e-6;
} // namespace

// The physics hook has to be installed before the scene is constructed. Without it physics_ stays
// null and SequenceClock falls back to the fixed time.
Scene::Scene(std::string name, int buildIndex)
    : name_(std::move(name)), buildIndex_(buildIndex),
      physics_(InstalledSceneHooks().makePhysics ? InstalledSceneHooks().makePhysics(*this)
                                                 : nullptr) {}

Scene::~Scene() {
    // From here AddSequence ignores what it is given, so a callback run by the teardown cannot
    // queue a sequence on a dying component.
    destroying_ = true;
    // Sequences may point into components; objects' components may point into physics.
    sequences_.clear();
    repeating_.clear();
    components_.clear();
    byType_.clear();
    updaters_.clear();
    fixedUpdaters_.clear();
    awaitingStart_.clear();
    while (!objects_.empty())
        objects_.pop_back(); // newest first: children before parents
    physics_.reset();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent, bool built) {
    objects_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& object = *objects_.back();
    object.built_ = built;
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
    } else {
        roots_.push_back(&object);
    }
    // Done after linking, so that the activity is worked out with the parent in place.
    object.RefreshActivity();
    return object;
}

SceneObject& Scene::Instantiate(const ObjectBlueprint& blueprint, Vec3 position, float rotation,
                                SceneObject* parent) {
    return blueprint.BuildInto(*this, position, rotation, parent);
}

// Only marks and queues; RunRemovals frees the object later, so loops over components stay valid.
// The whole subtree is marked but just its top is queued, since DestroyObject takes the children
// along. If a child was removed before its parent, both are queued and the child goes first,
// leaving its parent's list before the parent is destroyed.
void Scene::Remove(SceneObject& object) {
    if (object.pendingRemoval_) return;
    const bool wasActive = object.ActiveInHierarchy();
    if (wasActive) StopSequencesOf(object);
    // An object not yet built gets no notice, as RunCreation has not enabled its components.
    if (wasActive && object.built_) object.NotifyActivity(false);
    std::function<void(SceneObject&)> mark = [&](SceneObject& o) {
        o.pendingRemoval_ = true;
        for (auto& c : o.components_)
            CancelRepeating(*c);
        for (auto* child : o.children_)
            mark(*child);
    };
    mark(object);
    object.RefreshActivity();
    pendingRemovals_.push_back(&object);
}

// For "/Road/Left" the leading slash is dropped, "Road" is matched against the roots and "Left" is
// passed to FindChild. Roots may share a name: when one lacks the child, the next match is tried.
SceneObject* Scene::Find(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (auto* root : roots_) {
        if (root->name_ != rootName || root->pendingRemoval_) continue;
        if (slash == std::string_view::npos) return root;
        if (auto* found = root->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// Parents come before their children, and an object awaiting removal hides its whole subtree. The
// visitor must not add or remove roots, which would invalidate the loop over roots_.
void Scene::ForEachObject(const std::function<void(SceneObject&)>& visit) const {
    std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
        if (o.pendingRemoval_) return;
        visit(o);
        for (auto* child : o.children_)
            walk(*child);
    };
    for (auto* root : roots_)
        walk(*root);
}

// Each call uses up a number, counted from 0 across all scenes, so a caller must keep the one it
// got.
std::size_t Scene::NextTypeSlot() {
    static std::size_t next = 0;
    return next++;
}

// The callback flags must be set before this and stay unchanged, because ForgetComponent reads
// them again to decide which lists to clear.
void Scene::RegisterComponent(Component& component) {
    components_.push_back(&component);
    if (component.callbacks_.update) updaters_.push_back(&component);
    if (component.callbacks_.fixedUpdate) fixedUpdaters_.push_back(&component);
    awaitingStart_.push_back(&component);
    NoteActivityChanged();
}

void Scene::FinishBuilding(SceneObject& object) {
    RunCreation({&object});
}

void Scene::FinishLoad() {
    if (loaded_) return;
    loaded_ = true;
    RunCreation(roots_);
}

// Takes the roots by value and gathers the tree before any callback, so objects made in OnCreate
// cannot disturb the loops. Components are indexed because a callback may add more to the same
// object.
void Scene::RunCreation(std::vector<SceneObject*> roots) {
    std::vector<SceneObject*> tree;
    std::function<void(SceneObject&)> collect = [&](SceneObject& o) {
        tree.push_back(&o);
        for (auto* child : o.children_)
            collect(*child);
    };
    for (auto* root : roots)
        collect(*root);
    for (auto* o : tree)
        o->built_ = true;
    // All creation first, so that OnEnable may rely on every sibling being created.
    for (auto* o : tree)
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component& c = *o->components_[i];
            if (c.created_) continue;
            c.created_ = true;
            c.OnCreate();
        }
    NoteActivityChanged();
    for (auto* o : tree)
        if (o->ActiveInHierarchy())
            for (std::size_t i = 0; i < o->components_.size(); ++i)
                if (o->components_[i]->enabled_) o->components_[i]->OnEnable();
}

void Scene::StartWaitingComponents() {
    // Components added while these start wait for the next pass; those not yet active keep
    // waiting, and are looked at again only once something was enabled, activated or added.
    if (awaitingLookedAt_ == activityVersion_) return;
    // Noted before the callbacks run, so a change made inside OnStart still causes another look on
    // the next pass.
    awaitingLookedAt_ = activityVersion_;
    const std::size_t waiting = awaitingStart_.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < waiting; ++i) {
        Component* c = awaitingStart_[i];
        if (!c->created_ || !c->IsActiveAndEnabled()) {
            // Moves the entries that must wait to the front. With A, B, C waiting and only B
            // inactive, B lands in slot 0 and slots 1 and 2 are erased; anything OnStart appended
            // from slot 3 on survives.
            awaitingStart_[kept++] = c;
            continue;
        }
        c->started_ = true;
        c->OnStart();
    }
    awaitingStart_.erase(awaitingStart_.begin() + static_cast<std::ptrdiff_t>(kept),
                         awaitingStart_.begin() + static_cast<std::ptrdiff_t>(waiting));
}

void Scene::RunComponentPass() {
    StartWaitingComponents();
    const std::size_t count = updaters_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = updaters_[i];
        if (c->started_ && c->IsActiveAndEnabled()) c->OnUpdate();
    }
}

void Scene::RunFixedPass() {
    // What came into being since the last step (the scene itself, a road piece made by a
    // trigger in the step before) starts before this step, not after the frame's remaining
    // steps: how many steps a frame runs then changes nothing in the run.
    StartWaitingComponents();
    const std::size_t count = fixedUpdaters_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = fixedUpdaters_[i];
        if (c->started_ && c->IsActiveAndEnabled()) c->OnFixedUpdate();
    }
}

// Runs the coroutine to its next wait and records when that ends. False means it finished or was
// cancelled meanwhile, and the caller then flags it for erasing. A two-second wait begun at clock
// 3.0 is due at 5.0, while a frame wait begun in frame 10 is due in frame 11.
bool Scene::ResumeSequence(RunningSequence& running) {
    auto handle = running.sequence.GetHandle();
    running.running = true;
    handle.resume();
    running.running = false;
    if (handle.done() || running.cancelled) return false;
    auto& promise = handle.promise();
    if (promise.waitFrame) {
        running.resumeFrame = Time::FrameCount();
        running.resumeAt = 0;
    } else {
        running.resumeFrame = -1;
        running.resumeAt = SequenceClock() + promise.waitSeconds;
    }
    return true;
}

// Runs the sequence up to its first wait before returning. A sequence that ends there is only
// flagged, because the caller may itself be inside a loop over sequences_.
void Scene::AddSequence(Component& owner, Sequence sequence) {
    if (!sequence.Valid() || destroying_) return;
    if (!owner.IsActiveAndEnabled()) {
        Log::Debug("A sequence was not started: its object \"" + owner.Object().Name() +
                   "\" is inactive");
        return;
    }
    sequences_.push_back(std::make_unique<RunningSequence>());
    // The entry is held by unique_ptr, so this pointer stays good if the sequence starts others
    // and the vector grows.
    RunningSequence* running = sequences_.back().get();
    running->owner = &owner;
    running->sequence = std::move(sequence);
    if (!ResumeSequence(*running)) running->cancelled = true;
}

void Scene::StopSequences(const Component& owner) {
    for (auto& s : sequences_)
        if (s->owner == &owner) s->cancelled = true;
}

void Scene::StopSequencesOf(const SceneObject& object) {
    for (auto& c : object.components_)
        StopSequences(*c);
    for (auto* child : object.children_)
        StopSequencesOf(*child);
}

void Scene::AddRepeating(Component& owner, std::string operation, float delay, float period) {
    repeating_.push_back({&owner, std::move(operation), Time::GameTime() + delay, period, false});
}

void Scene::CancelRepeating(const Component& owner) {
    for (auto& r : repeating_)
        if (r.owner == &owner) r.cancelled = true;
}

// Both the setting and the checking of a seconds wait must use this clock, or waits would drift
// from the physics steps.
double Scene::SequenceClock() {
    return physics_ ? physics_->NextStepTime() : Time::FixedTime();
}

void Scene::RunDueSequences() {
    const double now = SequenceClock();
    const long frame = Time::FrameCount();
    // Sequences added during the loop have already run to their first wait and are looked at in
    // the next pass.
    const std::size_t count = sequences_.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningSequence& s = *sequences_[i];
        if (s.cancelled) continue;
        const bool due =
            s.resumeFrame >= 0 ? frame > s.resumeFrame : now + kWaitEpsilon >= s.resumeAt;
        if (!due) continue;
        if (!ResumeSequence(s)) s.cancelled = true;
    }
    std::erase_if(sequences_, [](const std::unique_ptr<RunningSequence>& s) {
        return s->cancelled && !s->running;
    });
}

void Scene::RunSequencePass(double gameTime) {
    RunDueSequences();

    const std::size_t repeatCount = repeating_.size();
    for (std::size_t i = 0; i < repeatCount; ++i) {
        // Calls may add more invocations and move the vector: index fresh each time.
        int guard = 0;
        // Catches up on missed calls: with nextAt 1.0, period 0.5 and game time 2.2, it calls for
        // 1.0, 1.5 and 2.0 and leaves 2.5. At most 64 turns run per pass, and the rest carry over.
        while (!repeating_[i].cancelled && gameTime + kWaitEpsilon >= repeating_[i].nextAt &&
               guard++ < 64) {
            Repeating& r = repeating_[i];
            // A period of zero or less pushes the next call 1e9 seconds away, which in practice
            // makes it a single call.
            r.nextAt += r.period > 0 ? r.period : 1e9;
            Component* owner = r.owner;
            // Copied, since the call may grow repeating_ and leave r dangling.
            const std::string operation = r.operation;
            // Time has already moved on, so calls that fall due while the owner is inactive are
            // skipped, not made up later.
            if (!owner->IsActiveAndEnabled()) continue;
            const auto call = InstalledSceneHooks().callOperation;
            if (!call || !call(*owner, operation)) {
                Log::Debug("No operation \"" + operation + "\" to invoke on " + owner->TypeName());
                repeating_[i].cancelled = true;
            }
        }
    }
    std::erase_if(repeating_, [](const Repeating& r) { return r.cancelled; });
}

void Scene::RunRemovals() {
    // Removals asked for while a batch is destroyed land in the emptied queue and are handled by
    // another round.
    while (!pendingRemovals_.empty()) {
        auto batch = std::move(pendingRemovals_);
        pendingRemovals_.clear();
        for (auto* object : batch)
            DestroyObject(object);
    }
}

void Scene::DestroyObject(SceneObject* object) {
    // Children first, so no component outlives the objects above it.
    while (!object->children_.empty()) {
        SceneObject* child = object->children_.back();
        child->pendingRemoval_ = true;
        // The child erases itself from children_, which is what ends this loop.
        DestroyObject(child);
    }
    object->DropWatchers();
    if (object->parent_)
        std::erase(object->parent_->children_, object);
    else
        std::erase(roots_, object);
    for (auto& c : object->components_) {
        ForgetComponent(*c);
        // A started component has already left the waiting list.
        if (!c->started_) std::erase(awaitingStart_, c.get());
        StopSequences(*c);
        CancelRepeating(*c);
    }
    // Sequences of the object may not hold a pointer to it past this point.
    std::erase_if(sequences_, [](const std::unique_ptr<RunningSequence>& s) {
        return s->cancelled && !s->running;
    });
    std::erase_if(repeating_, [](const Repeating& r) { return r.cancelled; });
    auto it =
        std::find_if(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == object; });
    if (it != objects_.end()) objects_.erase(it);
}

// Each kept list covers the first `checked` entries of components_. Erasing index 2 when 5 were
// checked leaves 4; an index at or past the count was not yet looked at, so that list needs no
// change.
void Scene::ForgetComponent(Component& component) {
    const auto at = std::find(components_.begin(), components_.end(), &component);
    if (at == components_.end()) return;
    const auto index = static_cast<std::size_t>(at - components_.begin());
    components_.erase(at);
    for (ComponentsOfType& kept : byType_) {
        if (index >= kept.checked) continue;
        --kept.checked;
        std::erase(kept.items, &component);
    }
    if (component.callbacks_.update) std::erase(updaters_, &component);
    if (component.callbacks_.fixedUpdate) std::erase(fixedUpdaters_, &component);
}

// Expects parent_ to hold the new parent already. Moving from no parent to none just puts the
// object last among the roots, without a duplicate.
void Scene::OnObjectParentChanged(SceneObject& object, SceneObject* oldParent) {
    if (!oldParent) std::erase(roots_, &object);
    if (!object.parent_) roots_.push_back(&object);
}

} // namespace engine
