#include "game/run/RunnerHitReaction.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"
#include "game/core/AssistSettings.h"
#include "game/run/Player.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

void RunnerHitReaction::OnStart() {
    player = GetComponent<Player>();
    animator = GetComponent<engine::Animator>();
    camera = engine::Camera::MainOf(GetScene());
    Calm();
}

void RunnerHitReaction::OnUpdate() {
    const Player* runner = player.Get();
    const bool dying = runner && runner->inDieMode;
    if (!dying) {
        if (hitAge >= 0) Calm();
        return;
    }
    // Game time, so a pause in the middle of a death holds the flash and the shake too.
    hitAge = hitAge < 0 ? 0 : hitAge + engine::Time::DeltaTime();
    Show(hitAge);
}

void RunnerHitReaction::OnDisable() {
    Calm();
}

void RunnerHitReaction::Show(float age) {
    // The dying picture whatever way up the body happens to be.
    if (engine::Animator* look = animator.Get()) look->SetBool("isDying", true);
    // Reduced motion keeps the dying picture and drops the flash and the shake.
    const bool calm = Assists().reducedMotion;
    engine::UiImage* picture = flash.Get();
    if (picture && calm) {
        picture->color.a = 0;
        picture->Object().SetActive(false);
    } else if (picture) {
        const float left = flashTime > 0 ? 1 - age / flashTime : 0;
        picture->Object().SetActive(left > 0);
        picture->color.a = flashAlpha * std::max(left, 0.0f);
    }
    engine::Camera* view = camera.Get();
    if (view && calm) {
        view->shake = {0, 0};
    } else if (view) {
        const float left = shakeTime > 0 ? std::max(1 - age / shakeTime, 0.0f) : 0;
        // A swing that dies away, mostly sideways as the hit came from the side; the same
        // each time, so a death looks alike in every run.
        const float phase = 2 * std::numbers::pi_v<float> * shakeFrequency * age;
        const float reach = shakeAmplitude * left * left;
        view->shake = {reach * std::sin(phase), 0.5f * reach * std::cos(phase * 1.3f)};
    }
}

void RunnerHitReaction::Calm() {
    hitAge = -1;
    if (engine::Animator* look = animator.Get()) look->SetBool("isDying", false);
    if (engine::UiImage* picture = flash.Get()) {
        picture->color.a = 0;
        picture->Object().SetActive(false);
    }
    if (engine::Camera* view = camera.Get()) view->shake = {0, 0};
}

SPRINTWAY_COMPONENT(RunnerHitReaction) {
    using R = RunnerHitReaction;
    type.Field("flash", &R::flash)
        .Field("flashAlpha", &R::flashAlpha)
        .Field("flashTime", &R::flashTime)
        .Field("shakeAmplitude", &R::shakeAmplitude)
        .Field("shakeTime", &R::shakeTime)
        .Field("shakeFrequency", &R::shakeFrequency);
}

} // namespace game
