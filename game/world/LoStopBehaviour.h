#pragma once
// A reveal zone: hidden coins and obstacles become visible when they enter it. It only ever
// shows sprites, never hides them.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class LoStopBehaviour : public engine::Component {
public:
    engine::ObjectRef<engine::SpriteRenderer> exSprite; // sprite of the object that entered last

    void OnTriggerEnter(engine::Collider2D& other) override;
};

} // namespace game
