/*
 * Passes a component's requests on to its object and that object's scene, which is handed the
 * sequences and repeating calls; apart from SetEnabled, everything here needs the component to be
 * attached first.
 */
#include "engine/core/Component.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::GetTransform() const {
    return object_->GetTransform();
}
Scene& Component::GetScene() const {
    return object_->GetScene();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    const bool objectActive = object_ && object_->ActiveInHierarchy();
    // Stored before the callbacks run, so Enabled() already gives the new value inside OnEnable
    // and OnDisable.
    enabled_ = enabled;
    if (object_) object_->GetScene().NoteActivityChanged();
    // On an inactive object, or before creation, only the flag changes and no callback runs.
    if (!objectActive || !created_) return;
    if (enabled)
        OnEnable();
    else
        OnDisable();
}

void Component::StartSequence(Sequence sequence) {
    GetScene().AddSequence(*this, std::move(sequence));
}
void Component::StopAllSequences() {
    GetScene().StopSequences(*this);
}

void Component::InvokeRepeating(std::string_view operation, float delay, float period) {
    GetScene().AddRepeating(*this, std::string(operation), delay, period);
}
// Names no operation, so a single repeating call cannot be picked out here.
void Component::CancelInvoke() {
    GetScene().CancelRepeating(*this);
}

} // namespace engine
