#pragma once
// A piece of road that extends the road by itself: when the runner reaches its create trigger
// it places a fresh copy of the next tile right behind its own end, and when the runner reaches
// its self-destruct trigger it takes its whole tile (the parent of this object) away. There is
// no road manager; the chain grows and shrinks one piece at a time around the runner.
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"
#include "game/world/RoadChain.h"

namespace engine {
class BoxCollider2D;
class EdgeCollider2D;
class ObjectTemplate;
} // namespace engine

namespace game {

class RoadTileBehaviour : public ChainedRoadPiece {
public:
    // Scene-set values.
    float selfLength = 0; // length along x; the next tile starts this far to the right
    // A stored template, which the engine's template cache keeps while the engine runs: not an
    // object of the scene, so a plain pointer.
    const engine::ObjectTemplate* nextTile = nullptr; // may be this tile's own template
    // Computed on the first frame; moving the tile later does not move its successor.
    engine::Vec3 nextTilePosition;
    float nextTileRotation = 0; // degrees; successors are always placed upright
    engine::ObjectRef<engine::EdgeCollider2D> nexTileCreateTrigger;
    engine::ObjectRef<engine::BoxCollider2D> selfDestructTrigger;

protected:
    Links Chain() override;
    engine::SceneObject& Piece() override;
};

} // namespace game
