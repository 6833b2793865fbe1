#include "game/ui/GameOverMenuBehaviour.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Animator.h"
#include "game/core/GameController.h"
#include "game/run/RunInputTaking.h"
#include "game/ui/GameOverController.h"

#include <string>

namespace game {

namespace {
constexpr int RoadRun = 0;
constexpr int LevelRun = 1;
// Continues cost 1, 2 and 3 hearts; there is no fourth.
constexpr int LastContinue = 3;

void SetActive(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
bool IsOn(const engine::SceneObject* object) {
    return object && object->ActiveSelf();
}
} // namespace

bool GameOverMenuBehaviour::FindCollaborators() {
    if (!controller) controller = GetScene().FindComponent<GameController>(true);
    if (!behavy) behavy = GetScene().FindComponent<GameOverController>(true);
    return controller && behavy;
}

void GameOverMenuBehaviour::OnStart() {
    std::string missing;
    if (!FindCollaborators()) missing += controller ? " GameOverController" : " GameController";
    if (!missing.empty())
        engine::Log::Debug("GameOverMenuBehaviour on \"" + Object().Name() +
                           "\" is missing:" + missing);
}

int GameOverMenuBehaviour::Healths() const {
    return controller ? controller->GetNumberOfHealths() : 0;
}
int GameOverMenuBehaviour::ResNum() const {
    return behavy ? behavy->resNum : 0;
}

void GameOverMenuBehaviour::ShowConfirmContent(bool canPay) {
    SetActive(ConfirmBuy, !canPay);
    SetActive(ConfirmUse, canPay);
}

void GameOverMenuBehaviour::OnUpdate() {
    if (!IsOn(ConfirmMenu)) return;
    const int healths = Healths();
    const int resNum = ResNum();
    if (!IsOn(GameOverMenuContent)) {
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
    if (!FindCollaborators()) return;
    behavy->DokiText();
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
    controller->ContinueToPlay();
}

void GameOverMenuBehaviour::UseHeartOkOnClick() {
    if (!TakeRunInput(*this, RunInput::Continue)) return;
    if (!FindCollaborators()) return;
    const bool canPay = Healths() > ResNum();
    // The screen never offers a fourth continue; a confirm that reaches here anyway (a stray
    // press) must not charge four hearts for it.
    const bool continueLeft = ResNum() < LastContinue;
    switch (controller->GetRoadType()) {
    case RoadRun:
        if (!canPay || !continueLeft) return;
        behavy->ExpenRes();
        SetActive(ConfirmMenu, true);
        CloseAndContinue();
        return;
    case LevelRun:
        if (!canPay) {
            StartSequence(TriggerHearth());
            return;
        }
        if (!continueLeft) return;
        behavy->ExpenRes();
        behavy->DokiText();
        CloseAndContinue();
        return;
    default:
        return;
    }
}

void GameOverMenuBehaviour::ConfirmMenuCloseOnClick() {
    SetActive(ConfirmMenu, false);
    SetActive(GameOverMenuContent, true);
}

void GameOverMenuBehaviour::NewGameOnClick() {
    if (!FindCollaborators()) return;
    // Starting a road's endless course again is free; a level costs a heart.
    if (controller->GetRoadType() != RoadRun) {
        if (Healths() <= 0) {
            StartSequence(TriggerHearth());
            return;
        }
        controller->PlayerDecreaseHealth();
        behavy->DokiText();
    }
    SetActive(GameOverMenuContent, false);
    Object().SetActive(false);
    controller->ResumeGame();
    controller->LoadScene(engine::SceneManager::ActiveSceneName());
}

void GameOverMenuBehaviour::MainMenuOnClick() {
    if (!FindCollaborators()) return;
    controller->ProbQuitSet(1);
    Object().SetActive(false);
    controller->StartSequence(controller->LoadingScreen());
    controller->LoadMainMenu();
}

engine::Sequence GameOverMenuBehaviour::TriggerHearth() {
    if (dokidoki) dokidoki->SetBool("isTriggered", true);
    co_await engine::WaitSeconds{1.0f};
    if (dokidoki) dokidoki->SetBool("isTriggered", false);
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
