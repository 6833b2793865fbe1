#include "game/world/RoadChain.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/physics/Collider2D.h"
#include "game/world/Tags.h"

namespace game {

void ChainedRoadPiece::OnStart() {
    ComputeSuccessorPlacement();
}

// Right behind the piece's end: its world position moved selfLength along x, whatever the
// piece's own rotation. Worked out once, so moving the piece later does not move its successor.
void ChainedRoadPiece::ComputeSuccessorPlacement() {
    if (placed_) return;
    placed_ = true;
    const Links links = Chain();
    const engine::Vec3 p = GetTransform().Position();
    *links.successorPosition = {p.x + links.selfLength, p.y, p.z};
    *links.successorRotation = 0;
}

void ChainedRoadPiece::OnTriggerEnter(engine::Collider2D& other) {
    if (!IsPlayer(other)) return;
    // A runner that is already inside a freshly placed piece may touch it before its first
    // frame: the placement is due by then.
    ComputeSuccessorPlacement();
    const Links links = Chain();
    // The successor is placed once and for good: the runner's other collider, or a later pass,
    // must not make a second one.
    if (links.createArea && links.createArea->Enabled() && links.createArea->IsTouching(other)) {
        CreateNextTile();
        links.createArea->SetEnabled(false);
    }
    if (links.destroyArea && links.destroyArea->Enabled() && links.destroyArea->IsTouching(other))
        SelfDestruct();
}

void ChainedRoadPiece::CreateNextTile() {
    const Links links = Chain();
    if (!links.next) return;
    GetScene().Instantiate(*links.next, *links.successorPosition, *links.successorRotation,
                           nullptr);
}

void ChainedRoadPiece::SelfDestruct() {
    engine::SceneObject& piece = Piece();
    if (!piece.PendingRemoval()) GetScene().Remove(piece);
}

} // namespace game
