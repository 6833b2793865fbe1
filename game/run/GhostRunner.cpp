#include "game/run/GhostRunner.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/GhostStore.h"
#include "game/run/Player.h"
#include "game/run/RunContentVersion.h"

#include <cmath>

namespace game {

void GhostRunner::OnStart() {
    sprite_ = GetComponent<engine::SpriteRenderer>();
    animator_ = GetComponent<engine::Animator>();
    Place(std::nullopt);
}

void GhostRunner::LoadBestRun() {
    loaded_ = true;
    engine::Scene& scene = GetScene();
    if (!scene.FindComponent<Player>(true)) return;
    ghost_ = StoredBestRunOn(scene.Name(), RunContentVersion(scene.Name()));
}

void GhostRunner::OnUpdate() {
    const long steps = GetScene().Physics().StepCount();
    if (!loaded_ && steps > 0) LoadBestRun();
    if (!ghost_ || GhostHidden()) {
        Place(std::nullopt);
        return;
    }
    // The runner is drawn between its last two steps; the ghost at the same point of its run.
    Place(GhostPositionAt(*ghost_, static_cast<double>(steps - 1) + engine::Time::Interpolation()));
}

void GhostRunner::Place(std::optional<engine::Vec2> position) {
    if (engine::SpriteRenderer* sprite = sprite_.Get()) sprite->visible = position.has_value();
    // A ghost not drawn (a menu, no best run yet) costs no animation either.
    engine::Animator* animator = animator_.Get();
    if (animator && animator->Enabled() != position.has_value())
        animator->SetEnabled(position.has_value());
    if (!position) return;
    engine::Transform& transform = GetTransform();
    transform.SetPosition({position->x, position->y, transform.Position().z});
    // Running while it keeps to the ground; in the air the animator shows the rise and fall.
    if (animator) animator->SetBool("isRunning", std::fabs(position->y - lastY_) < 0.005f);
    lastY_ = position->y;
}

bool GhostRunner::Drawn() const {
    const engine::SpriteRenderer* sprite = sprite_.Get();
    return sprite && sprite->visible;
}

SPRINTWAY_COMPONENT(GhostRunner) {}

} // namespace game
