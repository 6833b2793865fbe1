#pragma once
// Draws one sprite (an SVG or PNG under assets/sprites/) centred on its object, scaled by the
// object's transform. Higher sortingOrder draws on top.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {

class SpriteRenderer : public Component {
public:
    std::string sprite; // "sprites/runner/run1.svg"
    Vec2 size{1, 1};    // world units at scale 1
    Color color;        // multiplies the sprite; alpha below 0 draws as invisible
    int sortingOrder = 0;
    bool flipX = false;
    bool flipY = false;
    bool visible = true;

    // Look-only motion set by the Animator (a bob, a spin, a pulse, a fade). It changes what
    // is drawn, never the object's Transform, so physics and game code see the real place.
    Vec2 animOffset;        // world units, added to the drawn centre
    Vec2 animScale{1, 1};   // multiplies the drawn size
    float animRotation = 0; // degrees counter-clockwise, added to the object's rotation
    float animAlpha = 1;    // multiplies color.a

    void SetColor(Color c) { color = c; }
    Color GetColor() const { return color; }
    void SetVisible(bool v) { visible = v; }
    bool IsVisible() const { return visible; }
    // Resets the Animator's motion to none.
    void ResetAnimation();

    // The colour the sprite is drawn with: every channel within 0..1, the fade applied. A
    // coin that fades past 0 stays invisible instead of wrapping round to opaque.
    Color DrawnColor() const;
};

} // namespace engine
