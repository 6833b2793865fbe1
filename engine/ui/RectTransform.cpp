/*
 * Works out where a widget lies in its canvas, in reference pixels. CanvasRect places the widget
 * inside its parent's rectangle, which WidgetRect finds the same way, climbing until it meets a
 * canvas or runs out of parents. Nothing is cached, so a change to an ancestor shows in the next
 * call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace engine {

namespace {
// A widget outside any canvas is laid out as if in a default canvas.
Rect DefaultCanvasRect() {
    Vec2 screen = Canvas::ScreenSize();
    // Scaling by height makes the result 1080 high: 1280x720 becomes 1920x1080.
    float scale = screen.y > 0 ? screen.y / 1080.0f : 1.0f;
    if (screen.x <= 0 || screen.y <= 0) return {0, 0, 1920, 1080};
    return {0, 0, screen.x / scale, screen.y / scale};
}
} // namespace

Rect RectTransform::RectIn(const Rect& parent) const {
    // Worked in the toolkit's y-up frame from the parent's bottom-left corner, then flipped.
    float w = parent.w * (anchorMax.x - anchorMin.x) + sizeDelta.x;
    float h = parent.h * (anchorMax.y - anchorMin.y) + sizeDelta.y;
    float pivotX =
        parent.w * (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) + anchoredPosition.x;
    float pivotY =
        parent.h * (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) + anchoredPosition.y;
    // The box shrinks to the ratio and never grows: 400x100 at ratio 2 becomes 200x100. The pivot
    // point is already fixed, so it shrinks towards that.
    if (aspectRatio > 0 && w > 0 && h > 0) {
        const float fitted = std::min(w, h * aspectRatio);
        h = fitted / aspectRatio;
        w = fitted;
    }
    float left = pivotX - pivot.x * w;
    float top = pivotY + (1.0f - pivot.y) * h;
    // A centred widget 100 high in a parent of 1080 has top 590, measured from the bottom, so y is
    // 490.
    return {parent.x + left, parent.y + parent.h - top, w, h};
}

Rect RectTransform::ParentRect() const {
    const SceneObject& self = Object();
    return self.Parent() ? WidgetRect(*self.Parent()) : DefaultCanvasRect();
}

Rect RectTransform::CanvasRect() const {
    // A canvas object always covers its whole canvas.
    if (auto* canvas = Object().GetComponent<Canvas>()) {
        Vec2 size = canvas->Size();
        return {0, 0, size.x, size.y};
    }
    return RectIn(ParentRect());
}

// Solves RectIn for sizeDelta, leaving out aspectRatio, which may still shrink the result.
void RectTransform::SetSize(Vec2 size) {
    Rect parent = ParentRect();
    sizeDelta = {size.x - parent.w * (anchorMax.x - anchorMin.x),
                 size.y - parent.h * (anchorMax.y - anchorMin.y)};
}

Rect WidgetRect(const SceneObject& object) {
    if (auto* rect = object.GetComponent<RectTransform>()) return rect->CanvasRect();
    if (auto* canvas = object.GetComponent<Canvas>()) {
        Vec2 size = canvas->Size();
        return {0, 0, size.x, size.y};
    }
    // An object with neither component passes its parent's rectangle on to its children.
    if (object.Parent()) return WidgetRect(*object.Parent());
    return DefaultCanvasRect();
}

SPRINTWAY_COMPONENT(RectTransform) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta)
        .Field("aspectRatio", &RectTransform::aspectRatio);
}

} // namespace engine
