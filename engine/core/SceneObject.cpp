/*
 * Keeps the object tree together with two values stored on each object: whether it is active in
 * the hierarchy, and how many watchers sit on it and below. SetActive and SetParent bring these up
 * to date first, and only then tell the scene or run component callbacks, so callbacks read the
 * new state. Moves use the watcher counts to skip branches where nobody listens.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Scene.h"

#include <algorithm>

namespace engine {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(scene), id_(object_slots::Claim(*this)), name_(std::move(name)), transform_(*this) {}

// References to it answer null before its components go, so nothing they do on the way out
// reaches it through one.
SceneObject::~SceneObject() {
    object_slots::Release(id_);
}

// The clamped value is what gets compared: asking for 40 on an object already at 31 changes
// nothing and tells nobody.
void SceneObject::SetLayer(int layer) {
    const int was = layer_;
    layer_ = std::clamp(layer, 0, 31);
    if (layer_ != was && !watchers_.empty()) NotifyOwnWatchers();
}

// Works from the top down, because each child reads the flag its parent has just stored. The
// parent's own flag must be right before this is called.
void SceneObject::RefreshActivity() {
    const bool was = activeInHierarchy_;
    activeInHierarchy_ =
        activeSelf_ && !pendingRemoval_ && (!parent_ || parent_->activeInHierarchy_);
    if (activeInHierarchy_ != was) {
        scene_.NoteActivityChanged();
        if (!watchers_.empty()) NotifyOwnWatchers();
    }
    for (auto* child : children_)
        child->RefreshActivity();
}

void SceneObject::WatchPlacement(Component& watcher) {
    watchers_.push_back(&watcher);
    for (SceneObject* o = this; o; o = o->parent_)
        ++o->watchersBelow_;
}

// Takes the whole branch's count off every ancestor: with 3 watchers here and below, a parent at 5
// drops to 2. The parent links must still be in place.
void SceneObject::DropWatchers() {
    for (SceneObject* o = parent_; o; o = o->parent_)
        o->watchersBelow_ -= watchersBelow_;
    watchersBelow_ = 0;
    watchers_.clear();
}

void SceneObject::NotifyOwnWatchers() {
    for (Component* watcher : watchers_)
        watcher->OnPlacementChanged();
}

void SceneObject::NotifyPlacement() {
    if (!watchers_.empty()) NotifyOwnWatchers();
    for (auto* child : children_)
        if (child->watchersBelow_ != 0) child->NotifyPlacement();
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool wasActive = ActiveInHierarchy();
    activeSelf_ = active;
    RefreshActivity();
    const bool nowActive = ActiveInHierarchy();
    // Under an inactive parent only the object's own flag flips; no sequence is stopped and no
    // callback runs.
    if (wasActive == nowActive) return;
    if (!nowActive) scene_.StopSequencesOf(*this);
    if (built_) NotifyActivity(nowActive);
}

void SceneObject::NotifyActivity(bool nowActive) {
    for (auto& c : components_) {
        if (!c->enabled_ || !c->created_) continue;
        if (nowActive)
            c->OnEnable();
        else
            c->OnDisable();
    }
    // A child switched off by its own flag was inactive before and stays so, hence its whole
    // branch is passed over.
    for (auto* child : children_)
        if (child->activeSelf_ && !child->pendingRemoval_) child->NotifyActivity(nowActive);
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == parent_ || parent == this) return;
    // Walks up from the new parent: if B is a child of A, making B the parent of A meets A on the
    // way and changes nothing.
    for (auto* p = parent; p; p = p->parent_)
        if (p == this) return; // would make a loop
    SceneObject* old = parent_;
    if (old) std::erase(old->children_, this);
    // The branch's count moves with it: the old ancestors lose it while parent_ still leads to
    // them, and the new ones gain it after the link is made.
    for (SceneObject* o = old; o; o = o->parent_)
        o->watchersBelow_ -= watchersBelow_;
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    for (SceneObject* o = parent; o; o = o->parent_)
        o->watchersBelow_ += watchersBelow_;
    RefreshActivity();
    // The local transform is kept, so the world one has moved: say so to whoever follows it.
    transform_.SetLocalPosition(transform_.LocalPosition());
    scene_.OnObjectParentChanged(*this, old);
}

// Takes one name off the path per round, so "a/b" looks for a here, then b in a. Empty parts and
// "." stay on the same object, and an empty path gives this object itself. Of children with equal
// names the first wins; inactive ones are found too.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        const SceneObject* next = nullptr;
        for (auto* child : current->children_)
            if (child->name_ == part && !child->pendingRemoval_) {
                next = child;
                break;
            }
        current = next;
    }
    return const_cast<SceneObject*>(current);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component, std::string typeName) {
    Component& ref = *component;
    ref.object_ = this;
    ref.typeName_ = std::move(typeName);
    components_.push_back(std::move(component));
    scene_.RegisterComponent(ref);
    if (built_) {
        ref.created_ = true;
        ref.OnCreate();
        // Looked at after OnCreate, so a component that deactivates its object there gets no
        // OnEnable.
        if (ref.enabled_ && ActiveInHierarchy()) ref.OnEnable();
    }
    return ref;
}

} // namespace engine
