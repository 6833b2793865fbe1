#pragma once
// What the scene flow needs of a run's runner without the run's headers (the runner sits
// above it): that the scene has one, so it is a run played at the player's chosen speed, and
// that a bought continue brings it back at its save point. The runner (`Player`) is one.
#include "engine/core/Component.h"

namespace game {

class RunnerInScene : public engine::Component {
public:
    // Back at the last save point, alive, after a continue.
    virtual void RespawnPlayer() = 0;
};

} // namespace game
