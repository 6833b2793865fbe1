#include "game/run/RunnerRespawn.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "game/run/CameraBehaviour.h"
#include "game/run/Player.h"
#include "game/run/RunEvents.h"

namespace game {

namespace {
// After a respawn the runner drops quickly onto the road, then falls normally again.
constexpr float kRespawnFallMultiplier = 5.0f;
constexpr float kRespawnFallTime = 0.5f;
constexpr float kSettledFallMultiplier = 1.7f;
} // namespace

void RunnerRespawn::SetRespawnPoint(engine::Vec3 position) {
    // A save point reached while dying (rolling back into one) is not kept.
    if (runner.inDieMode) return;
    runner.savePoint = position;
}

void RunnerRespawn::RespawnPlayer() {
    ResetAllNinjaPositions();
    runner.GetTransform().SetPosition(runner.savePoint);
    runner.Object().SetActive(true);
    runner.hud.UpdateHUDHeart();
    if (CameraBehaviour* follower = runner.parts.cameraBehaviour.Get())
        follower->ReturnToSavedPosition();
    runner.GetScene().Events().Publish(RunnerRespawned{});
    runner.StartSequence(FallRest());
}

engine::Sequence RunnerRespawn::FallRest() {
    runner.fallMultiplier = kRespawnFallMultiplier;
    co_await engine::WaitSeconds{kRespawnFallTime};
    runner.fallMultiplier = kSettledFallMultiplier;
}

void RunnerRespawn::ResetAllNinjaPositions() {
    runner.GetScene().Events().Publish(NinjasToStart{});
}

} // namespace game
