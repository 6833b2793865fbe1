/*
 * Copies a build list into the layer names, the collision masks and the scene manager. All 32
 * layers are set, so a layer the list omits gets a default mask rather than keeping an earlier
 * one.
 */
#include "engine/physics/ApplyBuildList.h"

#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/Physics2D.h"

namespace engine {

void ApplyBuildList(const BuildList& list) {
    SetLayerNames(list.layers);
    for (int layer = 0; layer < 32; ++layer) { // every layer a LayerMask holds
        auto it = list.layerCollisions.find(layer);
        Physics2D::SetLayerCollisionMask(layer, it != list.layerCollisions.end() ? it->second
                                                                                 : LayerMask{});
    }
    SceneManager::SetBuildList(list.scenes);
}

} // namespace engine
