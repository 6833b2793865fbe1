/*
 * Gives the shared chain logic of ChainedRoadPiece this component's own fields and names its own
 * object as the piece to remove.
 */
#include "game/world/ObstacleSetBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/physics/Collider2D.h"

namespace game {

ChainedRoadPiece::Links ObstacleSetBehaviour::Chain() {
    // Filled by position, so the order must match Links; the last two are addresses because
    // ComputeSuccessorPlacement writes its result through them.
    return {
        selfLength,       nextObstacleSet, nextSetCreateTrigger.Get(), selfDestructTrigger.Get(),
        &nextSetPosition, &nextSetRotation};
}

engine::SceneObject& ObstacleSetBehaviour::Piece() {
    return Object();
}

SPRINTWAY_COMPONENT_NAMED(ObstacleSetBehaviour, "ObstacleSetBehaviour") {
    type.Field("selfLength", &ObstacleSetBehaviour::selfLength)
        .Field("nextObstacleSet", &ObstacleSetBehaviour::nextObstacleSet)
        .Field("nextSetCreateTrigger", &ObstacleSetBehaviour::nextSetCreateTrigger)
        .Field("selfDestructTrigger", &ObstacleSetBehaviour::selfDestructTrigger);
}

} // namespace game
