#include "app/FullScreenChoice.h"

#include "engine/device/PrefStore.h"
#include "game/core/StoreKeys.h"

namespace {
// 1 while the player wants the game full screen; never written means a window.
constexpr const char* kFullScreenKey = game::keys::kFullScreen.name;
} // namespace

bool OpensFullScreen(bool asked, const engine::PrefStore& prefs) {
    return asked || prefs.GetInt(kFullScreenKey) == 1;
}

void RememberFullScreen(engine::PrefStore& prefs, bool on) {
    prefs.SetInt(kFullScreenKey, on ? 1 : 0);
}
