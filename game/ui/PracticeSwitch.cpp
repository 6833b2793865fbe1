/*
 * Copies the stored practice choice into the toggle on start and stores the toggle's state when
 * practiceChanged runs.
 */
#include "game/ui/PracticeSwitch.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Toggle.h"
#include "game/core/LevelTries.h"

namespace game {

void PracticeSwitch::OnStart() {
    // Set without notifying, so that showing the stored choice does not count as a change by the
    // player.
    if (auto* toggle = GetComponent<engine::Toggle>())
        toggle->SetIsOnWithoutNotify(PracticeSwitchOn());
}

void PracticeSwitch::practiceChanged() {
    if (auto* toggle = GetComponent<engine::Toggle>()) SetPracticeSwitch(toggle->isOn);
}

SPRINTWAY_COMPONENT(PracticeSwitch) {
    type.Operation("practiceChanged", &PracticeSwitch::practiceChanged);
}

} // namespace game
