#include "engine/device/Network.h"

#include "engine/core/Time.h"

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {
std::optional<bool>& TestAnswer() {
    static std::optional<bool> answer;
    return answer;
}
long& OffUntilFrame() {
    static long frame = 0;
    return frame;
}
} // namespace

bool NetworkReachable() {
    if (Time::FrameCount() < OffUntilFrame()) return false;
    if (TestAnswer()) return *TestAnswer();
    const char* offline = std::getenv("SPRINTWAY_OFFLINE");
    return !(offline && std::strcmp(offline, "1") == 0);
}

void SetNetworkReachableForTests(std::optional<bool> reachable) {
    TestAnswer() = reachable;
}

void SetNetworkOffUntilFrame(long frame) {
    OffUntilFrame() = frame;
}

} // namespace engine
