#pragma once
// What an asset name may open on a desktop's file system: a regular file whose real place, all
// links followed, lies inside the asset folder. A link out of the folder would let scene data
// read any file the player can, and a pipe or a device would hang the game at open.
#include <string>

namespace engine {

enum class AssetFileKind {
    Inside,   // a regular file inside the asset folder: read it
    NotThere, // nothing by that name on the file system: a phone's package may still hold it
    Refused,  // outside the folder, or not a regular file
};

AssetFileKind CheckAssetFile(const std::string& root, const std::string& path);

} // namespace engine
