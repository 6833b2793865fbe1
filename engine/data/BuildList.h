#pragma once
// assets/build.json: the game's scenes by name and file (a scene's place in the list is its
// build index), the layer names (index = layer, at most 32) and which layers meet:
//
//   {"scenes": [{"name": "Splash", "file": "scenes/Splash.json"}, ...],
//    "layers": ["Default", "Ground", "Player", ...],
//    "layerCollisions": {"Player": ["Default", "Ground"], ...}}
//
// A layer not named under "layerCollisions" meets every layer. Errors read like the scenes'
// ("build.json: /scenes/3/file: expected a text"), and a bad file changes nothing.
#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct BuildList {
    std::vector<SceneEntry> scenes;
    std::vector<std::string> layers;
    std::map<int, LayerMask> layerCollisions; // a layer and the layers it meets
};

struct BuildListResult {
    std::optional<BuildList> list;
    std::string error; // "file: /pointer: what"; empty on success
};

// A pure function of the bytes.
BuildListResult ParseBuildList(std::string_view text, const std::string& file);
// Reads the file through the asset root.
BuildListResult LoadBuildListFile(const std::string& file);
// Making it the running game's is engine/physics/ApplyBuildList.h: it sets the physics'
// collision matrix, a layer above this one.

} // namespace engine
