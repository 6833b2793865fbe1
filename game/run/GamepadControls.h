#pragma once
// A game controller plays as players expect: A is the jump button (held for a higher jump),
// the right trigger or X holds turbo, Start pauses a run and B is the phone's back key, or
// the buttons the player chose instead (ControlBindings).
namespace game {

void InstallGamepadControls();

} // namespace game
