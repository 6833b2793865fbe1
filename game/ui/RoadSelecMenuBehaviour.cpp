/*
 * Keeps the road menu in step with the GameController and turns a tap on a road into either a run
 * or an unlock offer. Each frame polls the controller for counters, best distances and open roads,
 * while two event subscriptions refresh the labels in between. The four road handlers differ only
 * in their arguments and meet in RoadOnSelect, which decides between loading the scene and opening
 * the shop. References to other components are looked up on demand, and without a controller the
 * refreshes and taps do nothing.
 */
#include "game/ui/RoadSelecMenuBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/PrefStore.h"
#include "engine/input/InputState.h"
#include "engine/ui/TextLabel.h"
#include "game/ads/AdEvents.h"
#include "game/ads/AdMobBehaviour.h"
#include "game/core/GameController.h"
#include "game/core/ScreenParts.h"
#include "game/core/StoreKeys.h"
#include "game/economy/EconomyEvents.h"
#include "game/economy/UnlockMenuBehaviour.h"

#include <string>

namespace game {

namespace {
// Run type given to SetRoadType for a start from this menu; PauseMenuBehaviour and SwipeMenu
// compare the stored type with GameController::kLevelRun.
constexpr int RoadRun = 0;
} // namespace

// Fills whichever references are still empty on each call, so a component that turns up later is
// still found. Only the controller is returned, because nothing can be shown without it; the shop
// and the adverts may stay null and are checked where they are used.
GameController* RoadSelecMenuBehaviour::FindReferences() {
    if (!controller) controller = GetScene().FindComponent<GameController>(true);
    if (!unlock) unlock = GetScene().FindComponent<UnlockMenuBehaviour>(true);
    if (!adMob) adMob = GetScene().FindComponent<AdMobBehaviour>(true);
    return controller.Get();
}

void RoadSelecMenuBehaviour::OnCreate() {
    engine::EventChannels& events = GetScene().Events();
    // Both handlers capture this, so they must not run once the component is gone; their
    // subscriptions are held as members.
    heartsChanged_ =
        events.Subscribe<HeartsChanged>([this](const HeartsChanged&) { InitializeAssets(); });
    rewardEarned_ =
        events.Subscribe<RewardEarned>([this](const RewardEarned&) { InitializeAssets(); });
}

void RoadSelecMenuBehaviour::OnStart() {
    FindReferences();
    // A missing AdMobBehaviour is not reported, since a road can be started without one.
    std::string missing;
    if (!controller) missing += " controller";
    if (!unlock) missing += " unlock";
    if (!missing.empty())
        engine::Log::Debug("RoadSelecMenuBehaviour on \"" + Object().Name() +
                           "\" is missing:" + missing);
    InitializeAssets();
    CheckAvailableRoads();
}

void RoadSelecMenuBehaviour::OnUpdate() {
    InitializeAssets();
    CheckAvailableRoads();
    // Asks whether the key is held, not newly pressed, so the panel is switched on again in each
    // frame that the key stays down.
    if (engine::Input().BackHeld()) SetActive(closeAppMenu, true);
}

// Rewrites the labels from the controller's current values; a best of 250 shows as "250M". Without
// a controller the labels keep their old text.
void RoadSelecMenuBehaviour::InitializeAssets() {
    const GameController* game = FindReferences();
    if (!game) return;
    SetText(textNumberOfCoins, std::to_string(game->GetNumberOfCoins()));
    SetText(textNumberOfHealths, std::to_string(game->GetNumberOfHealths()));
    SetText(textGrassRoadBest, std::to_string(game->GetGrassRoadBest()) + "M");
    SetText(textAsphaltRoadBest, std::to_string(game->GetAsphaltRoadBest()) + "M");
    SetText(textIcedRoadBest, std::to_string(game->GetIcedRoadBest()) + "M");
    SetText(textDesertRoadBest, std::to_string(game->GetDesertRoadBest()) + "M");
}

void RoadSelecMenuBehaviour::CheckAvailableRoads() {
    const GameController* game = FindReferences();
    if (!game) return;
    // Entries refer to the component's own members instead of copying them, so the table is meant
    // for use inside this call only.
    struct Entry {
        Roads road;
        const engine::ObjectRef<>& lock;
        const engine::ObjectRef<>& info;
    };
    for (const Entry& e : {Entry{GrassRoad, grassRoadLock, grassRoadInfo},
                           Entry{AsphaltRoad, asphaltRoadLock, asphaltRoadInfo},
                           Entry{DesertRoad, desertRoadLock, desertRoadInfo},
                           Entry{IcedRoad, icedRoadLock, icedRoadInfo}}) {
        // Lock and info are set from one answer, so exactly one of the two is asked to show for a
        // road.
        const bool open = game->GetIsRoadAvailable(e.road);
        SetActive(e.lock, !open);
        SetActive(e.info, open);
    }
}

void RoadSelecMenuBehaviour::InitializeMenuWiev() {
    InitializeAssets();
    CheckAvailableRoads();
}

// An open road starts a run and a closed one opens the shop. The price matters only in the second
// case, which is why the grass road can pass 0.
void RoadSelecMenuBehaviour::RoadOnSelect(Roads road, const char* sceneName, int price) {
    GameController* game = FindReferences();
    if (!game) return;
    if (game->GetIsRoadAvailable(road)) {
        // Only a stored 0 becomes 1, and only by starting the grass road; other values stay as
        // they are.
        if (road == GrassRoad && engine::Prefs().GetInt(keys::kFTime.name) == 0)
            engine::Prefs().SetInt(keys::kFTime.name, 1);
        if (AdMobBehaviour* ads = adMob.Get()) ads->HideBanner();
        // Set before the load is requested, because later code such as the pause menu's exit reads
        // the run type back.
        game->SetRoadType(RoadRun);
        game->StartSequence(game->LoadingScreen());
        game->LoadScene(sceneName);
        return;
    }
    UnlockMenuBehaviour* shop = unlock.Get();
    // The grass road is never offered for sale, so a closed one ends the tap here, as does a scene
    // with no shop.
    if (road == GrassRoad || !shop) return;
    // Road and price are handed over before Show, so the shop has both when it appears.
    shop->selectedRoad = road;
    shop->SetThePrice(price);
    shop->Show();
}

void RoadSelecMenuBehaviour::GrassRoadOnSelect() {
    RoadOnSelect(GrassRoad, "GrassRoad", 0);
}

void RoadSelecMenuBehaviour::DesertRoadOnSelect() {
    RoadOnSelect(DesertRoad, "DesertRoad", UnlockMenuBehaviour::desertPrice);
}

void RoadSelecMenuBehaviour::AsphaltRoadOnSelect() {
    RoadOnSelect(AsphaltRoad, "AsphaltRoad", UnlockMenuBehaviour::asphaltPrice);
}

void RoadSelecMenuBehaviour::IcedRoadOnSelect() {
    RoadOnSelect(IcedRoad, "IcedRoad", UnlockMenuBehaviour::icedPrice);
}

// The controller, unlock and adMob references are not registered because FindReferences fills them
// from the scene. The registered names are plain strings, so renaming a member in C++ does not
// change them.
SPRINTWAY_COMPONENT(RoadSelecMenuBehaviour) {
    type.Field("grassRoadLock", &RoadSelecMenuBehaviour::grassRoadLock)
        .Field("asphaltRoadLock", &RoadSelecMenuBehaviour::asphaltRoadLock)
        .Field("icedRoadLock", &RoadSelecMenuBehaviour::icedRoadLock)
        .Field("desertRoadLock", &RoadSelecMenuBehaviour::desertRoadLock)
        .Field("grassRoadInfo", &RoadSelecMenuBehaviour::grassRoadInfo)
        .Field("asphaltRoadInfo", &RoadSelecMenuBehaviour::asphaltRoadInfo)
        .Field("icedRoadInfo", &RoadSelecMenuBehaviour::icedRoadInfo)
        .Field("desertRoadInfo", &RoadSelecMenuBehaviour::desertRoadInfo)
        .Field("textGrassRoadBest", &RoadSelecMenuBehaviour::textGrassRoadBest)
        .Field("textAsphaltRoadBest", &RoadSelecMenuBehaviour::textAsphaltRoadBest)
        .Field("textIcedRoadBest", &RoadSelecMenuBehaviour::textIcedRoadBest)
        .Field("textDesertRoadBest", &RoadSelecMenuBehaviour::textDesertRoadBest)
        .Field("textNumberOfCoins", &RoadSelecMenuBehaviour::textNumberOfCoins, engine::kRequired)
        .Field("textNumberOfHealths", &RoadSelecMenuBehaviour::textNumberOfHealths,
               engine::kRequired)
        .Field("closeAppMenu", &RoadSelecMenuBehaviour::closeAppMenu, engine::kRequired)
        .Operation("InitializeAssets", &RoadSelecMenuBehaviour::InitializeAssets)
        .Operation("CheckAvailableRoads", &RoadSelecMenuBehaviour::CheckAvailableRoads)
        .Operation("InitializeMenuWiev", &RoadSelecMenuBehaviour::InitializeMenuWiev)
        .Operation("GrassRoadOnSelect", &RoadSelecMenuBehaviour::GrassRoadOnSelect)
        .Operation("DesertRoadOnSelect", &RoadSelecMenuBehaviour::DesertRoadOnSelect)
        .Operation("AsphaltRoadOnSelect", &RoadSelecMenuBehaviour::AsphaltRoadOnSelect)
        .Operation("IcedRoadOnSelect", &RoadSelecMenuBehaviour::IcedRoadOnSelect);
}

} // namespace game
