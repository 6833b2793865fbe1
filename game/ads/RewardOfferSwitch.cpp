/*
 * Switches the offer button on or off at every update. Only the child button is deactivated, so
 * this component keeps running and can bring it back.
 */
#include "game/ads/RewardOfferSwitch.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "game/ads/AdMobBehaviour.h"

namespace game {

void RewardOfferSwitch::OnStart() {
    adMob = GetScene().FindComponent<AdMobBehaviour>(true);
    OnUpdate();
}

void RewardOfferSwitch::OnUpdate() {
    if (engine::SceneObject* button = offer.Get()) button->SetActive(OfferOpen());
}

// After the sixth credited advert 6 < 6 fails; a scene without adverts gives false too.
bool RewardOfferSwitch::OfferOpen() const {
    // Only the menu's adverts offer rewards; elsewhere they keep no allowance.
    return adMob && adMob->mainPage && adMob->rewTaken < AdMobBehaviour::allowance;
}

SPRINTWAY_COMPONENT(RewardOfferSwitch) {
    type.Field("offer", &RewardOfferSwitch::offer, engine::kRequired);
}

} // namespace game
