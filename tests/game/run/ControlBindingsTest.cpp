// The keys and pad buttons a player binds to jump, turbo, pause and back: stored and read back,
// a key held by another action refused, a damaged store read as the usual bindings, and the
// game hearing the new key at once through the window's own event path.
#include "game/run/ControlBindings.h"
#include "engine/device/PrefStore.h"
#include "engine/input/InputCapture.h"
#include "engine/input/InputCodes.h"
#include "engine/input/InputState.h"
#include "engine/input/KeyHandler.h"
#include "engine/render/SdlEventTranslator.h"
#include "tests/support/TestEngine.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::ControlBindings;
using game::ControlDevice;
using Keys = ControlDevice;

// Checks the table of bindings on its own, then what the game hears once a table is installed.
// Binding changes just the table object at hand: saving writes it to the preference store, and
// installing makes the input use it. The later tests build SDL key events and send them through
// the translator, which reports jump, turbo and pause to the key handler and keeps back as a held
// state in the input. These two keys are the ones the tests bind anew.
constexpr int kW = SDL_SCANCODE_W;
constexpr int kQ = SDL_SCANCODE_Q;

TEST(ControlBindings, AStoreWithNothingGivesTheUsualKeysAndABindingRoundTrips) {
    testing_support::TestEngine test;
    EXPECT_EQ(ControlBindings::Load(), ControlBindings::Defaults());
    // Naming the usual codes outright pins them; comparing a load with the defaults would still
    // pass if both changed together.
    EXPECT_EQ(ControlBindings::Load().Bound(Keys::Keyboard, game::JumpAction), SDL_SCANCODE_SPACE);
    EXPECT_EQ(ControlBindings::Load().Bound(Keys::Gamepad, game::BackAction),
              SDL_CONTROLLER_BUTTON_B);

    ControlBindings chosen = ControlBindings::Load();
    ASSERT_TRUE(chosen.Bind(Keys::Keyboard, game::JumpAction, kW));
    ASSERT_TRUE(chosen.Bind(Keys::Gamepad, game::PauseAction, SDL_CONTROLLER_BUTTON_Y));
    chosen.Save();
    // Reads the raw entries, one per device and action, holding the plain SDL code. Renaming an
    // entry would lose the bindings players have already stored, though a save and load within one
    // program would still agree.
    EXPECT_EQ(test.Engine().Prefs().GetInt("keyJump"), kW);
    EXPECT_EQ(test.Engine().Prefs().GetInt("padPause"), SDL_CONTROLLER_BUTTON_Y);
    EXPECT_EQ(ControlBindings::Load(), chosen);
}

