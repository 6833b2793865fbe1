#include "game/run/BestRun.h"

namespace game {

bool IsBetterRun(const RunOutcome& run, const RunOutcome* stored, RunKind kind) {
    const bool finished = kind == RunKind::Level && run.finished;
    // A run that never left its start has nothing to show as a ghost.
    if (!stored) return finished || run.farthestCm > 0;
    if (kind == RunKind::Level && (finished || stored->finished)) {
        if (finished != stored->finished) return finished;
        return run.finishStep < stored->finishStep;
    }
    return run.farthestCm > stored->farthestCm;
}

} // namespace game
