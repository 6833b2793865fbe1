#pragma once
// Hearts refill on the wall clock, one every 20 minutes up to 10, also while the game is
// closed: the due time of the next heart is stored as a date-time text, with its UTC twin
// beside it so that a change of locale or time zone loses nothing. Lives in the main
// menu: takes a heart for a level start, adds every heart that fell due, shows the countdown
// to the next one and, on request, the minutes until the stock is full.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/device/Clock.h"

#include <cstdint>
#include <string>

namespace engine {
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

class GameController;

class LifeManager : public engine::Component {
public:
    engine::ObjectRef<GameController> controller; // found on the first frame; not owned
    engine::ObjectRef<> timer;                    // scene-set: countdown label and its word
    engine::ObjectRef<engine::TextLabel>
        textToFull;                                 // scene-set: minutes in the time-to-full pop-up
    engine::ObjectRef<engine::TextLabel> textTimer; // the label on `timer`
    engine::ObjectRef<> popUpTimeToFull;            // scene-set
    int32_t maxLife = 10;
    int32_t totalLife = 0;
    engine::WallTime nextEnergyTime;
    engine::WallTime lastAddedTime;
    int32_t restoreDuration = 20; // minutes per heart
    bool restoring = false;
    std::string minLeft;

    void OnStart() override;

    // Takes one heart for a level start and keeps the regeneration going.
    void UseLife();
    // One step per frame: adds the hearts that fell due, refreshes the labels, saves.
    engine::Sequence RestoreRoutine();
    void UpdateTimer();
    // Opens or closes the time-to-full pop-up.
    void PopUpTimeToFull();
    void UpdateLife();
    static engine::WallTime AddDuration(engine::WallTime time, int duration);

private:
    void Load();
    void Save();
    engine::WallTime StringToDate(const std::string& key);
    void RefreshRoadMenu();
    int32_t StoredHearts() const;
};

} // namespace game
