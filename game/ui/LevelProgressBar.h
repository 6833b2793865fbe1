#pragma once
// On a level, where no best distance is kept (its road shows 0M), the HUD shows how far the
// runner has come towards the finish line in place of the best distance, with a mark at the
// furthest a try has come and, in practice, one where the runner comes back after a death.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class SceneObject;
class UiImage;
} // namespace engine

namespace game {

class GameController;
class LevelAttemptCounter;
class Player;

class LevelProgressBar : public engine::Component {
public:
    // Scene-set: the bar's fill, and the best-distance widgets it stands in for.
    engine::ObjectRef<engine::UiImage> fill;
    engine::ObjectRef<> bestLabel;
    engine::ObjectRef<> bestIcon;
    // Scene-set marks, children of the bar placed along it: the best try's reach (shown once
    // the level has been tried) and a practice run's save point.
    engine::ObjectRef<> bestMark;
    engine::ObjectRef<> restartMark;

    void OnStart() override;
    void OnUpdate() override;

    // 0 at the start of the level, 1 at its finish line.
    float Progress() const { return progress; }
    // Where the marks stand, 0 to 1 along the bar.
    float BestMarkAt() const { return bestAt; }
    float RestartMarkAt() const { return restartAt; }

private:
    void PlaceMarks(const Player& runner);

    engine::ObjectRef<const Player> player;
    engine::ObjectRef<GameController> controller;
    engine::ObjectRef<const LevelAttemptCounter> attempts; // beside the finish line; null in tests
    float finishX = 0;
    float progress = 0;
    float bestAt = 0;
    float restartAt = 0;
};

} // namespace game
