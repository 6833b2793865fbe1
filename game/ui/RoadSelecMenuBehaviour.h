#pragma once
// The road menu of the main menu scene: the four road categories with their locks and
// best distances, the coin and heart counters, and the close-the-game panel on the back key.
// Everything it shows mirrors the progress record and is recomputed every frame.
#include "engine/core/Component.h"
#include "engine/core/EventChannels.h"
#include "engine/core/ObjectRef.h"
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
    engine::ObjectRef<AdMobBehaviour> adMob; // found on the first frame; not owned
    engine::ObjectRef<> grassRoadLock;
    engine::ObjectRef<> asphaltRoadLock;
    engine::ObjectRef<> icedRoadLock;
    engine::ObjectRef<> desertRoadLock;
    engine::ObjectRef<> grassRoadInfo;
    engine::ObjectRef<> asphaltRoadInfo;
    engine::ObjectRef<> icedRoadInfo;
    engine::ObjectRef<> desertRoadInfo;
    engine::ObjectRef<engine::TextLabel> textGrassRoadBest;
    engine::ObjectRef<engine::TextLabel> textAsphaltRoadBest;
    engine::ObjectRef<engine::TextLabel> textIcedRoadBest;
    engine::ObjectRef<engine::TextLabel> textDesertRoadBest;
    engine::ObjectRef<engine::TextLabel> textNumberOfCoins;
    engine::ObjectRef<engine::TextLabel> textNumberOfHealths;
    engine::ObjectRef<GameController> controller; // found on the first frame; not owned
    engine::ObjectRef<> closeAppMenu;
    engine::ObjectRef<UnlockMenuBehaviour> unlock; // found on the first frame; not owned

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
    // The game state, once found.
    GameController* FindReferences();
    void RoadOnSelect(Roads road, const char* sceneName, int price);
};

} // namespace game
