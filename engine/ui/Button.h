#pragma once
// A pressable widget. Press fires when a finger (or the mouse) goes down on it, release when
// that finger lifts anywhere, click when it lifts over the button. Each finger drives its own
// button, so one thumb can hold turbo while the other taps jump.
#include "engine/core/Component.h"
#include "engine/data/OperationCall.h"

#include <vector>

namespace engine {

class Button : public Component {
public:
    std::vector<OperationCall> onPress;
    std::vector<OperationCall> onRelease;
    std::vector<OperationCall> onClick;
    bool interactable = true;
    Color pressedTint{0.8f, 0.8f, 0.8f, 1};

    void SetInteractable(bool on) { interactable = on; }
    bool IsInteractable() const { return interactable; }
    bool IsHeld() const { return heldBy_ >= 0; }

    // Called by the event system.
    void Press(long finger);
    void Release(long finger, bool over);
    void OnDisable() override;

protected:
    long heldBy_ = -1;
};

} // namespace engine
