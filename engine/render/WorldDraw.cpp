#include "engine/render/WorldDraw.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCommands.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool OffScreen(const SpriteQuad& quad, Vec2 screenSize) {
    float reach = 0.5f * std::sqrt(quad.size.x * quad.size.x + quad.size.y * quad.size.y);
    return quad.center.x + reach < 0 || quad.center.y + reach < 0 ||
           quad.center.x - reach > screenSize.x || quad.center.y - reach > screenSize.y;
}

void DrawSprite(SDL_Renderer* renderer, const SpriteRenderer& sprite, const Camera& camera,
                Vec2 screenSize) {
    Color color = sprite.DrawnColor();
    if (color.a <= 0) return;
    SpriteQuad quad = PlaceSprite(sprite, camera, screenSize);
    if (quad.size.x < 0.5f || quad.size.y < 0.5f || OffScreen(quad, screenSize)) return;

    Rgba8 mod{ChannelByte(color.r), ChannelByte(color.g), ChannelByte(color.b),
              ChannelByte(color.a)};
    int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_FRect dst{quad.center.x - quad.size.x * 0.5f, quad.center.y - quad.size.y * 0.5f,
                  quad.size.x, quad.size.y};
    // Most sprites stand upright: they get a picture of exactly their size on screen, so
    // drawing it is a plain copy rather than a scaled one.
    if (flip == 0 && std::fmod(quad.screenAngle, 360.0f) == 0) {
        // Edges on whole pixels, so road tiles laid end to end meet without a seam.
        float left = std::round(dst.x), top = std::round(dst.y);
        SDL_FRect snapped{left, top, std::round(dst.x + dst.w) - left,
                          std::round(dst.y + dst.h) - top};
        if (snapped.w < 1 || snapped.h < 1) return;
        // A sprite the animator stretches changes size every frame: it keeps the stepped
        // pictures, drawn scaled, instead of a picture per size.
        bool steady = sprite.animScale.x == 1 && sprite.animScale.y == 1;
        SDL_Texture* texture =
            sprite.sprite.empty() ? GetWhiteTexture(renderer)
            : steady ? GetSizedTexture(renderer, sprite.sprite, static_cast<int>(snapped.w),
                                       static_cast<int>(snapped.h))
                     : GetTexture(renderer, sprite.sprite, static_cast<int>(snapped.w),
                                  static_cast<int>(snapped.h));
        DrawCopy(renderer, texture, nullptr, snapped, mod);
        return;
    }
    SDL_Texture* texture =
        sprite.sprite.empty()
            ? GetWhiteTexture(renderer)
            : GetTexture(renderer, sprite.sprite, static_cast<int>(std::ceil(quad.size.x)),
                         static_cast<int>(std::ceil(quad.size.y)));
    DrawCopy(renderer, texture, nullptr, dst, mod, quad.screenAngle, flip);
}

} // namespace

SpriteQuad PlaceSprite(const SpriteRenderer& sprite, const Camera& camera, Vec2 screenSize) {
    const Transform& transform = sprite.GetTransform();
    Vec2 scale = transform.LossyScale();
    // Bodies are drawn between their last two physics steps, so motion at 50 steps a second
    // looks even on a 60 or 120 Hz screen.
    Vec3 position = transform.DrawnPosition();
    Vec2 center = camera.WorldToScreen(position.XY() + sprite.animOffset, screenSize);
    float ppu = camera.PixelsPerUnit(screenSize);
    float sx = sprite.size.x * scale.x * sprite.animScale.x;
    float sy = sprite.size.y * scale.y * sprite.animScale.y;

    SpriteQuad quad;
    quad.center = center;
    quad.size = {std::fabs(sx) * ppu, std::fabs(sy) * ppu};
    // World rotation is counter-clockwise with y up; the screen turns clockwise with y down.
    quad.screenAngle = -(transform.DrawnRotation() + sprite.animRotation);
    quad.flipX = sprite.flipX != (sx < 0);
    quad.flipY = sprite.flipY != (sy < 0);
    return quad;
}

std::vector<SpriteRenderer*> SpritesInDrawOrder(const Scene& scene) {
    auto sprites = scene.FindComponents<SpriteRenderer>();
    std::erase_if(sprites, [](SpriteRenderer* s) { return !s->visible; });
    std::stable_sort(sprites.begin(), sprites.end(), [](SpriteRenderer* a, SpriteRenderer* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return sprites;
}

std::vector<Camera*> CamerasInDrawOrder(const Scene& scene) {
    auto cameras = scene.FindComponents<Camera>();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void DrawWorld(SDL_Renderer* renderer, const Scene& scene, Vec2 screenSize) {
    if (screenSize.x <= 0 || screenSize.y <= 0) return;
    auto cameras = CamerasInDrawOrder(scene);
    if (cameras.empty()) return;
    auto sprites = SpritesInDrawOrder(scene);
    for (Camera* camera : cameras) {
        if (camera->clearBackground) {
            Color bg = camera->background;
            DrawClear(renderer, {ChannelByte(std::clamp(bg.r, 0.0f, 1.0f)),
                                 ChannelByte(std::clamp(bg.g, 0.0f, 1.0f)),
                                 ChannelByte(std::clamp(bg.b, 0.0f, 1.0f)), 255});
        }
        if (!(camera->viewHeight > 0)) continue;
        for (SpriteRenderer* sprite : sprites)
            DrawSprite(renderer, *sprite, *camera, screenSize);
    }
}

} // namespace engine
