#include "engine/device/Network.h"

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {
std::optional<bool>& TestAnswer() {
    static std::optional<bool> answer;
    return answer;
}
} // namespace

bool NetworkReachable() {
    if (TestAnswer()) return *TestAnswer();
    const char* offline = std::getenv("SPRINTWAY_OFFLINE");
    return !(offline && std::strcmp(offline, "1") == 0);
}

void SetNetworkReachableForTests(std::optional<bool> reachable) {
    TestAnswer() = reachable;
}

} // namespace engine
