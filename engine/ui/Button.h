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
    bool IsHeld() const { return heldBy_ >= 0 || heldByMouse_; }
    // The finger holding it (the mouse is -1); meaningful only while held.
    long HeldBy() const { return heldByMouse_ ? -1 : heldBy_; }

    // Called by the event system.
    void Press(long finger);
    void Release(long finger, bool over);
    // Lets go without a click, whichever finger holds it (a drag took over, focus was lost).
    void Cancel();
    void OnDisable() override;

    // The colour its image is drawn in: tinted while held, greyed while not interactable.
    Color Tint(Color base) const;

protected:
    long heldBy_ = -1;
    bool heldByMouse_ = false; // the mouse's id (-1) cannot share heldBy_'s "nobody" value
};

} // namespace engine
