/*
 * Switches on the disabled sprite of an entering coin or obstacle.
 */
#include "game/world/LoStopBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/Tags.h"

namespace game {

void LoStopBehaviour::OnTriggerEnter(engine::Collider2D& other) {
    // Stored before the tag test, so it becomes null after any object without a sprite enters.
    exSprite = other.Object().GetComponent<engine::SpriteRenderer>();
    if (!exSprite || exSprite->Enabled()) return;
    if (HasTag(other, kCoinsTag) || HasTag(other, kObstacleTag)) exSprite->SetEnabled(true);
}

SPRINTWAY_COMPONENT_NAMED(LoStopBehaviour, "LoStopBehaviour") {}

} // namespace game
