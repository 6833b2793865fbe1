// SDL events into engine input: each finger on its own, the mouse as one more pointer (never
// twice for a touch), the run keys heard once per hold, and everything let go when the
// window loses focus.
#include "engine/input/InputState.h"
#include "engine/input/KeyHandler.h"
#include "engine/render/SdlEventTranslator.h"
#include "tests/support/TestEngine.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::InputState;
using engine::Vec2;

constexpr Vec2 kScreen{1920, 1080};
// A window shown at half size on a smaller display: mouse coordinates are half the pixels.
constexpr Vec2 kWindow{960, 540};

// SDL gives finger positions as fractions of the window from 0 to 1, not as pixels. The default
// touch id stands for an ordinary touch device, as opposed to SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// Positions are in window coordinates, which the translator has to scale up to pixels. A which of
// 0 is an ordinary mouse, as opposed to SDL_TOUCH_MOUSEID.
SDL_Event Button(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The state is SDL's mask of the buttons held during the move, not a single button number.
SDL_Event Motion(int x, int y, Uint32 state, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.state = state;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event Window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// Returns null when no pointer has that id. The tests look a pointer up again after feeding events
// instead of keeping the old address.
const engine::Pointer* Find(const InputState& input, long id) {
    for (auto& p : input.Pointers())
        if (p.id == id) return &p;
    return nullptr;
}

class EventTranslator : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetKeyHandler([this](int key, bool down) {
            keys.push_back(std::string(key == engine::KeyJump    ? "jump"
                                       : key == engine::KeyTurbo ? "turbo"
                                                                 : "pause") +
                           (down ? " down" : " up"));
        });
        translator.onBackground = [this] { ++backgrounds; };
    }
    bool Feed(const SDL_Event& e) { return translator.Handle(e, input, kScreen, kWindow); }

    testing_support::TestEngine test; // holds the key handler for this test only
    engine::SdlEventTranslator translator;
    InputState input;
    std::vector<std::string> keys;
    int backgrounds = 0;
};

