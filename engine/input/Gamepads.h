#pragma once
// The game controllers plugged in now. A controller is opened when SDL reports it (at start
// for those already there, later when one is plugged in) and closed when it is pulled out,
// so a pad can join or leave in the middle of a run.
#include <map>

struct _SDL_GameController;

namespace engine {

class Gamepads {
public:
    Gamepads() = default;
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;
    ~Gamepads();

    // Opens the controller at SDL's device index; returns its instance id, or -1.
    int Open(int deviceIndex);
    // Closes the controller with this instance id, if open.
    void Close(int instanceId);
    void CloseAll();
    int Count() const { return static_cast<int>(open_.size()); }
    bool IsOpen(int instanceId) const { return open_.count(instanceId) > 0; }

private:
    std::map<int, _SDL_GameController*> open_;
};

} // namespace engine
