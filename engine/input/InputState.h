#pragma once
// What the fingers, the mouse and the keys are doing. Every finger is tracked on its own; the
// mouse is one more finger (id -1), and mouse events made from touches are not counted twice.
#include "engine/core/Math.h"

#include <functional>
#include <vector>

namespace engine {

struct Pointer {
    long id = 0;
    Vec2 position; // screen pixels, origin top left
    bool down = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

// One pointer change as it arrived, so a tap that goes down and up within one frame still
// reaches the widgets in the right order.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind = Kind::Down;
    long id = 0;
    Vec2 position; // screen pixels
};

class InputState {
public:
    const std::vector<Pointer>& Pointers() const { return pointers_; }
    // This frame's pointer changes in arrival order.
    const std::vector<PointerEvent>& Events() const { return events_; }
    // Whether the primary pointer (first finger or the left mouse button) is held.
    bool PrimaryHeld() const;
    // Escape on a desktop, the back key on a phone.
    bool BackHeld() const { return backHeld_; }

    // Fed by the window backend, by tests and by scripted input.
    void PointerDown(long id, Vec2 screen);
    void PointerMove(long id, Vec2 screen);
    void PointerUp(long id, Vec2 screen);
    void SetBackHeld(bool held) { backHeld_ = held; }
    // The mouse wheel turned this frame, in notches (positive: away from the player, which
    // scrolls a list back towards its start).
    void Wheel(float notches) { wheel_ += notches; }
    float WheelNotches() const { return wheel_; }
    // Takes this frame's pointer changes that `taken` claims away from the widgets (a touch
    // that landed on an advert drawn over the game).
    void DiscardEvents(const std::function<bool(const PointerEvent&)>& taken);
    // Lifts every finger (focus lost, background).
    void ReleaseAll();
    // Clears the per-frame flags and drops lifted pointers.
    void EndFrame();

private:
    Pointer* Find(long id);

    std::vector<Pointer> pointers_;
    std::vector<PointerEvent> events_;
    bool backHeld_ = false;
    float wheel_ = 0;
};

// The engine's input, for game code.
InputState& Input();

} // namespace engine
