#pragma once
// Makes a hint picture pulse and tap: its rectangle grows and shrinks and moves up and down a
// little, so a still screen still shows where to put a finger. It counts real time, because a
// hint is often shown while the run is held (time scale 0).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class RectTransform;
}

namespace game {

class HintPulse : public engine::Component {
public:
    float amplitude = 0.15f; // extra size at the peak of a pulse, as a fraction of the rest size
    float tapDistance = 0;   // reference pixels the picture dips at the peak (a finger's tap)
    float period = 0.8f;     // real seconds per pulse

    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    engine::ObjectRef<engine::RectTransform> rect_;
    engine::Vec2 restSize_;
    engine::Vec2 restPosition_;
    float phase_ = 0;
};

} // namespace game
