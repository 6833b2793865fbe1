#include "game/ui/WorldPointCaption.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

void WorldPointCaption::OnStart() {
    if (!target) target = Object().Parent();
    // Measured from the canvas's lower left corner, so a screen point needs no anchor sums.
    if (auto* rect = GetComponent<engine::RectTransform>()) {
        rect->anchorMin = {0, 0};
        rect->anchorMax = {0, 0};
    }
    Place();
}

void WorldPointCaption::OnUpdate() {
    Place();
}

void WorldPointCaption::Place() {
    auto* rect = GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = engine::CanvasOf(Object());
    const engine::Camera* camera = engine::Camera::MainOf(GetScene());
    const engine::SceneObject* place = target.Get();
    // A place that has gone (its stretch of road removed) leaves the caption where it was.
    if (!rect || !canvas || !camera || !place) return;
    const engine::Vec2 screen = engine::Canvas::ScreenSize();
    const engine::Vec3 at = place->GetTransform().DrawnPosition();
    const engine::Vec2 shown = camera->WorldToScreen({at.x + offset.x, at.y + offset.y}, screen);
    const float scale = canvas->ScaleFor(screen);
    rect->anchoredPosition = {shown.x / scale, (screen.y - shown.y) / scale};
}

SPRINTWAY_COMPONENT(WorldPointCaption) {
    type.Field("target", &WorldPointCaption::target).Field("offset", &WorldPointCaption::offset);
}

} // namespace game
