#include "game/ui/AlternativeAdviserTrigBehaviour.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/device/PrefStore.h"
#include "game/core/StoreKeys.h"
#include "game/world/Tags.h"

namespace game {

namespace {
constexpr const char* kPassedKey = keys::kAdviser.name;
}

void AlternativeAdviserTrigBehaviour::OnTriggerEnter(engine::Collider2D& other) {
    auto& prefs = engine::Prefs();
    if (!prefs.HasKey(kPassedKey) && IsPlayer(other)) prefs.SetInt(kPassedKey, 1);
}

SPRINTWAY_COMPONENT(AlternativeAdviserTrigBehaviour) {}

} // namespace game
