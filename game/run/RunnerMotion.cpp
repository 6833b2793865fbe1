/*
 * Moves the runner by setting its body's velocity, and freezes it by taking its gravity away.
 * Start places the ground probe, ProbeGround stores what it finds in onGround, and ShowRunning
 * picks the animation from that, so the probe has to come first. Both frozen states and Unfreeze
 * go through HoldStill, which keeps the gravity scale to give back.
 */
#include "game/run/RunnerMotion.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "game/run/Player.h"

namespace game {

void RunnerMotion::Create() {
    velocityInXDir = runner.velocityX;
}

void RunnerMotion::Start() {
    engine::SceneObject* groundCheck = runner.groundCheck.Get();
    engine::Collider2D* mainCollider = runner.parts.mainCollider.Get();
    if (groundCheck && mainCollider) {
        const engine::Bounds b = mainCollider->GetBounds();
        auto& probe = groundCheck->GetTransform();
        // ProbeGround adds the same offset to its radius: with the foot at y 2 the centre is at
        // 2.1, and the circle still reaches groundCheckRadius below the foot.
        probe.SetPosition({b.Center().x, b.min.y + groundCheckOffset, probe.Position().z});
    }
    startPos = runner.GetTransform().Position().x;
}

void RunnerMotion::ClampToStart() {
    auto& transform = runner.GetTransform();
    const engine::Vec3 position = transform.Position();
    if (position.x < startPos) transform.SetPosition({startPos, position.y, position.z});
}

void RunnerMotion::ProbeGround() {
    if (engine::SceneObject* groundCheck = runner.groundCheck.Get()) {
        const engine::Vec3 probe = groundCheck->GetTransform().Position();
        onGround = engine::Physics2D::OverlapCircle(probe.XY(),
                                                    runner.groundCheckRadius + groundCheckOffset,
                                                    runner.whatIsGround) != nullptr;
    } else {
        onGround = false;
    }
}

// On the ground without forward speed the animation stays as it was.
void RunnerMotion::ShowRunning() {
    if (!onGround)
        SetRunning(false);
    else if (runner.parts.body->Velocity().x > 0)
        SetRunning(true);
}

void RunnerMotion::Run() {
    engine::Rigidbody2D* body = runner.parts.body.Get();
    body->SetVelocity({velocityInXDir, body->Velocity().y});
}

void RunnerMotion::SetRunning(bool running) {
    if (engine::Animator* animator = runner.parts.animator.Get())
        animator->SetBool("isRunning", running);
}

void RunnerMotion::HoldStill(bool still) {
    engine::Rigidbody2D* body = runner.parts.body.Get();
    // A second freeze must stop here: it would store the zero gravity as the scale to restore, and
    // the body would stay weightless after the release.
    if (!body || still == heldStill) return;
    heldStill = still;
    if (still) {
        stillGravityScale = body->gravityScale;
        body->SetGravityScale(0);
        body->SetVelocity({0, 0});
    } else {
        body->SetGravityScale(stillGravityScale);
    }
}

void RunnerMotion::setPlayerStop(bool inStop) {
    inStopMode = inStop;
    HoldStill(inStop);
    if (engine::Collider2D* mainCollider = runner.parts.mainCollider.Get())
        mainCollider->SetEnabled(!inStop);
}

void RunnerMotion::FinishStop() {
    if (engine::Rigidbody2D* body = runner.parts.body.Get()) body->SetVelocity({0, 0});
    inStopMode = true;
    HoldStill(true);
    SetRunning(false);
}

// The main collider is not touched here; after setPlayerStop(true), RunnerDeath::LeaveRoad turns
// it back on.
void RunnerMotion::Unfreeze() {
    inStopMode = false;
    HoldStill(false);
    if (engine::Rigidbody2D* body = runner.parts.body.Get()) body->SetVelocity({0, 0});
}

} // namespace game
