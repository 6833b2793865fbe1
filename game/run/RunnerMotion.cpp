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
    if (runner.groundCheck && runner.parts.mainCollider) {
        const engine::Bounds b = runner.parts.mainCollider->GetBounds();
        auto& probe = runner.groundCheck->GetTransform();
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
    if (runner.groundCheck) {
        const engine::Vec3 probe = runner.groundCheck->GetTransform().Position();
        onGround = engine::Physics2D::OverlapCircle(probe.XY(),
                                                    runner.groundCheckRadius + groundCheckOffset,
                                                    runner.whatIsGround) != nullptr;
    } else {
        onGround = false;
    }
}

void RunnerMotion::ShowRunning() {
    if (!onGround)
        SetRunning(false);
    else if (runner.parts.body->Velocity().x > 0)
        SetRunning(true);
}

void RunnerMotion::Run() {
    engine::Rigidbody2D* body = runner.parts.body;
    body->SetVelocity({velocityInXDir, body->Velocity().y});
}

void RunnerMotion::SetRunning(bool running) {
    if (runner.parts.animator) runner.parts.animator->SetBool("isRunning", running);
}

void RunnerMotion::HoldStill(bool still) {
    engine::Rigidbody2D* body = runner.parts.body;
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
    if (runner.parts.mainCollider) runner.parts.mainCollider->SetEnabled(!inStop);
}

void RunnerMotion::FinishStop() {
    if (runner.parts.body) runner.parts.body->SetVelocity({0, 0});
    inStopMode = true;
    HoldStill(true);
    SetRunning(false);
}

void RunnerMotion::Unfreeze() {
    inStopMode = false;
    HoldStill(false);
    if (runner.parts.body) runner.parts.body->SetVelocity({0, 0});
}

} // namespace game
