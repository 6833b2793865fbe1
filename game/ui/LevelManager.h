#pragma once
// The gate in front of a level start: the level category plays only once a road other than
// grass is open, and each start costs a heart unless the last passed level left a ticket.
#include "engine/core/Component.h"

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
    AdMobBehaviour* adMob = nullptr;      // found on the first frame; not owned
    LifeManager* energymanager = nullptr; // found on the first frame; not owned
    GameController* controller = nullptr; // found on the first frame; not owned
    bool isRoadBuyyed = false;
    LeveLSaves* levelSaves = nullptr;               // found on the first frame; not owned
    engine::SceneObject* popUpHearthless = nullptr; // scene-set
    engine::SceneObject* popUpNotyet = nullptr;     // scene-set

    void OnStart() override;

    bool LevelRoadOnCheck();
    // A level button: levelindex is the build index of the level's scene.
    void LevelGo(int levelindex);
    void ClosePopUp();

private:
    bool FindReferences();
};

} // namespace game
