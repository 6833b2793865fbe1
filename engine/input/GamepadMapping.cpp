/*
 * Keeps one controller mapping in EngineState; setting it replaces the whole mapping, and the
 * getter returns a reference to the kept object, not a copy.
 */
#include "engine/input/GamepadMapping.h"

#include "engine/core/EngineState.h"

#include <utility>

namespace engine {

namespace {
struct MappingState {
    GamepadMapping mapping;
};
GamepadMapping& Mapping() {
    return EngineState<MappingState>().mapping;
}
} // namespace

void SetGamepadMapping(GamepadMapping mapping) {
    Mapping() = std::move(mapping);
}

const GamepadMapping& CurrentGamepadMapping() {
    return Mapping();
}

} // namespace engine
