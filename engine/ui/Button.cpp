#include "engine/ui/Button.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

namespace engine {

void Button::Press(long finger) {
    // The first finger owns the button until it lifts; a second finger on it does nothing.
    if (!interactable || IsHeld()) return;
    if (finger < 0) {
        heldByMouse_ = true;
    } else {
        heldBy_ = finger;
    }
    InvokeAll(onPress);
}

void Button::Release(long finger, bool over) {
    if (!IsHeld() || HeldBy() != finger) return;
    heldBy_ = -1;
    heldByMouse_ = false;
    InvokeAll(onRelease);
    if (over && interactable && IsActiveAndEnabled()) {
        if (!onClick.empty() && Engine::Exists()) Engine::Get().ButtonClicked();
        InvokeAll(onClick);
    }
}

void Button::Cancel() {
    if (IsHeld()) Release(HeldBy(), false);
}

void Button::OnDisable() {
    // A button hidden under a held finger must still let go, or the runner would keep
    // jumping or running on turbo with nobody touching the screen.
    Cancel();
}

Color Button::Tint(Color base) const {
    if (!interactable) return {base.r * 0.55f, base.g * 0.55f, base.b * 0.55f, base.a * 0.8f};
    if (IsHeld())
        return {base.r * pressedTint.r, base.g * pressedTint.g, base.b * pressedTint.b,
                base.a * pressedTint.a};
    return base;
}

SPRINTWAY_COMPONENT(Button) {
    type.Field("onPress", &Button::onPress)
        .Field("onRelease", &Button::onRelease)
        .Field("onClick", &Button::onClick)
        .Field("interactable", &Button::interactable)
        .Field("pressedTint", &Button::pressedTint)
        .Operation("SetInteractable", &Button::SetInteractable);
}

} // namespace engine
