#include "game/world/LoStopBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/Tags.h"

namespace game {

void LoStopBehaviour::OnTriggerEnter(engine::Collider2D& other) {
    // Kept past this call while the coin or obstacle lives; it answers null once it is gone.
    exSprite = other.Object().GetComponent<engine::SpriteRenderer>();
    engine::SpriteRenderer* sprite = exSprite.Get();
    if (!sprite || sprite->Enabled()) return;
    if (HasTag(other, kCoinsTag) || HasTag(other, kObstacleTag)) sprite->SetEnabled(true);
}

SPRINTWAY_COMPONENT_NAMED(LoStopBehaviour, "LoStopBehaviour") {}

} // namespace game
