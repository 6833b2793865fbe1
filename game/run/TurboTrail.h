#pragma once
// Speed lines streaming behind the runner while turbo carries it: the gauge on the HUD is
// out of the eye's way, the runner is where the player looks.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

class Player;

class TurboTrail : public engine::Component {
public:
    engine::ObjectRef<> trail; // scene-set: the lines, a child of the runner

    void OnStart() override;
    void OnUpdate() override;

private:
    void Show(bool shown);

    engine::ObjectRef<Player> player;
};

} // namespace game
