#pragma once
// Timed sequences as C++20 coroutines. A component member returning Sequence may
//   co_await NextFrame{};        // go on next frame
//   co_await WaitSeconds{2.0f};  // go on after 2 s of scaled game time (held at time scale 0)
// and is started with Component::StartSequence(Member()). The first step runs inside
// StartSequence; later steps run in the frame's sequence pass.
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct NextFrame {};
struct WaitSeconds {
    float seconds = 0;
};

class Sequence {
public:
    struct promise_type {
        // What the sequence last asked to wait for: waitSeconds of game time, or, when
        // waitFrame is set, one frame. The scene turns it into a due time.
        bool waitFrame = false;
        float waitSeconds = 0;

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }

        std::suspend_always await_transform(NextFrame) {
            waitFrame = true;
            waitSeconds = 0;
            return {};
        }
        std::suspend_always await_transform(WaitSeconds w) {
            waitFrame = false;
            waitSeconds = w.seconds;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }
    Handle GetHandle() const { return handle_; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

} // namespace engine
