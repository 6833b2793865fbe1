// The settings panel's page of assists as the game ships it (inside templates/ui/pause.json):
// it opens from the settings page and gives way to it again, shows the stored choices
// without writing them, and stores every choice the moment it is made, so the run that
// resumes plays with it.
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "game/core/AssistSettings.h"
#include "game/core/GameController.h"
#include "game/i18n/LocalizedText.h"
#include "game/i18n/OwnWords.h"
#include "game/run/GhostStore.h"
#include "tests/game/ui/PausePanelTest.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using game::AssistSettings;

// Works on the real pause panel; Tap, Shown and At take paths within it, and the two lookups below
// add the path of the assists page themselves.
class AssistsMenu : public screens_test::PausePanelTest {
protected:
    // Enters a run, pauses it and opens the settings.
    void Open() {
        // The order matters: the pause button belongs to a run, and the options button to the
        // panel that pausing opens. Each call enters a run again, so a test may call it in a loop.
        EnterRun();
        Tap("PauseButton");
        Tap("Panel/Box/Options");
        test.Frames(1);
    }
    // Switch("OneButton") finds Settings/Assists/OneButton, so the names used in the tests are
    // object names in the template.
    engine::Toggle& Switch(const char* name) {
        return testing_support::Found(
            At(std::string("Settings/Assists/") + name).GetComponent<engine::Toggle>(),
            "engine::Toggle");
    }
    engine::Dropdown& List(const char* name) {
        return testing_support::Found(
            At(std::string("Settings/Assists/") + name).GetComponent<engine::Dropdown>(),
            "engine::Dropdown");
    }
};

TEST_F(AssistsMenu, TheAssistsPageOpensFromTheSettingsAndTheSettingsOpenOnTheirOwnPage) {
    Open();
    ASSERT_TRUE(Shown("Settings/Box"));
    EXPECT_FALSE(Shown("Settings/Assists"));
    Tap("Settings/Box/AssistsButton");
    EXPECT_TRUE(Shown("Settings/Assists"));
    EXPECT_FALSE(Shown("Settings/Box"));
    Tap("Settings/Assists/Close");
    EXPECT_TRUE(Shown("Settings/Box"));
    EXPECT_FALSE(Shown("Settings/Assists"));

    // Closed on the assists page, the panel opens again on the settings page.
    Tap("Settings/Box/AssistsButton");
    // Hides the whole panel without tapping Close, so the return to the settings page has to come
    // from the panel being shown again.
    At("Settings").SetActive(false);
    At("Settings").SetActive(true);
    EXPECT_TRUE(Shown("Settings/Box"));
    EXPECT_FALSE(Shown("Settings/Assists"));
}

TEST_F(AssistsMenu, EveryChoiceIsStoredAtOnceAndTheResumedRunPlaysWithIt) {
    Open();
    Tap("Settings/Box/AssistsButton");
    // Takes an index, not a percentage: entry 0 is 60 %, entry 1 is 70 % and entry 4 is 100 %.
    List("GameSpeed").SetValue(1, true); // 70 %
    EXPECT_EQ(game::Assists().assistSpeed, 70);
    Switch("OneButton").SetIsOn(true, true);
    Switch("TurboSwitch").SetIsOn(true, true);
    Switch("ReducedMotion").SetIsOn(true, true);
    List("ButtonSize").SetValue(3, true); // 150 %
    Switch("LeftHanded").SetIsOn(true, true);
    // Starts from the defaults and sets just the choices made above, so the comparison also
    // catches a choice that changed some other setting.
    AssistSettings expected;
    expected.assistSpeed = 70;
    expected.assistOneButton = expected.assistTurboSwitch = expected.reducedMotion = true;
    expected.buttonScale = 150;
    expected.leftHanded = true;
    EXPECT_EQ(game::Assists(), expected);

    EXPECT_EQ(engine::Time::TimeScale(), 0) << "still paused while choosing";
    Controller().ResumeGame();
    // The stored 70 becomes a scale of 0.7 on resuming; until then the pause holds the scale at 0.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.7f);

    // Every switch off again, each on its own.
    for (const char* name : {"OneButton", "TurboSwitch", "ReducedMotion", "LeftHanded"})
        Switch(name).SetIsOn(false, true);
    // Each switch saves on its own, so a save that wrote stale values for the others would show
    // here as a switch turned back on or a lost button size.
    EXPECT_FALSE(game::Assists().assistOneButton);
    EXPECT_FALSE(game::Assists().leftHanded);
    EXPECT_EQ(game::Assists().buttonScale, 150) << "the others keep theirs";
}

