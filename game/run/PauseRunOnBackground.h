#pragma once
// Going to the background in the middle of a run opens the pause panel, so the player comes
// back to a paused game rather than a lost one. Menus, a game-over screen (the runner is gone)
// and an already paused game have nothing to pause. The engine calls this when the window
// loses focus or the program goes to the background.
namespace game {

void PauseRunOnBackground();

} // namespace game
