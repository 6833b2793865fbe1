#pragma once
// Scenes for the screens' tests: a game state object holding a stored record the test chooses,
// plus the screens' own templates, so the tests exercise the same wiring the game ships.
#include "engine/device/PrefStore.h"

#include <string>

namespace screens_test {

struct StoredRecord {
    int hearts = 3;
    int roadType = 0; // 0: a road run, 1: a level run
    int language = 0;
    bool audioOn = true;
    bool soundsOn = true;
};

// Writes an initialised progress record and the run mode into the store.
inline void Seed(engine::PrefStore& prefs, const StoredRecord& r) {
    prefs.SetInt("initialisedId", 2001);
    prefs.SetInt("numberOfCoins", 0);
    prefs.SetInt("numberOfHealths", r.hearts);
    prefs.SetInt("grassRoadState", 1);
    prefs.SetInt("audioState", r.audioOn ? 1 : 0);
    prefs.SetInt("soundState", r.soundsOn ? 1 : 0);
    prefs.SetInt("language", r.language);
    prefs.SetInt("RoadType", r.roadType);
}

// The scene's game state with its loading panel.
inline const char* kGameObject = R"({"name": "Game",
    "components": [{"type": "GameController", "ldScreen": "Game/Loading"}],
    "children": [{"name": "Loading", "active": false}]})";

// A scene of the game state and the given placed objects (JSON, comma separated).
inline std::string SceneWith(const std::string& objects) {
    return std::string(R"({"objects": [)") + kGameObject + (objects.empty() ? "" : ", ") + objects +
           "]}";
}

} // namespace screens_test
