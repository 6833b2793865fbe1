#pragma once
// The store keys of the ghost (spelled out in game/core/StoreKeys.h): the best run of each level
// and road, a text key per scene, and where a damaged one is set aside.
#include "game/core/StoreKeys.h"

#include <string>
#include <string_view>

namespace game {

// Text: the best run of the scene, as EncodeGhostRun writes it ("ghostRunLevel3").
inline std::string GhostRunKey(std::string_view scene) {
    return keys::kGhostRunPrefix + std::string(scene);
}
// Text: a stored best run that could not be read, kept as it was found for a look later.
inline std::string GhostRunAsideKey(std::string_view scene) {
    return GhostRunKey(scene) + keys::kGhostRunAsideSuffix;
}

} // namespace game
