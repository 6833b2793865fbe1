/*
 * Answers from the first source that applies: a frame-based outage, then a test's answer, then the
 * environment, with both overrides held in one shared NetworkOverrides.
 */
#include "engine/device/Network.h"

#include "engine/core/EngineState.h"
#include "engine/core/Time.h"

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {
struct NetworkOverrides {
    std::optional<bool> answer;
    long offUntilFrame = 0;
};
std::optional<bool>& TestAnswer() {
    return EngineState<NetworkOverrides>().answer;
}
long& OffUntilFrame() {
    return EngineState<NetworkOverrides>().offUntilFrame;
}
} // namespace

bool NetworkReachable() {
    // With 100 set, frame 99 still reports no network, even over a test's true; frame 100 falls
    // through.
    if (Time::FrameCount() < OffUntilFrame()) return false;
    if (TestAnswer()) return *TestAnswer();
    const char* offline = std::getenv("SPRINTWAY_OFFLINE");
    // Only exactly "1" means offline; unset, empty or "true" leaves it reachable, and the null
    // test must precede strcmp.
    return !(offline && std::strcmp(offline, "1") == 0);
}

void SetNetworkReachableForTests(std::optional<bool> reachable) {
    TestAnswer() = reachable;
}

void SetNetworkOffUntilFrame(long frame) {
    OffUntilFrame() = frame;
}

} // namespace engine
