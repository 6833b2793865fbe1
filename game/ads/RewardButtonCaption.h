#pragma once
// The face of a rewarded-advert button: the coins an advert pays ("+4000") while the allowance
// is open, and during the cool-down the time left until the next allowance, in the countdown's
// own format, so the player sees the wait without opening the timer pop-up.
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

class AdMobBehaviour;

class RewardButtonCaption : public engine::Component {
public:
    // Scene-set values.
    engine::TextLabel* caption = nullptr;
    engine::SceneObject* offerIcon = nullptr; // the coin, beside the offer
    engine::SceneObject* waitIcon = nullptr;  // the clock, beside the countdown

    void OnStart() override;
    void OnUpdate() override;

private:
    AdMobBehaviour* adMob = nullptr; // found on the first frame; not owned
};

} // namespace game
