#include "game/world/WallPaperBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "game/world/Tags.h"

namespace game {

void WallPaperBehaviour::OnTriggerEnter(engine::Collider2D& other) {
    if (!IsPlayer(other)) return;
    engine::SceneObject& panel = Object();
    engine::Vec3 p = panel.GetTransform().Position();
    // Off and on again, so the runner entering the panel at its new place counts as new.
    panel.SetActive(false);
    panel.GetTransform().SetPosition({p.x + moveDistance, p.y, p.z});
    panel.SetActive(true);
}

SPRINTWAY_COMPONENT_NAMED(WallPaperBehaviour, "WallPaperBehaviour") {
    type.Field("moveDistance", &WallPaperBehaviour::moveDistance);
}

} // namespace game
