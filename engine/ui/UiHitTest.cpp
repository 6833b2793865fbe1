/*
 * Finds what a finger touches by going through canvases and their objects in reverse drawing
 * order, so the first match is the one seen on top. In each canvas an open drop-down list is asked
 * before anything else and ends the search. For an ordinary match the parents are then climbed to
 * find the widget and the scroll view that answer for it.
 */
#include "engine/ui/UiHitTest.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTraversal.h"

namespace engine {

namespace {

// Gives null for a missing and for a disabled component alike, so callers need a single test.
template <class T> T* Enabled(const SceneObject& object) {
    auto* c = object.GetComponent<T>();
    return c && c->Enabled() ? c : nullptr;
}

// An image with raycastTarget off lets touches through, unless an enabled widget on the same
// object takes them.
bool TakesTouches(const SceneObject& object) {
    if (auto* image = Enabled<UiImage>(object); image && image->raycastTarget) return true;
    return Enabled<Button>(object) || Enabled<Toggle>(object) || Enabled<Dropdown>(object) ||
           Enabled<ScrollView>(object);
}

// Content scrolled out of a view is hidden, so it cannot be touched either.
bool InsideClipping(const SceneObject& object, const Canvas& canvas, Vec2 p) {
    // The climb starts at the parent because the caller has already tested the object's own
    // rectangle.
    for (const SceneObject* o = object.Parent(); o; o = o->Parent()) {
        if (Enabled<ScrollView>(*o) && !WidgetRect(*o).Contains(p)) return false;
        if (o == &canvas.Object()) break;
    }
    return true;
}

// The climb stops looking for a widget at the first one found, but looks for the scroll view
// separately: a button inside a scrolling list reports both.
void FillWidgets(UiHit& hit, const Canvas& canvas) {
    for (SceneObject* o = hit.object; o; o = o->Parent()) {
        bool widget = !hit.button && !hit.toggle && !hit.dropdown;
        if (widget) {
            if (auto* b = Enabled<Button>(*o))
                hit.button = b;
            else if (auto* t = Enabled<Toggle>(*o))
                hit.toggle = t;
            else if (auto* d = Enabled<Dropdown>(*o))
                hit.dropdown = d;
        }
        if (!hit.scrollView) hit.scrollView = Enabled<ScrollView>(*o);
        if (o == &canvas.Object()) break;
    }
}

} // namespace

UiHit HitTest(const Scene& scene, Vec2 screenPoint, Vec2 screenSize) {
    UiHit hit;
    std::vector<Canvas*> canvases = CanvasesInDrawOrder(scene);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* canvas = *it;
        float scale = canvas->ScaleFor(screenSize);
        // Each canvas has its own scale, so the point is converted anew: at scale 2, a touch at
        // (400, 300) becomes (200, 150).
        Vec2 p{screenPoint.x / scale, screenPoint.y / scale};
        std::vector<SceneObject*> objects = ObjectsInDrawOrder(*canvas);
        // Open lists are drawn over the rest of their canvas.
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
            SceneObject* object = *it;
            auto* dropdown = Enabled<Dropdown>(*object);
            if (!dropdown || !dropdown->IsOpen()) continue;
            hit.canvas = canvas;
            hit.point = p;
            int option = dropdown->OptionAt(p, canvas->SizeFor(screenSize).y);
            if (option >= 0 || WidgetRect(*object).Contains(p)) {
                hit.object = object;
                hit.dropdown = dropdown;
                hit.option = option;
            } else {
                // The object stays null here, so callers must look at outsideOpenList before they
                // take a null object for a miss.
                hit.outsideOpenList = dropdown;
            }
            return hit;
        }
        for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
            SceneObject* object = *it;
            if (!TakesTouches(*object) || !WidgetRect(*object).Contains(p)) continue;
            // A clipped object does not end the search; whatever lies beneath it may still take
            // the touch.
            if (!InsideClipping(*object, *canvas, p)) continue;
            hit.object = object;
            hit.canvas = canvas;
            hit.point = p;
            FillWidgets(hit, *canvas);
            return hit;
        }
    }
    return hit;
}

} // namespace engine
