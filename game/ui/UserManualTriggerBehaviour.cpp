#include "game/ui/UserManualTriggerBehaviour.h"

#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/PrefStore.h"
#include "game/ui/UserManualBehaviour.h"
#include "game/world/Tags.h"

namespace game {

namespace {
constexpr const char* kShownKey = "UserManual";
}

void UserManualTriggerBehaviour::OnStart() {
    if (!manualController) manualController = GetScene().FindComponent<UserManualBehaviour>(true);
}

void UserManualTriggerBehaviour::OnTriggerEnter(engine::Collider2D& other) {
    auto& prefs = engine::Prefs();
    if (prefs.HasKey(kShownKey)) return;
    if (!IsPlayer(other)) return;
    if (manualController) manualController->ShowUserManual();
    prefs.SetInt(kShownKey, 1);
}

SPRINTWAY_COMPONENT(UserManualTriggerBehaviour) {}

} // namespace game
