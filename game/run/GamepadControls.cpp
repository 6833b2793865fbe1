/*
 * Maps controller inputs to the key codes that the handler in InstallKeyboardControls answers, so
 * both devices drive the runner alike.
 */
#include "game/run/GamepadControls.h"

#include "engine/input/GamepadMapping.h"
#include "engine/input/KeyHandler.h"

#include <SDL.h>

namespace game {

void InstallGamepadControls() {
    engine::GamepadMapping mapping;
    mapping.buttons = {
        {SDL_CONTROLLER_BUTTON_A, engine::KeyJump},
        {SDL_CONTROLLER_BUTTON_X, engine::KeyTurbo},
        {SDL_CONTROLLER_BUTTON_START, engine::KeyPause},
    };
    mapping.triggers = {{SDL_CONTROLLER_AXIS_TRIGGERRIGHT, engine::KeyTurbo}};
    // Back buttons are listed without a key code, unlike the entries above.
    mapping.backButtons = {SDL_CONTROLLER_BUTTON_B};
    engine::SetGamepadMapping(std::move(mapping));
}

} // namespace game
