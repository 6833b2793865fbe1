#include "engine/input/GamepadMapping.h"

#include <utility>

namespace engine {

namespace {
GamepadMapping& Mapping() {
    static GamepadMapping mapping;
    return mapping;
}
} // namespace

void SetGamepadMapping(GamepadMapping mapping) {
    Mapping() = std::move(mapping);
}

const GamepadMapping& CurrentGamepadMapping() {
    return Mapping();
}

} // namespace engine
