#pragma once
// Lets a button show or hide another object. A button can call operations only on objects
// that are active, so a panel that starts hidden is opened through a switch on the button.
#include "engine/core/Component.h"

namespace engine {

class SceneObject;

class ActiveSwitch : public Component {
public:
    SceneObject* target = nullptr;

    void Show();
    void Hide();
    void Toggle();
};

} // namespace engine
