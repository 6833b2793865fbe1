#pragma once
// A group of obstacles laid along the road that chains itself like the road tiles do: the
// runner reaching the create trigger places the next set behind this one's end, and reaching
// the self-destruct trigger removes this set (this object and everything under it).
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"
#include "game/world/RoadChain.h"

namespace engine {
class BoxCollider2D;
class EdgeCollider2D;
class ObjectTemplate;
} // namespace engine

namespace game {

class ObstacleSetBehaviour : public ChainedRoadPiece {
public:
    // Scene-set values.
    float selfLength = 0;
    const engine::ObjectTemplate* nextObstacleSet = nullptr; // kept by the template cache
    // Computed on the first frame.
    engine::Vec3 nextSetPosition;
    float nextSetRotation = 0; // degrees; always upright
    engine::ObjectRef<engine::EdgeCollider2D> nextSetCreateTrigger;
    engine::ObjectRef<engine::BoxCollider2D> selfDestructTrigger;

protected:
    Links Chain() override;
    engine::SceneObject& Piece() override;
};

} // namespace game
