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
};

} // namespace engine
