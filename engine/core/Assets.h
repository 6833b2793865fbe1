#pragma once
// Every asset is read through SDL's RWops relative to the asset root, so the same code reads
// from a folder on a desktop and from a phone's application package.
#include <optional>
#include <string>

namespace engine {

void SetAssetRoot(std::string root);
const std::string& AssetRoot();
// Full path of an asset-relative path.
std::string AssetPath(const std::string& relative);
// The whole file, or empty when it cannot be read. Paths that climb out of the root ("..")
// or are absolute are refused, and so are links that lead out of it and anything that is not
// a regular file (a pipe would never answer).
std::optional<std::string> ReadAsset(const std::string& relative);

} // namespace engine
