#include "game/world/CoinBehaviour.h"

#include "engine/audio/SoundSource.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameController.h"
#include "game/world/CoinTargetBehaviour.h"
#include "game/world/Tags.h"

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
    if (coinOnCanvas) coinAnimEndPos = coinOnCanvas->GetPosCoinOnCanvas();
    upLimit = coinAnimEndPos.y - kRiseBelowIcon;
    isUpMoving = true;
    if (anim) anim->SetEnabled(false);
    if (wink && controller && controller->GetSounState()) wink->Play();
    // With nowhere to fly the coin counts at once rather than flying off for ever.
    if (!coinOnCanvas) {
        isUpMoving = false;
        Arrive();
    }
}

void CoinBehaviour::OnUpdate() {
    if (!isTriggered) return;
    const float dt = engine::Time::DeltaTime();
    engine::Transform& t = GetTransform();

    if (isUpMoving) {
        engine::Vec3 p = t.Position();
        p.y += dt * moveSpeed;
        t.SetPosition(p);
        if (p.y >= upLimit) {
            isUpMoving = false;
            isBackMoving = true;
        }
    }
    if (isBackMoving) {
        // Refreshed every frame: the icon moves through the world with the camera.
        if (coinOnCanvas) coinAnimEndPos = coinOnCanvas->GetPosCoinOnCanvas();
        engine::Vec3 p = t.Position();
        p.x -= dt * moveSpeed;
        t.SetPosition(p);
        objectColor.a += (dt / -1.5f) * opacityDecreaseRate;
        if (sprite) sprite->SetColor(objectColor);
        if (p.x <= coinAnimEndPos.x + kReachGapX) {
            isBackMoving = false;
            isReachMovement = true;
            t.SetLocalScale({getSmallerRate, getSmallerRate});
        }
    }
    if (isReachMovement) {
        if (coinOnCanvas) coinAnimEndPos = coinOnCanvas->GetPosCoinOnCanvas();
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
