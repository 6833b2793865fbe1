/*
 * At the start it loads the level's record and counts the attempt; each physics step then turns
 * the runner's x into a whole percentage and stores it only when it beats the best.
 */
#include "game/world/LevelAttemptCounter.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "game/core/GameController.h"
#include "game/run/Player.h"

#include <cmath>

namespace game {

void LevelAttemptCounter::OnStart() {
    auto& scene = GetScene();
    player = scene.FindComponent<Player>(true);
    const auto* controller = scene.FindComponent<GameController>(true);
    level = scene.BuildIndex();
    finishX = GetTransform().Position().x;
    // Below 1 there is no level to count: counting stays false and tries keeps its defaults.
    if (level < 1) return;
    tries = StoredLevelTries(level);
    counting = player && controller && !controller->IsPracticeRun();
    if (!counting) return;
    CountLevelAttempt(level);
    // Read again so that Tries() includes the attempt just counted.
    tries = StoredLevelTries(level);
}

// Per physics step, so the best a run reaches is the same at every frame rate.
void LevelAttemptCounter::OnFixedUpdate() {
    if (!counting) return;
    const float x = player->GetTransform().Position().x;
    // Rounded down, so progress of 0.409 gives 40 and does not beat a stored 40.
    const auto percent =
        static_cast<int32_t>(std::floor(LevelProgress(x, player->StartPos(), finishX) * 100.0f));
    if (percent <= tries.bestPercent) return;
    tries.bestPercent = percent;
    RaiseLevelBest(level, percent);
}

SPRINTWAY_COMPONENT(LevelAttemptCounter) {}

} // namespace game
