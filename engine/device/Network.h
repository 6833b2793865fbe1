#pragma once
// Whether the device can reach the internet; the adverts do not try to load without it.
#include <optional>

namespace engine {

// True unless the environment says SPRINTWAY_OFFLINE=1 (or a test says otherwise).
bool NetworkReachable();

// Tests decide the answer; nothing (std::nullopt) goes back to the environment's.
void SetNetworkReachableForTests(std::optional<bool> reachable);

} // namespace engine
