#include "game/world/DisappearTrigger.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "game/core/SoundEffects.h"
#include "game/run/Player.h"
#include "game/world/Tags.h"

namespace game {

void DisappearTrigger::OnStart() {
    player = GetScene().FindComponent<Player>(true);
}

void DisappearTrigger::OnCollisionEnter(engine::Collider2D& other) {
    Player* caught = player.Get();
    if (!IsPlayer(other) || !caught || caught->inDieMode) return;
    // A runner already held by this trap touches it only through stray contacts; one catch
    // ends in one death.
    if (catching_) return;
    PlaySoundEffect(GetScene(), SoundEffect::PitFall);

    if (auto* animator = other.Object().GetComponent<engine::Animator>()) {
        animator->SetBool("isRunning", false);
        animator->SetBool("isDisappear", true);
    }
    // The hole opens as it swallows the runner (only its look; it catches the same way after).
    if (auto* own = GetComponent<engine::Animator>()) own->SetBool("isDisappear", true);
    caught->setPlayerStop(true);
    engine::SceneObject& runner = caught->Object();
    if (auto* body = runner.GetComponent<engine::Rigidbody2D>()) body->SetVelocity({0, 0});

    float centreX = GetTransform().Position().x;
    if (auto* capsule = GetComponent<engine::CapsuleCollider2D>())
        centreX = capsule->GetBounds().Center().x;
    engine::Vec3 p = runner.GetTransform().Position();
    runner.GetTransform().SetPosition({centreX - kCatchOffset, p.y, p.z});

    catching_ = true;
    StartSequence(myPlay());
}

engine::Sequence DisappearTrigger::myPlay() {
    co_await engine::WaitSeconds{1.0f};
    catching_ = false;
    // The runner may have gone with its scene in the meantime.
    Player* caught = player.Get();
    if (!caught) co_return;
    caught->setPlayerStop(false);
    caught->DisappearDie();
}

SPRINTWAY_COMPONENT_NAMED(DisappearTrigger, "DisappearTrigger") {
    type.Hazard();
}

} // namespace game
