/*
 * Turns a sprite's colour and fade into drawable channels, and registers its fields by name,
 * leaving out the animation ones.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/data/ComponentRegistry.h"

namespace engine {

namespace {
// NaN counts as nothing: a broken fade must hide the sprite, not flash it.
float Unit(float v) {
    // Negated because NaN fails every comparison: v <= 0 would let it reach the next line and
    // return 1.
    if (!(v > 0)) return 0;
    return v < 1 ? v : 1;
}
} // namespace

void SpriteRenderer::ResetAnimation() {
    animOffset = {};
    animScale = {1, 1};
    animRotation = 0;
    animAlpha = 1;
}

Color SpriteRenderer::DrawnColor() const {
    // Alphas are clamped before multiplying, so -0.5 and -1 give 0, not 0.5.
    return {Unit(color.r), Unit(color.g), Unit(color.b), Unit(color.a) * Unit(animAlpha)};
}

SPRINTWAY_COMPONENT(SpriteRenderer) {
    type.Field("sprite", &SpriteRenderer::sprite)
        .Field("size", &SpriteRenderer::size)
        .Field("color", &SpriteRenderer::color)
        .Field("sortingOrder", &SpriteRenderer::sortingOrder)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("visible", &SpriteRenderer::visible);
}

} // namespace engine
