#include "game/world/CoinTargetBehaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {
engine::Vec2 ScreenSize() {
    if (!engine::Engine::Exists()) return {1920, 1080};
    engine::Engine& e = engine::Engine::Get();
    if (engine::Renderer* r = e.GetRenderer()) return r->ScreenSize();
    return {static_cast<float>(e.Config().width), static_cast<float>(e.Config().height)};
}

const engine::Canvas* CanvasOf(const engine::SceneObject& widget) {
    for (const engine::SceneObject* o = &widget; o; o = o->Parent())
        if (auto* canvas = o->GetComponent<engine::Canvas>()) return canvas;
    return nullptr;
}

// The main camera, or, while the finish has switched it off for the party camera, whichever
// camera is showing the world.
const engine::Camera* ViewingCamera(const engine::Scene& scene) {
    if (const engine::Camera* main = engine::Camera::Main()) return main;
    return scene.FindComponent<engine::Camera>();
}
} // namespace

engine::Vec3 CoinTargetBehaviour::GetPosCoinOnCanvas() {
    if (!coinHud) return lastKnown_;
    auto* rect = coinHud->GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = CanvasOf(*coinHud);
    if (!rect || !canvas) {
        // An icon placed in the world rather than on the HUD is its own world position.
        lastKnown_ = coinHud->GetTransform().Position();
        return lastKnown_;
    }
    const engine::Camera* camera = ViewingCamera(GetScene());
    if (!camera) return lastKnown_;

    engine::Vec2 screenSize = ScreenSize();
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
