/*
 * Looks for a remembered address among the scene's current objects without dereferencing it, so a
 * stale pointer simply yields false.
 */
#include "game/world/LiveObject.h"

#include "engine/core/Scene.h"

namespace game {

bool IsLiveObject(const engine::Scene& scene, const engine::SceneObject* object) {
    if (!object) return false;
    bool found = false;
    scene.ForEachObject([&](engine::SceneObject& candidate) {
        if (&candidate == object) found = !candidate.PendingRemoval();
    });
    return found;
}

} // namespace game
