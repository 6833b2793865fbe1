#pragma once
// The root of a user interface. Widgets under it are laid out in reference pixels and the
// whole canvas is scaled to the screen (matching height), so a 1920x1080 layout also fits a
// 2340x1080 phone. Higher sortingOrder draws on top of other canvases.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1920, 1080};
    int sortingOrder = 0;

    // Screen pixels per reference pixel and the canvas size in reference pixels for a screen.
    float ScaleFor(Vec2 screenSize) const;
    Vec2 SizeFor(Vec2 screenSize) const;
    // The same for the screen the interface is currently shown on.
    float Scale() const { return ScaleFor(ScreenSize()); }
    Vec2 Size() const { return SizeFor(ScreenSize()); }

    // The screen the interface is laid out for, in pixels. Drawing and pointer dispatch set it
    // every frame; before that it is the engine's configured size (1920x1080 without one).
    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 screenSize);
};

// The canvas an object belongs to: its own or its nearest ancestor's. Null when none.
Canvas* CanvasOf(const SceneObject& object);

} // namespace engine
