#include "game/world/InfiniteRoadTrigger.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "game/world/Tags.h"

namespace game {

// Runs after the frame's physics steps and their contacts, so two runner entries within one
// frame both see the flag still set by the first.
void InfiniteRoadTrigger::OnUpdate() {
    isEnter = false;
}

void InfiniteRoadTrigger::OnTriggerEnter(engine::Collider2D& other) {
    if (!IsPlayer(other)) return;
    // The road object may have been removed already (by this trigger or by its own road
    // pieces): the reference answers null then.
    engine::SceneObject* road = RoadObject.Get();
    if (!isEnter) {
        if (road) road->SetActive(true);
        isEnter = true;
    } else if (road) {
        GetScene().Remove(*road);
        RoadObject = nullptr;
    }
}

SPRINTWAY_COMPONENT_NAMED(InfiniteRoadTrigger, "InfiniteRoadTrigger") {
    type.Field("RoadObject", &InfiniteRoadTrigger::RoadObject);
}

} // namespace game
