#pragma once
// The game-over screen's buttons: continue (through the confirmation), new game, main menu.
// Sits on the screen's root object, so switching its own object off closes the whole screen
// and its every-frame step runs only while the screen is shown. When the player cannot pay,
// the heart icon plays a short attention animation instead.
#include "engine/core/Component.h"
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
    GameController* controller = nullptr;               // found on the first frame; not owned
    GameOverController* behavy = nullptr;               // found on the first frame; not owned
    engine::SceneObject* ConfirmMenu = nullptr;         // the continue confirmation panel
    engine::SceneObject* ConfirmBuy = nullptr;          // its content when hearts fall short
    engine::SceneObject* ConfirmUse = nullptr;          // its content when they cover the price
    engine::SceneObject* GameOverMenuContent = nullptr; // the button panel
    engine::Animator* dokidoki = nullptr;               // heart icon with the "isTriggered" flag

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
    bool FindCollaborators();
    int Healths() const;
    int ResNum() const;
    void ShowConfirmContent(bool canPay);
    void CloseAndContinue();
};

} // namespace game
