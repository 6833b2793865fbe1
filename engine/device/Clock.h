#pragma once
// The device's local wall clock, behind an interface so tests can move time by hand.
#include <chrono>
#include <ctime>

namespace engine {

// Microseconds since 1970 in UTC: enough for any clock a player can set (the 64-bit
// nanoseconds of the standard clock end in 2262).
using WallTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds>;

// Whole seconds of a time_t, and back, without passing through nanoseconds.
inline WallTime FromTimeT(std::time_t seconds) {
    return WallTime(std::chrono::seconds(seconds));
}
inline std::time_t ToTimeT(WallTime time) {
    return static_cast<std::time_t>(
        std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count());
}

class Clock {
public:
    virtual ~Clock() = default;
    virtual WallTime Now() const = 0;
};

class SystemClock final : public Clock {
public:
    WallTime Now() const override {
        return std::chrono::time_point_cast<std::chrono::microseconds>(
            std::chrono::system_clock::now());
    }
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
