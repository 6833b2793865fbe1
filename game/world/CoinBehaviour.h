#pragma once
// A coin on the road. Touched by the runner it is not counted at once: it flies up, then
// sideways while fading, then shrunk up into the HUD's coin icon, and only on arrival is its
// value added to the stored total and the coin removed.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"

#include <cstdint>

namespace engine {
class Animator;
class SoundSource;
class SpriteRenderer;
} // namespace engine

namespace game {

class CoinTargetBehaviour;
class GameController;

class CoinBehaviour : public engine::Component {
public:
    engine::Vec3 coinAnimEndPos;              // world position of the HUD icon
    float moveSpeed = 8.0f;                   // units/s, every phase of the flight
    float opacityDecreaseRate = 2.0f;         // alpha falls by dt / 1.5 times this
    float getSmallerRate = 0.7f;              // absolute x and y scale of the last phase
    engine::ObjectRef<engine::Animator> anim; // idle animation, switched off at pickup
    int32_t coinValue = 0;
    engine::ObjectRef<engine::SoundSource> wink; // pickup sound
    engine::Color objectColor;
    engine::ObjectRef<engine::SpriteRenderer> sprite;
    float upLimit = 0; // world y where the upward phase ends
    bool isTriggered = false;
    bool isUpMoving = false;
    bool isBackMoving = false;
    bool isReachMovement = false;
    engine::ObjectRef<GameController> controller;
    engine::ObjectRef<CoinTargetBehaviour> coinOnCanvas;

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider2D& other) override;

    // How far below the icon the upward phase ends, and how close in x the sideways phase gets.
    static constexpr float kRiseBelowIcon = 2.5f;
    static constexpr float kReachGapX = 1.0f;

private:
    void Arrive();
};

} // namespace game
