/*
 * Keeps the physics settings that outlive any one world and forwards game queries to the world of
 * the active scene. Settings sit in a single engine-state record, so they can be set with no scene
 * active. Queries look the world up afresh on each call and report nothing found when no scene is
 * active.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/EngineState.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"

#include <array>

namespace engine {
namespace {
constexpr Vec2 kDefaultGravity{0, -9.81f};
// The layer collision matrix and the gravity new worlds start with.
struct PhysicsSettings {
    Vec2 gravity = kDefaultGravity;
    std::array<LayerMask, 32> layerMasks{};
    Physics2D::StepHook beforeStep;
    Physics2D::StepHook afterStep;
};
PhysicsSettings& Settings() {
    return EngineState<PhysicsSettings>();
}

PhysicsWorld* ActiveWorld() {
    Scene* scene = SceneManager::ActiveScene();
    return scene ? &PhysicsWorld::Of(*scene) : nullptr;
}
} // namespace

// Replaces both hooks together: to change one, pass the other again, or an empty function removes
// it.
void Physics2D::SetStepHooks(StepHook before, StepHook after) {
    Settings().beforeStep = std::move(before);
    Settings().afterStep = std::move(after);
}
const Physics2D::StepHook& Physics2D::BeforeStepHook() {
    return Settings().beforeStep;
}
const Physics2D::StepHook& Physics2D::AfterStepHook() {
    return Settings().afterStep;
}

Vec2 Physics2D::Gravity() {
    return Settings().gravity;
}

void Physics2D::SetGravity(Vec2 g) {
    Settings().gravity = g;
    // Of the existing worlds, only the active scene's is told here; the stored value is kept even
    // without one.
    if (PhysicsWorld* world = ActiveWorld()) world->SetGravity(g);
}

Collider2D* Physics2D::OverlapCircle(Vec2 centre, float radius, LayerMask mask) {
    PhysicsWorld* world = ActiveWorld();
    return world ? world->OverlapCircle(centre, radius, mask) : nullptr;
}

RaycastHit2D Physics2D::Linecast(Vec2 a, Vec2 b, LayerMask mask, bool includeTriggers) {
    PhysicsWorld* world = ActiveWorld();
    return world ? world->Linecast(a, b, mask, includeTriggers) : RaycastHit2D{};
}

void Physics2D::SetLayerCollisionMask(int layer, LayerMask mask) {
    auto& masks = Settings().layerMasks;
    // Layers 0 to 31 are valid; -1 or 32 is ignored. Only this layer's entry changes, not those of
    // the layers in the mask.
    if (layer >= 0 && layer < static_cast<int>(masks.size())) masks[layer] = mask;
}

LayerMask Physics2D::LayerCollisionMask(int layer) {
    const auto& masks = Settings().layerMasks;
    if (layer >= 0 && layer < static_cast<int>(masks.size())) return masks[layer];
    return LayerMask{};
}

} // namespace engine
