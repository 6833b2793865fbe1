/*
 * Redraws the button's text and swaps its two icons on every update, reading the allowance count
 * and the window's end from the scene's AdMobBehaviour, which is looked up once at the start and
 * never changed from here.
 */
#include "game/ads/RewardButtonCaption.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/Clock.h"
#include "engine/ui/TextLabel.h"
#include "game/ads/AdMobBehaviour.h"

#include <chrono>
#include <string>

namespace game {

void RewardButtonCaption::OnStart() {
    adMob = GetScene().FindComponent<AdMobBehaviour>(true);
    // Fills the face at once instead of leaving the scene's own text until the next update.
    OnUpdate();
}

void RewardButtonCaption::OnUpdate() {
    const AdMobBehaviour* adverts = adMob.Get();
    engine::TextLabel* label = caption.Get();
    if (!adverts || !label) return;
    // The same test as the button's own: past the allowance it opens the timer.
    const bool coolingDown = adverts->rewTaken >= AdMobBehaviour::allowance;
    if (coolingDown) {
        // The cast drops fractions towards zero, so 90.7 seconds left reads 0:01:30; past nextTime
        // the span turns negative.
        const auto left =
            std::chrono::duration_cast<std::chrono::seconds>(adverts->nextTime - engine::Now());
        label->SetText(FormatCountdown(left));
    } else {
        label->SetText("+" + std::to_string(AdMobBehaviour::rewardCoins));
    }
    // Both icons are optional, unlike the caption.
    if (engine::SceneObject* coinIcon = offerIcon.Get()) coinIcon->SetActive(!coolingDown);
    if (engine::SceneObject* clockIcon = waitIcon.Get()) clockIcon->SetActive(coolingDown);
}

SPRINTWAY_COMPONENT(RewardButtonCaption) {
    type.Field("caption", &RewardButtonCaption::caption, engine::kRequired)
        .Field("offerIcon", &RewardButtonCaption::offerIcon)
        .Field("waitIcon", &RewardButtonCaption::waitIcon);
}

} // namespace game
