#pragma once
// The main menu's close-the-game panel (shown while the back key is held).
#include "engine/core/Component.h"

namespace game {

class CloseMenuBehaviour : public engine::Component {
public:
    void CloseApp();
    void CloseMenuOnClick();
};

} // namespace game
