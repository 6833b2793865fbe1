#include "game/world/CoinTargetBehaviour.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::Vec3 CoinTargetBehaviour::GetPosCoinOnCanvas() {
    if (!coinHud) return lastKnown_;
    auto* rect = coinHud->GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = engine::CanvasOf(*coinHud);
    if (!rect || !canvas) {
        // An icon placed in the world rather than on the HUD is its own world position.
        lastKnown_ = coinHud->GetTransform().Position();
        return lastKnown_;
    }
    // At the finish the main camera gives way to the party camera: whichever shows the world.
    const engine::Camera* camera = engine::Camera::MainOf(GetScene());
    if (!camera) return lastKnown_;

    engine::Vec2 screenSize = engine::Canvas::ScreenSize();
    engine::Rect r = rect->CanvasRect();
    float scale = canvas->ScaleFor(screenSize);
    engine::Vec2 screen{(r.x + r.w * 0.5f) * scale, (r.y + r.h * 0.5f) * scale};
    engine::Vec2 world = camera->ScreenToWorld(screen, screenSize);
    lastKnown_ = {world.x, world.y, 0};
    return lastKnown_;
}

SPRINTWAY_COMPONENT_NAMED(CoinTargetBehaviour, "CoinTargetBehaviour") {
    type.Field("coinHud", &CoinTargetBehaviour::coinHud);
}

} // namespace game
