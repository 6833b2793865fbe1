#pragma once
// The pause button and pause panel of a run. Pausing freezes game time (every timed wait and
// all movement); from the panel the player resumes, restarts the scene for free or leaves.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

class GameController;
class SettingsMenuBehaviour;

class PauseMenuBehaviour : public engine::Component {
public:
    engine::ObjectRef<GameController> controller; // found on the first frame; not owned
    engine::ObjectRef<> pauseMenuPanel;           // scene-set: the pause panel
    // Scene-set, optional: the settings panel opened from the pause panel. A button cannot
    // reach the panel's own operations while the panel is switched off, so it goes through here.
    engine::ObjectRef<SettingsMenuBehaviour> settingsMenu;

    void OnStart() override;

    void PauseButtonOnClick();
    void ContinueButtonOnClick();
    void PauseMenuClose();
    // Reloads the scene; no heart is taken in either run mode.
    void RestartButtonOnClick();
    // Back to the main menu; in a level run an unused free ticket is lost.
    void ExitOnClick();
    // Opens the settings panel over the pause panel.
    void SettingsButtonOnClick();

private:
    GameController* FindController();
};

} // namespace game
