#include "game/ui/UserManualTriggerBehaviour.h"

#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/PrefStore.h"
#include "game/core/StoreKeys.h"
#include "game/ui/UserManualBehaviour.h"
#include "game/world/Tags.h"

namespace game {

void UserManualTriggerBehaviour::OnCreate() {
    // The tutorial panel and its trigger come from separate templates, the trigger placed
    // wherever the level's road wants it: a panel that names no trigger takes this one. Done
    // at creation, since a stretch of road may start switched off.
    if (auto* manual = GetScene().FindComponent<UserManualBehaviour>(true))
        if (!manual->manualTrigger) manual->manualTrigger = &Object();
}

void UserManualTriggerBehaviour::OnStart() {
    if (!manualController) manualController = GetScene().FindComponent<UserManualBehaviour>(true);
}

void UserManualTriggerBehaviour::OnTriggerEnter(engine::Collider2D& other) {
    auto& prefs = engine::Prefs();
    if (prefs.HasKey(keys::kUserManual.name)) return;
    if (!IsPlayer(other)) return;
    if (UserManualBehaviour* manual = manualController.Get()) manual->ShowUserManual();
    prefs.SetInt(keys::kUserManual.name, 1);
}

SPRINTWAY_COMPONENT(UserManualTriggerBehaviour) {}

} // namespace game
