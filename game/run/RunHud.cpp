/*
 * Turns the runner's position and the game controller's counts into the text of the HUD labels.
 * Start must come before the coin count is read, because this run's coins are the balance less the
 * one it stored. The controller and the labels are fetched at each call, and whatever is absent is
 * skipped.
 */
#include "game/run/RunHud.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/run/Player.h"

#include <cmath>

namespace game {

namespace {
std::string Metres(int units) {
    return std::to_string(units) + "M";
}
} // namespace

void RunHud::Start() {
    GameController* gameController = runner.parts.gameController.Get();
    startCoin = gameController ? gameController->GetNumberOfCoins() : 0;
}

void RunHud::UpdateHUDDistance() {
    if (runner.motion.inStopMode) return;
    // Halves go to the even neighbour (the default rounding mode).
    distanceCounter = static_cast<int>(
        std::nearbyint(runner.GetTransform().Position().x - runner.motion.startPos));
    if (engine::TextLabel* label = runner.hudDistance.Get())
        label->SetText(Metres(distanceCounter));
    GameController* gameController = runner.parts.gameController.Get();
    if (!gameController) return;
    const Roads road = runner.currentRoad;
    // The best is raised before its label is filled, so passing it shows the new figure in the
    // same call.
    if (gameController->GetRoadBest(road) < distanceCounter)
        gameController->SetRoadBest(road, distanceCounter);
    if (engine::TextLabel* label = runner.hudDistanceBest.Get())
        label->SetText(Metres(gameController->GetRoadBest(road)));
}

void RunHud::UpdateHUDCoins() {
    GameController* gameController = runner.parts.gameController.Get();
    if (!gameController) return;
    const int balance = gameController->GetNumberOfCoins();
    if (engine::TextLabel* label = runner.hudCoin.Get()) label->SetText(std::to_string(balance));
    // A start of 40 and a balance of 47 give 7 for this run.
    coinCounter = balance - startCoin;
}

void RunHud::UpdateHUDHeart() {
    GameController* gameController = runner.parts.gameController.Get();
    engine::TextLabel* label = runner.hudHeart.Get();
    if (gameController && label)
        label->SetText(std::to_string(gameController->GetNumberOfHealths()));
}

// Recounts first, so the text is current even if no HUD update followed the last coin.
std::string RunHud::CoinCounter() {
    UpdateHUDCoins();
    return std::to_string(coinCounter);
}

} // namespace game
