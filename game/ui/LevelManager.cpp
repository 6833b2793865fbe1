/*
 * Decides whether a press on a level button may start the level and what that start costs. LevelGo
 * tests for an open road and an existing scene first, then settles the price as practice, ticket
 * or heart, and only then shows the loading screen and loads. A closed road or an empty heart
 * count ends in a pop-up that ClosePopUp hides. The references are shared by all of this and
 * filled in by FindReferences.
 */
#include "game/ui/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/PrefStore.h"
#include "game/ads/AdMobBehaviour.h"
#include "game/core/GameController.h"
#include "game/core/LevelTries.h"
#include "game/core/ScreenParts.h"
#include "game/core/StoreKeys.h"
#include "game/economy/LifeManager.h"
#include "game/ui/LeveLSaves.h"

#include <string>

namespace game {

// Looks up only the references that are still empty, so calling it again is cheap and picks up a
// collaborator that was absent on the first frame.
GameController* LevelManager::FindReferences() {
    if (!adMob) adMob = GetScene().FindComponent<AdMobBehaviour>(true);
    if (!controller) controller = GetScene().FindComponent<GameController>(true);
    if (!energymanager) energymanager = GetScene().FindComponent<LifeManager>(true);
    if (!levelSaves) levelSaves = GetScene().FindComponent<LeveLSaves>(true);
    return controller.Get();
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
    const GameController* game = FindReferences();
    // Without a game state the answer is false, so LevelGo turns back before it would use a null
    // controller.
    isRoadBuyyed =
        game && (game->GetIsRoadAvailable(DesertRoad) || game->GetIsRoadAvailable(AsphaltRoad) ||
                 game->GetIsRoadAvailable(IcedRoad));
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
    // Found by the check above.
    GameController* game = controller.Get();
    AdMobBehaviour* ads = adMob.Get();
    auto& prefs = engine::Prefs();
    const int ticket = prefs.GetInt(keys::kTicket.name);
    const int hearts = prefs.GetInt(keys::kNumberOfHealths.name);
    // The first match wins. With a ticket of 1 and 3 hearts, practice keeps both, while a real
    // start clears the ticket and keeps the hearts; with ticket 0 the same 3 hearts lead to the
    // last branch, which takes one.
    if (PracticeSwitchOn()) {
        // Practice is free: the ticket waits for the next real start, no heart is taken.
        game->SetRoadType(GameController::kLevelRun);
        if (ads) ads->HideBanner();
    } else if (ticket != 0) {
        game->SetRoadType(GameController::kLevelRun);
        if (ads) ads->HideBanner();
        prefs.SetInt(keys::kTicket.name, 0);
    } else if (hearts <= 0) {
        // Refused before the road type, the banner or the store is touched, so the menu behind the
        // pop-up stays as it was.
        SetActive(popUpHearthless, true);
        return;
    } else {
        // With a life manager the heart goes through it and regeneration is started; without one
        // the controller takes the heart and no regeneration starts here.
        if (LifeManager* lives = energymanager.Get()) {
            lives->UseLife();
            StartSequence(lives->RestoreRoutine());
        } else {
            game->PlayerDecreaseHealth();
        }
        game->SetRoadType(GameController::kLevelRun);
        if (ads) ads->HideBanner();
    }
    game->StartSequence(game->LoadingScreen());
    // LoadLevel tests the build index once more; the fallback relies on the test near the top of
    // this method.
    if (LeveLSaves* saves = levelSaves.Get())
        saves->LoadLevel(levelindex);
    else
        game->LoadScene(levelindex);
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
