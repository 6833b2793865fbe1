#pragma once
// A caption of the interface that stands over a place of the course (the advice point's
// sign): every frame it moves to where the main camera shows that place, so it scrolls past
// with the road like the sign it belongs to.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

class WorldPointCaption : public engine::Component {
public:
    // Scene-set values.
    engine::ObjectRef<> target; // the place of the course; unset: the parent
    engine::Vec2 offset{0, 0};  // m from the place to the caption's pivot

    void OnStart() override;
    void OnUpdate() override;

private:
    void Place();
};

} // namespace game
