#include "game/ui/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/PrefStore.h"
#include "game/ads/AdMobBehaviour.h"
#include "game/core/GameController.h"
#include "game/core/LevelTries.h"
#include "game/core/StoreKeys.h"
#include "game/economy/LifeManager.h"
#include "game/ui/LeveLSaves.h"

#include <string>

namespace game {

namespace {
constexpr int LevelRun = 1;

void SetActive(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

bool LevelManager::FindReferences() {
    if (!adMob) adMob = GetScene().FindComponent<AdMobBehaviour>(true);
    if (!controller) controller = GetScene().FindComponent<GameController>(true);
    if (!energymanager) energymanager = GetScene().FindComponent<LifeManager>(true);
    if (!levelSaves) levelSaves = GetScene().FindComponent<LeveLSaves>(true);
    return controller != nullptr;
}

void LevelManager::OnStart() {
    FindReferences();
    std::string missing;
    if (!controller) missing += " controller";
    if (!energymanager) missing += " energymanager";
    if (!levelSaves) missing += " levelSaves";
    if (!missing.empty())
        engine::Log::Debug("LevelManager on \"" + Object().Name() + "\" is missing:" + missing);
}

bool LevelManager::LevelRoadOnCheck() {
    isRoadBuyyed = FindReferences() && (controller->GetIsRoadAvailable(DesertRoad) ||
                                        controller->GetIsRoadAvailable(AsphaltRoad) ||
                                        controller->GetIsRoadAvailable(IcedRoad));
    return isRoadBuyyed;
}

void LevelManager::LevelGo(int levelindex) {
    if (!LevelRoadOnCheck()) {
        SetActive(popUpNotyet, true);
        return;
    }
    // A button whose level is not in the build yet never gets here (it stays locked); a
    // stray call must not take a heart for a scene that cannot load.
    if (!LeveLSaves::LevelSceneExists(levelindex)) {
        engine::Log::Debug("LevelManager: no level scene at build index " +
                           std::to_string(levelindex));
        return;
    }
    auto& prefs = engine::Prefs();
    const int ticket = prefs.GetInt(keys::kTicket.name);
    const int hearts = prefs.GetInt(keys::kNumberOfHealths.name);
    if (PracticeSwitchOn()) {
        // Practice is free: the ticket waits for the next real start, no heart is taken.
        controller->SetRoadType(LevelRun);
        if (adMob) adMob->HideBanner();
    } else if (ticket != 0) {
        controller->SetRoadType(LevelRun);
        if (adMob) adMob->HideBanner();
        prefs.SetInt(keys::kTicket.name, 0);
    } else if (hearts <= 0) {
        SetActive(popUpHearthless, true);
        return;
    } else {
        if (energymanager) {
            energymanager->UseLife();
            StartSequence(energymanager->RestoreRoutine());
        } else {
            controller->PlayerDecreaseHealth();
        }
        controller->SetRoadType(LevelRun);
        if (adMob) adMob->HideBanner();
    }
    controller->StartSequence(controller->LoadingScreen());
    if (levelSaves)
        levelSaves->LoadLevel(levelindex);
    else
        controller->LoadScene(levelindex);
}

void LevelManager::ClosePopUp() {
    SetActive(popUpHearthless, false);
    SetActive(popUpNotyet, false);
}

SPRINTWAY_COMPONENT(LevelManager) {
    type.Field("popUpHearthless", &LevelManager::popUpHearthless, engine::kRequired)
        .Field("popUpNotyet", &LevelManager::popUpNotyet, engine::kRequired)
        .Operation("LevelRoadOnCheck", &LevelManager::LevelRoadOnCheck)
        .Operation("LevelGo", &LevelManager::LevelGo)
        .Operation("ClosePopUp", &LevelManager::ClosePopUp);
}

} // namespace game
