/*
 * Turns a change of the button assists into run inputs, and such an input back into a stored
 * setting when a run is replayed.
 */
#include "game/run/RunAssistInputs.h"

namespace game {

// Only differences give inputs: one-button going from off to on with the turbo switch unchanged
// yields just OneButtonOn, and equal settings yield an empty list.
std::vector<RunInput> AssistInputsBetween(const AssistSettings& before,
                                          const AssistSettings& after) {
    std::vector<RunInput> inputs;
    if (before.assistOneButton != after.assistOneButton)
        inputs.push_back(after.assistOneButton ? RunInput::OneButtonOn : RunInput::OneButtonOff);
    if (before.assistTurboSwitch != after.assistTurboSwitch)
        inputs.push_back(after.assistTurboSwitch ? RunInput::TurboSwitchOn
                                                 : RunInput::TurboSwitchOff);
    return inputs;
}

bool IsAssistInput(RunInput input) {
    switch (input) {
    case RunInput::OneButtonOn:
    case RunInput::OneButtonOff:
    case RunInput::TurboSwitchOn:
    case RunInput::TurboSwitchOff:
        return true;
    // A new assist input must be listed above, or it counts as an ordinary one.
    default:
        return false;
    }
}

void ApplyAssistInput(RunInput input) {
    // Works on a copy of the current settings, so the other assists are saved back unchanged; an
    // input that is no assist returns before the save.
    AssistSettings assists = Assists();
    if (input == RunInput::OneButtonOn || input == RunInput::OneButtonOff)
        assists.assistOneButton = input == RunInput::OneButtonOn;
    else if (input == RunInput::TurboSwitchOn || input == RunInput::TurboSwitchOff)
        assists.assistTurboSwitch = input == RunInput::TurboSwitchOn;
    else
        return;
    assists.Save();
}

} // namespace game
