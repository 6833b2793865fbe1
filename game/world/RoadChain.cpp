#include "game/world/RoadChain.h"

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/data/ObjectTemplate.h"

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

} // namespace game
