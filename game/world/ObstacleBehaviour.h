#pragma once
// Makes its object deadly: the runner dies when it enters the object's trigger area.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace game {

class Player;

class ObstacleBehaviour : public engine::Component {
public:
    engine::ObjectRef<Player> player; // found on the first frame

    void OnStart() override;
    void OnTriggerEnter(engine::Collider2D& other) override;
};

} // namespace game
