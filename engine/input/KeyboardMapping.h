#pragma once
// Which keyboard keys stand for which game keys, and which act as the phone's back key. The
// game says what the keys mean; until it does, the usual desktop keys hold: space or up
// arrow for jump, either shift or right arrow for turbo, Escape for back. A phone's own back
// key is always back, whatever the mapping.
#include <vector>

namespace engine {

struct KeyboardMapping {
    struct Key {
        int key;     // a key number (InputCodes.h)
        int gameKey; // GameKey
    };
    std::vector<Key> keys;
    std::vector<int> backKeys;
};

KeyboardMapping DefaultKeyboardMapping();
void SetKeyboardMapping(KeyboardMapping mapping);
const KeyboardMapping& CurrentKeyboardMapping();

} // namespace engine
