#pragma once
// Switches a prepared road object on when the runner enters. A second runner entry before the
// next frame update (its other collider) removes that object instead.
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class InfiniteRoadTrigger : public engine::Component {
public:
    bool isEnter = false; // a runner entry was seen since the last frame update
    engine::SceneObject* RoadObject = nullptr;

    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider2D& other) override;
};

} // namespace game
