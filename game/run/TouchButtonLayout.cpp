#include "game/run/TouchButtonLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AssistSettings.h"

#include <algorithm>

namespace game {

void TouchButtonLayout::OnCreate() {
    jump = Remember(jumpButton.Get());
    turbo = Remember(turboButton.Get());
    for (const engine::ObjectRef<>& companion : jumpCompanions)
        jumpBeside.push_back(Remember(companion.Get()));
    for (const engine::ObjectRef<>& companion : turboCompanions)
        turboBeside.push_back(Remember(companion.Get()));
    // Before anything takes the buttons' places on its first frame (the first run's hint).
    const AssistSettings assists = Assists();
    Apply(assists.buttonScale, assists.leftHanded);
}

void TouchButtonLayout::OnStart() {
    camera = engine::Camera::MainOf(GetScene());
    LiftView();
}

void TouchButtonLayout::OnUpdate() {
    // The pause menu's settings can change the choice in the middle of a run.
    const AssistSettings assists = Assists();
    if (assists.buttonScale != appliedScale || assists.leftHanded != appliedLeftHanded)
        Apply(assists.buttonScale, assists.leftHanded);
    // Every frame: the screen's shape decides how far a reference pixel reaches in the world.
    LiftView();
}

void TouchButtonLayout::LiftView() {
    const engine::Canvas* canvas = engine::CanvasOf(Object());
    const engine::Vec2 screen = engine::Canvas::ScreenSize();
    engine::Camera* view = camera.Get();
    if (!liftsView || !view || !canvas || screen.x <= 0 || screen.y <= 0) return;
    const float scale = static_cast<float>(appliedScale) / 100.0f;
    const float tallest = std::max(jump.sizeDelta.y, turbo.sizeDelta.y);
    const float growth = std::max(0.0f, (scale - 1) * tallest) * canvas->ScaleFor(screen);
    // The view moves down, so the world moves up on the screen.
    view->viewOffset = {0, -growth / view->PixelsPerUnit(screen)};
}

TouchButtonLayout::Placed TouchButtonLayout::Remember(engine::SceneObject* button) {
    Placed placed;
    engine::RectTransform* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    placed.rect = rect;
    if (!rect) return placed;
    placed.anchorMin = rect->anchorMin;
    placed.anchorMax = rect->anchorMax;
    placed.pivot = rect->pivot;
    placed.anchoredPosition = rect->anchoredPosition;
    placed.sizeDelta = rect->sizeDelta;
    return placed;
}

void TouchButtonLayout::Lay(const Placed& button, float scale, bool mirrored) {
    engine::RectTransform* placed = button.rect.Get();
    if (!placed) return;
    engine::RectTransform& rect = *placed;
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
    for (const Placed& companion : jumpBeside)
        Follow(companion, jump, scale, leftHanded);
    for (const Placed& companion : turboBeside)
        Follow(companion, turbo, scale, leftHanded);
}

void TouchButtonLayout::Follow(const Placed& companion, const Placed& button, float scale,
                               bool mirrored) {
    if (!companion.rect) return;
    Placed moved = companion;
    // Away from the button's corner: up, and sideways by half, as the button's centre moves.
    const engine::Vec2 growth = button.sizeDelta * (scale - 1);
    const float away = button.pivot.x > 0.5f ? -1.0f : 1.0f;
    moved.anchoredPosition.x += away * growth.x / 2;
    moved.anchoredPosition.y += growth.y;
    moved.sizeDelta = companion.sizeDelta;
    Lay(moved, 1, mirrored);
}

SPRINTWAY_COMPONENT(TouchButtonLayout) {
    using L = TouchButtonLayout;
    type.Field("jumpButton", &L::jumpButton, engine::kRequired)
        .Field("turboButton", &L::turboButton, engine::kRequired)
        .Field("jumpCompanions", &L::jumpCompanions)
        .Field("turboCompanions", &L::turboCompanions)
        .Field("liftsView", &L::liftsView);
}

} // namespace game
