#pragma once
// Where a run's buttons meet its physics steps. Every control of the runner and every button
// that pauses, resumes or continues a run goes through TakeRunInput first: the input is
// stamped with the physics step it comes before (and, to a 64th of a step, where in the span
// before it), so the run can be recorded as its inputs and played again exactly. While a
// recording is being played, only its own inputs are taken: a finger's are refused.
#include "game/run/RunRecording.h"

namespace engine {
class Component;
}

namespace game {

// Whether `who` may act on the input now; records it when it may.
bool TakeRunInput(engine::Component& who, RunInput input);
// The moment of the input just taken, in the run's own seconds (steps of its scene times the
// step length): the same at every frame rate for the same step and tick.
double RunInputMoment();
// Start, in the run's seconds, of the physics step being run (in a fixed step) or of the next
// one (elsewhere).
double RunStepStart(engine::Component& who);

// For the replayer: the inputs it hands over are taken, stamped as recorded.
void BeginReplayedInput(const RunInputEvent& event);
void EndReplayedInput();
void SetRunReplaying(bool replaying);
bool RunReplaying();

} // namespace game
