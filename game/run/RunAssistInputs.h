#pragma once
// The assists that shape what the buttons do (a one-button jump, turbo as a switch) are part of
// a run: switched in the pause menu's settings, the change is one of the run's inputs, so a
// replay switches them at the same step and plays the run as it was. The game's speed is not
// among them: a run's steps are the same at any speed. Looks, sizes and sides of the buttons
// change nothing of the run either.
#include "game/core/AssistSettings.h"
#include "game/run/RunRecording.h"

#include <vector>

namespace game {

// The inputs that turn `before` into `after`, in a fixed order.
std::vector<RunInput> AssistInputsBetween(const AssistSettings& before,
                                          const AssistSettings& after);
bool IsAssistInput(RunInput input);
// The replay's side: the assist as the input says, stored.
void ApplyAssistInput(RunInput input);

} // namespace game
