#pragma once
// The game-over screen's buttons: continue (through the confirmation), new game, main menu.
// Sits on the screen's root object, so switching its own object off closes the whole screen
// and its every-frame step runs only while the screen is shown. When the player cannot pay,
// the heart icon plays a short attention animation instead.
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Sequence.h"

namespace engine {
class Animator;
class SceneObject;
} // namespace engine

namespace game {

class GameController;
class GameOverController;

class GameOverMenuBehaviour : public engine::Component {
public:
    engine::ObjectRef<GameController> controller; // found on the first frame; not owned
    engine::ObjectRef<GameOverController> behavy; // found on the first frame; not owned
    engine::ObjectRef<> ConfirmMenu;              // the continue confirmation panel
    engine::ObjectRef<> ConfirmBuy;               // its content when hearts fall short
    engine::ObjectRef<> ConfirmUse;               // its content when they cover the price
    engine::ObjectRef<> GameOverMenuContent;      // the button panel
    engine::ObjectRef<engine::Animator> dokidoki; // heart icon with the "isTriggered" flag

    void OnStart() override;
    void OnUpdate() override;

    void ContinueOnClick();
    void UseHeartOkOnClick();
    void ConfirmMenuCloseOnClick();
    void NewGameOnClick();
    void MainMenuOnClick();
    // Raises "isTriggered" on the heart icon for one second of game time.
    engine::Sequence TriggerHearth();

private:
    // The game state and the screen's bookkeeping: both found, or neither. Plain pointers, as
    // the answer is used within one operation and never kept.
    struct Collaborators {
        GameController* game = nullptr;
        GameOverController* screen = nullptr;
        explicit operator bool() const { return game != nullptr; }
    };
    Collaborators FindCollaborators();
    int Healths() const;
    int ResNum() const;
    void ShowConfirmContent(bool canPay);
    void CloseAndContinue();
};

} // namespace game
