/*
 * Turns the clicks on the game-over screen into heart payments, panel switches and scene loads.
 * Hearts come from the GameController and the count of continues used from the GameOverController,
 * which also takes the payment. The next continue costs resNum + 1 hearts, so it can be paid when
 * hearts > resNum: with one continue used the price is 2, which 2 hearts cover and 1 does not.
 * OnUpdate repeats this test while the confirmation is open, as the heart count can change under
 * it.
 */
#include "game/ui/GameOverMenuBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Animator.h"
#include "game/core/GameController.h"
#include "game/core/ScreenParts.h"
#include "game/run/RunInputTaking.h"
#include "game/ui/GameOverController.h"

#include <string>

namespace game {

namespace {
constexpr int RoadRun = 0;
// Continues cost 1, 2 and 3 hearts; there is no fourth.
constexpr int LastContinue = 3;
} // namespace

// Searches only for what is not yet held, and returns both parts or neither, so callers need to
// test just one of them.
GameOverMenuBehaviour::Collaborators GameOverMenuBehaviour::FindCollaborators() {
    if (!controller) controller = GetScene().FindComponent<GameController>(true);
    if (!behavy) behavy = GetScene().FindComponent<GameOverController>(true);
    GameController* game = controller.Get();
    GameOverController* screen = behavy.Get();
    if (!game || !screen) return {};
    return {game, screen};
}

void GameOverMenuBehaviour::OnStart() {
    std::string missing;
    // The search runs before controller is tested, so the name logged is the part still not found.
    // When both are absent, only GameController is named.
    if (!FindCollaborators()) missing += controller ? " GameOverController" : " GameController";
    if (!missing.empty())
        engine::Log::Debug("GameOverMenuBehaviour on \"" + Object().Name() +
                           "\" is missing:" + missing);
}

// Reads 0 without a controller, which is never enough for a continue.
int GameOverMenuBehaviour::Healths() const {
    const GameController* game = controller.Get();
    return game ? game->GetNumberOfHealths() : 0;
}
int GameOverMenuBehaviour::ResNum() const {
    const GameOverController* screen = behavy.Get();
    return screen ? screen->resNum : 0;
}

// Switches the two panels as a pair, so one call never leaves both showing.
void GameOverMenuBehaviour::ShowConfirmContent(bool canPay) {
    SetActive(ConfirmBuy, !canPay);
    SetActive(ConfirmUse, canPay);
}

void GameOverMenuBehaviour::OnUpdate() {
    if (!IsActive(ConfirmMenu)) return;
    const int healths = Healths();
    const int resNum = ResNum();
    if (!IsActive(GameOverMenuContent)) {
        // The confirmation came up on its own at the death: once the price cannot be paid
        // (a heart was spent elsewhere), it gives way to the buttons.
        if (healths <= resNum) {
            ShowConfirmContent(false);
            SetActive(ConfirmMenu, false);
            SetActive(GameOverMenuContent, true);
        } else if (resNum != LastContinue) {
            ShowConfirmContent(true);
        }
    } else {
        if (healths <= resNum)
            ShowConfirmContent(false);
        else if (resNum != LastContinue)
            ShowConfirmContent(true);
    }
}

void GameOverMenuBehaviour::ContinueOnClick() {
    const Collaborators found = FindCollaborators();
    if (!found) return;
    // Refreshes the heart count and price before the confirmation that relies on them appears.
    found.screen->DokiText();
    if (Healths() <= ResNum())
        ShowConfirmContent(false);
    else if (ResNum() <= 2)
        ShowConfirmContent(true);
    // The button panel stays beneath the confirmation.
    SetActive(ConfirmMenu, true);
}

void GameOverMenuBehaviour::CloseAndContinue() {
    SetActive(GameOverMenuContent, false);
    Object().SetActive(false);
    if (GameController* game = controller.Get()) game->ContinueToPlay();
}

void GameOverMenuBehaviour::UseHeartOkOnClick() {
    // Asked before anything changes, so an input that is not taken costs no heart and moves no
    // panel.
    if (!TakeRunInput(*this, RunInput::Continue)) return;
    const auto [game, screen] = FindCollaborators();
    if (!game) return;
    // Worked out before ExpenRes, which raises resNum and with it the next price.
    const bool canPay = Healths() > ResNum();
    // The screen never offers a fourth continue; a confirm that reaches here anyway (a stray
    // press) must not charge four hearts for it.
    const bool continueLeft = ResNum() < LastContinue;
    // Both kinds of run charge the same price. When it cannot be paid, a road run ignores the
    // press, while a level run makes the heart icon beat.
    switch (game->GetRoadType()) {
    case RoadRun:
        if (!canPay || !continueLeft) return;
        screen->ExpenRes();
        SetActive(ConfirmMenu, true);
        CloseAndContinue();
        return;
    case GameController::kLevelRun:
        if (!canPay) {
            StartSequence(TriggerHearth());
            return;
        }
        if (!continueLeft) return;
        // Takes resNum + 1 hearts and then counts the continue: with resNum 1 and 3 hearts held, 2
        // are taken, 1 is left and resNum becomes 2. The labels are refreshed afterwards so that
        // they show the new values.
        screen->ExpenRes();
        screen->DokiText();
        CloseAndContinue();
        return;
    default:
        return;
    }
}

// Also brings up the button panel, because a confirmation that opened by itself at the death has
// no buttons beneath it.
void GameOverMenuBehaviour::ConfirmMenuCloseOnClick() {
    SetActive(ConfirmMenu, false);
    SetActive(GameOverMenuContent, true);
}

void GameOverMenuBehaviour::NewGameOnClick() {
    const auto [game, screen] = FindCollaborators();
    if (!game) return;
    // Starting a road's endless course again is free; a level costs a heart.
    if (game->GetRoadType() != RoadRun) {
        // A new game costs one heart however many continues were used, so the test is against 0
        // and not resNum.
        if (Healths() <= 0) {
            StartSequence(TriggerHearth());
            return;
        }
        game->PlayerDecreaseHealth();
        screen->DokiText();
    }
    SetActive(GameOverMenuContent, false);
    Object().SetActive(false);
    game->ResumeGame();
    // Loads the active scene again, where GameOverController starts with resNum back at 0.
    game->LoadScene(engine::SceneManager::ActiveSceneName());
}

void GameOverMenuBehaviour::MainMenuOnClick() {
    GameController* game = FindCollaborators().game;
    if (!game) return;
    game->ProbQuitSet(1);
    Object().SetActive(false);
    // The loading screen runs as a sequence of the game controller, not of this component, whose
    // object has just been deactivated.
    game->StartSequence(game->LoadingScreen());
    game->LoadMainMenu();
}

// Raises the flag for one second. The animator is looked up again after the wait, since the
// reference may have become null in the meantime.
engine::Sequence GameOverMenuBehaviour::TriggerHearth() {
    if (engine::Animator* heart = dokidoki.Get()) heart->SetBool("isTriggered", true);
    co_await engine::WaitSeconds{1.0f};
    if (engine::Animator* heart = dokidoki.Get()) heart->SetBool("isTriggered", false);
}

SPRINTWAY_COMPONENT(GameOverMenuBehaviour) {
    type.Field("ConfirmMenu", &GameOverMenuBehaviour::ConfirmMenu, engine::kRequired)
        .Field("ConfirmBuy", &GameOverMenuBehaviour::ConfirmBuy, engine::kRequired)
        .Field("ConfirmUse", &GameOverMenuBehaviour::ConfirmUse, engine::kRequired)
        .Field("GameOverMenuContent", &GameOverMenuBehaviour::GameOverMenuContent,
               engine::kRequired)
        .Field("dokidoki", &GameOverMenuBehaviour::dokidoki, engine::kRequired)
        .Operation("ContinueOnClick", &GameOverMenuBehaviour::ContinueOnClick)
        .Operation("UseHeartOkOnClick", &GameOverMenuBehaviour::UseHeartOkOnClick)
        .Operation("ConfirmMenuCloseOnClick", &GameOverMenuBehaviour::ConfirmMenuCloseOnClick)
        .Operation("NewGameOnClick", &GameOverMenuBehaviour::NewGameOnClick)
        .Operation("MainMenuOnClick", &GameOverMenuBehaviour::MainMenuOnClick);
}

} // namespace game
