/*
 * Ties the runner's parts together and passes outside calls on to the class that does the work.
 * OnStart finds the body, colliders and scene objects that those classes then reach through the
 * shared parts. Each physics step settles the ground, then the jump, then the forward speed, while
 * the frame update only clamps the position, refreshes the counters and stops the running state on
 * death. Stop mode and die mode cut both paths short.
 */
#include "game/run/Player.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameController.h"
#include "game/run/CameraBehaviour.h"
#include "game/run/RunContentVersion.h"
#include "game/run/RunInputTaking.h"

namespace game {

engine::Collider2D* Player::MainCollider() const {
    return parts.mainCollider.Get();
}

engine::Collider2D* Player::CircleCollider() const {
    return parts.circleCollider.Get();
}

// RunContentVersion keeps its result per scene, so the value dropped here spares later calls the
// reading and hashing in the middle of a run.
void Player::OnCreate() {
    motion.Create();
    // The run's recording names its content; reckoned now, under the loading panel.
    RunContentVersion(GetScene().Name());
}

void Player::OnStart() {
    auto& scene = GetScene();
    parts.body = GetComponent<engine::Rigidbody2D>();
    parts.animator = GetComponent<engine::Animator>();
    auto colliders = Object().GetComponents<engine::Collider2D>();
    parts.mainCollider = colliders.empty() ? nullptr : colliders.front();
    // The first circle collider that is not the main one is taken. If the main collider is itself
    // a circle it is passed over, so switching the rolling body off below cannot switch off the
    // main one.
    for (auto* c : colliders)
        if (c != parts.mainCollider && dynamic_cast<engine::CircleCollider2D*>(c)) {
            parts.circleCollider = c;
            break;
        }
    // A sound set in the scene wins; the runner's own source only fills an empty reference.
    if (!deathsound) deathsound = GetComponent<engine::SoundSource>();
    // The circular body is only for rolling while dying.
    if (parts.circleCollider) parts.circleCollider->SetEnabled(false);
    parts.gameController = scene.FindComponent<GameController>(true);
    parts.cameraBehaviour = scene.FindComponent<CameraBehaviour>(true);

    motion.Start();
    // The starting place serves as the respawn point until another call replaces it.
    SetRespawnPoint(GetTransform().Position());
    hud.Start();
    turboGauge.Show();
    UpdateHUDHeart();
    UpdateHUDCoins();
}

// Stop mode is checked first, so a runner both stopped and dead keeps its running state untouched
// here. The counters are refreshed only while the run goes on; hearts are not redrawn per frame.
void Player::OnUpdate() {
    motion.ClampToStart();
    if (motion.inStopMode) return;
    if (inDieMode) {
        motion.SetRunning(false);
        return;
    }
    UpdateHUDCoins();
    UpdateHUDDistance();
}

void Player::OnFixedUpdate() {
    motion.ClampToStart();
    // This must stay ahead of the returns below: stopping or dying also ends a one-button hold,
    // and a skipped call would leave the jump counted as held.
    jump.EndHoldAtTop();
    if (motion.inStopMode) {
        // Zeroed at every stopped step, so gravity cannot build up speed between steps.
        if (engine::Rigidbody2D* body = parts.body.Get()) body->SetVelocity({0, 0});
        return;
    }
    if (inDieMode) return;
    // Probed before the jump, which starts only when motion.onGround is set.
    motion.ProbeGround();
    // HeldJump::Step uses the body without checking it, so a runner with no body has to leave
    // here.
    if (!parts.body) return;

    const float step = engine::Time::FixedDeltaTime();
    // The jump goes before turbo and running because a rising step overwrites the whole velocity:
    // with the default velocityY of 8 it sets (0, 8), and a forward speed set earlier would be
    // lost.
    jump.Step(RunStepStart(*this), step);
    motion.ShowRunning();
    if (turboGauge.isTurboOn)
        turboGauge.Step(step);
    else
        motion.Run();
    // Reached with turbo on or off, but not while stopped or dead.
    turboGauge.Collect();
}

// A press moves nothing by itself: HeldJump notes its time, and a physics step starts the jump if
// the hold overlaps that step and the runner is on the ground.
void Player::JumpButtonDown() {
    jump.ButtonDown();
}

void Player::JumpButtonUp() {
    jump.ButtonUp();
}

void Player::TurboButtonDown() {
    turboGauge.ButtonDown();
}

void Player::TurboButtonUp() {
    turboGauge.ButtonUp();
}

void Player::setPlayerStop(bool inStop) {
    motion.setPlayerStop(inStop);
}

void Player::FinishStop() {
    motion.FinishStop();
}

void Player::UpdateHUDDistance() {
    hud.UpdateHUDDistance();
}

void Player::UpdateHUDCoins() {
    hud.UpdateHUDCoins();
}

void Player::UpdateHUDHeart() {
    hud.UpdateHUDHeart();
}

std::string Player::CoinCounter() {
    return hud.CoinCounter();
}

void Player::Die() {
    death.Die();
}

void Player::DisappearDie() {
    death.DisappearDie();
}

void Player::SetRespawnPoint(engine::Vec3 position) {
    respawn.SetRespawnPoint(position);
}

void Player::RespawnPlayer() {
    respawn.RespawnPlayer();
}

void Player::ResetAllNinjaPositions() {
    respawn.ResetAllNinjaPositions();
}

// These strings are the names the fields and operations are known by outside the code, so renaming
// one breaks whatever refers to it. State such as inDieMode and savePoint is not registered.
SPRINTWAY_COMPONENT(Player) {
    type.Field("velocityX", &Player::velocityX)
        .Field("velocityY", &Player::velocityY)
        .Field("jumpTime", &Player::jumpTime)
        .Field("groundCheck", &Player::groundCheck)
        .Field("groundCheckRadius", &Player::groundCheckRadius)
        .Field("whatIsGround", &Player::whatIsGround)
        .Field("turboVelocity", &Player::turboVelocity)
        .Field("turboCollectDistance", &Player::turboCollectDistance)
        .Field("turboCollectUnit", &Player::turboCollectUnit)
        .Field("fallMultiplier", &Player::fallMultiplier)
        .Field("lowJumpMultiplier", &Player::lowJumpMultiplier)
        .Field("turboIndicator", &Player::turboIndicator)
        .Field("hudDistance", &Player::hudDistance)
        .Field("hudDistanceBest", &Player::hudDistanceBest)
        .Field("hudCoin", &Player::hudCoin)
        .Field("hudHeart", &Player::hudHeart)
        .Field("currentRoad", &Player::currentRoad)
        .Field("deathsound", &Player::deathsound)
        .Operation("JumpButtonDown", &Player::JumpButtonDown)
        .Operation("JumpButtonUp", &Player::JumpButtonUp)
        .Operation("TurboButtonDown", &Player::TurboButtonDown)
        .Operation("TurboButtonUp", &Player::TurboButtonUp)
        .Operation("setVelocityInXDir", &Player::setVelocityInXDir)
        .Operation("setPlayerStop", &Player::setPlayerStop)
        .Operation("FinishStop", &Player::FinishStop)
        .Operation("UpdateHUDDistance", &Player::UpdateHUDDistance)
        .Operation("UpdateHUDCoins", &Player::UpdateHUDCoins)
        .Operation("UpdateHUDHeart", &Player::UpdateHUDHeart)
        .Operation("Die", &Player::Die)
        .Operation("DisappearDie", &Player::DisappearDie)
        .Operation("RespawnPlayer", &Player::RespawnPlayer)
        .Operation("ResetAllNinjaPositions", &Player::ResetAllNinjaPositions);
}

} // namespace game
