/*
 * Converts between screen pixels and world units and picks the camera to convert through.
 * ViewHeight fixes one scale for both axes, and both conversions start from the same shaken,
 * offset eye, so they undo each other.
 */
#include "engine/render/Camera.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ComponentRegistry.h"

#include <algorithm>

namespace engine {

float Camera::ViewHeight(Vec2 screenSize) const {
    // With viewHeight 9 and minViewWidth 16, a 1024x768 screen gets 16 * 768 / 1024 = 12 units of
    // height, while 1920x1080 stays at 9.
    if (minViewWidth > 0 && screenSize.x > 0 && screenSize.y > 0)
        return std::max(viewHeight, minViewWidth * screenSize.y / screenSize.x);
    return viewHeight;
}

// World y grows upwards and screen y downwards, hence the minus: at 100 pixels per unit, a point
// one unit above the eye lands 100 pixels above the middle.
Vec2 Camera::WorldToScreen(Vec2 world, Vec2 screenSize) const {
    Vec2 eye = GetTransform().Position().XY() + shake + viewOffset;
    float ppu = PixelsPerUnit(screenSize);
    return {screenSize.x * 0.5f + (world.x - eye.x) * ppu,
            screenSize.y * 0.5f - (world.y - eye.y) * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 screen, Vec2 screenSize) const {
    Vec2 eye = GetTransform().Position().XY() + shake + viewOffset;
    float unitsPerPixel = ViewHeight(screenSize) / screenSize.y;
    return {eye.x + (screen.x - screenSize.x * 0.5f) * unitsPerPixel,
            eye.y - (screen.y - screenSize.y * 0.5f) * unitsPerPixel};
}

Camera* Camera::MainOf(const Scene& scene) {
    auto cameras = scene.FindComponents<Camera>();
    for (auto* camera : cameras)
        if (camera->isMain) return camera;
    return cameras.empty() ? nullptr : cameras.front();
}

Camera* Camera::Main() {
    Scene* scene = SceneManager::ActiveScene();
    // Null as well when no scene is active.
    return scene ? MainOf(*scene) : nullptr;
}

SPRINTWAY_COMPONENT(Camera) {
    type.Field("viewHeight", &Camera::viewHeight)
        .Field("minViewWidth", &Camera::minViewWidth)
        .Field("depth", &Camera::depth)
        .Field("clearBackground", &Camera::clearBackground)
        .Field("background", &Camera::background)
        .Field("isMain", &Camera::isMain);
}

} // namespace engine
