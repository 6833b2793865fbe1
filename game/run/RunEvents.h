#pragma once
// What the runner tells the rest of its scene, through the scene's channels
// (engine/core/EventChannels.h): the screens, the music and the road's pieces sit above the
// runner and listen, so the runner needs none of their headers.
namespace game {

// The death scene begins: the runner was hit and rolls back (not a fall while frozen).
struct RunnerDied {};

// The run is over for now: the game-over screen is due, with what the run reached.
struct RunOver {
    int distance = 0; // whole world units (shown as metres)
    int coins = 0;    // collected in this run
};

// The runner is back at its save point after a continue: the music may play again.
struct RunnerRespawned {};

// Every ninja on the road goes back to where it waited, hidden, as before the runner came.
struct NinjasToStart {};

} // namespace game
