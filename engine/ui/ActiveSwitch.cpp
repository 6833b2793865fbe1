/*
 * Passes three operations on to the active flag of one target object; without a target each of
 * them does nothing.
 */
#include "engine/ui/ActiveSwitch.h"

#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"

namespace engine {

void ActiveSwitch::Show() {
    if (target) target->SetActive(true);
}

void ActiveSwitch::Hide() {
    if (target) target->SetActive(false);
}

void ActiveSwitch::Toggle() {
    // The state is read at the moment of the call, so the switch keeps none of its own.
    if (target) target->SetActive(!target->ActiveSelf());
}

SPRINTWAY_COMPONENT(ActiveSwitch) {
    type.Field("target", &ActiveSwitch::target)
        .Operation("Show", &ActiveSwitch::Show)
        .Operation("Hide", &ActiveSwitch::Hide)
        .Operation("Toggle", &ActiveSwitch::Toggle);
}

} // namespace engine