TEST(ControlBindings, AKeyAnotherActionHoldsIsRefusedAndNothingChanges) {
    // Besides keys that are taken, the rows try both ends of the range: code 0 means no key, and
    // SDL's count constants lie one past the last valid code.
    struct Case {
        const char* what;
        ControlDevice device;
        game::ControlAction action;
        int code;
        bool bound;
    } cases[] = {
        {"turbo on jump's space", Keys::Keyboard, game::TurboAction, SDL_SCANCODE_SPACE, false},
        {"turbo on jump's up arrow", Keys::Keyboard, game::TurboAction, SDL_SCANCODE_UP, false},
        {"pause on turbo's right shift", Keys::Keyboard, game::PauseAction, SDL_SCANCODE_RSHIFT,
         false},
        {"jump on back's Escape", Keys::Keyboard, game::JumpAction, SDL_SCANCODE_ESCAPE, false},
        {"jump on the back button", Keys::Gamepad, game::JumpAction, SDL_CONTROLLER_BUTTON_B,
         false},
        {"the phone's back key", Keys::Keyboard, game::BackAction, SDL_SCANCODE_AC_BACK, false},
        {"no key at all", Keys::Keyboard, game::JumpAction, 0, false},
        {"a key past the last", Keys::Keyboard, game::JumpAction, SDL_NUM_SCANCODES, false},
        {"a button past the last", Keys::Gamepad, game::JumpAction, SDL_CONTROLLER_BUTTON_MAX,
         false},
        {"jump on its own up arrow", Keys::Keyboard, game::JumpAction, SDL_SCANCODE_UP, true},
        {"jump on a free key", Keys::Keyboard, game::JumpAction, kW, true},
        {"turbo on a free button", Keys::Gamepad, game::TurboAction, SDL_CONTROLLER_BUTTON_Y, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every row starts from the usual bindings, so a key taken or freed by an earlier row
        // cannot change the answer.
        ControlBindings b = ControlBindings::Defaults();
        EXPECT_EQ(b.Bind(c.device, c.action, c.code), c.bound);
        if (c.bound) {
            EXPECT_EQ(b.Bound(c.device, c.action), c.code);
        } else {
            // The whole table is compared, so a refused call that had already dropped the action's
            // old key would show up.
            EXPECT_EQ(b, ControlBindings::Defaults());
        }
    }
    // Jump off its usual key lets go of the up arrow, which turbo may then take.
    ControlBindings b = ControlBindings::Defaults();
    ASSERT_TRUE(b.Bind(Keys::Keyboard, game::JumpAction, kW));
    // The order matters: while jump still has its usual keys this same call is refused, as the
    // second row above shows.
    EXPECT_TRUE(b.Bind(Keys::Keyboard, game::TurboAction, SDL_SCANCODE_UP));
    EXPECT_EQ(b.HolderOf(Keys::Keyboard, SDL_SCANCODE_UP), game::TurboAction);
}

TEST(ControlBindings, ADamagedStoreReadsAsTheUsualBindings) {
    testing_support::TestEngine test;
    auto& prefs = test.Engine().Prefs();
    // Two actions on one key: that device's bindings are the usual ones; the pad keeps its own.
    prefs.SetInt("keyJump", kW);
    // Written straight to the store, since binding would refuse the clash.
    prefs.SetInt("keyTurbo", kW);
    prefs.SetInt("padJump", SDL_CONTROLLER_BUTTON_Y);
    ControlBindings loaded = ControlBindings::Load();
    EXPECT_EQ(loaded.keys, ControlBindings::Defaults().keys);
    EXPECT_EQ(loaded.Bound(Keys::Gamepad, game::JumpAction), SDL_CONTROLLER_BUTTON_Y);
    // A number no key has reads as that action's usual key.
    prefs.SetInt("keyTurbo", -7);
    prefs.SetInt("keyPause", 100000);
    // The store still has W for jump, and with turbo's entry out of range nothing clashes with it
    // any more. So W is kept, and each bad number costs its own action alone, unlike the clash
    // above, which reset the whole keyboard.
    loaded = ControlBindings::Load();
    EXPECT_EQ(loaded.Bound(Keys::Keyboard, game::JumpAction), kW);
    EXPECT_EQ(loaded.Bound(Keys::Keyboard, game::TurboAction), SDL_SCANCODE_LSHIFT);
    EXPECT_EQ(loaded.Bound(Keys::Keyboard, game::PauseAction), SDL_SCANCODE_P);
}

class BoundKeys : public ::testing::Test {
protected:
    void SetUp() override {
        // GoogleTest calls SetUp after the members are built, so the engine exists by the time the
        // handler is set. A key code outside the three known ones is recorded as "?", which makes
        // the comparisons of the heard list fail instead of passing unnoticed.
        engine::SetKeyHandler([this](int key, bool down) {
            const char* name = key == engine::KeyJump    ? "jump"
                               : key == engine::KeyTurbo ? "turbo"
                               : key == engine::KeyPause ? "pause"
                                                         : "?";
            heard.push_back(std::string(name) + (down ? " down" : " up"));
        });
    }
    void Key(int code, bool down) {
        // Zeroing the event also leaves its repeat field at 0, so a press reads as a first press
        // and not as a held key repeating.
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.scancode = static_cast<SDL_Scancode>(code);
        translator.Handle(e, input, {1920, 1080}, {1920, 1080});
    }
    void Tap(int code) {
        Key(code, true);
        Key(code, false);
    }

    // Declared first, so the engine is built before the other members and destroyed after them.
    testing_support::TestEngine test;
    engine::SdlEventTranslator translator;
    engine::InputState input;
    std::vector<std::string> heard;
};

TEST_F(BoundKeys, TheGameHearsTheNewKeyAndNoLongerTheOld) {
    ControlBindings b = ControlBindings::Load();
    ASSERT_TRUE(b.Bind(Keys::Keyboard, game::JumpAction, kW));
    ASSERT_TRUE(b.Bind(Keys::Keyboard, game::BackAction, kQ));
    // Until this call the new keys exist only in the local table.
    b.Install();
    Tap(kW);
    Tap(SDL_SCANCODE_SPACE);
    Tap(SDL_SCANCODE_UP); // went with the usual key
    Tap(SDL_SCANCODE_RIGHT);
    Tap(SDL_SCANCODE_P);
    // Five taps leave three pairs: W as jump, the right arrow still as turbo, and P as pause.
    // Space and the up arrow leave no trace.
    EXPECT_EQ(heard, (std::vector<std::string>{"jump down", "jump up", "turbo down", "turbo up",
                                               "pause down", "pause up"}));
    Key(SDL_SCANCODE_ESCAPE, true);
    // Escape lost its role when back moved to Q, so holding it down does nothing here.
    EXPECT_FALSE(input.BackHeld());
    Key(kQ, true);
    EXPECT_TRUE(input.BackHeld());
    // Q has to be let go first, or back would still read as held and the next check would prove
    // nothing.
    Key(kQ, false);
    // The phone's own back key is back whatever is bound.
    Key(SDL_SCANCODE_AC_BACK, true);
    EXPECT_TRUE(input.BackHeld());
}

TEST_F(BoundKeys, AKeyTakenForABindingMovesNothingInTheGame) {
    std::vector<engine::CapturedInput> taken;
    // The callback returns true to take an input and false to pass it over, which leaves the
    // capture waiting.
    engine::CaptureNextInput([&](engine::CapturedInput in) {
        if (in.device != engine::CapturedInput::Keyboard) return false;
        taken.push_back(in);
        return true;
    });
    Tap(SDL_SCANCODE_SPACE);
    // A tap sends a press and a release, yet the callback gets one input: the press ends the
    // capture, and its release is swallowed.
    ASSERT_EQ(taken.size(), 1u);
    EXPECT_EQ(taken[0].code, SDL_SCANCODE_SPACE);
    EXPECT_TRUE(heard.empty()) << "the taken key's release is not heard either";
    EXPECT_FALSE(engine::CapturingInput());
    // Once taken, the next press plays again.
    Tap(SDL_SCANCODE_SPACE);
    EXPECT_EQ(heard, (std::vector<std::string>{"jump down", "jump up"}));
    // The phone's back key is never taken: it still leaves the page.
    engine::CaptureNextInput([&](engine::CapturedInput) { return true; });
    Key(SDL_SCANCODE_AC_BACK, true);
    EXPECT_TRUE(input.BackHeld());
    // This callback would accept whatever it is given, so a capture still waiting shows that the
    // back key was not offered to it.
    EXPECT_TRUE(engine::CapturingInput());
}

} // namespace
