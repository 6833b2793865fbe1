#pragma once
// The pause button and pause panel of a run. Pausing freezes game time (every timed wait and
// all movement); from the panel the player resumes, restarts the scene for free or leaves.
#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

class GameController;

class PauseMenuBehaviour : public engine::Component {
public:
    GameController* controller = nullptr;          // found on the first frame; not owned
    engine::SceneObject* pauseMenuPanel = nullptr; // scene-set: the pause panel

    void OnStart() override;

    void PauseButtonOnClick();
    void ContinueButtonOnClick();
    void PauseMenuClose();
    // Reloads the scene; no heart is taken in either run mode.
    void RestartButtonOnClick();
    // Back to the main menu; in a level run an unused free ticket is lost.
    void ExitOnClick();

private:
    bool FindController();
};

} // namespace game
