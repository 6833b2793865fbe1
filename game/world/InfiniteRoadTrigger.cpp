#include "game/world/InfiniteRoadTrigger.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "game/world/LiveObject.h"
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
    // pieces): never touch it then.
    if (RoadObject && !IsLiveObject(GetScene(), RoadObject)) RoadObject = nullptr;
    if (!isEnter) {
        if (RoadObject) RoadObject->SetActive(true);
        isEnter = true;
    } else if (RoadObject) {
        GetScene().Remove(*RoadObject);
        RoadObject = nullptr;
    }
}

SPRINTWAY_COMPONENT_NAMED(InfiniteRoadTrigger, "InfiniteRoadTrigger") {
    type.Field("RoadObject", &InfiniteRoadTrigger::RoadObject);
}

} // namespace game
