#include "engine/ui/UiInput.h"

#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiHitTest.h"

#include <utility>

namespace engine {

namespace {

// An object counts as inside itself, so a widget on the scroll view's own object is included.
bool IsInside(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

float ScaleOf(const ScrollView& view, Vec2 screenSize) {
    Canvas* canvas = CanvasOf(view.Object());
    if (canvas) return canvas->ScaleFor(screenSize);
    // A view outside any canvas is measured against a height of 1080: a screen 2160 high gives 2.
    // A height of 0 gives 1, since callers divide by the result.
    return screenSize.y > 0 ? screenSize.y / 1080.0f : 1.0f;
}

void FingerDown(Scene& scene, long finger, Vec2 at, Vec2 screenSize) {
    UiHit hit = HitTest(scene, at, screenSize);
    // An open list takes the whole touch: beside it, it only closes.
    if (hit.outsideOpenList) {
        hit.outsideOpenList->SetOpen(false);
        return;
    }
    if (!hit.object) return;
    if (hit.dropdown) {
        hit.dropdown->Press(finger, hit.option, hit.point.y);
        if (hit.dropdown->IsOpen()) return;
    } else if (hit.button) {
        hit.button->Press(finger);
    } else if (hit.toggle) {
        hit.toggle->Press(finger);
    }
    if (hit.scrollView) hit.scrollView->NotePress(finger, hit.point);
}

// A drag takes the finger away from whatever it pressed inside the view, without a click.
void CancelPressesInside(Scene& scene, long finger, const ScrollView& view) {
    const SceneObject& root = view.Object();
    for (Button* b : scene.FindComponents<Button>())
        if (b->IsHeld() && b->HeldBy() == finger && IsInside(b->Object(), root)) b->Cancel();
    // Toggle::Release ignores a finger that is not the one pressing it, so no check is needed
    // here; false clears the press without flipping.
    for (Toggle* t : scene.FindComponents<Toggle>())
        if (IsInside(t->Object(), root)) t->Release(finger, false);
    for (Dropdown* d : scene.FindComponents<Dropdown>())
        if (IsInside(d->Object(), root)) d->Release(finger, -2);
}

// A drop-down's canvas: its scale and height in reference pixels.
std::pair<float, float> ListCanvas(const Dropdown& dropdown, Vec2 screenSize) {
    Canvas* canvas = CanvasOf(dropdown.Object());
    if (!canvas) return {screenSize.y > 0 ? screenSize.y / 1080.0f : 1.0f, 1080.0f};
    return {canvas->ScaleFor(screenSize), canvas->SizeFor(screenSize).y};
}

void FingerMove(Scene& scene, long finger, Vec2 at, Vec2 screenSize) {
    for (Dropdown* d : scene.FindComponents<Dropdown>()) {
        if (!d->IsOpen()) continue;
        auto [scale, height] = ListCanvas(*d, screenSize);
        d->Drag(finger, at.y / scale, height);
    }
    for (ScrollView* view : scene.FindComponents<ScrollView>()) {
        float scale = ScaleOf(*view, screenSize);
        Vec2 p{at.x / scale, at.y / scale};
        if (view->IsDragging() && view->DragFinger() == finger) {
            view->Drag(finger, p.x);
        } else if (view->PendingFinger() == finger) {
            if ((p - view->PendingStart()).Length() <= ScrollView::dragThreshold) continue;
            // The content follows the finger from where it first touched.
            view->BeginDrag(finger, view->PendingStart().x);
            view->Drag(finger, p.x);
            CancelPressesInside(scene, finger, *view);
        }
    }
}

void FingerUp(Scene& scene, long finger, Vec2 at, Vec2 screenSize, bool clicksAllowed) {
    UiHit hit;
    // Without this test the hit stays empty, matches no widget, and every release below goes
    // through without a click.
    if (clicksAllowed) hit = HitTest(scene, at, screenSize);
    for (Button* b : scene.FindComponents<Button>())
        if (b->IsHeld() && b->HeldBy() == finger) b->Release(finger, hit.button == b);
    for (Toggle* t : scene.FindComponents<Toggle>())
        t->Release(finger, hit.toggle == t);
    for (Dropdown* d : scene.FindComponents<Dropdown>()) {
        // Three cases share one number: 0 and up is an option, -1 the box itself, -2 anywhere
        // else.
        int over = -2;
        if (hit.dropdown == d) over = hit.option >= 0 ? hit.option : -1;
        d->Release(finger, over);
    }
    for (ScrollView* view : scene.FindComponents<ScrollView>()) {
        view->EndDrag(finger);
        // A finger that never moved far enough is still pending after EndDrag; left there, a later
        // move with the same id could start a drag.
        if (view->PendingFinger() == finger) view->ForgetPress();
    }
}

} // namespace

void DispatchPointerEvents(Scene& scene, InputState& input, Vec2 screenSize) {
    Canvas::SetScreenSize(screenSize);
    // Most frames have no finger news at all: nothing to look up then.
    if (input.Events().empty() && input.WheelNotches() == 0) return;
    // With the event system switched off, no touch reaches a widget. A finger that was
    // already holding a button still lets go of it when it lifts (without a click), so that
    // no button stays held for ever.
    bool open = scene.FindComponent<EventSystem>() != nullptr;
    for (const PointerEvent& event : input.Events()) {
        switch (event.kind) {
        case PointerEvent::Kind::Down:
            if (open) FingerDown(scene, event.id, event.position, screenSize);
            break;
        case PointerEvent::Kind::Move:
            if (open) FingerMove(scene, event.id, event.position, screenSize);
            break;
        case PointerEvent::Kind::Up:
            FingerUp(scene, event.id, event.position, screenSize, open);
            break;
        }
    }
    // The wheel scrolls an open list a row a notch.
    if (open && input.WheelNotches() != 0)
        for (Dropdown* d : scene.FindComponents<Dropdown>())
            if (d->IsOpen())
                d->ScrollList(-input.WheelNotches() * d->optionHeight,
                              ListCanvas(*d, screenSize).second);
}

// Toggles are cleared without flipping, and each view is handed its own drag finger so that the
// drag ends whichever finger holds it.
void ReleaseAllWidgets(Scene& scene) {
    for (Button* b : scene.FindComponents<Button>())
        b->Cancel();
    for (Toggle* t : scene.FindComponents<Toggle>())
        t->Cancel();
    for (Dropdown* d : scene.FindComponents<Dropdown>())
        d->Cancel();
    for (ScrollView* view : scene.FindComponents<ScrollView>()) {
        view->EndDrag(view->DragFinger());
        view->ForgetPress();
    }
}

} // namespace engine
