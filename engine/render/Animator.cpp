#include "engine/render/Animator.h"

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace engine {

namespace {
// Slower than this (units per second) counts as standing still.
constexpr float kMovingSpeed = 0.05f;
// A frame without a physics step moves nothing; only a longer pause counts as still, so a
// jump does not flicker between its pictures.
constexpr float kStillAfter = 0.06f;
constexpr float kTiltedDegrees = 20;

float Normalised(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

// Controller files already reported as unusable: each is logged once, not by every animator.
struct ReportedControllers {
    std::set<std::string> files;
};
} // namespace

void Animator::OnUpdate() {
    Step(Time::DeltaTime());
}

void Animator::OnDisable() {
    Forget();
}

void Animator::Forget() {
    flags_.clear();
    ++flagsChanged_;
    state_.clear();
    stateIndex_ = -1;
    stateTime_ = 0;
    haveLastY_ = false;
    stillTime_ = 0;
    vertical_ = VerticalMotion::Still;
}

void Animator::MeasureMovement(float dt) {
    float y = GetTransform().Position().y;
    if (!haveLastY_) {
        haveLastY_ = true;
        lastY_ = y;
        return;
    }
    if (dt <= 0) return;
    float speed = (y - lastY_) / dt;
    lastY_ = y;
    if (std::fabs(speed) >= kMovingSpeed) {
        stillTime_ = 0;
        vertical_ = speed > 0 ? VerticalMotion::Up : VerticalMotion::Down;
    } else {
        stillTime_ += dt;
        if (stillTime_ >= kStillAfter) vertical_ = VerticalMotion::Still;
    }
}

void Animator::Step(float dt) {
    if (controller.empty()) return;
    if (controller != loadedFile_) {
        loadedFile_ = controller;
        auto parsed = LoadAnimationController(controller);
        loaded_ = parsed.controller;
        // Whether a state asks if the object is turned over: most never do (a coin, a lock),
        // and then its turn need not be read every frame.
        asksTilt_ =
            loaded_ && std::any_of(loaded_->states.begin(), loaded_->states.end(),
                                   [](const AnimationState& s) { return s.tilted.has_value(); });
        stateIndex_ = -1;
        state_.clear();
        pose_ = {};
        shownFrame_ = nullptr;
        // The cache keeps failures too, so each bad file is reported once.
        if (!loaded_ && EngineState<ReportedControllers>().files.insert(controller).second) {
            Log::Debug("Animator: " + parsed.error);
        }
    }
    if (!loaded_) return;

    MeasureMovement(dt);
    const bool tilted =
        asksTilt_ && std::fabs(Normalised(GetTransform().Rotation())) > kTiltedDegrees;
    const PickedFrom facts{loaded_.get(), flagsChanged_, vertical_, tilted};
    int picked = stateIndex_;
    if (!(facts == pickedFrom_) || stateIndex_ < 0) {
        picked = loaded_->Pick({&flags_, facts.vertical, facts.tilted});
        pickedFrom_ = facts;
    }
    if (picked != stateIndex_) {
        stateIndex_ = picked;
        stateTime_ = 0;
        if (picked >= 0) {
            const AnimationState& state = loaded_->states[static_cast<std::size_t>(picked)];
            state_ = state.name;
            if (state.phasePerUnit > 0)
                stateTime_ = std::fabs(GetTransform().Position().x) * state.phasePerUnit;
        } else {
            state_.clear();
        }
    } else if (dt > 0) {
        stateTime_ += dt;
    }
    if (stateIndex_ < 0) {
        pose_ = {};
        shownFrame_ = nullptr;
    } else {
        const AnimationState& state = loaded_->states[static_cast<std::size_t>(stateIndex_)];
        // The controller's frames stay put while it is loaded: the same one is not copied again.
        const std::string* frame = FrameAt(state, stateTime_);
        if (frame != shownFrame_) {
            shownFrame_ = frame;
            if (frame)
                pose_.sprite = *frame;
            else
                pose_.sprite.clear();
        }
        MotionInto(state, stateTime_, pose_);
    }
    ApplyPose();
}

void Animator::FindDrawers() {
    drawersFoundAmong_ = Object().Components().size();
    sprite_ = GetComponent<SpriteRenderer>();
    image_ = GetComponent<UiImage>();
}

void Animator::ApplyPose() {
    // Components are only ever added to an object, never taken off one.
    if (Object().Components().size() != drawersFoundAmong_) FindDrawers();
    // Assigned only when it differs: the same picture every frame costs no copy.
    const bool showsFrame = !pose_.sprite.empty();
    if (SpriteRenderer* sprite = sprite_) {
        if (showsFrame && sprite->sprite != pose_.sprite) sprite->sprite = pose_.sprite;
        sprite->animOffset = pose_.offset;
        sprite->animScale = pose_.scale;
        sprite->animRotation = pose_.rotation;
        sprite->animAlpha = pose_.alpha;
    }
    if (UiImage* image = image_) {
        if (showsFrame && image->sprite != pose_.sprite) image->sprite = pose_.sprite;
        image->animScale = pose_.scale;
        image->animRotation = pose_.rotation;
        image->animAlpha = pose_.alpha;
    }
}

SPRINTWAY_COMPONENT(Animator) {
    type.Field("controller", &Animator::controller);
}

} // namespace engine
