#pragma once
// The runner's death: knocked back and rolling on its circular body, the death sound, and two
// seconds later off the road with the game-over screen showing the run's distance and coins.
// A vanishing trap takes it off at once; a runner caught while frozen at the finish simply
// leaves the road. In a practice run every death brings the runner straight back to the last
// save point passed, without a death scene or the game-over screen.
#include "engine/core/Sequence.h"

namespace game {

class Player;

class RunnerDeath {
public:
    explicit RunnerDeath(Player& runner) : runner(runner) {}

    void Die();
    void DisappearDie();

private:
    engine::Sequence myPlay();
    // Off the road, back to the upright, solid body of a living runner for its respawn.
    void LeaveRoad();
    void ShowGameOver();
    bool PracticeRespawn();

    Player& runner;
};

} // namespace game
