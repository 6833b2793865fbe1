#pragma once
// Whether a remembered object still belongs to the scene and is not on its way out. Objects
// can be removed by other components at any time, so a stored pointer is checked before use.
namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace game {

bool IsLiveObject(const engine::Scene& scene, const engine::SceneObject* object);

} // namespace game
