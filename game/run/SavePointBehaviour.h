#pragma once
// A save point along the road: when the runner passes its trigger area the runner's
// respawn point moves here and the camera's low-or-normal state is remembered.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace game {

class CameraBehaviour;
class Player;

class SavePointBehaviour : public engine::Component {
public:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider2D& other) override;

private:
    engine::ObjectRef<Player> player;
    engine::ObjectRef<CameraBehaviour> cameraBehaviour;
    bool chimed_ = false; // its sound is heard the first time it is passed, not at each respawn
};

} // namespace game
