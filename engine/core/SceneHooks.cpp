#include "engine/core/SceneHooks.h"

namespace engine {

SceneHooks& InstalledSceneHooks() {
    // Made on first use, so the layers may install their hooks from static initialisers in
    // any order.
    static SceneHooks hooks;
    return hooks;
}

} // namespace engine
