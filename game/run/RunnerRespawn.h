#pragma once
// Save points and the respawn of a paid continue: the runner comes back at the last save point
// it passed alive, the ninjas of the road go back to their places, the camera to its saved
// position, and the runner drops quickly onto the road before it falls normally again.
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"

namespace game {

class Player;

class RunnerRespawn {
public:
    explicit RunnerRespawn(Player& runner) : runner(runner) {}

    void SetRespawnPoint(engine::Vec3 position);
    void RespawnPlayer();
    void ResetAllNinjaPositions();

private:
    engine::Sequence FallRest();

    Player& runner;
};

} // namespace game
