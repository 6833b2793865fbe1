#pragma once
// The face of a rewarded-advert button: the coins an advert pays ("+4000") while the allowance
// is open, and during the cool-down the time left until the next allowance, in the countdown's
// own format, so the player sees the wait without opening the timer pop-up.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

class AdMobBehaviour;

class RewardButtonCaption : public engine::Component {
public:
    // Scene-set values.
    engine::ObjectRef<engine::TextLabel> caption;
    engine::ObjectRef<> offerIcon; // the coin, beside the offer
    engine::ObjectRef<> waitIcon;  // the clock, beside the countdown

    void OnStart() override;
    void OnUpdate() override;

private:
    engine::ObjectRef<AdMobBehaviour> adMob; // found on the first frame; not owned
};

} // namespace game
