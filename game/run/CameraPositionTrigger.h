#pragma once
// A trigger area that switches the main camera to its low or its normal height, for
// stretches where the road dips. With both flags set the camera ends in the normal state.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace game {

class CameraBehaviour;

class CameraPositionTrigger : public engine::Component {
public:
    bool isLowTrigger = false;
    bool isNormalTrigger = false;

    void OnStart() override;
    void OnTriggerEnter(engine::Collider2D& other) override;

private:
    engine::ObjectRef<CameraBehaviour> cameraBehaviour;
};

} // namespace game
