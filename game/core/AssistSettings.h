#pragma once
// The assists a player can turn on so that every run can be finished: a slower game, a jump
// that needs no holding, turbo as a switch, calmer pictures, and touch buttons of another size
// or mirrored for the left hand. They live in the store beside the progress record and are
// read afresh wherever they act, so a choice made in the settings panel applies at once.
// Assisted runs pay and count like any other.
#include <cstdint>
#include <optional>

namespace game {

struct AssistSettings {
    int32_t assistSpeed = 100;      // % of normal game speed, 60 to 100
    bool assistOneButton = false;   // a tap gives the whole held jump
    bool assistTurboSwitch = false; // one tap starts turbo, the next (or an empty gauge) stops it
    bool reducedMotion = false;     // no shake, no hit flash, no speed lines, only quick fades
    int32_t buttonScale = 100;      // % of the touch buttons' normal size, 75 to 150
    bool leftHanded = false;        // jump button on the left, turbo on the right

    // The time scale of a run in play: 1 at full speed.
    float RunTimeScale() const { return static_cast<float>(assistSpeed) / 100.0f; }

    // From the store; a key never written gives its default, and a stored value outside its
    // range reads as the nearest allowed one.
    static AssistSettings Load();
    // Writes only the keys whose value differs from the store's.
    void Save() const;
    // Until the player has chosen, reduced motion follows the device: a device that asks for
    // less motion (the desktop's or the browser's setting) turns it on in the store. A stored
    // choice, either way, is never overridden.
    static void FollowDeviceMotion(std::optional<bool> deviceReducesMotion);

    bool operator==(const AssistSettings&) const = default;
};

// The assists as the store holds them now.
inline AssistSettings Assists() {
    return AssistSettings::Load();
}

} // namespace game
