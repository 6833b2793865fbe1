#pragma once
// Draws one sprite (an SVG or PNG under assets/sprites/) centred on its object, scaled by the
// object's transform. Higher sortingOrder draws on top.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {

class SpriteRenderer : public Component {
public:
    std::string sprite;   // "sprites/runner/run1.svg"
    Vec2 size{1, 1};      // world units at scale 1
    Color color;          // multiplies the sprite; alpha below 0 draws as invisible
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    bool visible = true;

    void SetColor(Color c) { color = c; }
    Color GetColor() const { return color; }
    void SetVisible(bool v) { visible = v; }
    bool IsVisible() const { return visible; }
};

} // namespace engine
