#pragma once
// The run of this program, recorded as it is played: the first scene with a runner that
// steps is the run, from its first physics step until its scene is left. Its inputs come
// from TakeRunInput; after every step the runner's position and velocity, the distance, the
// coins taken and the hearts are folded into a 64-bit state hash, whose low half is also kept
// every kRunCheckpointSteps steps, so two plays of one recording can be compared step by step.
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
// Stop hashing after this many steps of the run (a replay ends where its recording did).
void LimitRunSteps(std::uint32_t steps);

void NoteRunInput(engine::Scene& scene, RunInput input, std::int16_t tick);
// A coin the runner touched, counted at its step (its flight to the counter takes frames).
void NoteRunCoinTaken(int value);

bool RunStarted();
// The run so far (or as it ended), versions, settings and hash included.
RunRecording RecordedRun();
std::uint32_t RunStepsPlayed();

} // namespace game
