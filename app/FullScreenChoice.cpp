#include "app/FullScreenChoice.h"

#include "engine/device/PrefStore.h"
#include "game/core/StoreKeys.h"

namespace {
// 1 while the player wants the game full screen; never written means a window.
} // namespace

bool OpensFullScreen(bool asked, const engine::PrefStore& prefs) {
    return asked || prefs.GetInt(game::keys::kFullScreen.name) == 1;
}

void RememberFullScreen(engine::PrefStore& prefs, bool on) {
    prefs.SetInt(game::keys::kFullScreen.name, on ? 1 : 0);
}
