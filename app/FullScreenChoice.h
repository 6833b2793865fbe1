#pragma once
// Full screen on a desktop: `--fullscreen` opens the window in it; otherwise the window opens
// the way the player last left it (F11 or Alt+Enter), which the store keeps.
namespace engine {
class PrefStore;
}

bool OpensFullScreen(bool asked, const engine::PrefStore& prefs);
void RememberFullScreen(engine::PrefStore& prefs, bool on);
