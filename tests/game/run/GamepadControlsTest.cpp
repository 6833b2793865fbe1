// A game controller through SDL's own controller layer, with a virtual pad standing in for a
// real one: A jumps and holds, the right trigger or X holds turbo, Start pauses, B is the back
// key, and a pad plugged in or pulled out in the middle of a run is picked up or let go.
#include "game/run/GamepadControls.h"
#include "engine/input/GamepadMapping.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyHandler.h"
#include "engine/render/SdlEventTranslator.h"
#include "tests/support/TestEngine.h"

#include <SDL.h>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class GamepadControls : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        game::InstallGamepadControls();
        engine::SetKeyHandler([this](int key, bool down) {
            const char* name = key == engine::KeyJump    ? "jump"
                               : key == engine::KeyTurbo ? "turbo"
                               : key == engine::KeyPause ? "pause"
                                                         : "?";
            heard.push_back(std::string(name) + (down ? " down" : " up"));
        });
        translator.onBackground = [this] { ++backgrounds; };
    }
    void TearDown() override {
        Unplug();
        translator.CloseGamepads();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    // Plugs in a pad whose buttons and axes are SDL's controller buttons and axes in order.
    void Plug() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.name = "Test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        padIndex = index;
        // A trigger at rest is the axis's lowest value.
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
        Pump();
    }
    void Unplug() {
        if (!pad) return;
        SDL_JoystickClose(pad);
        pad = nullptr;
        SDL_JoystickDetachVirtual(padIndex);
        Pump();
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(pad, button, down ? 1 : 0);
        Pump();
    }
    void RightTrigger(Sint16 raw) {
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, raw);
        Pump();
    }
    // What the window does every frame: SDL's events into the translator.
    void Pump() {
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event))
            translator.Handle(event, input, {1920, 1080}, {1920, 1080});
    }
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
    std::vector<std::string> TakeSorted() {
        auto taken = Take();
        std::sort(taken.begin(), taken.end());
        return taken;
    }

    testing_support::TestEngine test; // holds the key handler and the pad's mapping
    engine::SdlEventTranslator translator;
    engine::InputState input;
    SDL_Joystick* pad = nullptr;
    int padIndex = -1;
    std::vector<std::string> heard;
    int backgrounds = 0;
};

using Heard = std::vector<std::string>;

TEST_F(GamepadControls, TheButtonsPlayTheRun) {
    Plug();
    ASSERT_EQ(translator.Pads().Count(), 1);

    Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(Take(), Heard{"jump down"}) << "held, not tapped: the jump grows while A is down";
    Button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_EQ(Take(), Heard{"jump up"});

    // Turbo is held by the trigger or X, and lasts while either is held.
    RightTrigger(32767);
    Button(SDL_CONTROLLER_BUTTON_X, true);
    RightTrigger(-32768);
    EXPECT_EQ(Take(), Heard{"turbo down"});
    Button(SDL_CONTROLLER_BUTTON_X, false);
    EXPECT_EQ(Take(), Heard{"turbo up"});

    Button(SDL_CONTROLLER_BUTTON_START, true);
    Button(SDL_CONTROLLER_BUTTON_START, false);
    EXPECT_EQ(Take(), (Heard{"pause down", "pause up"}));

    Button(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(input.BackHeld());
    Button(SDL_CONTROLLER_BUTTON_B, false);
    EXPECT_FALSE(input.BackHeld());
    EXPECT_EQ(Take(), (Heard{"pause down", "pause up"})) << "B is the back key, which pauses a run";

    // Buttons with no meaning in the game do nothing.
    Button(SDL_CONTROLLER_BUTTON_Y, true);
    Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(backgrounds, 0);
}

TEST_F(GamepadControls, ATriggerCountsOncePulledWellInAndLetGoWellOut) {
    Plug();
    // Raw axis values: -32768 at rest, 32767 fully pulled; the game sees 0 to 32767.
    struct Step {
        Sint16 raw;
        Heard expected;
    } steps[] = {
        {-20000, {}},            // a light touch (6384)
        {-9000, {}},             // not yet a third in (11884)
        {-8000, {"turbo down"}}, // a third in (12384)
        {32767, {}},             // still held
        {-20000, {}},            // a finger resting on it keeps it held
        {-22000, {"turbo up"}},  // let go (5384)
        {32767, {"turbo down"}},
    };
    for (const Step& s : steps) {
        RightTrigger(s.raw);
        EXPECT_EQ(Take(), s.expected) << "raw value " << s.raw;
    }
}

TEST_F(GamepadControls, APadPluggedInOrPulledOutMidRun) {
    // The run is going with no pad; one is plugged in and plays at once.
    EXPECT_EQ(translator.Pads().Count(), 0);
    Plug();
    ASSERT_EQ(translator.Pads().Count(), 1);
    Button(SDL_CONTROLLER_BUTTON_A, true);
    RightTrigger(32767);
    Button(SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_EQ(Take(), (Heard{"jump down", "turbo down", "pause down"}));

    // Pulled out while holding: nothing stays held, and the run pauses.
    Unplug();
    EXPECT_EQ(translator.Pads().Count(), 0);
    EXPECT_EQ(TakeSorted(), (Heard{"jump up", "pause up", "turbo up"}));
    EXPECT_FALSE(input.BackHeld());
    EXPECT_EQ(backgrounds, 1);

    // Plugged in again, it plays again.
    Plug();
    ASSERT_EQ(translator.Pads().Count(), 1);
    Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(Take(), Heard{"jump down"});
}

} // namespace
