#pragma once
// What a run loads that shapes its course: the build list (layers, what collides), the
// scene's file and every template it names, and the templates those name, hashed together.
// A recording made on other content would take another path, so it is refused.
#include <cstdint>
#include <string>

namespace game {

// 0 when the scene is not in the build list or its file cannot be read. Worked out once per
// engine and scene: the runner asks for it while its scene loads, so that a run's first step,
// which records it, is not the frame that reads every file of the level again.
std::uint64_t RunContentVersion(const std::string& sceneName);

} // namespace game
