// The settings panel's page of controls as the game ships it (inside templates/ui/pause.json):
// it opens from the assists page, a binding tapped takes the next key or button pressed and
// stores it, a key another action holds is refused with both bindings marked, and the
// defaults button puts everything back.
#include "engine/core/Scene.h"
#include "engine/device/PrefStore.h"
#include "engine/input/InputCapture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameController.h"
#include "game/i18n/LocalizedText.h"
#include "game/i18n/OwnWords.h"
#include "game/run/ControlBindings.h"
#include "game/ui/ControlsMenuBehaviour.h"
#include "tests/game/ui/PausePanelTest.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using game::ControlBindings;
using game::ControlDevice;

class ControlsMenu : public screens_test::PausePanelTest {
protected:
    // Enters a run, pauses it and opens the controls page, in English.
    void SetUp() override {
        EnterRun();
        Tap("PauseButton");
        Tap("Panel/Box/Options");
        Tap("Settings/Box/AssistsButton");
        Tap("Settings/Assists/ControlsButton");
        Controller().SetLanguage(game::i18n::ENGLISH);
        test.Frames(1);
    }
    void TearDown() override { game::LocalizedText::setLanguage = game::i18n::TÜRKÇE; }
    std::string Caption(const std::string& binding) {
        test.Frames(1);
        return At("Settings/Controls/" + binding + "/Caption")
            .GetComponent<engine::TextLabel>()
            ->text;
    }
    bool MarkedRefused(const std::string& binding) {
        const auto* frame = At("Settings/Controls/" + binding).GetComponent<engine::UiImage>();
        const auto* face =
            At("Settings/Controls/" + binding + "/Face").GetComponent<engine::RectTransform>();
        const bool red = frame->color.r > 0.5f && frame->color.g < 0.3f;
        // Thicker as well as red, for a player who does not see red.
        EXPECT_EQ(red, face->sizeDelta.x < -20) << binding;
        return red;
    }
    static bool Press(engine::CapturedInput::Device device, int code) {
        return engine::OfferToCapture({device, code});
    }
    std::string Word(game::i18n::ownWord w) {
        return std::string(game::i18n::OwnWordText(game::i18n::ENGLISH, w));
    }
};

constexpr auto kKeyboard = engine::CapturedInput::Keyboard;
constexpr auto kPad = engine::CapturedInput::Gamepad;

TEST_F(ControlsMenu, OpensFromTheAssistsAndShowsEveryBinding) {
    EXPECT_TRUE(Shown("Settings/Controls"));
    EXPECT_FALSE(Shown("Settings/Assists"));
    EXPECT_EQ(Caption("JumpKey"), "SPACE");
    EXPECT_EQ(Caption("TurboKey"), "LEFT SHIFT");
    EXPECT_EQ(Caption("BackKey"), "ESCAPE");
    EXPECT_EQ(Caption("PausePad"), "START");
    Tap("Settings/Controls/Close");
    EXPECT_TRUE(Shown("Settings/Assists"));
    EXPECT_FALSE(Shown("Settings/Controls"));
    // The panel opens again on its settings page.
    Tap("Settings/Assists/ControlsButton");
    At("Settings").SetActive(false);
    At("Settings").SetActive(true);
    EXPECT_TRUE(Shown("Settings/Box"));
    EXPECT_FALSE(Shown("Settings/Controls"));
}

TEST_F(ControlsMenu, ATappedBindingTakesTheNextPressAndStoresIt) {
    Tap("Settings/Controls/TurboKey");
    EXPECT_EQ(Caption("TurboKey"), Word(game::i18n::PressAKey));
    // A pad button is not a key: it goes on to the game, and the binding still waits.
    EXPECT_FALSE(Press(kPad, SDL_CONTROLLER_BUTTON_Y));
    EXPECT_TRUE(Press(kKeyboard, SDL_SCANCODE_W));
    EXPECT_EQ(Caption("TurboKey"), "W");
    EXPECT_EQ(test.Engine().Prefs().GetInt("keyTurbo"), SDL_SCANCODE_W);
    EXPECT_EQ(ControlBindings::Load().Bound(ControlDevice::Keyboard, game::TurboAction),
              SDL_SCANCODE_W);

    Tap("Settings/Controls/JumpPad");
    EXPECT_EQ(Caption("JumpPad"), Word(game::i18n::PressAButton));
    EXPECT_TRUE(Press(kPad, SDL_CONTROLLER_BUTTON_Y));
    EXPECT_EQ(Caption("JumpPad"), "Y");
    EXPECT_EQ(test.Engine().Prefs().GetInt("padJump"), SDL_CONTROLLER_BUTTON_Y);
}

TEST_F(ControlsMenu, AKeyAnotherActionHoldsIsRefusedWithAMarkOnBoth) {
    Tap("Settings/Controls/JumpKey");
    EXPECT_TRUE(Press(kKeyboard, SDL_SCANCODE_ESCAPE));
    EXPECT_EQ(Caption("JumpKey"), Word(game::i18n::AlreadyBound));
    EXPECT_TRUE(MarkedRefused("JumpKey"));
    EXPECT_TRUE(MarkedRefused("BackKey"));
    EXPECT_FALSE(MarkedRefused("TurboKey"));
    EXPECT_EQ(ControlBindings::Load(), ControlBindings::Defaults());
    EXPECT_FALSE(test.Engine().Prefs().HasKey("keyJump"));
    // The mark goes after a moment, whether or not the game stands still.
    test.Frames(static_cast<int>(game::ControlsMenuBehaviour::kRefusalShown * 60) + 2);
    EXPECT_EQ(Caption("JumpKey"), "SPACE");
    EXPECT_FALSE(MarkedRefused("BackKey"));
}

TEST_F(ControlsMenu, APageGoneWithItsSceneWhileItWaitsLeavesTheKeyToTheGame) {
    Tap("Settings/Controls/TurboKey");
    // A scene unloaded does not close its pages first: the engine still waits for a key on
    // behalf of a page that no longer exists, and the key must reach the game, not the page.
    test.LoadScene(screens_test::SceneWith(""), "MainMenu", 0);
    test.Frames(1);
    EXPECT_FALSE(Press(kKeyboard, SDL_SCANCODE_W));
    EXPECT_FALSE(test.Engine().Prefs().HasKey("keyTurbo"));
    EXPECT_EQ(ControlBindings::Load(), ControlBindings::Defaults());
}

TEST_F(ControlsMenu, DefaultsPutEveryBindingBackAndLeavingStopsTheWait) {
    Tap("Settings/Controls/BackPad");
    EXPECT_TRUE(Press(kPad, SDL_CONTROLLER_BUTTON_Y));
    Tap("Settings/Controls/JumpKey");
    Tap("Settings/Controls/Defaults");
    EXPECT_FALSE(engine::CapturingInput());
    EXPECT_EQ(ControlBindings::Load(), ControlBindings::Defaults());
    EXPECT_EQ(Caption("BackPad"), "B");
    // A page left while it waits takes no key.
    Tap("Settings/Controls/PauseKey");
    EXPECT_TRUE(engine::CapturingInput());
    Tap("Settings/Controls/Close");
    EXPECT_FALSE(engine::CapturingInput());
}

} // namespace
