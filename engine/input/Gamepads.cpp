/*
 * Owns the open SDL controllers, keyed by instance id: Open adds a handle, while Close and
 * CloseAll give it back to SDL and forget it.
 */
#include "engine/input/Gamepads.h"

#include "engine/core/Log.h"
#include "engine/input/GamepadMapping.h"

#include <SDL.h>
#include <string>

// Ties the header's plain numbers to SDL's, so a mismatch stops the build instead of swapping
// buttons.
static_assert(engine::PadA == SDL_CONTROLLER_BUTTON_A && engine::PadB == SDL_CONTROLLER_BUTTON_B &&
              engine::PadX == SDL_CONTROLLER_BUTTON_X && engine::PadY == SDL_CONTROLLER_BUTTON_Y &&
              engine::PadBack == SDL_CONTROLLER_BUTTON_BACK &&
              engine::PadStart == SDL_CONTROLLER_BUTTON_START);
static_assert(engine::PadTriggerLeft == SDL_CONTROLLER_AXIS_TRIGGERLEFT &&
              engine::PadTriggerRight == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

namespace engine {

Gamepads::~Gamepads() {
    CloseAll();
}

int Gamepads::Open(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        Log::Debug(std::string("Cannot open game controller: ") + SDL_GetError());
        return -1;
    }
    // The device index shifts as pads come and go; the instance id stays with a pad while it is
    // connected, so it is the key.
    const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL reports a pad already open at start once more when its subsystem starts.
    if (auto it = open_.find(id); it != open_.end()) {
        // SDL counts opens of the same pad, so this drops only the extra one and the stored handle
        // stays usable.
        SDL_GameControllerClose(pad);
        return id;
    }
    open_[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    Log::Debug(std::string("Game controller connected: ") + (name ? name : "unnamed"));
    return id;
}

void Gamepads::Close(int instanceId) {
    auto it = open_.find(instanceId);
    if (it == open_.end()) return;
    SDL_GameControllerClose(it->second);
    open_.erase(it);
    Log::Debug("Game controller disconnected");
}

void Gamepads::CloseAll() {
    for (auto& [id, pad] : open_)
        SDL_GameControllerClose(pad);
    open_.clear();
}

} // namespace engine
