#pragma once
// Which keyboard key and which controller button a player has chosen for each run action
// (jump, turbo, pause, back). Kept in the store, a key never written giving the usual one;
// installed into the engine's key and pad mappings, so the game reads the new binding at
// once. One key or button stands for one action only: binding one that another action holds
// is refused.
#include <array>
#include <cstdint>

namespace game {

enum ControlAction : int {
    JumpAction,
    TurboAction,
    PauseAction,
    BackAction,
    NumberOfControlActions,
};

enum class ControlDevice { Keyboard, Gamepad };

struct ControlBindings {
    std::array<int32_t, NumberOfControlActions> keys{};    // key numbers (engine InputCodes)
    std::array<int32_t, NumberOfControlActions> buttons{}; // controller buttons

    static ControlBindings Defaults();
    // From the store. A value no key or button has, or a device whose stored bindings share
    // a key between actions (a damaged store), reads as that device's defaults.
    static ControlBindings Load();
    // Writes only the keys whose value differs from the store's.
    void Save() const;

    int32_t Bound(ControlDevice device, ControlAction action) const;
    // Which action holds `code` on `device`, counting the extra keys that go with a default
    // binding (up arrow for jump, right arrow and right shift for turbo); -1 if none.
    int HolderOf(ControlDevice device, int32_t code) const;
    // Binds `code` to `action`; false, changing nothing, if another action holds it.
    bool Bind(ControlDevice device, ControlAction action, int32_t code);

    // Into the engine's keyboard and pad mappings.
    void Install() const;

    bool operator==(const ControlBindings&) const = default;
};

} // namespace game
