#include "game/run/TouchButtonLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AssistSettings.h"

namespace game {

void TouchButtonLayout::OnCreate() {
    jump = Remember(jumpButton);
    turbo = Remember(turboButton);
    // Before anything takes the buttons' places on its first frame (the first run's hint).
    const AssistSettings assists = Assists();
    Apply(assists.buttonScale, assists.leftHanded);
}

void TouchButtonLayout::OnUpdate() {
    // The pause menu's settings can change the choice in the middle of a run.
    const AssistSettings assists = Assists();
    if (assists.buttonScale != appliedScale || assists.leftHanded != appliedLeftHanded)
        Apply(assists.buttonScale, assists.leftHanded);
}

TouchButtonLayout::Placed TouchButtonLayout::Remember(engine::SceneObject* button) {
    Placed placed;
    placed.rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (!placed.rect) return placed;
    placed.anchorMin = placed.rect->anchorMin;
    placed.anchorMax = placed.rect->anchorMax;
    placed.pivot = placed.rect->pivot;
    placed.anchoredPosition = placed.rect->anchoredPosition;
    placed.sizeDelta = placed.rect->sizeDelta;
    return placed;
}

void TouchButtonLayout::Lay(const Placed& button, float scale, bool mirrored) {
    if (!button.rect) return;
    engine::RectTransform& rect = *button.rect;
    // The distance from the screen's edge stays; the button grows about its pivot, which the
    // scene puts in the corner the button is anchored to.
    rect.sizeDelta = button.sizeDelta * scale;
    rect.anchorMin = button.anchorMin;
    rect.anchorMax = button.anchorMax;
    rect.pivot = button.pivot;
    rect.anchoredPosition = button.anchoredPosition;
    if (!mirrored) return;
    rect.anchorMin.x = 1 - button.anchorMax.x;
    rect.anchorMax.x = 1 - button.anchorMin.x;
    rect.pivot.x = 1 - button.pivot.x;
    rect.anchoredPosition.x = -button.anchoredPosition.x;
}

void TouchButtonLayout::Apply(int buttonScale, bool leftHanded) {
    appliedScale = buttonScale;
    appliedLeftHanded = leftHanded;
    const float scale = static_cast<float>(buttonScale) / 100.0f;
    Lay(jump, scale, leftHanded);
    Lay(turbo, scale, leftHanded);
}

SPRINTWAY_COMPONENT(TouchButtonLayout) {
    using L = TouchButtonLayout;
    type.Field("jumpButton", &L::jumpButton, engine::kRequired)
        .Field("turboButton", &L::turboButton, engine::kRequired);
}

} // namespace game
