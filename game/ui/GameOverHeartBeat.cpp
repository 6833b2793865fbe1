/*
 * While the flag is up, the rectangle swells and shrinks along half a sine wave per period; once
 * it drops, the next update restores the rest size.
 */
#include "game/ui/GameOverHeartBeat.h"

#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Animator.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace game {

void GameOverHeartBeat::OnStart() {
    animator_ = GetComponent<engine::Animator>();
    rect_ = GetComponent<engine::RectTransform>();
    if (const engine::RectTransform* rect = rect_.Get()) restSize_ = rect->sizeDelta;
}

void GameOverHeartBeat::OnUpdate() {
    const engine::Animator* animator = animator_.Get();
    engine::RectTransform* rect = rect_.Get();
    if (!animator || !rect) return;
    float grow = 0;
    if (animator->GetBool("isTriggered") && period > 0) {
        // The phase wraps within 0 to 1, and a period of 0 never reaches the division. At phase
        // 0.5 the sine is 1, so an amplitude of 0.3 turns a width of 100 into 130.
        phase_ = std::fmod(phase_ + engine::Time::DeltaTime() / period, 1.0f);
        grow = amplitude * std::abs(std::sin(phase_ * std::numbers::pi_v<float>));
    } else {
        phase_ = 0;
    }
    // Computed from the rest size, so growth does not build up over frames.
    rect->sizeDelta = {restSize_.x * (1 + grow), restSize_.y * (1 + grow)};
}

SPRINTWAY_COMPONENT(GameOverHeartBeat) {
    type.Field("amplitude", &GameOverHeartBeat::amplitude)
        .Field("period", &GameOverHeartBeat::period);
}

} // namespace game
