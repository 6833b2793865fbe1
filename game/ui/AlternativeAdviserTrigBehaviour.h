#pragma once
// An advice point on a level's road: remembers (Adviser) the first time the runner passes
// it. What the point shows is scene data; nothing in the game reads the key.
#include "engine/core/Component.h"

namespace game {

class AlternativeAdviserTrigBehaviour : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider2D& other) override;
};

} // namespace game
