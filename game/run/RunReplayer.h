#pragma once
// Plays a recording in place of the player: before each physics step of the run's scene it
// hands over the inputs recorded for that step, through the same operations the buttons
// call, stamped as they were recorded. A pause does not move the physics, so the inputs that
// end one (resume, a tutorial tap) are handed over as soon as the game stands paused, and
// the paused frames need not match the recorded ones.
#include "game/run/RunRecording.h"
#include "game/run/ScreenButtonPress.h"

namespace engine {
class Scene;
}

namespace game {

// The screen's button a recorded input stands for; empty for the runner's own buttons.
ScreenButton ScreenButtonOf(RunInput input);

// From now on the run is the recording's (and a finger's inputs are refused).
void StartRunReplay(RunRecording recording);
// Called before each step of the run (by the recorder's step watch).
void DeliverReplayedInputs(engine::Scene& scene, long step);
// Called before each frame: while the game stands paused, the next input that ends the
// pause is handed over.
void ReplayBeforeFrame(engine::Scene& scene);
// Every recorded step has been played (or the replay stands paused with nothing recorded to
// end the pause).
bool RunReplayDone();
// The replay has ended: the buttons are the player's again.
void StopRunReplay();

} // namespace game
