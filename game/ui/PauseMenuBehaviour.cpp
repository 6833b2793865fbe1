/*
 * Button handlers for the pause panel: they show or hide it and pass the matching pause, resume,
 * reload or quit request to the GameController. Pausing and continuing must first get their run
 * input accepted by TakeRunInput; restart and exit skip that step but do nothing without a
 * controller. The controller reference is filled on first need and shared by the handlers that use
 * it.
 */
#include "game/ui/PauseMenuBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/PrefStore.h"
#include "game/core/GameController.h"
#include "game/core/ScreenParts.h"
#include "game/core/StoreKeys.h"
#include "game/run/RunInputTaking.h"
#include "game/ui/SettingsMenuBehaviour.h"

namespace game {

// Searches the scene only while the reference is empty, so a failed search is tried again at the
// next call. The result can be null and callers have to check it.
GameController* PauseMenuBehaviour::FindController() {
    if (!controller) controller = GetScene().FindComponent<GameController>(true);
    return controller.Get();
}

void PauseMenuBehaviour::OnStart() {
    if (!FindController())
        engine::Log::Debug("PauseMenuBehaviour on \"" + Object().Name() +
                           "\" found no GameController");
}

void PauseMenuBehaviour::PauseButtonOnClick() {
    // A refused input ends the click before the panel or the game state is touched.
    if (!TakeRunInput(*this, RunInput::Pause)) return;
    SetActive(pauseMenuPanel, true);
    if (GameController* game = FindController()) game->PauseGame();
}

void PauseMenuBehaviour::ContinueButtonOnClick() {
    if (!TakeRunInput(*this, RunInput::Resume)) return;
    SetActive(pauseMenuPanel, false);
    if (GameController* game = FindController()) game->ResumeGame();
}

void PauseMenuBehaviour::PauseMenuClose() {
    ContinueButtonOnClick();
}

void PauseMenuBehaviour::RestartButtonOnClick() {
    GameController* game = FindController();
    if (!game) return;
    SetActive(pauseMenuPanel, false);
    // The pause is lifted first, so the reload is requested with the game running again.
    game->ResumeGame();
    game->LoadScene(engine::SceneManager::ActiveSceneName());
}

void PauseMenuBehaviour::ExitOnClick() {
    GameController* game = FindController();
    if (!game) return;
    // Leaves a mark for SwipeMenu::OnStart, which jumps to the last menu page if the run was a
    // level run and then clears the mark.
    game->ProbQuitSet(1);
    SetActive(pauseMenuPanel, false);
    // Leaving a level gives up the free ticket it was entered with, if it is still unused; a
    // practice run was entered without it, so it keeps it.
    if (game->GetRoadType() == GameController::kLevelRun && !game->IsPracticeRun())
        engine::Prefs().SetInt(keys::kTicket.name, 0);
    game->StartSequence(game->LoadingScreen());
    game->LoadMainMenu();
}

void PauseMenuBehaviour::SettingsButtonOnClick() {
    if (SettingsMenuBehaviour* settings = settingsMenu.Get()) settings->viewSettingsMenu();
}

SPRINTWAY_COMPONENT(PauseMenuBehaviour) {
    type.Field("pauseMenuPanel", &PauseMenuBehaviour::pauseMenuPanel, engine::kRequired)
        .Field("settingsMenu", &PauseMenuBehaviour::settingsMenu)
        .Operation("PauseButtonOnClick", &PauseMenuBehaviour::PauseButtonOnClick)
        .Operation("ContinueButtonOnClick", &PauseMenuBehaviour::ContinueButtonOnClick)
        .Operation("PauseMenuClose", &PauseMenuBehaviour::PauseMenuClose)
        .Operation("RestartButtonOnClick", &PauseMenuBehaviour::RestartButtonOnClick)
        .Operation("ExitOnClick", &PauseMenuBehaviour::ExitOnClick)
        .Operation("SettingsButtonOnClick", &PauseMenuBehaviour::SettingsButtonOnClick);
}

} // namespace game
