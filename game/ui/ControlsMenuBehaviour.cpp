/*
 * Rebinding works as a small state machine: Wait records a device and an action and asks the
 * engine for one input, Take tries to bind it, and ShowBindings redraws the buttons from the
 * stored bindings plus the waiting and refusal state. The redraw repeats each frame while the page
 * is visible, which is how an expired refusal mark disappears. A wait and the engine's capture
 * belong together, so leaving the page, disabling the component and restoring the defaults all end
 * them through StopWaiting.
 */
#include "game/ui/ControlsMenuBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/input/InputCapture.h"
#include "engine/input/InputNames.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/core/ScreenParts.h"
#include "game/i18n/LocalizedText.h"
#include "game/i18n/OwnWords.h"
#include "game/run/ControlBindings.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace game {

namespace {

constexpr engine::Color kInk{0.17f, 0.18f, 0.26f, 1};
constexpr engine::Color kWaitingInk{0.05f, 0.45f, 0.3f, 1};
constexpr engine::Color kRefusedInk{0.78f, 0.1f, 0.12f, 1};
constexpr engine::Color kFrame{0.17f, 0.18f, 0.26f, 1};
constexpr engine::Color kRefusedFrame{0.84f, 0.16f, 0.16f, 1};

// Works byte by byte. The cast to unsigned char is needed because std::toupper is undefined for
// negative values other than EOF, which a plain char can hold.
std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A refused binding and its holder get a frame three times as thick, so the mark does not
// rest on its colour alone.
constexpr float kFrameWidth = 6;
constexpr float kMarkedFrameWidth = 18;

// The frame is the border that the child named "Face" leaves uncovered. Twice the width comes off
// each dimension, one width per side: 6 gives a sizeDelta of -12, and 18 gives -36. A button
// without such a child is left as it is.
void SetFrameWidth(engine::SceneObject* button, float width) {
    for (engine::SceneObject* child : button->Children())
        if (child->Name() == "Face")
            if (auto* face = child->GetComponent<engine::RectTransform>())
                face->sizeDelta = {-2 * width, -2 * width};
}

// Looks on the button itself first, then on its direct children, no deeper. Null comes back for a
// null button or one without a label, and ShowBindings then skips the text.
engine::TextLabel* LabelOf(engine::SceneObject* button) {
    if (!button) return nullptr;
    if (auto* label = button->GetComponent<engine::TextLabel>()) return label;
    for (engine::SceneObject* child : button->Children())
        if (auto* label = child->GetComponent<engine::TextLabel>()) return label;
    return nullptr;
}

ControlDevice DeviceOf(bool keyboard) {
    return keyboard ? ControlDevice::Keyboard : ControlDevice::Gamepad;
}

} // namespace

void ControlsMenuBehaviour::OnEnable() {
    // The panel opens on its settings page, whichever page it was closed on.
    SetActive(controlsPage, false);
    refusalLeft = 0;
}

void ControlsMenuBehaviour::OnDisable() {
    StopWaiting();
}

void ControlsMenuBehaviour::OnUpdate() {
    // Menus run while the game stands still: the mark fades in real time.
    if (refusalLeft > 0)
        refusalLeft = std::max(0.0f, refusalLeft - engine::Time::UnscaledDeltaTime());
    // A page put away while waiting takes no key.
    const engine::SceneObject* page = controlsPage.Get();
    // Tests the whole hierarchy, so a page hidden by an inactive parent also ends the wait.
    const bool shown = page && page->ActiveInHierarchy();
    if (waiting.action >= 0 && !shown) StopWaiting();
    if (shown) ShowBindings();
}

void ControlsMenuBehaviour::ShowBindings() {
    const ControlBindings bindings = ControlBindings::Load();
    const int32_t lang = LocalizedText::setLanguage;
    for (bool keyboard : {true, false}) {
        const auto& buttons = keyboard ? keyButtons : padButtons;
        // The index is also the action's number, so the order of the list decides which binding a
        // button shows. Entries beyond the last action are ignored, and a short list leaves the
        // later actions without a button.
        for (int a = 0; a < static_cast<int>(buttons.size()) && a < NumberOfControlActions; ++a) {
            engine::SceneObject* button = buttons[static_cast<std::size_t>(a)].Get();
            engine::TextLabel* label = LabelOf(button);
            auto* frame = button ? button->GetComponent<engine::UiImage>() : nullptr;
            // The timer gates both marks, so refused and holder can keep old values once it
            // reaches 0 without being drawn.
            const auto marked = [&](const Waiting& w) {
                return refusalLeft > 0 && w.action == a && w.keyboard == keyboard;
            };
            const bool isRefused = marked(refused) || marked(holder);
            const bool isWaiting = waiting.action == a && waiting.keyboard == keyboard;
            if (frame) frame->color = isRefused ? kRefusedFrame : kFrame;
            if (button) SetFrameWidth(button, isRefused ? kMarkedFrameWidth : kFrameWidth);
            if (!label) continue;
            const int32_t code = bindings.Bound(DeviceOf(keyboard), static_cast<ControlAction>(a));
            // Only the binding that was asked for shows the refusal text. The holder keeps its key
            // name and is marked by colour and frame, so the player can see what the key collided
            // with.
            std::string text;
            if (marked(refused))
                text = std::string(i18n::OwnWordText(lang, i18n::AlreadyBound));
            else if (isWaiting)
                text = std::string(
                    i18n::OwnWordText(lang, keyboard ? i18n::PressAKey : i18n::PressAButton));
            else
                text = Upper(keyboard ? engine::KeyName(code) : engine::PadButtonName(code));
            label->SetText(text);
            label->color = isRefused ? kRefusedInk : isWaiting ? kWaitingInk : kInk;
        }
    }
}

