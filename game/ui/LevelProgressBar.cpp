#include "game/ui/LevelProgressBar.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameController.h"
#include "game/core/LevelTries.h"
#include "game/core/Roads.h"
#include "game/run/Player.h"
#include "game/world/FinishLine.h"
#include "game/world/LevelAttemptCounter.h"

namespace game {

namespace {
// Stands the mark at `at` (0 to 1) along its parent, the bar.
void PlaceAlong(engine::SceneObject* mark, float at) {
    if (!mark) return;
    if (auto* rect = mark->GetComponent<engine::RectTransform>()) {
        rect->anchorMin.x = at;
        rect->anchorMax.x = at;
    }
}
void SetActive(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

void LevelProgressBar::OnStart() {
    auto& scene = GetScene();
    player = scene.FindComponent<Player>(true);
    controller = scene.FindComponent<GameController>(true);
    const auto* finish = scene.FindComponent<FinishLine>(true);
    // Only a level has a finish to run to, and only its road keeps no best distance.
    const bool isLevel = player && finish && player->currentRoad == StoneRoad;
    if (bestLabel) bestLabel->SetActive(!isLevel);
    if (bestIcon) bestIcon->SetActive(!isLevel);
    if (!isLevel) {
        Object().SetActive(false);
        return;
    }
    attempts = finish->GetComponent<LevelAttemptCounter>();
    finishX = finish->GetTransform().Position().x;
    if (fill) fill->SetFill(0);
    SetActive(bestMark, false);
    SetActive(restartMark, false);
}

void LevelProgressBar::OnUpdate() {
    if (!player) return;
    const float start = player->StartPos();
    progress = LevelProgress(player->GetTransform().Position().x, start, finishX);
    if (fill) fill->SetFill(progress);
    PlaceMarks();
}

void LevelProgressBar::PlaceMarks() {
    // The stored best, which this try raises as it goes further.
    const LevelTries tries = attempts ? attempts->Tries() : LevelTries{};
    bestAt = static_cast<float>(tries.bestPercent) / 100.0f;
    SetActive(bestMark, tries.Tried());
    PlaceAlong(bestMark, bestAt);
    const bool practice = controller && controller->IsPracticeRun();
    restartAt = LevelProgress(player->savePoint.x, player->StartPos(), finishX);
    SetActive(restartMark, practice);
    PlaceAlong(restartMark, restartAt);
}

SPRINTWAY_COMPONENT(LevelProgressBar) {
    type.Field("fill", &LevelProgressBar::fill)
        .Field("bestLabel", &LevelProgressBar::bestLabel)
        .Field("bestIcon", &LevelProgressBar::bestIcon)
        .Field("bestMark", &LevelProgressBar::bestMark)
        .Field("restartMark", &LevelProgressBar::restartMark);
}

} // namespace game
