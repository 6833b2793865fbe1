#pragma once
// A horizontal scroll view: its `content` child is wider than the view and is dragged
// sideways, with inertia after release. The scrollbar value runs from 0 (left end) to 1
// (right end); code may set it to move the content.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <optional>

namespace engine {

class ScrollView : public Component {
public:
    SceneObject* content = nullptr;  // has a RectTransform
    float decelerationRate = 0.135f; // fraction of speed kept per second
    bool inertia = true;

    // A finger must travel this far (reference pixels) before a press becomes a drag.
    static constexpr float dragThreshold = 10;

    float ScrollbarValue() const;
    // Moves the content to a value from 0 to 1 and stops any glide.
    void SetScrollbarValue(float value);
    bool IsDragging() const { return dragging_; }
    float Velocity() const { return velocity_; }
    // How far the content can travel: its width minus the view's (0 when it fits).
    float ScrollRange() const;

    void OnUpdate() override;
    void OnDisable() override;
    // Called by the event system with reference-pixel positions.
    void BeginDrag(long finger, float x);
    void Drag(long finger, float x);
    void EndDrag(long finger);

    // A finger that went down on the view and may yet become a drag.
    void NotePress(long finger, Vec2 at);
    std::optional<long> PendingFinger() const { return pendingFinger_; }
    Vec2 PendingStart() const { return pendingStart_; }
    void ForgetPress() { pendingFinger_.reset(); }
    long DragFinger() const { return finger_; }

protected:
    // Moves the content's left edge by dx, kept within the scroll range; returns the move made.
    float MoveContent(float dx);

    bool dragging_ = false;
    long finger_ = -1;
    float lastX_ = 0;
    float velocity_ = 0; // reference pixels per second
    float movedThisFrame_ = 0;
    std::optional<long> pendingFinger_;
    Vec2 pendingStart_;
};

} // namespace engine
