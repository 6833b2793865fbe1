#include "game/run/FirstRunHint.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameController.h"
#include "game/run/Player.h"

#include <algorithm>

namespace game {

void FirstRunHint::OnStart() {
    controller_ = GetScene().FindComponent<GameController>(true);
    player_ = GetScene().FindComponent<Player>(true);
    const bool taught = !controller_ || controller_->GetFirstRunHintShown() ||
                        controller_->GetRoadBest(GrassRoad) > 0;
    if (taught || !player_) {
        stage_ = Stage::Off;
        if (engine::SceneObject* object = hint.Get()) object->SetActive(false);
        return;
    }
    PlaceOnJumpButton();
    if (engine::SceneObject* object = hint.Get()) object->SetActive(true);
    stage_ = Stage::Approaching;
}

void FirstRunHint::PlaceOnJumpButton() {
    // The hint copies the button's place rather than repeating it in scene data, so it stays
    // on the button at every screen shape and whatever the HUD's layout becomes.
    auto* target = hint ? hint->GetComponent<engine::RectTransform>() : nullptr;
    auto* button = jumpButton ? jumpButton->GetComponent<engine::RectTransform>() : nullptr;
    if (!target || !button) return;
    target->anchorMin = button->anchorMin;
    target->anchorMax = button->anchorMax;
    target->pivot = button->pivot;
    target->anchoredPosition = button->anchoredPosition;
    target->sizeDelta = button->sizeDelta;
}

void FirstRunHint::SetScale(float scale) {
    setScale_ = scale;
    engine::Time::SetTimeScale(scale);
}

void FirstRunHint::Finish(bool learned) {
    if (stage_ == Stage::Slowing || stage_ == Stage::Holding)
        SetScale(GameController::PlayingTimeScale());
    stage_ = Stage::Done;
    if (engine::SceneObject* object = hint.Get()) object->SetActive(false);
    if (learned && controller_) controller_->SetFirstRunHintShown();
}

void FirstRunHint::OnUpdate() {
    if (stage_ == Stage::Off || stage_ == Stage::Done) return;
    // The player may move or resize the button from the pause menu while the hint shows.
    PlaceOnJumpButton();
    // A runner gone from the scene ends the lesson as a death does.
    const Player* runner = player_.Get();
    if (!runner || runner->inDieMode || !runner->Object().ActiveSelf()) {
        Finish(false);
        return;
    }
    const float x = runner->GetTransform().Position().x;
    if (stage_ == Stage::Approaching) {
        if (x < holdAtX - slowDistance) return;
        // Already in the air: the player jumped without being told, and the lesson is learnt.
        if (!runner->OnGround()) {
            Finish(true);
            return;
        }
        stage_ = Stage::Slowing;
        setScale_ = engine::Time::TimeScale();
    }
    if (runner->JumpButtonHeld()) {
        Finish(true);
        return;
    }
    // A pause menu opened over the hint sets its own scale; the hint waits for it to close.
    const bool pausedByOthers = engine::Time::TimeScale() == 0 && setScale_ != 0;
    if (pausedByOthers) return;
    if (x >= holdAtX) stage_ = Stage::Holding;
    if (stage_ == Stage::Holding) {
        SetScale(0);
        return;
    }
    const float left = std::clamp((holdAtX - x) / std::max(slowDistance, 0.01f), 0.0f, 1.0f);
    // The slowing starts from the speed the player chose, not from full speed.
    SetScale(GameController::PlayingTimeScale() * (slowestScale + (1 - slowestScale) * left));
}

SPRINTWAY_COMPONENT(FirstRunHint) {
    using H = FirstRunHint;
    type.Field("hint", &H::hint, engine::kRequired)
        .Field("jumpButton", &H::jumpButton, engine::kRequired)
        .Field("holdAtX", &H::holdAtX, engine::kRequired)
        .Field("slowDistance", &H::slowDistance)
        .Field("slowestScale", &H::slowestScale);
}

} // namespace game
