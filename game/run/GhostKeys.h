#pragma once
// The store keys of the ghost: the best run of each level and road (a text key per scene),
// where a damaged one is set aside, and the settings switch that hides the ghost.
#include <string>
#include <string_view>

namespace game {

// Integer: 1 hides the ghost of the best run; never written, it is shown.
constexpr const char* kGhostHiddenKey = "ghostHidden";

// Text: the best run of the scene, as EncodeGhostRun writes it ("ghostRunLevel3").
inline std::string GhostRunKey(std::string_view scene) {
    return "ghostRun" + std::string(scene);
}
// Text: a stored best run that could not be read, kept as it was found for a look later.
inline std::string GhostRunAsideKey(std::string_view scene) {
    return GhostRunKey(scene) + "Damaged";
}

} // namespace game
