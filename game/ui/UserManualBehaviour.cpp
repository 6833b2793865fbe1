/*
 * Leads the player through the tutorial panel while the game is paused. ShowUserManual pauses and
 * opens the panel, and each accepted tap in ManualOnClick moves one step on: jump, turbo, warning,
 * then close and resume. No step counter is kept; the active state of the two buttons tells which
 * step is showing.
 */
#include "game/ui/UserManualBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "game/core/GameController.h"
#include "game/core/ScreenParts.h"
#include "game/run/RunInputTaking.h"

namespace game {

// Searches again as long as the reference is empty, so callers must be ready for null.
GameController* UserManualBehaviour::FindController() {
    if (!controller) controller = GetScene().FindComponent<GameController>(true);
    return controller.Get();
}

void UserManualBehaviour::OnStart() {
    FindController();
    std::string missing;
    if (!controller) missing += " controller";
    if (!missing.empty())
        engine::Log::Debug("UserManualBehaviour on \"" + Object().Name() +
                           "\" is missing:" + missing);
}

void UserManualBehaviour::ShowUserManual() {
    if (GameController* game = FindController()) game->PauseGame();
    // Nothing in this component switches the trigger back on, so it stays off after the manual
    // closes unless something else enables it.
    SetActive(manualTrigger, false);
    SetActive(userManualMenu, true);
}

void UserManualBehaviour::ManualOnClick() {
    // A refused tap must leave the step unchanged, so this comes before any switching.
    if (!TakeRunInput(*this, RunInput::TutorialTap)) return;
    // The scene has to start with jumpButton active, or the jump step is skipped. The first tap
    // swaps jump for turbo, the second swaps turbo for the warning, and the third finds neither
    // button active and closes.
    if (IsActive(jumpButton)) {
        SetActive(jumpButton, false);
        SetActive(jumpInfo, false);
        SetActive(jumpPointer, false);
        SetActive(turboButton, true);
        SetActive(turboInfo, true);
        SetActive(turboPointer, true);
    } else if (IsActive(turboButton)) {
        SetActive(turboButton, false);
        SetActive(turboInfo, false);
        SetActive(turboPointer, false);
        SetActive(ninjaWarningMenu, true);
    } else {
        SetActive(userManualMenu, false);
        // Ends the pause that ShowUserManual began.
        if (GameController* game = FindController()) game->ResumeGame();
    }
}

SPRINTWAY_COMPONENT(UserManualBehaviour) {
    type.Field("turboButton", &UserManualBehaviour::turboButton, engine::kRequired)
        .Field("jumpButton", &UserManualBehaviour::jumpButton, engine::kRequired)
        .Field("jumpInfo", &UserManualBehaviour::jumpInfo, engine::kRequired)
        .Field("turboInfo", &UserManualBehaviour::turboInfo, engine::kRequired)
        .Field("jumpPointer", &UserManualBehaviour::jumpPointer, engine::kRequired)
        .Field("turboPointer", &UserManualBehaviour::turboPointer, engine::kRequired)
        .Field("userManualMenu", &UserManualBehaviour::userManualMenu, engine::kRequired)
        .Field("manualTrigger", &UserManualBehaviour::manualTrigger)
        .Field("ninjaWarningMenu", &UserManualBehaviour::ninjaWarningMenu, engine::kRequired)
        .Operation("ShowUserManual", &UserManualBehaviour::ShowUserManual)
        .Operation("ManualOnClick", &UserManualBehaviour::ManualOnClick);
}

} // namespace game
