#pragma once
// The gate in front of a level start: the level category plays only once a road other than
// grass is open, and each start costs a heart unless the last passed level left a ticket.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

class AdMobBehaviour;
class GameController;
class LeveLSaves;
class LifeManager;

class LevelManager : public engine::Component {
public:
    engine::ObjectRef<AdMobBehaviour> adMob;      // found on the first frame; not owned
    engine::ObjectRef<LifeManager> energymanager; // found on the first frame; not owned
    engine::ObjectRef<GameController> controller; // found on the first frame; not owned
    bool isRoadBuyyed = false;
    engine::ObjectRef<LeveLSaves> levelSaves; // found on the first frame; not owned
    engine::ObjectRef<> popUpHearthless;      // scene-set
    engine::ObjectRef<> popUpNotyet;          // scene-set

    void OnStart() override;

    bool LevelRoadOnCheck();
    // A level button: levelindex is the build index of the level's scene.
    void LevelGo(int levelindex);
    void ClosePopUp();

private:
    // The game state, once found.
    GameController* FindReferences();
};

} // namespace game
