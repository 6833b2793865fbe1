/*
 * Keeps the keyboard mapping in the engine's state, starting from the desktop defaults until the
 * game sets another. Setting replaces keys and back keys together, so defaults left out of the new
 * mapping stop applying.
 */
#include "engine/input/KeyboardMapping.h"

#include "engine/core/EngineState.h"
#include "engine/input/InputCodes.h"
#include "engine/input/KeyHandler.h"

#include <utility>

namespace engine {

namespace {
struct KeyboardMappingState {
    // Filled in on creation, so reading before any set finds the defaults.
    KeyboardMapping mapping = DefaultKeyboardMapping();
};
KeyboardMapping& KeyMapping() {
    return EngineState<KeyboardMappingState>().mapping;
}
} // namespace

KeyboardMapping DefaultKeyboardMapping() {
    return {{{keycode::Space, KeyJump},
             {keycode::Up, KeyJump},
             {keycode::LeftShift, KeyTurbo},
             {keycode::RightShift, KeyTurbo},
             {keycode::Right, KeyTurbo}},
            {keycode::Escape}};
}

void SetKeyboardMapping(KeyboardMapping mapping) {
    KeyMapping() = std::move(mapping);
}

const KeyboardMapping& CurrentKeyboardMapping() {
    return KeyMapping();
}

} // namespace engine
