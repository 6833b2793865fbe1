#pragma once
// Whether the device can reach the internet; the adverts do not try to load without it.
#include <optional>

namespace engine {

// True unless the environment says SPRINTWAY_OFFLINE=1 (or a test says otherwise).
bool NetworkReachable();

// Tests decide the answer; nothing (std::nullopt) goes back to the environment's.
void SetNetworkReachableForTests(std::optional<bool> reachable);

// The device reports no network until frame `frame` (counted by the frame loop), then the
// answer above; 0 lifts it. Runs that test a connection coming back use it.
void SetNetworkOffUntilFrame(long frame);

} // namespace engine
