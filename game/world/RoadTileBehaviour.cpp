#include "game/world/RoadTileBehaviour.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/physics/Collider2D.h"
#include "game/world/RoadChain.h"
#include "game/world/Tags.h"

namespace game {

void RoadTileBehaviour::OnStart() {
    ComputeSuccessorPlacement();
}

void RoadTileBehaviour::ComputeSuccessorPlacement() {
    if (placed_) return;
    placed_ = true;
    nextTilePosition = SuccessorPosition(GetTransform(), selfLength);
    nextTileRotation = 0;
}

void RoadTileBehaviour::OnTriggerEnter(engine::Collider2D& other) {
    if (!IsPlayer(other)) return;
    // A runner that is already inside a freshly placed tile may touch it before its first
    // frame: the placement is due by then.
    ComputeSuccessorPlacement();
    RunnerEntersPiece(
        other, nexTileCreateTrigger, selfDestructTrigger, [this] { CreateNextTile(); },
        [this] { SelfDestruct(); });
}

void RoadTileBehaviour::CreateNextTile() {
    InstantiateSuccessor(GetScene(), nextTile, nextTilePosition, nextTileRotation);
}

void RoadTileBehaviour::SelfDestruct() {
    // The component sits on a child of the tile; the tile is its parent with all its children.
    engine::SceneObject* tile = Object().Parent() ? Object().Parent() : &Object();
    if (!tile->PendingRemoval()) GetScene().Remove(*tile);
}

SPRINTWAY_COMPONENT_NAMED(RoadTileBehaviour, "RoadTileBehaviour") {
    type.Field("selfLength", &RoadTileBehaviour::selfLength)
        .Field("nextTile", &RoadTileBehaviour::nextTile)
        .Field("nexTileCreateTrigger", &RoadTileBehaviour::nexTileCreateTrigger)
        .Field("selfDestructTrigger", &RoadTileBehaviour::selfDestructTrigger);
}

} // namespace game
