#include "game/ui/GameOverController.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/core/ScreenParts.h"
#include "game/run/RunEvents.h"
#include "game/run/RunRecorder.h"

#include <string>

namespace game {

GameController* GameOverController::FindController() {
    if (!controller) controller = GetScene().FindComponent<GameController>(true);
    return controller.Get();
}

void GameOverController::OnCreate() {
    // Heard from the scene's start, as the screen may wait on an inactive object.
    runOver_ = GetScene().Events().Subscribe<RunOver>(
        [this](const RunOver& over) { Show(over.distance, over.coins); });
}

void GameOverController::OnStart() {
    FindController();
    resNum = 0;
    // The screen's own parts are required fields, checked when the scene loads; the game state
    // is found, and a scene without one still opens what the screen has.
    std::string missing;
    if (!controller) missing += " controller";
    if (!missing.empty())
        engine::Log::Debug("GameOverController on \"" + Object().Name() +
                           "\" is missing:" + missing);
}

int32_t GameOverController::Healths() const {
    const GameController* game = controller.Get();
    return game ? game->GetNumberOfHealths() : 0;
}

// Having more hearts than resNum means having at least the price. With resNum 1 the price is 2, so
// 2 hearts get the offer and 1 does not.
bool GameOverController::ContinueOffered() const {
    return Healths() > resNum && resNum <= 2;
}

void GameOverController::Show(int distance, int coins) {
    // The run may end here (no continue taken): kept now if it is the best, should the game
    // be closed on this screen.
    KeepRunIfBest();
    FindController();
    DokiText();
    SetText(DistanceCounter, std::to_string(distance) + "M");
    SetText(CoinCounter, std::to_string(coins));
    if (ContinueOffered()) {
        SetActive(gameOverConfirm, true);
        SetActive(gameOverContent, false);
    } else {
        SetActive(contin, false);
        SetActive(gameOverConfirm, false);
        SetActive(gameOverContent, true);
    }
    SetActive(gameOverMenu, true);
}

void GameOverController::ExpenRes() {
    GameController* game = FindController();
    if (!game) return;
    // One heart per call, each saved as it is taken.
    for (int32_t i = 0; i < resNum + 1; ++i)
        game->PlayerDecreaseHealth();
    ++resNum;
}

void GameOverController::DokiText() {
    SetText(dokiText, std::to_string(Healths()));
    SetText(necroPayment, std::to_string(resNum + 1));
}

void GameOverController::Close() {
    SetActive(gameOverMenu, false);
}

SPRINTWAY_COMPONENT(GameOverController) {
    type.Field("necroPayment", &GameOverController::necroPayment, engine::kRequired)
        .Field("CoinCounter", &GameOverController::CoinCounter, engine::kRequired)
        .Field("DistanceCounter", &GameOverController::DistanceCounter, engine::kRequired)
        .Field("gameOverMenu", &GameOverController::gameOverMenu, engine::kRequired)
        .Field("gameOverContent", &GameOverController::gameOverContent, engine::kRequired)
        .Field("gameOverConfirm", &GameOverController::gameOverConfirm, engine::kRequired)
        .Field("contin", &GameOverController::contin, engine::kRequired)
        .Field("dokiText", &GameOverController::dokiText)
        .Field("resNum", &GameOverController::resNum)
        .Operation("ExpenRes", &GameOverController::ExpenRes)
        .Operation("DokiText", &GameOverController::DokiText)
        .Operation("Close", &GameOverController::Close);
}

} // namespace game
