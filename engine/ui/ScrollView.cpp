/*
 * Slides a wide content rectangle sideways inside a narrower view: by finger, by a set value, or
 * by gliding on after release. Drag moves the content at once and adds the distance travelled to a
 * per-frame total. OnUpdate turns that total into a smoothed velocity while the drag lasts, then
 * spends the velocity as a decaying glide. Positions are read through WidgetRect and corrected by
 * adding to the content's anchoredPosition.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

float ScrollView::ScrollRange() const {
    if (!content) return 0;
    return std::max(0.0f, WidgetRect(*content).w - WidgetRect(Object()).w);
}

float ScrollView::ScrollbarValue() const {
    float range = ScrollRange();
    if (range <= 0) return 0;
    // The content's left edge moves left of the view's as the value grows: view at 100, content at
    // -50 and a range of 300 give 150 / 300 = 0.5.
    float offset = WidgetRect(Object()).x - WidgetRect(*content).x;
    return std::clamp(offset / range, 0.0f, 1.0f);
}

void ScrollView::SetScrollbarValue(float value) {
    // Cleared before the checks, so a call that moves nothing still ends a glide.
    velocity_ = 0;
    auto* rect = content ? content->GetComponent<RectTransform>() : nullptr;
    float range = ScrollRange();
    if (!rect || range <= 0 || std::isnan(value)) return;
    value = std::clamp(value, 0.0f, 1.0f);
    float wantedLeft = WidgetRect(Object()).x - value * range;
    rect->anchoredPosition.x += wantedLeft - WidgetRect(*content).x;
}

float ScrollView::MoveContent(float dx) {
    auto* rect = content ? content->GetComponent<RectTransform>() : nullptr;
    float range = ScrollRange();
    if (!rect || range <= 0) return 0;
    float viewLeft = WidgetRect(Object()).x;
    float left = WidgetRect(*content).x;
    // The range is positive here, so the clamp's bounds are in order. With the view at 0, a range
    // of 300 and the content at -290, a dx of -20 stops at -300 and returns -10.
    float target = std::clamp(left + dx, viewLeft - range, viewLeft);
    rect->anchoredPosition.x += target - left;
    return target - left;
}

void ScrollView::NotePress(long finger, Vec2 at) {
    if (dragging_ || pendingFinger_) return;
    pendingFinger_ = finger;
    pendingStart_ = at;
    // A finger landing on a gliding view catches it.
    velocity_ = 0;
}

void ScrollView::BeginDrag(long finger, float x) {
    if (dragging_) return;
    dragging_ = true;
    finger_ = finger;
    lastX_ = x;
    velocity_ = 0;
    movedThisFrame_ = 0;
    pendingFinger_.reset();
}

void ScrollView::Drag(long finger, float x) {
    if (!dragging_ || finger != finger_) return;
    float dx = x - lastX_;
    lastX_ = x;
    // Adds the move made, not the finger's dx, so pushing against an end builds up no speed.
    movedThisFrame_ += MoveContent(dx);
}

void ScrollView::EndDrag(long finger) {
    if (!dragging_ || finger != finger_) return;
    dragging_ = false;
    finger_ = -1;
    if (!inertia) velocity_ = 0;
}

void ScrollView::OnDisable() {
    dragging_ = false;
    finger_ = -1;
    velocity_ = 0;
    pendingFinger_.reset();
}

void ScrollView::OnUpdate() {
    // Interface motion runs on real time, so a menu shown while the game is paused still glides.
    float dt = Time::UnscaledDeltaTime();
    if (dt <= 0) return;
    if (dragging_) {
        // The finger's speed, smoothed over a few frames: the glide after release follows it.
        float speed = movedThisFrame_ / dt;
        // At 60 frames a second this closes a sixth of the gap per frame; the cap at 1 keeps a
        // long frame from overshooting.
        velocity_ += (speed - velocity_) * std::min(1.0f, dt * 10);
        movedThisFrame_ = 0;
        return;
    }
    if (!inertia || velocity_ == 0) return;
    // Raising to the power dt makes the decay independent of frame rate: at 0.135, a speed of 1000
    // is 135 after one second.
    velocity_ *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
    if (std::fabs(velocity_) < 1) {
        velocity_ = 0;
        return;
    }
    float wanted = velocity_ * dt;
    float moved = MoveContent(wanted);
    // Hitting either end stops the glide.
    if (std::fabs(moved) < std::fabs(wanted) * 0.5f) velocity_ = 0;
}

SPRINTWAY_COMPONENT(ScrollView) {
    type.Field("content", &ScrollView::content)
        .Field("decelerationRate", &ScrollView::decelerationRate)
        .Field("inertia", &ScrollView::inertia)
        .Operation("SetScrollbarValue", &ScrollView::SetScrollbarValue);
}

} // namespace engine
