#pragma once
// What road tiles and obstacle sets have in common: where a successor goes, and placing it.
#include "engine/core/Math.h"

namespace engine {
class ObjectTemplate;
class Scene;
class Transform;
} // namespace engine

namespace game {

// Right behind the piece's end: its world position moved selfLength along x, whatever the
// piece's own rotation.
engine::Vec3 SuccessorPosition(const engine::Transform& piece, float selfLength);

// Instantiates the successor as a new root object. A piece without a successor template is the
// last of a fixed course: nothing is placed.
void InstantiateSuccessor(engine::Scene& scene, const engine::ObjectTemplate* successor,
                          engine::Vec3 position, float rotation);

} // namespace game
