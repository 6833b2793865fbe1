/*
 * Stores 1 under the adviser key the first time a player enters the trigger; a key that already
 * exists, whatever its value, is left alone.
 */
#include "game/ui/AlternativeAdviserTrigBehaviour.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/device/PrefStore.h"
#include "game/core/StoreKeys.h"
#include "game/world/Tags.h"

namespace game {

void AlternativeAdviserTrigBehaviour::OnTriggerEnter(engine::Collider2D& other) {
    auto& prefs = engine::Prefs();
    if (!prefs.HasKey(keys::kAdviser.name) && IsPlayer(other)) prefs.SetInt(keys::kAdviser.name, 1);
}

SPRINTWAY_COMPONENT(AlternativeAdviserTrigBehaviour) {}

} // namespace game
