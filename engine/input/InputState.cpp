#include "engine/input/InputState.h"

#include "engine/core/Engine.h"

#include <algorithm>

namespace engine {

Pointer* InputState::Find(long id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

bool InputState::PrimaryHeld() const {
    // Whichever pointer came down first is the primary one; while any is down, one of them is
    // the primary pointer, so the question is whether any pointer is held.
    return std::any_of(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.down; });
}

void InputState::PointerDown(long id, Vec2 screen) {
    Pointer* p = Find(id);
    if (!p) {
        pointers_.push_back(Pointer{id, screen});
        p = &pointers_.back();
    } else if (p->down) {
        // A second down without an up (a lost event): treat it as a move, not a new press.
        PointerMove(id, screen);
        return;
    }
    p->position = screen;
    p->down = true;
    p->pressedThisFrame = true;
    events_.push_back({PointerEvent::Kind::Down, id, screen});
}

void InputState::PointerMove(long id, Vec2 screen) {
    Pointer* p = Find(id);
    // A mouse moving with no button held is not a pointer the widgets care about.
    if (!p || !p->down) return;
    p->position = screen;
    events_.push_back({PointerEvent::Kind::Move, id, screen});
}

void InputState::PointerUp(long id, Vec2 screen) {
    Pointer* p = Find(id);
    if (!p || !p->down) return;
    p->position = screen;
    p->down = false;
    p->releasedThisFrame = true;
    events_.push_back({PointerEvent::Kind::Up, id, screen});
}

void InputState::DiscardEvents(const std::function<bool(const PointerEvent&)>& taken) {
    std::erase_if(events_, [&](const PointerEvent& e) { return taken(e); });
}

void InputState::ReleaseAll() {
    for (auto& p : pointers_)
        if (p.down) {
            p.down = false;
            p.releasedThisFrame = true;
            events_.push_back({PointerEvent::Kind::Up, p.id, p.position});
        }
}

void InputState::EndFrame() {
    std::erase_if(pointers_, [](const Pointer& p) { return !p.down; });
    for (auto& p : pointers_) {
        p.pressedThisFrame = false;
        p.releasedThisFrame = false;
    }
    events_.clear();
    wheel_ = 0;
}

InputState& Input() {
    return Engine::Get().Input();
}

} // namespace engine
