#include "game/world/RoadTileBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/physics/Collider2D.h"

namespace game {

ChainedRoadPiece::Links RoadTileBehaviour::Chain() {
    return {
        selfLength,        nextTile,         nexTileCreateTrigger.Get(), selfDestructTrigger.Get(),
        &nextTilePosition, &nextTileRotation};
}

// The component sits on a child of the tile; the tile is its parent with all its children.
engine::SceneObject& RoadTileBehaviour::Piece() {
    return Object().Parent() ? *Object().Parent() : Object();
}

SPRINTWAY_COMPONENT_NAMED(RoadTileBehaviour, "RoadTileBehaviour") {
    type.Field("selfLength", &RoadTileBehaviour::selfLength)
        .Field("nextTile", &RoadTileBehaviour::nextTile)
        .Field("nexTileCreateTrigger", &RoadTileBehaviour::nexTileCreateTrigger)
        .Field("selfDestructTrigger", &RoadTileBehaviour::selfDestructTrigger);
}

} // namespace game
