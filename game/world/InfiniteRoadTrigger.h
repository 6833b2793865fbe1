#pragma once
// Switches a prepared road object on when the runner enters. A second runner entry before the
// next frame update (its other collider) removes that object instead.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace game {

class InfiniteRoadTrigger : public engine::Component {
public:
    bool isEnter = false;           // a runner entry was seen since the last frame update
    engine::ObjectRef<> RoadObject; // null once removed (by this trigger or its road pieces)

    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider2D& other) override;
};

} // namespace game
