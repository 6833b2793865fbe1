#pragma once
// Keeps a window's frames to the display's rate. A frame that showed a new picture usually
// waited for the display already; a frame that showed nothing new (a still menu) or a display
// that does not wait would otherwise run the loop flat out and burn a core for nothing. The
// wait ends early when an event comes in, so a touch is answered at once.
#include <chrono>

class FramePacer {
public:
    // The display's refresh rate, or 60 Hz when it is not known.
    FramePacer();
    explicit FramePacer(std::chrono::nanoseconds period) : period_(period) {}

    // Waits until one period after `frameBegin`, or an event arrives.
    void WaitAfter(std::chrono::steady_clock::time_point frameBegin) const;
    std::chrono::nanoseconds Period() const { return period_; }

private:
    std::chrono::nanoseconds period_;
};
