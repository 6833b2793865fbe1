#pragma once
// Shows a rewarded-advert button in a panel that tells the player coins are missing (the
// unlock dialog, the shop's info panel) while the advert allowance is open: the one way to
// earn coins outside a run. During the cool-down the panel shows no offer it cannot keep.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

class AdMobBehaviour;

class RewardOfferSwitch : public engine::Component {
public:
    engine::ObjectRef<> offer; // scene-set: the button, a child of this object

    void OnStart() override;
    void OnUpdate() override;

    // Whether the scene's adverts would play a rewarded advert now.
    bool OfferOpen() const;

private:
    engine::ObjectRef<AdMobBehaviour> adMob; // found on the first frame; not owned
};

} // namespace game
