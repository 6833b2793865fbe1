#include "game/run/ControlBindings.h"

#include "engine/device/PrefStore.h"
#include "engine/input/GamepadMapping.h"
#include "engine/input/InputCodes.h"
#include "engine/input/KeyHandler.h"
#include "engine/input/KeyboardMapping.h"
#include "game/core/StoreKeys.h"

#include <iterator>

namespace game {

namespace {

using namespace engine;

// One row per action: its game key and its store keys, whose defaults are its usual key and
// button.
struct ActionRow {
    ControlAction action;
    int gameKey; // -1: the back key, which is not a run key
    keys::IntKey key;
    keys::IntKey button;
};
constexpr ActionRow kActions[] = {
    {JumpAction, KeyJump, keys::kKeyJump, keys::kPadJump},
    {TurboAction, KeyTurbo, keys::kKeyTurbo, keys::kPadTurbo},
    {PauseAction, KeyPause, keys::kKeyPause, keys::kPadPause},
    {BackAction, -1, keys::kKeyBack, keys::kPadBack},
};
static_assert(std::size(kActions) == NumberOfControlActions, "every action has its row");

constexpr bool InActionOrder() {
    for (int i = 0; i < NumberOfControlActions; ++i)
        if (kActions[i].action != i) return false;
    return true;
}
static_assert(InActionOrder(), "the table is walked in action order");

// The extra keys an action has while it keeps its usual key, as desktop players expect.
struct ExtraKey {
    ControlAction action;
    int32_t key;
};
constexpr ExtraKey kExtraKeys[] = {
    {JumpAction, keycode::Up},
    {TurboAction, keycode::RightShift},
    {TurboAction, keycode::Right},
};

// In the browser the page turns its back button into Escape: there Escape stays a back key
// whatever else back is bound to, and no other action may take it.
#ifdef __EMSCRIPTEN__
constexpr bool kEscapeAlwaysBack = true;
#else
constexpr bool kEscapeAlwaysBack = false;
#endif

bool Valid(ControlDevice device, int32_t code) {
    if (device == ControlDevice::Keyboard)
        return code > 0 && code < keycode::Count && code != keycode::PhoneBack;
    return code >= 0 && code < padbutton::Count;
}

auto& Codes(ControlBindings& b, ControlDevice device) {
    return device == ControlDevice::Keyboard ? b.keys : b.buttons;
}

const char* StoreKey(ControlDevice device, int action) {
    return device == ControlDevice::Keyboard ? kActions[action].key.name
                                             : kActions[action].button.name;
}

bool SharesCode(const ControlBindings& b, ControlDevice device) {
    for (int a = 0; a < NumberOfControlActions; ++a)
        if (b.HolderOf(device, b.Bound(device, static_cast<ControlAction>(a))) != a) return true;
    return false;
}

} // namespace

ControlBindings ControlBindings::Defaults() {
    ControlBindings b;
    for (const ActionRow& row : kActions) {
        b.keys[row.action] = row.key.byDefault;
        b.buttons[row.action] = row.button.byDefault;
    }
    return b;
}

ControlBindings ControlBindings::Load() {
    const auto& prefs = engine::Prefs();
    const ControlBindings defaults = Defaults();
    ControlBindings b = defaults;
    for (ControlDevice device : {ControlDevice::Keyboard, ControlDevice::Gamepad}) {
        for (int a = 0; a < NumberOfControlActions; ++a) {
            const char* key = StoreKey(device, a);
            if (!prefs.HasKey(key)) continue;
            const int32_t code = prefs.GetInt(key);
            if (Valid(device, code)) Codes(b, device)[a] = code;
        }
        if (SharesCode(b, device))
            Codes(b, device) = device == ControlDevice::Keyboard ? defaults.keys : defaults.buttons;
    }
    return b;
}

void ControlBindings::Save() const {
    auto& prefs = engine::Prefs();
    const ControlBindings kept = Load();
    for (ControlDevice device : {ControlDevice::Keyboard, ControlDevice::Gamepad})
        for (int a = 0; a < NumberOfControlActions; ++a) {
            const auto action = static_cast<ControlAction>(a);
            const char* key = StoreKey(device, a);
            if (kept.Bound(device, action) != Bound(device, action) || !prefs.HasKey(key))
                prefs.SetInt(key, Bound(device, action));
        }
}

int32_t ControlBindings::Bound(ControlDevice device, ControlAction action) const {
    return device == ControlDevice::Keyboard ? keys[action] : buttons[action];
}

int ControlBindings::HolderOf(ControlDevice device, int32_t code) const {
    if (device == ControlDevice::Keyboard && kEscapeAlwaysBack && code == keycode::Escape)
        return BackAction;
    for (int a = 0; a < NumberOfControlActions; ++a)
        if (Bound(device, static_cast<ControlAction>(a)) == code) return a;
    if (device == ControlDevice::Keyboard)
        for (const ExtraKey& extra : kExtraKeys)
            if (extra.key == code && keys[extra.action] == kActions[extra.action].key.byDefault)
                return extra.action;
    return -1;
}

bool ControlBindings::Bind(ControlDevice device, ControlAction action, int32_t code) {
    if (action < 0 || action >= NumberOfControlActions || !Valid(device, code)) return false;
    const int holder = HolderOf(device, code);
    if (holder >= 0 && holder != action) return false;
    ControlBindings changed = *this;
    Codes(changed, device)[action] = code;
    // Leaving its usual key, an action lets go of the extras; one of them may now be bound
    // elsewhere, which stays so.
    if (SharesCode(changed, device)) return false;
    *this = changed;
    return true;
}

void ControlBindings::Install() const {
    KeyboardMapping keyboard;
    GamepadMapping pad;
    for (const ActionRow& row : kActions) {
        const int32_t key = keys[row.action];
        const int32_t button = buttons[row.action];
        if (row.gameKey < 0) {
            keyboard.backKeys.push_back(key);
            pad.backButtons.push_back(button);
        } else {
            keyboard.keys.push_back({key, row.gameKey});
            pad.buttons.push_back({button, row.gameKey});
        }
    }
    for (const ExtraKey& extra : kExtraKeys)
        if (HolderOf(ControlDevice::Keyboard, extra.key) == extra.action)
            keyboard.keys.push_back({extra.key, kActions[extra.action].gameKey});
    if (kEscapeAlwaysBack && keys[BackAction] != keycode::Escape)
        keyboard.backKeys.push_back(keycode::Escape);
    // The right trigger holds turbo on every pad: it is an axis, never a button to bind.
    pad.triggers = {{engine::padaxis::RightTrigger, KeyTurbo}};
    SetKeyboardMapping(std::move(keyboard));
    SetGamepadMapping(std::move(pad));
}

} // namespace game
