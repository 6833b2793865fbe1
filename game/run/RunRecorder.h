#pragma once
// Every run is recorded as it is played: a scene with a runner that steps is a run, from its
// first physics step until its scene is left. When a run ends, and when it may be about to
// (the game-over screen, the finish line, the game going to the background), it is kept as
// the scene's best run if it beats the stored one (GhostStore). The program's first run is
// also kept here, for --record and to compare a replay with. Its inputs come
// from TakeRunInput; after every step the runner's position and velocity, the distance, the
// coins taken and the hearts are folded into a 64-bit state hash, whose low half is also kept
// every kRunCheckpointSteps steps, so two plays of one recording can be compared step by step.
#include "game/run/GhostRun.h"
#include "game/run/RunRecording.h"

#include <cstdint>

namespace engine {
class Scene;
}

namespace game {

// Raise it whenever a change to the runner's movement or to the physics makes the same
// inputs play differently: recordings of another version are refused, not played wrong.
constexpr std::uint32_t kRunPhysicsVersion = 1;

// Watches every physics step from now on (the program calls it once).
void InstallRunRecorder();
// Stop hashing after this many steps of the first run (a replay ends where its recording did).
void LimitRunSteps(std::uint32_t steps);

void NoteRunInput(engine::Scene& scene, RunInput input, std::int16_t tick);
// A coin the runner touched, counted at its step (its flight to the counter takes frames).
void NoteRunCoinTaken(int value);

// The runner reached the finish line of a level (the run is kept at once if it is the best).
void NoteRunFinished();
// Keeps the run so far as its scene's best if it beats the stored one: the run may end here.
void KeepRunIfBest();
// The program ends: the run being played is over.
void EndRecordedRun();

bool RunStarted();
// The program's first run so far (or as it ended), versions, settings and hash included.
RunRecording RecordedRun();
std::uint32_t RunStepsPlayed();
// The run being played, with its outcome and poses so far.
GhostRun CurrentRun();

} // namespace game
