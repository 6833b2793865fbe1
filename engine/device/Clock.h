#pragma once
// The device's local wall clock, behind an interface so tests can move time by hand.
#include <chrono>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

class Clock {
public:
    virtual ~Clock() = default;
    virtual WallTime Now() const = 0;
};

class SystemClock final : public Clock {
public:
    WallTime Now() const override { return std::chrono::system_clock::now(); }
};

// A clock that stands still until a test moves it.
class ManualClock final : public Clock {
public:
    explicit ManualClock(WallTime start = WallTime{}) : now_(start) {}
    WallTime Now() const override { return now_; }
    void Set(WallTime t) { now_ = t; }
    void Advance(std::chrono::seconds s) { now_ += s; }

private:
    WallTime now_;
};

// The engine's clock, for game code.
WallTime Now();

} // namespace engine
