#include "game/run/RunnerDeath.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/GameController.h"
#include "game/core/SoundEffects.h"
#include "game/run/Player.h"
#include "game/run/RunEvents.h"

namespace game {

namespace {
// The knock-back of a death, to the left, as an impulse (N·s).
constexpr engine::Vec2 kDeathImpulse{-4, 0};
constexpr float kDeathWait = 2.0f;
} // namespace

void RunnerDeath::LeaveRoad() {
    runner.Object().SetActive(false);
    runner.inDieMode = false;
    RunnerParts& parts = runner.parts;
    engine::Rigidbody2D* body = parts.body.Get();
    engine::Collider2D* mainCollider = parts.mainCollider.Get();
    engine::Collider2D* circleCollider = parts.circleCollider.Get();
    if (mainCollider) mainCollider->SetEnabled(true);
    if (circleCollider) circleCollider->SetEnabled(false);
    runner.GetTransform().SetRotation(0);
    if (body) body->SetFreezeRotation(true);
}

void RunnerDeath::ShowGameOver() {
    runner.GetScene().Events().Publish(RunOver{runner.hud.distanceCounter, runner.hud.coinCounter});
}

void RunnerDeath::Die() {
    RunnerParts& parts = runner.parts;
    engine::Rigidbody2D* body = parts.body.Get();
    engine::Collider2D* mainCollider = parts.mainCollider.Get();
    engine::Collider2D* circleCollider = parts.circleCollider.Get();
    if (runner.motion.inStopMode) {
        // Caught while frozen (an obstacle reaching the runner at the finish line): the
        // runner simply leaves the road, without a death scene.
        runner.motion.Unfreeze();
        LeaveRoad();
        return;
    }
    if (runner.inDieMode) return;
    if (PracticeRespawn()) return;
    runner.inDieMode = true;
    if (body) body->SetVelocity({0, 0});
    if (runner.deathsound && SoundsAreOn(runner.GetScene())) runner.deathsound->Play();
    if (circleCollider) circleCollider->SetEnabled(true);
    if (mainCollider) mainCollider->SetEnabled(false);
    if (body) {
        body->SetFreezeRotation(false);
        body->AddImpulse(kDeathImpulse);
    }
    runner.StartSequence(myPlay());
}

engine::Sequence RunnerDeath::myPlay() {
    runner.GetScene().Events().Publish(RunnerDied{});
    co_await engine::WaitSeconds{kDeathWait};
    LeaveRoad();
    ShowGameOver();
}

bool RunnerDeath::PracticeRespawn() {
    RunnerParts& parts = runner.parts;
    engine::Rigidbody2D* body = parts.body.Get();
    engine::Collider2D* mainCollider = parts.mainCollider.Get();
    engine::Collider2D* circleCollider = parts.circleCollider.Get();
    GameController* controller = parts.gameController.Get();
    if (!controller || !controller->IsPracticeRun()) return false;
    if (runner.deathsound) runner.deathsound->Play();
    if (body) body->SetVelocity({0, 0});
    // A jump under way when the runner died does not carry on at the save point.
    runner.jump.EndJump();
    // Upright and solid as a living runner, without leaving the road: its sequences go on.
    if (mainCollider) mainCollider->SetEnabled(true);
    if (circleCollider) circleCollider->SetEnabled(false);
    runner.GetTransform().SetRotation(0);
    if (body) body->SetFreezeRotation(true);
    runner.RespawnPlayer();
    return true;
}

void RunnerDeath::DisappearDie() {
    if (PracticeRespawn()) return;
    LeaveRoad();
    ShowGameOver();
}

} // namespace game
