/*
 * Places the next piece of a chain selfLength further along x, and turns a runner contact into
 * calls that create or remove pieces.
 */
#include "game/world/RoadChain.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/ObjectTemplate.h"
#include "engine/physics/Collider2D.h"

namespace game {

engine::Vec3 SuccessorPosition(const engine::Transform& piece, float selfLength) {
    engine::Vec3 p = piece.Position();
    return {p.x + selfLength, p.y, p.z};
}

void InstantiateSuccessor(engine::Scene& scene, const engine::ObjectTemplate* successor,
                          engine::Vec3 position, float rotation) {
    if (!successor) return;
    scene.Instantiate(*successor, position, rotation, nullptr);
}

void RunnerEntersPiece(engine::Collider2D& runner, engine::Collider2D* createArea,
                       engine::Collider2D* destroyArea, const std::function<void()>& createNext,
                       const std::function<void()>& selfDestruct) {
    if (createArea && createArea->Enabled() && createArea->IsTouching(runner)) {
        createNext();
        // Switching the area off is what limits creation to once, since the test above requires it
        // enabled.
        createArea->SetEnabled(false);
    }
    // Comes last, so a contact touching both areas places the successor before removal is
    // requested.
    if (destroyArea && destroyArea->Enabled() && destroyArea->IsTouching(runner)) selfDestruct();
}

} // namespace game
