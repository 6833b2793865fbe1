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
    OnUpdate();
}

void RewardButtonCaption::OnUpdate() {
    if (!adMob || !caption) return;
    // The same test as the button's own: past the allowance it opens the timer.
    const bool coolingDown = adMob->rewTaken >= AdMobBehaviour::allowance;
    if (coolingDown) {
        const auto left =
            std::chrono::duration_cast<std::chrono::seconds>(adMob->nextTime - engine::Now());
        caption->SetText(FormatCountdown(left));
    } else {
        caption->SetText("+" + std::to_string(AdMobBehaviour::rewardCoins));
    }
    if (offerIcon) offerIcon->SetActive(!coolingDown);
    if (waitIcon) waitIcon->SetActive(coolingDown);
}

SPRINTWAY_COMPONENT(RewardButtonCaption) {
    type.Field("caption", &RewardButtonCaption::caption, engine::kRequired)
        .Field("offerIcon", &RewardButtonCaption::offerIcon)
        .Field("waitIcon", &RewardButtonCaption::waitIcon);
}

} // namespace game
