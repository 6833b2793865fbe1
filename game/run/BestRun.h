#pragma once
// Which of two runs of a level or a road is the better, so the store keeps the best one as its
// ghost. A level: a finish beats any run that did not finish, the fewer steps to the finish
// the better, and among runs that did not finish the farther the better. A road: the farther
// the better. A tie keeps the run already stored, so its ghost does not change for nothing.
#include "game/run/GhostRun.h"

namespace game {

enum class RunKind { Road, Level };

// Whether `run` should replace `stored` (nothing stored: any run that got anywhere).
bool IsBetterRun(const RunOutcome& run, const RunOutcome* stored, RunKind kind);

} // namespace game
