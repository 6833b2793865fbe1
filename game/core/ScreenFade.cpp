#include "game/core/ScreenFade.h"

#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/UiImage.h"
#include "game/core/AssistSettings.h"

#include <algorithm>

namespace game {

float ScreenFade::Cover() const {
    const float fadeIn = std::min(this->fadeIn, longestFade);
    const float fadeOut = std::min(this->fadeOut, longestFade);
    const float in = fadeIn > 0 ? 1 - std::clamp(age / fadeIn, 0.0f, 1.0f) : 0;
    const float out =
        fadeOut > 0 ? std::clamp((age - (showFor - fadeOut)) / fadeOut, 0.0f, 1.0f) : 0;
    return std::max(in, out);
}

void ScreenFade::OnStart() {
    age = 0;
    // Reduced motion: a fade may be quick, never a slow sweep over the whole screen.
    longestFade = Assists().reducedMotion ? kReducedMotionLongestFade : kNoLimit;
    if (engine::UiImage* image = curtain.Get()) image->color.a = Cover();
}

void ScreenFade::OnUpdate() {
    // Game time, as the splash counts its second in game time.
    age += engine::Time::DeltaTime();
    if (engine::UiImage* image = curtain.Get()) image->color.a = Cover();
}

SPRINTWAY_COMPONENT(ScreenFade) {
    type.Field("curtain", &ScreenFade::curtain)
        .Field("fadeIn", &ScreenFade::fadeIn)
        .Field("fadeOut", &ScreenFade::fadeOut)
        .Field("showFor", &ScreenFade::showFor);
}

} // namespace game