void ControlsMenuBehaviour::viewControlsMenu() {
    refusalLeft = 0;
    SetActive(controlsPage, true);
    SetActive(assistsPage, false);
    // Draws the page at once, so it does not show old labels until the next update.
    ShowBindings();
}

void ControlsMenuBehaviour::closeControlsMenu() {
    StopWaiting();
    SetActive(assistsPage, true);
    SetActive(controlsPage, false);
}

void ControlsMenuBehaviour::bindKey(int action) {
    Wait(true, action);
}

void ControlsMenuBehaviour::bindButton(int action) {
    Wait(false, action);
}

void ControlsMenuBehaviour::Wait(bool keyboard, int action) {
    if (action < 0 || action >= NumberOfControlActions) return;
    // Tapping the binding that waits again lets it be.
    if (waiting.action == action && waiting.keyboard == keyboard) {
        StopWaiting();
        return;
    }
    refusalLeft = 0;
    // Set before the capture is requested, because Take turns away any input while the action is
    // -1.
    waiting = {keyboard, action};
    // The engine's capture may outlive the page (a scene unloaded while it waits): it reaches
    // the page by reference, which answers null once the page is gone.
    engine::CaptureNextInput(
        [ref = engine::ObjectRef<ControlsMenuBehaviour>(this)](engine::CapturedInput input) {
            ControlsMenuBehaviour* page = ref.Get();
            if (!page) return false;
            return page->Take(input.device == engine::CapturedInput::Keyboard, input.code);
        });
    ShowBindings();
}

// Cancels only when a wait is open, so it can be called at any time without touching a capture
// this page did not ask for.
void ControlsMenuBehaviour::StopWaiting() {
    if (waiting.action >= 0) engine::CancelInputCapture();
    waiting = {};
}

// Returns true for a refused input as well as a bound one, since both end the wait. A press on the
// other device returns false and leaves the wait open.
bool ControlsMenuBehaviour::Take(bool keyboard, int code) {
    if (waiting.action < 0 || waiting.keyboard != keyboard) return false;
    const auto action = static_cast<ControlAction>(waiting.action);
    const Waiting asked = waiting;
    waiting = {};
    ControlBindings bindings = ControlBindings::Load();
    // Read before Bind, so it names the holder as it was before the attempt. If key action 1 asks
    // for a key held by action 0, refused becomes {true, 1}, holder {true, 0}, and both stay
    // marked for 2 seconds.
    const int heldBy = bindings.HolderOf(DeviceOf(keyboard), code);
    if (bindings.Bind(DeviceOf(keyboard), action, code)) {
        // Must come before the redraw below, which loads the bindings from the store again and
        // would otherwise show the old key.
        bindings.Save();
        bindings.Install();
    } else {
        refused = asked;
        holder = {keyboard, heldBy};
        refusalLeft = kRefusalShown;
    }
    ShowBindings();
    return true;
}

void ControlsMenuBehaviour::defaultControls() {
    // Ends an open wait first, so that the next key pressed is not bound over the restored
    // defaults.
    StopWaiting();
    refusalLeft = 0;
    const ControlBindings defaults = ControlBindings::Defaults();
    defaults.Save();
    defaults.Install();
    ShowBindings();
}

SPRINTWAY_COMPONENT(ControlsMenuBehaviour) {
    using C = ControlsMenuBehaviour;
    type.Field("assistsPage", &C::assistsPage, engine::kRequired)
        .Field("controlsPage", &C::controlsPage, engine::kRequired)
        .Field("keyButtons", &C::keyButtons)
        .Field("padButtons", &C::padButtons)
        .Operation("viewControlsMenu", &C::viewControlsMenu)
        .Operation("closeControlsMenu", &C::closeControlsMenu)
        .Operation("bindKey", &C::bindKey)
        .Operation("bindButton", &C::bindButton)
        .Operation("defaultControls", &C::defaultControls);
}

} // namespace game
