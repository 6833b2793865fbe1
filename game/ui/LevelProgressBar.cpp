/*
 * Fills a bar with the runner's way from start to finish and stands two marks along it. OnStart
 * decides once whether the scene is a level: if not, it shows the best-distance widgets and
 * switches its own object off, otherwise it stores the finish position that the later steps
 * measure against. OnUpdate then refreshes the fill and lets PlaceMarks move the marks.
 */
#include "game/ui/LevelProgressBar.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameController.h"
#include "game/core/LevelTries.h"
#include "game/core/Roads.h"
#include "game/core/ScreenParts.h"
#include "game/run/Player.h"
#include "game/world/FinishLine.h"
#include "game/world/LevelAttemptCounter.h"

namespace game {

namespace {
// Stands the mark at `at` (0 to 1) along its parent, the bar.
void PlaceAlong(const engine::ObjectRef<>& ref, float at) {
    engine::SceneObject* mark = ref.Get();
    if (!mark) return;
    if (auto* rect = mark->GetComponent<engine::RectTransform>()) {
        // Equal left and right anchors pin the mark to one point of the bar instead of stretching
        // it; 0.25 puts it a quarter of the way along.
        rect->anchorMin.x = at;
        rect->anchorMax.x = at;
    }
}
} // namespace

void LevelProgressBar::OnStart() {
    auto& scene = GetScene();
    const Player* runner = scene.FindComponent<Player>(true);
    player = runner;
    controller = scene.FindComponent<GameController>(true);
    const auto* finish = scene.FindComponent<FinishLine>(true);
    // Only a level has a finish to run to, and only its road keeps no best distance.
    const bool isLevel = runner && finish && runner->currentRoad == StoneRoad;
    SetActive(bestLabel, !isLevel);
    SetActive(bestIcon, !isLevel);
    if (!isLevel) {
        Object().SetActive(false);
        return;
    }
    attempts = finish->GetComponent<LevelAttemptCounter>();
    // Read once, so the finish line has to stay where it stands on this frame for the progress to
    // come out right.
    finishX = finish->GetTransform().Position().x;
    if (engine::UiImage* bar = fill.Get()) bar->SetFill(0);
    SetActive(bestMark, false);
    SetActive(restartMark, false);
}

void LevelProgressBar::OnUpdate() {
    const Player* runner = player.Get();
    if (!runner) return;
    const float start = runner->StartPos();
    progress = LevelProgress(runner->GetTransform().Position().x, start, finishX);
    if (engine::UiImage* bar = fill.Get()) bar->SetFill(progress);
    PlaceMarks(*runner);
}

void LevelProgressBar::PlaceMarks(const Player& runner) {
    // The stored best, which this try raises as it goes further.
    const LevelAttemptCounter* counter = attempts.Get();
    const LevelTries tries = counter ? counter->Tries() : LevelTries{};
    // A best try of 40 percent puts the mark at 0.4. Without a counter the default tries are used.
    bestAt = static_cast<float>(tries.bestPercent) / 100.0f;
    SetActive(bestMark, tries.Tried());
    PlaceAlong(bestMark, bestAt);
    const GameController* game = controller.Get();
    const bool practice = game && game->IsPracticeRun();
    // Worked out on every run, so RestartMarkAt has a current answer even while the mark is hidden
    // outside practice.
    restartAt = LevelProgress(runner.savePoint.x, runner.StartPos(), finishX);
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
