#pragma once
// What scenes need from the layers above core, each installed by the layer that has it when
// the program starts (as component types register themselves): reading a scene file of the
// build list and calling an operation by name (engine/data), making a scene's physics world
// (engine/physics). Core never includes those layers; it calls what they left here.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Component;
class Scene;
class ScenePhysics;

struct SceneHooks {
    // Builds a scene from a file of the build list (relative to the asset root); null with the
    // reason in error when the data is bad.
    std::unique_ptr<Scene> (*readScene)(const std::string& file, const std::string& sceneName,
                                        int buildIndex, std::string& error) = nullptr;
    // Calls a registered operation of the component; false when its type has none so named.
    bool (*callOperation)(Component& component, std::string_view operation) = nullptr;
    // The physics world of a scene being made.
    std::unique_ptr<ScenePhysics> (*makePhysics)(Scene& scene) = nullptr;
};

// The one set of hooks of the process, the same for every engine.
SceneHooks& InstalledSceneHooks();

} // namespace engine
