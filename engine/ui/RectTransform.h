#pragma once
// A widget's rectangle inside its parent rectangle, in the canvas's reference pixels:
// anchors (0..1 of the parent) and pivot (0..1 of itself) as in common UI toolkits.
// The object's Transform is not used for widgets.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0; // top-left origin, y down
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    constexpr bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;    // pivot offset from the anchor point, x right, y up
    Vec2 sizeDelta{100, 100}; // size beyond the anchors' span
    // Width over height to keep (0: none). The rectangle is then the largest of that shape
    // inside the one the anchors and size give, around the same pivot point: a group laid out
    // for a wide screen shrinks as a whole on a narrower one instead of running off its edges.
    float aspectRatio = 0;

    // Rectangle in canvas reference pixels, top-left origin, y down.
    Rect CanvasRect() const;
    Vec2 Size() const { return {CanvasRect().w, CanvasRect().h}; }
    // Makes the rectangle this size (reference pixels), whatever its anchors span.
    void SetSize(Vec2 size);

    // The rectangle inside a given parent rectangle (reference pixels, y down).
    Rect RectIn(const Rect& parent) const;
    // The rectangle this one is laid out in.
    Rect ParentRect() const;
};

// The rectangle an object's widgets fill, in reference pixels: its RectTransform's, the whole
// canvas for a canvas object, otherwise its parent's (a plain grouping object covers it).
Rect WidgetRect(const SceneObject& object);

} // namespace engine
