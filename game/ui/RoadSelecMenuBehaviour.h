#pragma once
// The road menu of the main menu scene: the four road categories with their locks and
// best distances, the coin and heart counters, and the close-the-game panel on the back key.
// Everything it shows mirrors the progress record and is recomputed every frame.
#include "engine/core/Component.h"
#include "engine/core/EventChannels.h"
#include "game/core/Roads.h"

namespace engine {
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

class AdMobBehaviour;
class GameController;
class UnlockMenuBehaviour;

class RoadSelecMenuBehaviour : public engine::Component {
public:
    AdMobBehaviour* adMob = nullptr; // found on the first frame; not owned
    engine::SceneObject* grassRoadLock = nullptr;
    engine::SceneObject* asphaltRoadLock = nullptr;
    engine::SceneObject* icedRoadLock = nullptr;
    engine::SceneObject* desertRoadLock = nullptr;
    engine::SceneObject* grassRoadInfo = nullptr;
    engine::SceneObject* asphaltRoadInfo = nullptr;
    engine::SceneObject* icedRoadInfo = nullptr;
    engine::SceneObject* desertRoadInfo = nullptr;
    engine::TextLabel* textGrassRoadBest = nullptr;
    engine::TextLabel* textAsphaltRoadBest = nullptr;
    engine::TextLabel* textIcedRoadBest = nullptr;
    engine::TextLabel* textDesertRoadBest = nullptr;
    engine::TextLabel* textNumberOfCoins = nullptr;
    engine::TextLabel* textNumberOfHealths = nullptr;
    GameController* controller = nullptr; // found on the first frame; not owned
    engine::SceneObject* closeAppMenu = nullptr;
    UnlockMenuBehaviour* unlock = nullptr; // found on the first frame; not owned

    // Listens from the scene's start for hearts and coins that change outside the frame's
    // refresh (a heart falling due, an advert's reward), so the labels show them at once.
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void InitializeAssets();
    void CheckAvailableRoads();
    void InitializeMenuWiev();
    void GrassRoadOnSelect();
    void DesertRoadOnSelect();
    void AsphaltRoadOnSelect();
    void IcedRoadOnSelect();

private:
    engine::Subscription heartsChanged_, rewardEarned_;
    bool FindReferences();
    void RoadOnSelect(Roads road, const char* sceneName, int price);
};

} // namespace game
