/*
 * Keeps one controller mapping in the engine's state; setting replaces it whole, and reading gives
 * a reference to the stored one, not a copy.
 */
#include "engine/input/GamepadMapping.h"

#include "engine/core/EngineState.h"

#include <utility>

namespace engine {

namespace {
struct MappingState {
    GamepadMapping mapping;
};
GamepadMapping& PadMapping() {
    return EngineState<MappingState>().mapping;
}
} // namespace

void SetGamepadMapping(GamepadMapping mapping) {
    PadMapping() = std::move(mapping);
}

const GamepadMapping& CurrentGamepadMapping() {
    return PadMapping();
}

} // namespace engine
