#pragma once
// Builds scenes and template instances from JSON.
//
// A scene file: {"objects": [object, ...]}. An object:
//   {"name": "Runner", "tag": "Player", "layer": "Player", "active": true,
//    "position": [x, y, z], "rotation": degrees, "scale": [sx, sy],
//    "components": [{"type": "Player", "velocityX": 5, ...}, ...],
//    "children": [object, ...]}
// or a placed template: {"template": "templates/grass/tile.json", "name": ..., "position": ...}
// (the template's own values, with name, tag, layer, active, position, rotation and scale
// replaced where the placement gives them, and "overrides": {"Type": {"field": value}} for
// fields of the placed root's components).
//
// Every error names the file, the JSON pointer and what is wrong; nothing is half-built.
#include "engine/core/Scene.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace engine {

struct SceneLoadResult {
    std::unique_ptr<Scene> scene;
    std::string error; // "file: /pointer: what"; empty on success
};

// A pure function of the bytes (templates named inside are read from the asset root).
SceneLoadResult BuildSceneFromText(std::string_view text, const std::string& file,
                                   const std::string& sceneName, int buildIndex);
// Reads the file through the asset root.
SceneLoadResult LoadSceneFile(const std::string& file, const std::string& sceneName,
                              int buildIndex);

// Builds one object tree from template JSON into a scene at a position and rotation.
// Returns null with a message in *error when the data is bad.
SceneObject* BuildTemplateInstance(Scene& scene, const nlohmann::json& object,
                                   const std::string& file, Vec3 position, float rotation,
                                   SceneObject* parent, std::string* error);

// Layer names from build.json, index = layer.
void SetLayerNames(std::vector<std::string> names);
int LayerIndex(const std::string& name); // -1 when unknown

} // namespace engine
