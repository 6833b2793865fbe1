#pragma once
// A background panel that jumps ahead by a fixed distance whenever the runner reaches it, so a
// few panels leapfrog along with the runner instead of a background as long as the road.
#include "engine/core/Component.h"

namespace game {

class WallPaperBehaviour : public engine::Component {
public:
    float moveDistance = 50.0f; // world units per jump

    void OnTriggerEnter(engine::Collider2D& other) override;
};

} // namespace game
