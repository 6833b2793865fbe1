#pragma once
// An on/off switch. A click flips it and calls onValueChanged with the new value as a bool.
#include "engine/core/Component.h"
#include "engine/data/OperationCall.h"

#include <optional>

namespace engine {

class Toggle : public Component {
public:
    bool isOn = true;
    std::vector<OperationCall> onValueChanged; // the argument is replaced by the new value
    SceneObject* checkmark = nullptr;          // shown while on

    // Sets the value; notify false sets it quietly (when code mirrors stored state).
    void SetIsOn(bool on) { SetIsOn(on, true); }
    void SetIsOn(bool on, bool notify);
    void SetIsOnWithoutNotify(bool on) { SetIsOn(on, false); }
    void OnCreate() override;
    void OnUpdate() override;

    // Called by the event system: a finger went down on it, lifted (over it or not), or was
    // taken over by a drag.
    void Press(long finger);
    void Release(long finger, bool over);
    void Cancel() { pressedBy_.reset(); }
    bool IsPressed() const { return pressedBy_.has_value(); }

protected:
    void ShowCheckmark();
    std::optional<long> pressedBy_;
};

} // namespace engine
