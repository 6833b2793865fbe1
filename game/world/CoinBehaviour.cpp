#include "game/world/CoinBehaviour.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/run/RunRecorder.h"
#include "game/world/CoinTargetBehaviour.h"
#include "game/world/Tags.h"

#include <algorithm>

namespace game {

void CoinBehaviour::OnStart() {
    controller = GetScene().FindComponent<GameController>(true);
    sprite = GetComponent<engine::SpriteRenderer>();
    if (sprite) objectColor = sprite->GetColor();
    coinOnCanvas = GetScene().FindComponent<CoinTargetBehaviour>(true);
}

void CoinBehaviour::OnTriggerEnter(engine::Collider2D& other) {
    if (!IsPlayer(other) || isTriggered) return;
    isTriggered = true;
    NoteRunCoinTaken(coinValue);
    if (coinOnCanvas) coinAnimEndPos = coinOnCanvas->GetPosCoinOnCanvas();
    upLimit = coinAnimEndPos.y - kRiseBelowIcon;
    isUpMoving = true;
    if (engine::Animator* animator = anim.Get()) animator->SetEnabled(false);
    // A coin in flight touches nothing any more; its trigger area would otherwise be carried
    // along through the physics world at every step of the flight.
    for (engine::Collider2D* area : Object().GetComponents<engine::Collider2D>())
        area->SetEnabled(false);
    engine::SoundSource* sound = wink.Get();
    const GameController* gameController = controller.Get();
    if (sound && gameController && gameController->GetSounState()) sound->Play();
    // With nowhere to fly the coin counts at once rather than flying off for ever.
    if (!coinOnCanvas) {
        isUpMoving = false;
        Arrive();
    }
}

void CoinBehaviour::OnUpdate() {
    if (!isTriggered) return;
    // The time left over when a phase ends within the frame carries on into the next, so the
    // flight takes the same path and the same time at any frame rate.
    float dt = engine::Time::DeltaTime();
    engine::Transform& t = GetTransform();
    CoinTargetBehaviour* target = coinOnCanvas.Get();

    if (isUpMoving && dt > 0) {
        engine::Vec3 p = t.Position();
        const bool below = p.y < upLimit;
        p.y += dt * moveSpeed;
        if (p.y >= upLimit) {
            // Crossing the limit in this frame: it stops there and what is left of the frame
            // goes sideways. A coin that was already higher goes on as it was.
            if (below && moveSpeed > 0) {
                dt = (p.y - upLimit) / moveSpeed;
                p.y = upLimit;
            }
            isUpMoving = false;
            isBackMoving = true;
        } else {
            dt = 0;
        }
        t.SetPosition(p);
    }
    if (isBackMoving && dt > 0) {
        // Refreshed every frame: the icon moves through the world with the camera.
        if (target) coinAnimEndPos = target->GetPosCoinOnCanvas();
        engine::Vec3 p = t.Position();
        const float reachX = coinAnimEndPos.x + kReachGapX;
        const bool right = p.x > reachX;
        float used = dt;
        p.x -= dt * moveSpeed;
        if (p.x <= reachX && right && moveSpeed > 0) {
            used = std::max(0.0f, dt - (reachX - p.x) / moveSpeed);
            p.x = reachX;
            dt -= used;
        }
        objectColor.a += (used / -1.5f) * opacityDecreaseRate;
        if (engine::SpriteRenderer* shown = sprite.Get()) shown->SetColor(objectColor);
        t.SetPosition(p);
        if (p.x <= reachX) {
            isBackMoving = false;
            isReachMovement = true;
            t.SetLocalScale({getSmallerRate, getSmallerRate});
        } else {
            dt = 0;
        }
    }
    if (isReachMovement && dt > 0) {
        if (target) coinAnimEndPos = target->GetPosCoinOnCanvas();
        engine::Vec3 p = t.Position();
        p = {coinAnimEndPos.x, p.y + dt * moveSpeed, p.z};
        t.SetPosition(p);
        if (p.y >= coinAnimEndPos.y) {
            isReachMovement = false;
            Arrive();
        }
    }
}

void CoinBehaviour::Arrive() {
    if (coinValue > 0 && controller) controller->PlayerAddCoins(coinValue);
    if (!Object().PendingRemoval()) GetScene().Remove(Object());
}

SPRINTWAY_COMPONENT_NAMED(CoinBehaviour, "CoinBehaviour") {
    type.Field("moveSpeed", &CoinBehaviour::moveSpeed)
        .Field("opacityDecreaseRate", &CoinBehaviour::opacityDecreaseRate)
        .Field("getSmallerRate", &CoinBehaviour::getSmallerRate)
        .Field("anim", &CoinBehaviour::anim)
        .Field("coinValue", &CoinBehaviour::coinValue)
        .Field("wink", &CoinBehaviour::wink);
}

} // namespace game