TEST_F(AssistsMenu, OpeningShowsTheStoredChoicesWithoutWritingThem) {
    // The first four fields are what is stored, the last two the list entries expected for it. A
    // stored 110 shows entry 1, the same as 100.
    struct Case {
        int speed, scale;
        bool oneButton, leftHanded;
        int speedOption, scaleOption;
    };
    const Case cases[] = {
        {100, 100, false, false, 4, 1},
        {60, 150, true, true, 0, 3},
        {85, 110, false, true, 3, 1}, // between the options: the nearest is shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        Open();
        // Stored after the panel opens but before the assists page does, since the page takes up
        // the stored values when it is shown.
        test.Engine().Prefs().SetInt("assistSpeed", c.speed);
        test.Engine().Prefs().SetInt("buttonScale", c.scale);
        // Read after the two numbers are set, so saving the switches carries those numbers along
        // instead of putting older ones back.
        AssistSettings kept = game::Assists();
        kept.assistOneButton = c.oneButton;
        kept.leftHanded = c.leftHanded;
        kept.Save();
        Tap("Settings/Box/AssistsButton");
        EXPECT_EQ(List("GameSpeed").value, c.speedOption);
        EXPECT_EQ(List("ButtonSize").value, c.scaleOption);
        EXPECT_EQ(Switch("OneButton").isOn, c.oneButton);
        EXPECT_EQ(Switch("LeftHanded").isOn, c.leftHanded);
        // The case of 85 is the telling one: the list shows its nearest entry, and writing that
        // entry back would replace the 85.
        EXPECT_EQ(test.Engine().Prefs().GetInt("assistSpeed"), c.speed) << "nothing written";
        EXPECT_EQ(test.Engine().Prefs().GetInt("buttonScale"), c.scale);
    }
}

TEST_F(AssistsMenu, TheGhostSwitchShowsWhatIsStoredAndHidesTheGhostAtOnce) {
    Open();
    // Written straight to the store, so the switch can only be on because the page read it.
    test.Engine().Prefs().SetInt("ghostHidden", 1);
    Tap("Settings/Box/AssistsButton");
    EXPECT_TRUE(Switch("HideGhost").isOn);
    Switch("HideGhost").SetIsOn(false, true);
    EXPECT_FALSE(game::GhostHidden());
    EXPECT_EQ(test.Engine().Prefs().GetInt("ghostHidden"), 0);
    Switch("HideGhost").SetIsOn(true, true);
    EXPECT_TRUE(game::GhostHidden());
    // Another choice leaves it as it is.
    Switch("OneButton").SetIsOn(true, true);
    EXPECT_TRUE(game::GhostHidden());
}

TEST_F(AssistsMenu, ThePageSpeaksThePlayersLanguage) {
    Open();
    Tap("Settings/Box/AssistsButton");
    for (int lang : {game::i18n::ENGLISH, game::i18n::DEUTCH, game::i18n::TÜRKÇE}) {
        SCOPED_TRACE(lang);
        Controller().SetLanguage(lang);
        // The labels are read after two frames, which gives them time to take up the new language.
        test.Frames(2);
        const auto* title = At("Settings/Assists/Title").GetComponent<engine::TextLabel>();
        EXPECT_EQ(title->text, game::i18n::OwnWordText(lang, game::i18n::Assists));
        const auto* caption =
            At("Settings/Assists/LeftHandedCaption").GetComponent<engine::TextLabel>();
        EXPECT_EQ(caption->text, game::i18n::OwnWordText(lang, game::i18n::LeftHanded));
    }
    // Relies on the loop ending with TÜRKÇE; another order of languages would change the text
    // expected here.
    EXPECT_EQ(List("GameSpeed").options.front(), "%60") << "Turkish puts the sign first";
    Controller().SetLanguage(game::i18n::DEUTCH);
    test.Frames(2);
    EXPECT_EQ(List("GameSpeed").options.back(), "100 %");
    // A static member outlives this test, so leaving German in it would reach later tests in the
    // same process.
    game::LocalizedText::setLanguage = game::i18n::TÜRKÇE;
}

TEST(OwnWords, EveryWordHasADistinctTextInEveryLanguage) {
    for (int lang = 0; lang < game::i18n::NumberOfLanguages; ++lang) {
        // New for each language: two languages may share a text, but two words of one language may
        // not.
        std::set<std::string_view> seen;
        for (int w = 0; w < game::i18n::NumberOfOwnWords; ++w) {
            // The cast relies on the words being numbered without gaps from 0 up to
            // NumberOfOwnWords.
            const auto text = game::i18n::OwnWordText(lang, static_cast<game::i18n::ownWord>(w));
            EXPECT_FALSE(text.empty()) << lang << " " << w;
            // insert gives false in second when the text is already there, which is how a repeated
            // one is found.
            EXPECT_TRUE(seen.insert(text).second) << "twice in language " << lang << ": " << text;
        }
    }
}

} // namespace
