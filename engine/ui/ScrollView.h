#pragma once
// A horizontal scroll view: its `content` child is wider than the view and is dragged
// sideways, with inertia after release. The scrollbar value runs from 0 (left end) to 1
// (right end); code may set it to move the content.
#include "engine/core/Component.h"

namespace engine {

class ScrollView : public Component {
public:
    SceneObject* content = nullptr; // has a RectTransform
    float decelerationRate = 0.135f; // fraction of speed kept per second
    bool inertia = true;

    float ScrollbarValue() const;
    void SetScrollbarValue(float value);
    bool IsDragging() const { return dragging_; }
    float Velocity() const { return velocity_; }

    void OnUpdate() override;
    // Called by the event system with reference-pixel positions.
    void BeginDrag(long finger, float x);
    void Drag(long finger, float x);
    void EndDrag(long finger);

protected:
    bool dragging_ = false;
    long finger_ = -1;
    float lastX_ = 0;
    float velocity_ = 0; // reference pixels per second
};

} // namespace engine
