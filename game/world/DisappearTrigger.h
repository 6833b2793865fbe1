#pragma once
// The vanishing trap: a solid patch of road that swallows the runner. On contact the runner is
// stopped, pulled to just left of the trap's centre and plays its vanishing animation; one
// second later the run ends with the short death.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace game {

class Player;

class DisappearTrigger : public engine::Component {
public:
    engine::ObjectRef<Player> player; // found on the first frame

    void OnStart() override;
    void OnCollisionEnter(engine::Collider2D& other) override;
    void OnDisable() override { catching_ = false; }

    engine::Sequence myPlay();

    // How far left of the trap's centre the caught runner is held.
    static constexpr float kCatchOffset = 0.7f;

private:
    bool catching_ = false;
};

} // namespace game
