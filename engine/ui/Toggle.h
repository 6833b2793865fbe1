#pragma once
// An on/off switch. A click flips it and calls onValueChanged with the new value as a bool.
#include "engine/core/Component.h"
#include "engine/data/OperationCall.h"

namespace engine {

class Toggle : public Component {
public:
    bool isOn = true;
    std::vector<OperationCall> onValueChanged; // the argument is replaced by the new value
    SceneObject* checkmark = nullptr;          // shown while on

    // Sets the value; notify false sets it quietly (when code mirrors stored state).
    void SetIsOn(bool on, bool notify = true);
    void OnUpdate() override;
};

} // namespace engine
