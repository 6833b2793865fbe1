/*
 * Fills a bar in proportion to the runner's way from start to finish. OnStart decides once whether
 * the bar or the best-distance widgets are shown and stores the finish position; OnUpdate then
 * measures against it.
 */
#include "game/ui/LevelProgressBar.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/UiImage.h"
#include "game/core/Roads.h"
#include "game/run/Player.h"
#include "game/world/FinishLine.h"

#include <algorithm>

namespace game {

void LevelProgressBar::OnStart() {
    auto& scene = GetScene();
    player = scene.FindComponent<Player>(true);
    const auto* finish = scene.FindComponent<FinishLine>(true);
    // Only a level has a finish to run to, and only its road keeps no best distance.
    const bool level = player && finish && player->currentRoad == StoneRoad;
    if (bestLabel) bestLabel->SetActive(!level);
    if (bestIcon) bestIcon->SetActive(!level);
    if (!level) {
        Object().SetActive(false);
        return;
    }
    finishX = finish->GetTransform().Position().x;
    if (fill) fill->SetFill(0);
}

void LevelProgressBar::OnUpdate() {
    if (!player) return;
    const float start = player->StartPos();
    const float length = finishX - start;
    // Rejects a zero, negative or NaN length before the division; progress then keeps its last
    // value.
    if (!(length > 0)) return;
    // With a start at 10 and a finish at 210, a player at 60 gives 50 / 200 = 0.25. The clamp
    // holds positions before the start at 0 and past the finish at 1.
    progress = std::clamp((player->GetTransform().Position().x - start) / length, 0.0f, 1.0f);
    if (fill) fill->SetFill(progress);
}

SPRINTWAY_COMPONENT(LevelProgressBar) {
    type.Field("fill", &LevelProgressBar::fill)
        .Field("bestLabel", &LevelProgressBar::bestLabel)
        .Field("bestIcon", &LevelProgressBar::bestIcon);
}

} // namespace game
