#pragma once
// A reveal zone: hidden coins and obstacles become visible when they enter it. It only ever
// shows sprites, never hides them.
#include "engine/core/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class LoStopBehaviour : public engine::Component {
public:
    engine::SpriteRenderer* exSprite = nullptr; // sprite of the object that entered last

    void OnTriggerEnter(engine::Collider2D& other) override;
};

} // namespace game