// Fractions are multiplied by the screen size: 0.5 of 1920 is 960 and 0.1 of 1080 is 108. The
// window size plays no part for fingers, and moving finger 7 leaves finger 9 in place.
TEST_F(EventTranslator, EveryFingerIsItsOwnPointerInScreenPixels) {
    Feed(Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f));
    Feed(Finger(SDL_FINGERDOWN, 9, 0.75f, 0.1f));
    Feed(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    ASSERT_TRUE(Find(input, 7) && Find(input, 9));
    EXPECT_TRUE(Find(input, 7)->down);
    EXPECT_FLOAT_EQ(Find(input, 7)->position.x, 960);
    EXPECT_FLOAT_EQ(Find(input, 7)->position.y, 540);
    EXPECT_FLOAT_EQ(Find(input, 9)->position.x, 1440);
    EXPECT_FLOAT_EQ(Find(input, 9)->position.y, 108);

    Feed(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    // A lifted finger is still in the list with down set to false, so its release can be seen.
    EXPECT_FALSE(Find(input, 7)->down);
    EXPECT_TRUE(Find(input, 9)->down) << "lifting one finger leaves the other held";
}

// SDL can make mouse events from touches and touches from mouse events. Each made-up copy has to
// be dropped, or one press would appear as two pointers. Only the real left button creates pointer
// -1.
TEST_F(EventTranslator, TheMouseIsPointerMinusOneAndTouchesAreNotCountedTwice) {
    // What a tap produces: a finger, then a made-up click from the touch mouse.
    Feed(Finger(SDL_FINGERDOWN, 3, 0.5f, 0.5f));
    Feed(Button(SDL_MOUSEBUTTONDOWN, 480, 270, SDL_TOUCH_MOUSEID));
    Feed(Motion(490, 270, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(Find(input, -1), nullptr);
    // Clicks turned into touches are the mouse again.
    Feed(Finger(SDL_FINGERDOWN, 4, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));
    EXPECT_EQ(Find(input, 4), nullptr);
    // Other buttons are not pointers.
    Feed(Button(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT));
    EXPECT_EQ(Find(input, -1), nullptr);

    Feed(Button(SDL_MOUSEBUTTONDOWN, 480, 270));
    ASSERT_NE(Find(input, -1), nullptr);
    EXPECT_TRUE(Find(input, -1)->down);
    EXPECT_FLOAT_EQ(Find(input, -1)->position.x, 960) << "window coordinates scaled to pixels";
    Feed(Motion(100, 50, SDL_BUTTON_LMASK));
    EXPECT_FLOAT_EQ(Find(input, -1)->position.x, 200);
    EXPECT_FLOAT_EQ(Find(input, -1)->position.y, 100);
    Feed(Button(SDL_MOUSEBUTTONUP, 100, 50));
    EXPECT_FALSE(Find(input, -1)->down);
}

// The four key presses and releases that count are found by tracking holds. Up goes down while
// Space is held, so jump ends only when Up is released last. Turbo passes from left Shift to Right
// to right Shift without a gap, so it too is one hold. The repeat and the A key add nothing.
TEST_F(EventTranslator, RunKeysAreHeardOncePerHoldWhicheverKeysMakeThem) {
    struct Step {
        Uint32 type;
        SDL_Scancode code;
        bool repeat;
    } steps[] = {
        {SDL_KEYDOWN, SDL_SCANCODE_SPACE, false},  {SDL_KEYDOWN, SDL_SCANCODE_SPACE, true},
        {SDL_KEYDOWN, SDL_SCANCODE_UP, false},     {SDL_KEYUP, SDL_SCANCODE_SPACE, false},
        {SDL_KEYUP, SDL_SCANCODE_UP, false},       {SDL_KEYDOWN, SDL_SCANCODE_LSHIFT, false},
        {SDL_KEYDOWN, SDL_SCANCODE_RIGHT, false},  {SDL_KEYUP, SDL_SCANCODE_LSHIFT, false},
        {SDL_KEYDOWN, SDL_SCANCODE_RSHIFT, false}, {SDL_KEYUP, SDL_SCANCODE_RIGHT, false},
        {SDL_KEYUP, SDL_SCANCODE_RSHIFT, false},   {SDL_KEYDOWN, SDL_SCANCODE_A, false},
    };
    for (auto& s : steps)
        Feed(Key(s.type, s.code, s.repeat));
    EXPECT_EQ(keys, (std::vector<std::string>{"jump down", "jump up", "turbo down", "turbo up"}));
}

// The back key is held for the menus and is the pause key for a run, once per hold.
TEST_F(EventTranslator, EscapeAndThePhoneBackKeyHoldBackAndPause) {
    Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    EXPECT_TRUE(input.BackHeld());
    Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK));
    Feed(Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
    EXPECT_TRUE(input.BackHeld()) << "still held by the back key";
    Feed(Key(SDL_KEYUP, SDL_SCANCODE_AC_BACK));
    EXPECT_FALSE(input.BackHeld());
    EXPECT_EQ(keys, (std::vector<std::string>{"pause down", "pause up"}));
}

TEST_F(EventTranslator, LosingFocusOrGoingToTheBackgroundLetsEverythingGo) {
    SDL_Event leaving[2] = {Window(SDL_WINDOWEVENT_FOCUS_LOST), {}};
    leaving[1].type = SDL_APP_WILLENTERBACKGROUND;
    for (const SDL_Event& away : leaving) {
        keys.clear();
        Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
        Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_RIGHT));
        Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
        Feed(away);
        EXPECT_EQ(keys, (std::vector<std::string>{"jump down", "turbo down", "pause down",
                                                  "jump up", "turbo up", "pause up"}));
        EXPECT_FALSE(input.BackHeld());
        // The keys come up while the window is away; that must not be heard a second time.
        Feed(Key(SDL_KEYUP, SDL_SCANCODE_SPACE));
        Feed(Key(SDL_KEYUP, SDL_SCANCODE_RIGHT));
        Feed(Key(SDL_KEYUP, SDL_SCANCODE_ESCAPE));
        EXPECT_EQ(keys.size(), 6u);
    }
    EXPECT_EQ(backgrounds, 2);
    // Gaining focus is not going away.
    Feed(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(backgrounds, 2);
}

// Handle returns whether the loop should go on. Escape is an ordinary key here and does not end
// it.
TEST_F(EventTranslator, OnlyQuitEndsTheLoop) {
    EXPECT_TRUE(Feed(Window(SDL_WINDOWEVENT_RESIZED)));
    EXPECT_TRUE(Feed(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(Feed(quit));
}

} // namespace
