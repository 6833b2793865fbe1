/*
 * Loads the stored bindings and installs them, keyboard and pad alike.
 */
#include "game/run/GamepadControls.h"

#include "game/run/ControlBindings.h"

namespace game {

void InstallGamepadControls() {
    ControlBindings::Load().Install();
}

} // namespace game
