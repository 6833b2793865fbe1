#include "game/run/GamepadControls.h"

#include "engine/input/GamepadMapping.h"
#include "engine/input/KeyHandler.h"

namespace game {

void InstallGamepadControls() {
    engine::GamepadMapping mapping;
    mapping.buttons = {
        {engine::PadA, engine::KeyJump},
        {engine::PadX, engine::KeyTurbo},
        {engine::PadStart, engine::KeyPause},
    };
    mapping.triggers = {{engine::PadTriggerRight, engine::KeyTurbo}};
    mapping.backButtons = {engine::PadB};
    engine::SetGamepadMapping(std::move(mapping));
}

} // namespace game
