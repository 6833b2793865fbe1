#pragma once
// The in-level tutorial: the first time ever the runner reaches the tutorial trigger the run
// pauses and a panel walks through three pages (the jump button, the turbo button, the ninja
// warning); each tap moves one page on and the third closes the panel and resumes the run.
//
// Scene data starts the panel inactive, with the first page active inside it and the second
// and third inactive; the third page lies inside the panel, so it goes with it.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class SceneObject;
}

namespace game {

class GameController;

class UserManualBehaviour : public engine::Component {
public:
    engine::ObjectRef<> turboButton;    // the highlighted turbo button (second page)
    engine::ObjectRef<> jumpButton;     // the highlighted jump button (first page)
    engine::ObjectRef<> jumpInfo;       // hint text of the first page
    engine::ObjectRef<> turboInfo;      // hint text of the second page
    engine::ObjectRef<> jumpPointer;    // arrow to the jump button
    engine::ObjectRef<> turboPointer;   // arrow to the turbo button
    engine::ObjectRef<> userManualMenu; // the tutorial panel
    // The tutorial's trigger area, on a stretch of road that goes.
    engine::ObjectRef<> manualTrigger;
    engine::ObjectRef<> ninjaWarningMenu;         // the third page
    engine::ObjectRef<GameController> controller; // found on the first frame; not owned

    void OnStart() override;

    // Pauses the run and opens the panel on its first page; the trigger goes for good.
    void ShowUserManual();
    // One page on; from the third page, closes the panel and resumes the run.
    void ManualOnClick();

private:
    GameController* FindController();
};

} // namespace game
