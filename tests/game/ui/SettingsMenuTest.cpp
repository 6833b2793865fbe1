// The settings panel as the game ships it (inside templates/ui/pause.json): it shows the
// stored settings, saves every change at once, and opens only the configured pages.
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/device/WebOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/Toggle.h"
#include "game/i18n/LocalizedText.h"
#include "game/ui/SettingsMenuBehaviour.h"
#include "tests/game/ui/PausePanelTest.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using screens_test::StoredRecord;

// Opens the settings through the pause panel, works its language list, switches and social
// buttons, and compares the widgets, the label texts and the stored values. SetUp puts in a web
// opener that only records each address in opened, so the tests read that list and no browser
// starts. Open seeds the record before the scene loads, so the panel has those values to show. The
// last test goes without Open and builds a bare settings object instead.
class SettingsMenu : public screens_test::PausePanelTest {
protected:
    std::vector<std::string> opened;

    void SetUp() override {
        engine::SetWebOpenerForTests([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }

    // Enters a run and opens the settings from the pause panel.
    void Open(StoredRecord record) {
        EnterRun(record);
        Tap("PauseButton");
        Tap("Panel/Box/Options");
        test.Frames(1);
    }
    engine::Dropdown& Languages() {
        return testing_support::Found(At("Settings/Box/Language").GetComponent<engine::Dropdown>(),
                                      "engine::Dropdown");
    }
    engine::Toggle& Switch(const char* name) {
        return testing_support::Found(
            At(std::string("Settings/Box/") + name).GetComponent<engine::Toggle>(),
            "engine::Toggle");
    }
    // A tap on a switch flips it and reports the new state.
    void Flip(const char* name) {
        engine::Toggle& toggle = Switch(name);
        // Setting the opposite of the current state means two flips restore the first value, as
        // with Music below: 1, 0, 1.
        toggle.SetIsOn(!toggle.isOn, true);
    }
    int Stored(const char* key) { return test.Engine().Prefs().GetInt(key); }
};

TEST_F(SettingsMenu, OpeningShowsTheStoredLanguageAndSwitchesWithoutWritingThem) {
    struct Case {
        StoredRecord record;
        int shownLanguage;
    };
    // The first two cases each turn off a different switch, so mixing up Music and Sounds would
    // fail. Language 9 lies past the five rows: the list shows row 0 while the store must keep 9.
    const Case cases[] = {
        {{.language = 3, .audioOn = false, .soundsOn = true}, 3},
        {{.language = 4, .audioOn = true, .soundsOn = false}, 4},
        {{.language = 9, .audioOn = true, .soundsOn = true}, 0}, // shown as the labels show it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("language " + std::to_string(c.record.language));
        engine::SceneManager::UnloadAll();
        Open(c.record);
        EXPECT_EQ(Languages().value, c.shownLanguage);
        EXPECT_EQ(Switch("Music").isOn, c.record.audioOn);
        EXPECT_EQ(Switch("Sounds").isOn, c.record.soundsOn);
        EXPECT_EQ(Stored("language"), c.record.language) << "showing the settings saves nothing";
        EXPECT_EQ(Stored("audioState"), c.record.audioOn ? 1 : 0);
    }
}

TEST_F(SettingsMenu, ListsTheFiveLanguagesInTheirOrder) {
    Open({});
    // The stored language is an index into this list, so moving a row would change what an already
    // saved number means.
    const std::vector<std::string> expected{"TÜRKÇE", "ENGLISH", "DEUTCH", "ESPAÑOL", "РУССКИЙ"};
    EXPECT_EQ(Languages().options, expected);
}

TEST_F(SettingsMenu, ChoosingALanguageSavesItAndEveryLabelFollowsOnTheNextFrame) {
    Open({.language = 0});
    auto* title = At("Settings/Box/Title").GetComponent<engine::TextLabel>();
    // This label sits on the pause panel, outside the settings, and shows that the change reaches
    // other pages too.
    auto* pauseTitle = At("Panel/Box/Title").GetComponent<engine::TextLabel>();
    EXPECT_EQ(title->GetText(), "SEÇENEKLER");

    // Index 2 is the third row, DEUTCH. The store is checked before a frame runs and the labels
    // after one, because saving is immediate and the texts follow a frame later.
    Languages().SetValue(2, true);
    EXPECT_EQ(Stored("language"), 2);
    test.Frames(1);
    EXPECT_EQ(title->GetText(), "OPTIONEN");
    EXPECT_EQ(pauseTitle->GetText(), "PAUSE");
    EXPECT_EQ(testing_support::Found(
                  At("Settings/Box/SoundsCaption").GetComponent<engine::TextLabel>(), "TextLabel")
                  .GetText(),
              "TÖNE");

    // An index beyond the list is stored as chosen; the labels fall back to row 0.
    Languages().value = 7;
    // Assigning value directly runs no handler, so setLanguage is called by hand to save the 7.
    testing_support::Found(At("Settings").GetComponent<game::SettingsMenuBehaviour>(),
                           "SettingsMenuBehaviour")
        .setLanguage();
    EXPECT_EQ(Stored("language"), 7);
    test.Frames(1);
    EXPECT_EQ(title->GetText(), "SEÇENEKLER");
}

TEST_F(SettingsMenu, SwitchesAreSavedAtOnce) {
    Open({.audioOn = true, .soundsOn = true});
    Flip("Music");
    EXPECT_EQ(Stored("audioState"), 0);
    // Each switch writes its own key, so flipping Music must leave soundState at 1.
    EXPECT_EQ(Stored("soundState"), 1);
    Flip("Sounds");
    EXPECT_EQ(Stored("soundState"), 0);
    Flip("Music");
    EXPECT_EQ(Stored("audioState"), 1);
}

TEST_F(SettingsMenu, EachSocialButtonOpensItsConfiguredPage) {
    Open({});
    Tap("Settings/Box/Twitter");
    Tap("Settings/Box/Facebook");
    Tap("Settings/Box/Instagram");
    const std::vector<std::string> expected{"https://twitter.com/sprintwaygame",
                                            "https://www.facebook.com/sprintwaygame",
                                            "https://www.instagram.com/sprintwaygame"};
    // Comparing whole lists checks order and number as well, so a button that opened its page
    // twice would fail.
    EXPECT_EQ(opened, expected);
}

TEST_F(SettingsMenu, AMissingSettingsFileOpensNothing) {
    // Open is not used here, so the store is seeded directly. The scene has no buttons to tap
    // either, which is why the link methods are called on the behaviour itself.
    screens_test::Seed(test.Engine().Prefs(), {});
    test.LoadScene(screens_test::SceneWith(R"({"name": "Settings", "components": [
        {"type": "SettingsMenuBehaviour", "socialSettings": "settings/none.json"}]})"));
    test.Frames(1);
    auto* settings = test.Scene().FindComponent<game::SettingsMenuBehaviour>();
    ASSERT_NE(settings, nullptr);
    settings->linkToTwitter();
    settings->linkToFacebook();
    settings->linkToInstagram();
    EXPECT_TRUE(opened.empty());
}

} // namespace
