#pragma once
// Makes the game-over screen's heart icon beat while its animation flag "isTriggered" is up,
// which is how the screen tells the player that the hearts do not cover the price. The flag
// lives on the icon's Animator; this sizes the icon's rectangle, since an interface image has
// no sprite transform of its own to pulse.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class Animator;
class RectTransform;
} // namespace engine

namespace game {

class GameOverHeartBeat : public engine::Component {
public:
    float amplitude = 0.3f; // extra size at the peak of a beat, as a fraction of the rest size
    float period = 0.4f;    // seconds of game time per beat

    void OnStart() override;
    void OnUpdate() override;

private:
    engine::ObjectRef<engine::Animator> animator_;
    engine::ObjectRef<engine::RectTransform> rect_;
    engine::Vec2 restSize_;
    float phase_ = 0;
};

} // namespace game
