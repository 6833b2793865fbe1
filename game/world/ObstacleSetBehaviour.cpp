/*
 * Fixes once where the following set goes, then leaves the trigger tests to RunnerEntersPiece,
 * which calls back to create that set or remove this one.
 */
#include "game/world/ObstacleSetBehaviour.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/physics/Collider2D.h"
#include "game/world/RoadChain.h"
#include "game/world/Tags.h"

namespace game {

void ObstacleSetBehaviour::OnStart() {
    ComputeSuccessorPlacement();
}

void ObstacleSetBehaviour::ComputeSuccessorPlacement() {
    // OnStart or the first runner contact, whichever comes first, fixes the placement; a set at x
    // 100 with selfLength 20 puts its successor at 120.
    if (placed_) return;
    placed_ = true;
    nextSetPosition = SuccessorPosition(GetTransform(), selfLength);
    nextSetRotation = 0;
}

void ObstacleSetBehaviour::OnTriggerEnter(engine::Collider2D& other) {
    if (!IsPlayer(other)) return;
    ComputeSuccessorPlacement();
    RunnerEntersPiece(
        other, nextSetCreateTrigger, selfDestructTrigger, [this] { CreateNextTile(); },
        [this] { SelfDestruct(); });
}

void ObstacleSetBehaviour::CreateNextTile() {
    InstantiateSuccessor(GetScene(), nextObstacleSet, nextSetPosition, nextSetRotation);
}

void ObstacleSetBehaviour::SelfDestruct() {
    // The destroy area stays enabled after a touch, so another runner contact can lead here again;
    // the repeated request is dropped.
    if (!Object().PendingRemoval()) GetScene().Remove(Object());
}

SPRINTWAY_COMPONENT_NAMED(ObstacleSetBehaviour, "ObstacleSetBehaviour") {
    type.Field("selfLength", &ObstacleSetBehaviour::selfLength)
        .Field("nextObstacleSet", &ObstacleSetBehaviour::nextObstacleSet)
        .Field("nextSetCreateTrigger", &ObstacleSetBehaviour::nextSetCreateTrigger)
        .Field("selfDestructTrigger", &ObstacleSetBehaviour::selfDestructTrigger);
}

} // namespace game
