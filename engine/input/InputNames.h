#pragma once
// The names printed on keyboard keys and controller buttons, for a settings page that shows
// what each action is bound to.
#include <string>

namespace engine {

// "Space", "Left Shift", "P"...; a number no key has gives "?".
std::string KeyName(int key);
// "A", "Start", "LB"...; a number no button has gives "?".
std::string PadButtonName(int button);

} // namespace engine
