/*
 * Swells and dips a rectangle around the size and position it had when OnStart ran. OnUpdate
 * writes both afresh from that rest pose each frame, so rounding errors do not pile up, and it
 * leaves the picture alone when there is no rectangle or the period is zero or less.
 */
#include "game/ui/HintPulse.h"

#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <numbers>

namespace game {

void HintPulse::OnStart() {
    engine::RectTransform* rect = GetComponent<engine::RectTransform>();
    rect_ = rect;
    if (!rect) return;
    restSize_ = rect->sizeDelta;
    restPosition_ = rect->anchoredPosition;
}

void HintPulse::OnEnable() {
    // Each showing starts at rest, so a hint shown again does not open mid-pulse.
    phase_ = 0;
}

void HintPulse::OnUpdate() {
    engine::RectTransform* rect = rect_.Get();
    if (!rect || period <= 0) return;
    phase_ = std::fmod(phase_ + engine::Time::UnscaledDeltaTime() / period, 1.0f);
    // Half a sine wave per period: 0 at phase 0, 1 at phase 0.5, back towards 0 at phase 1. With
    // amplitude 0.15 a rest width of 100 peaks at 115.
    const float beat = std::abs(std::sin(phase_ * std::numbers::pi_v<float>));
    rect->sizeDelta = {restSize_.x * (1 + amplitude * beat), restSize_.y * (1 + amplitude * beat)};
    rect->anchoredPosition = {restPosition_.x, restPosition_.y - tapDistance * beat};
}

SPRINTWAY_COMPONENT(HintPulse) {
    type.Field("amplitude", &HintPulse::amplitude)
        .Field("tapDistance", &HintPulse::tapDistance)
        .Field("period", &HintPulse::period);
}

} // namespace game
