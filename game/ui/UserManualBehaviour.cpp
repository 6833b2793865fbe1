#include "game/ui/UserManualBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "game/core/GameController.h"

namespace game {

namespace {
void SetActive(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
bool IsActive(const engine::SceneObject* object) {
    return object && object->ActiveSelf();
}
} // namespace

bool UserManualBehaviour::FindController() {
    if (!controller) controller = GetScene().FindComponent<GameController>(true);
    return controller != nullptr;
}

void UserManualBehaviour::OnStart() {
    FindController();
    std::string missing;
    if (!turboButton) missing += " turboButton";
    if (!jumpButton) missing += " jumpButton";
    if (!jumpInfo) missing += " jumpInfo";
    if (!turboInfo) missing += " turboInfo";
    if (!jumpPointer) missing += " jumpPointer";
    if (!turboPointer) missing += " turboPointer";
    if (!userManualMenu) missing += " userManualMenu";
    if (!manualTrigger) missing += " manualTrigger";
    if (!ninjaWarningMenu) missing += " ninjaWarningMenu";
    if (!controller) missing += " controller";
    if (!missing.empty())
        engine::Log::Debug("UserManualBehaviour on \"" + Object().Name() +
                           "\" is missing:" + missing);
}

void UserManualBehaviour::ShowUserManual() {
    if (FindController()) controller->PauseGame();
    SetActive(manualTrigger, false);
    SetActive(userManualMenu, true);
}

void UserManualBehaviour::ManualOnClick() {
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
        if (FindController()) controller->ResumeGame();
    }
}

SPRINTWAY_COMPONENT(UserManualBehaviour) {
    type.Field("turboButton", &UserManualBehaviour::turboButton)
        .Field("jumpButton", &UserManualBehaviour::jumpButton)
        .Field("jumpInfo", &UserManualBehaviour::jumpInfo)
        .Field("turboInfo", &UserManualBehaviour::turboInfo)
        .Field("jumpPointer", &UserManualBehaviour::jumpPointer)
        .Field("turboPointer", &UserManualBehaviour::turboPointer)
        .Field("userManualMenu", &UserManualBehaviour::userManualMenu)
        .Field("manualTrigger", &UserManualBehaviour::manualTrigger)
        .Field("ninjaWarningMenu", &UserManualBehaviour::ninjaWarningMenu)
        .Operation("ShowUserManual", &UserManualBehaviour::ShowUserManual)
        .Operation("ManualOnClick", &UserManualBehaviour::ManualOnClick);
}

} // namespace game
