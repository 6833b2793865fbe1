/*
 * Relates screen pixels to a canvas's reference pixels. ScaleFor takes the factor from the heights
 * alone and SizeFor divides both sides of the screen by it, so a wider screen gives a wider
 * canvas, not larger widgets. Scale and Size feed them the shared screen size that SetScreenSize
 * replaces.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineState.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"

#include <optional>

namespace engine {

namespace {
// The screen the canvases were last drawn on.
struct CanvasScreen {
    // Empty until the first SetScreenSize, which makes ScreenSize fall back to the configured
    // size.
    std::optional<Vec2> size;
};
std::optional<Vec2>& CurrentScreen() {
    return EngineState<CanvasScreen>().size;
}
} // namespace

float Canvas::ScaleFor(Vec2 screenSize) const {
    // A degenerate screen or reference (zero or negative) must not divide by zero.
    if (referenceResolution.y <= 0 || screenSize.y <= 0) return 1.0f;
    return screenSize.y / referenceResolution.y;
}

Vec2 Canvas::SizeFor(Vec2 screenSize) const {
    float scale = ScaleFor(screenSize);
    if (screenSize.x <= 0 || screenSize.y <= 0) return referenceResolution;
    // A 2560x1440 screen with a 1080-high reference has scale 1.333 and gives a canvas of
    // 1920x1080.
    return {screenSize.x / scale, screenSize.y / scale};
}

Vec2 Canvas::ScreenSize() {
    if (const auto& screen = CurrentScreen()) return *screen;
    if (Engine::Exists()) {
        const auto& config = Engine::Get().Config();
        return {static_cast<float>(config.width), static_cast<float>(config.height)};
    }
    return {1920, 1080};
}

void Canvas::SetScreenSize(Vec2 screenSize) {
    CurrentScreen() = screenSize;
}

Canvas* CanvasOf(const SceneObject& object) {
    // Starts at the object itself, so with nested canvases the innermost one wins.
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (auto* canvas = o->GetComponent<Canvas>()) return canvas;
    return nullptr;
}

SPRINTWAY_COMPONENT(Canvas) {
    type.Field("referenceResolution", &Canvas::referenceResolution)
        .Field("sortingOrder", &Canvas::sortingOrder);
}

} // namespace engine
