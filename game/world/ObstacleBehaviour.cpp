#include "game/world/ObstacleBehaviour.h"

#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "game/run/Player.h"
#include "game/world/Tags.h"

namespace game {

void ObstacleBehaviour::OnStart() {
    player = GetScene().FindComponent<Player>(true);
}

void ObstacleBehaviour::OnTriggerEnter(engine::Collider2D& other) {
    if (!IsPlayer(other) || !player) return;
    // A death already under way is the runner's own business.
    player->Die();
}

SPRINTWAY_COMPONENT_NAMED(ObstacleBehaviour, "ObstacleBehaviour") {
    type.Hazard();
}

} // namespace game
