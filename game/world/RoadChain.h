#pragma once
// What road tiles and obstacle sets have in common: where a successor goes, and placing it.
#include "engine/core/Math.h"

#include <functional>

namespace engine {
class Collider2D;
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

// A collider of the runner entered one of the piece's trigger areas. Touching the create area
// places the successor, once and for good (the runner's other collider, or a later pass, must
// not make a second one); touching the destroy area removes the piece. Either area may be
// missing. The caller has checked that `runner` is the runner's.
void RunnerEntersPiece(engine::Collider2D& runner, engine::Collider2D* createArea,
                       engine::Collider2D* destroyArea, const std::function<void()>& createNext,
                       const std::function<void()>& selfDestruct);

} // namespace game
