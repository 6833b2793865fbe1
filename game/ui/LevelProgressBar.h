#pragma once
// On a level, where no best distance is kept (its road shows 0M), the HUD shows how far the
// runner has come towards the finish line in place of the best distance.
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
class UiImage;
} // namespace engine

namespace game {

class Player;

class LevelProgressBar : public engine::Component {
public:
    // Scene-set: the bar's fill, and the best-distance widgets it stands in for.
    engine::UiImage* fill = nullptr;
    engine::SceneObject* bestLabel = nullptr;
    engine::SceneObject* bestIcon = nullptr;

    void OnStart() override;
    void OnUpdate() override;

    // 0 at the start of the level, 1 at its finish line.
    float Progress() const { return progress; }

private:
    Player* player = nullptr;
    float finishX = 0;
    float progress = 0;
};

} // namespace game
