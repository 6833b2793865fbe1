#include "engine/ui/Toggle.h"

#include "engine/core/SceneObject.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
    bool changed = on != isOn;
    isOn = on;
    ShowCheckmark();
    if (!changed || !notify) return;
    // A handler may change the list: call through a copy that carries the new value.
    std::vector<OperationCall> calls = onValueChanged;
    for (OperationCall& call : calls)
        call.arg = on;
    InvokeAll(calls);
}

void Toggle::ShowCheckmark() {
    if (checkmark && checkmark != &Object() && checkmark->ActiveSelf() != isOn)
        checkmark->SetActive(isOn);
}

void Toggle::OnCreate() {
    ShowCheckmark();
}

// The scene data or code may set isOn directly; the checkmark follows within the frame.
void Toggle::OnUpdate() {
    ShowCheckmark();
}

void Toggle::Press(long finger) {
    if (!pressedBy_) pressedBy_ = finger;
}

void Toggle::Release(long finger, bool over) {
    if (pressedBy_ != finger) return;
    pressedBy_.reset();
    if (over) SetIsOn(!isOn, true);
}

SPRINTWAY_COMPONENT(Toggle) {
    type.Field("isOn", &Toggle::isOn)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Field("checkmark", &Toggle::checkmark)
        .Operation("SetIsOn", static_cast<void (Toggle::*)(bool)>(&Toggle::SetIsOn))
        .Operation("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

} // namespace engine
