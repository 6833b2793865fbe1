#include "engine/render/WorldPrepare.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/render/AnimationController.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

#include <cmath>
#include <set>
#include <string>

namespace engine {

namespace {

// The whole-pixel widths a sprite `size` pixels wide is drawn at: its edges are rounded to
// whole pixels where it stands, so as it moves it is one or the other of the two whole
// numbers around its size.
std::vector<int> DrawnWidths(float size) {
    std::vector<int> widths;
    const int low = static_cast<int>(std::floor(size));
    const int high = static_cast<int>(std::ceil(size));
    if (low >= 1) widths.push_back(low);
    if (high != low && high >= 1) widths.push_back(high);
    return widths;
}

// The pictures one sprite may show: its own and every frame of its animations; and the
// factors its animations scale it by (a pulse, a shrink), drawn through stepped pictures.
struct SpriteLooks {
    std::set<std::string> pictures;
    std::set<std::string> scaledOrTurned; // pictures shown while a motion scales or turns them
    std::vector<float> scales{1};
};

void AddAnimationLooks(const Animator& animator, SpriteLooks& looks) {
    if (animator.controller.empty()) return;
    const ControllerParse parsed = LoadAnimationController(animator.controller);
    if (!parsed.controller) return;
    for (const AnimationState& state : parsed.controller->states) {
        looks.pictures.insert(state.frames.begin(), state.frames.end());
        for (const AnimationMotion& motion : state.motions) {
            using Kind = AnimationMotion::Kind;
            if (motion.kind == Kind::Bob || motion.kind == Kind::Fade) continue;
            // A state without frames moves whatever picture the sprite shows then.
            if (state.frames.empty())
                looks.scaledOrTurned.insert(looks.pictures.begin(), looks.pictures.end());
            looks.scaledOrTurned.insert(state.frames.begin(), state.frames.end());
            // Sampled finely enough that every quarter-octave step it passes is made.
            constexpr int kSamples = 16;
            if (motion.kind == Kind::Pulse)
                for (int i = 1; i <= kSamples; ++i)
                    looks.scales.push_back(1 + std::fabs(motion.amplitude) * i / kSamples);
            if (motion.kind == Kind::ShrinkSpin)
                for (int i = 1; i < kSamples; ++i)
                    looks.scales.push_back(1 - static_cast<float>(i) / kSamples);
        }
    }
}

void PrepareSprite(SDL_Renderer* renderer, const SpriteRenderer& sprite, float pixelsPerUnit) {
    SpriteLooks looks;
    if (!sprite.sprite.empty()) looks.pictures.insert(sprite.sprite);
    if (const auto* animator = sprite.GetComponent<Animator>()) AddAnimationLooks(*animator, looks);
    looks.pictures.erase("");
    looks.scaledOrTurned.erase("");
    if (looks.pictures.empty()) return;

    const Transform& transform = sprite.GetTransform();
    const Vec2 scale = transform.LossyScale();
    const float sx = sprite.size.x * scale.x, sy = sprite.size.y * scale.y;
    const float width = std::fabs(sx) * pixelsPerUnit, height = std::fabs(sy) * pixelsPerUnit;
    if (width < 0.5f || height < 0.5f) return;
    const bool flipped = sprite.flipX != (sx < 0) || sprite.flipY != (sy < 0);
    const bool upright = !flipped && std::fmod(transform.DrawnRotation(), 360.0f) == 0;

    for (const std::string& picture : looks.pictures) {
        if (upright) {
            for (int w : DrawnWidths(width))
                for (int h : DrawnWidths(height))
                    PrepareSizedTexture(renderer, picture, w, h);
        } else {
            GetTexture(renderer, picture, static_cast<int>(std::ceil(width)),
                       static_cast<int>(std::ceil(height)));
        }
    }
    // Scaled or turned, a sprite is drawn from the stepped pictures; at rest it may be drawn
    // turned too (a spin passes through upright only now and then).
    for (const std::string& picture : looks.scaledOrTurned)
        for (float factor : looks.scales)
            GetTexture(renderer, picture, static_cast<int>(std::ceil(width * factor)),
                       static_cast<int>(std::ceil(height * factor)));
}

void CollectSprites(const SceneObject& object, std::vector<const SpriteRenderer*>& out) {
    for (const auto& component : object.Components())
        if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component.get()))
            out.push_back(sprite);
    for (const SceneObject* child : object.Children())
        CollectSprites(*child, out);
}

} // namespace

void PrepareWorld(SDL_Renderer* renderer, const Scene& scene,
                  const std::vector<const ObjectTemplate*>& templates, Vec2 screenSize) {
    if (!renderer || screenSize.x <= 0 || screenSize.y <= 0) return;
    std::set<float> pixelsPerUnit;
    for (const Camera* camera : scene.FindComponents<Camera>(true))
        if (camera->viewHeight > 0) pixelsPerUnit.insert(camera->PixelsPerUnit(screenSize));
    if (pixelsPerUnit.empty()) return;

    std::vector<const SpriteRenderer*> sprites;
    for (const SpriteRenderer* sprite : scene.FindComponents<SpriteRenderer>(true))
        sprites.push_back(sprite);
    for (const ObjectTemplate* objectTemplate : templates)
        if (const SceneObject* prototype = objectTemplate->Prototype())
            CollectSprites(*prototype, sprites);
    for (float ppu : pixelsPerUnit)
        for (const SpriteRenderer* sprite : sprites)
            PrepareSprite(renderer, *sprite, ppu);
}

} // namespace engine
