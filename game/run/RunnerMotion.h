#pragma once
// The runner's motion on the road: the run speed, the ground probe, never falling back behind
// the start, and the two frozen states (a vanishing trap's stop with the main collider off, the
// finish line's with it on), which hold the body still against gravity too.
#include "engine/core/Math.h"

namespace game {

class Player;

class RunnerMotion {
public:
    explicit RunnerMotion(Player& runner) : runner(runner) {}

    // Creation: the run speed starts as the scene's normal speed.
    void Create();
    // First frame: the ground probe at the foot of the main collider, the start remembered.
    void Start();
    void ClampToStart();
    // Whether the probe touches ground, as of this step.
    void ProbeGround();
    // The normal run: the body's x velocity at the run speed, the run animation as it moves.
    void Run();
    void ShowRunning();
    void SetRunning(bool running);
    void setPlayerStop(bool inStop);
    void FinishStop();
    // Leaving a frozen state without a death scene: the body moves again, standing still.
    void Unfreeze();

    float velocityInXDir = 0;
    bool onGround = false;
    bool inStopMode = false;
    float startPos = 0;

private:
    // Stop mode holds the body where it is, against gravity too.
    void HoldStill(bool still);

    Player& runner;
    bool heldStill = false;
    float stillGravityScale = 1;
    float groundCheckOffset = 0.1f;
};

} // namespace game
