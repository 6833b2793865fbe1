#pragma once
// On a desktop the keyboard stands in for the thumbs: space or up arrow holds the jump
// button, shift or right arrow the turbo button. Keys call the runner's own button
// operations, exactly as the on-screen buttons do. The pause key (P, a game controller's
// Start, or the back key: Escape, a phone's or a browser's back) pauses a run as losing focus
// does. The player may choose other keys instead (ControlBindings).
namespace game {

void InstallKeyboardControls();

} // namespace game
