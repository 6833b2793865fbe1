#pragma once
// The game-over screen's bookkeeping: fills in the run's distance and coins, decides whether a
// continue is offered, and takes the hearts a continue costs. The price grows with every
// continue in one stay in the scene (1, 2, then 3 hearts) and a fourth is never offered.
//
// Sits on an object that is active from the scene's start (the screen's canvas), so that it
// has found the game controller before the first death; the screen itself is `gameOverMenu`.
#include "engine/core/Component.h"
#include "engine/core/EventChannels.h"
#include "engine/core/ObjectRef.h"

#include <cstdint>

namespace engine {
class SceneObject;
class TextLabel;
} // namespace engine

namespace game {

class GameController;

class GameOverController : public engine::Component {
public:
    engine::ObjectRef<engine::TextLabel> necroPayment;    // price of the next continue, in hearts
    engine::ObjectRef<engine::TextLabel> CoinCounter;     // coins collected in the run
    engine::ObjectRef<engine::TextLabel> DistanceCounter; // distance of the run
    engine::ObjectRef<> gameOverMenu;                     // root of the screen
    engine::ObjectRef<> gameOverContent;                  // button panel: new game, continue, menu
    engine::ObjectRef<> gameOverConfirm;                  // continue confirmation panel
    engine::ObjectRef<GameController> controller;         // found on the first frame; not owned
    engine::ObjectRef<> contin;                           // the continue button
    engine::ObjectRef<engine::TextLabel> dokiText;        // optional: the hearts the player holds
    // Continues used since the scene was loaded (0 to 3); reset when the component starts.
    int32_t resNum = 0;

    void OnCreate() override;
    void OnStart() override;

    // Fills and opens the screen after a death; the time scale is left as it is.
    void Show(int distance, int coins);
    // Takes the price of the next continue, one heart (and one save) at a time, and counts it.
    void ExpenRes();
    // Refreshes the heart count and the price labels.
    void DokiText();
    // Hides the screen.
    void Close();

    // The price of the next continue can be paid, and fewer than three were used.
    bool ContinueOffered() const;
    int32_t Healths() const;

private:
    GameController* FindController();
    engine::Subscription runOver_;
};

} // namespace game
