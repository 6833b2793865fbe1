#include "game/run/PauseRunOnBackground.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/run/Player.h"
#include "game/run/RunRecorder.h"
#include "game/run/ScreenButtonPress.h"

namespace game {

void PauseRunOnBackground() {
    // A game in the background may be closed without a word: the run so far is kept if best.
    KeepRunIfBest();
    if (engine::Time::TimeScale() == 0) return;
    engine::Scene* scene = engine::SceneManager::ActiveScene();
    if (!scene || !scene->FindComponent<Player>()) return;
    PressScreenButton(*scene, {"PauseMenuBehaviour", "PauseButtonOnClick"}, false);
}

} // namespace game
