#include "game/world/CoinTargetBehaviour.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

engine::Vec3 CoinTargetBehaviour::GetPosCoinOnCanvas() {
    const long frame = engine::Time::FrameCount();
    if (frame != answeredFrame_) {
        answeredFrame_ = frame;
        lastKnown_ = Compute();
    }
    return lastKnown_;
}

engine::Vec3 CoinTargetBehaviour::Compute() {
    engine::SceneObject* icon = coinHud.Get();
    if (!icon) return lastKnown_;
    auto* rect = icon->GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = engine::CanvasOf(*icon);
    if (!rect || !canvas) {
        // An icon placed in the world rather than on the HUD is its own world position.
        return icon->GetTransform().Position();
    }
    // At the finish the main camera gives way to the party camera: whichever shows the world.
    engine::Camera* camera = camera_.Get();
    if (!camera || !camera->isMain || !camera->IsActiveAndEnabled()) {
        camera = engine::Camera::MainOf(GetScene());
        camera_ = camera;
    }
    if (!camera) return lastKnown_;

    engine::Vec2 screenSize = engine::Canvas::ScreenSize();
    engine::Rect r = rect->CanvasRect();
    float scale = canvas->ScaleFor(screenSize);
    engine::Vec2 screen{(r.x + r.w * 0.5f) * scale, (r.y + r.h * 0.5f) * scale};
    engine::Vec2 world = camera->ScreenToWorld(screen, screenSize);
    return {world.x, world.y, 0};
}

SPRINTWAY_COMPONENT_NAMED(CoinTargetBehaviour, "CoinTargetBehaviour") {
    type.Field("coinHud", &CoinTargetBehaviour::coinHud);
}

} // namespace game
