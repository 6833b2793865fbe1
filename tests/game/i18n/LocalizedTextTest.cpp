// Localized labels rewrite themselves every frame from the record's language.
#include "game/i18n/LocalizedText.h"
#include "engine/core/Scene.h"
#include "engine/data/SceneLoader.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "tests/game/ui/ScreensScene.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using L = game::LocalizedText;

// Three labels showing three words, each starting with the text the scene gave it.
const char* kLabels = R"(
    {"name": "Title", "components": [{"type": "TextLabel", "text": "scene text"},
                                      {"type": "LocalizedText", "setWord": "Pause"}]},
    {"name": "Coins", "components": [{"type": "TextLabel", "text": "scene text"},
                                      {"type": "LocalizedText", "setWord": "Coins"}]},
    {"name": "Quit", "components": [{"type": "TextLabel", "text": "scene text"},
                                     {"type": "LocalizedText", "setWord": 18}]})";

// Loads small scenes of localized labels and compares their texts before and after frames. The
// language travels from the store to the game controller when a scene loads, and from there to the
// labels as frames run. LocalizedText also keeps a current language shared by all labels, which
// outlives a scene and supplies the words until the first frame. Tests that need a known starting
// point therefore set it before calling Enter.
class LocalizedLabels : public ::testing::Test {
protected:
    testing_support::TestEngine test;

    // The shared language is static, so it is reset on both sides of a test; otherwise the
    // language one test ended with would supply the first words of the next.
    void SetUp() override { L::SetCurrentLanguage(0); }
    void TearDown() override { L::SetCurrentLanguage(0); }

    // The store is seeded before the load, because the game state reads its language from there.
    void Enter(int language, const std::string& objects = kLabels) {
        screens_test::Seed(test.Engine().Prefs(), {.language = language});
        test.LoadScene(screens_test::SceneWith(objects));
    }
    std::string Text(const char* name) {
        return testing_support::Found(test.Scene().Find(name), name)
            .GetComponent<engine::TextLabel>()
            ->GetText();
    }
    std::vector<std::string> Texts() { return {Text("Title"), Text("Coins"), Text("Quit")}; }
    game::GameController& Game() {
        return testing_support::Found(test.Scene().FindComponent<game::GameController>(),
                                      "game::GameController");
    }
};

// A label holds its word from the start, in the language the game last showed, so a panel
// shown later never shows the scene's own text for a frame (and its text can be rasterised with
// the load); from its first frame on it follows the record's language.
TEST_F(LocalizedLabels, HoldTheirWordFromTheStartThenTheRecordsLanguage) {
    // The shared language says 1 while the store says 0, so the texts reveal which one was used:
    // English before the first frame, Turkish after it.
    L::SetCurrentLanguage(1); // the last screen was in English
    // The leading comma continues the list in kLabels, adding an inactive fourth object.
    Enter(0, std::string(kLabels) + R"(,
        {"name": "Panel", "active": false, "components": [
            {"type": "TextLabel", "text": "scene text"},
            {"type": "LocalizedText", "setWord": "Coins"}]})");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"PAUSE", "COINS", "QUIT?"}));
    EXPECT_EQ(Text("Panel"), "COINS");
    test.Frames(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"DURAKLAT", "ALTINLAR", "\u00c7IK?"}));
    // Shown between frames, before any frame of its own: already in the record's language.
    testing_support::Found(test.Scene().Find("Panel"), "Panel").SetActive(true);
    EXPECT_EQ(Text("Panel"), "ALTINLAR");
}

TEST_F(LocalizedLabels, ALanguageChangeShowsOnEveryLabelOnTheNextFrame) {
    Enter(0);
    test.Frames(1);
    struct Case {
        int language;
        std::vector<std::string> texts;
    };
    // Languages 1 and 2 share two of these three words, so only MUNTEN tells them apart. Row 0
    // comes last to make the return to the starting language a real change.
    const Case cases[] = {
        {1, {"PAUSE", "COINS", "QUIT?"}},           {2, {"PAUSE", "MUNTEN", "QUIT?"}},
        {3, {"PAUSA", "MONEDAS", "\u00bfDEJAR?"}},  {4, {"ПАУЗА", "МОНЕТЫ", "УВОЛИТЬСЯ?"}},
        {0, {"DURAKLAT", "ALTINLAR", "\u00c7IK?"}},
    };
    for (const Case& c : cases) {
        Game().SetLanguage(c.language);
        test.Frames(1);
        EXPECT_EQ(Texts(), c.texts) << "language " << c.language;
        EXPECT_EQ(L::setLanguage, c.language);
    }
}

TEST_F(LocalizedLabels, AnUnknownStoredLanguageShowsRowZeroAndStaysStored) {
    // The rows run from 0 to 4, so 5 is the first number past the end and -1 the first before the
    // start.
    for (int stored : {5, -1, 1000}) {
        SCOPED_TRACE(stored);
        // Starts from another valid language, so the Turkish words cannot be left over from the
        // previous pass.
        L::SetCurrentLanguage(2);
        Enter(stored);
        test.Frames(1);
        EXPECT_EQ(Texts(), (std::vector<std::string>{"DURAKLAT", "ALTINLAR", "\u00c7IK?"}));
        // Row 0 is used for display only: neither the store nor the controller has its number
        // corrected.
        EXPECT_EQ(test.Engine().Prefs().GetInt("language"), stored);
        EXPECT_EQ(Game().GetLanguage(), stored);
    }
}

TEST_F(LocalizedLabels, ADisabledLabelKeepsTheTextCodeWroteUntilItIsEnabledAgain) {
    Enter(1);
    test.Frames(1);
    auto* title = test.Scene().Find("Title");
    testing_support::Found(title->GetComponent<L>(), "L").SetEnabled(false);
    testing_support::Found(title->GetComponent<engine::TextLabel>(), "TextLabel").SetText("04:59");
    Game().SetLanguage(2);
    // An enabled label would have replaced the text on the first of these frames. Coins, still
    // enabled, proves that the language change did arrive.
    test.Frames(3);
    EXPECT_EQ(Text("Title"), "04:59");
    EXPECT_EQ(Text("Coins"), "MUNTEN") << "the other labels go on";

    testing_support::Found(title->GetComponent<L>(), "L").SetEnabled(true);
    test.Frames(1);
    EXPECT_EQ(Text("Title"), "PAUSE");
}

// Text written by code lasts only until the label's next frame, so code that wants to keep its own
// text has to disable LocalizedText first, as the test above does.
TEST_F(LocalizedLabels, CodeWrittenTextInAnEnabledLabelIsReplacedNextFrame) {
    Enter(1);
    test.Frames(1);
    testing_support::Found(test.Scene().Find("Coins"), "Coins")
        .GetComponent<engine::TextLabel>()
        ->SetText("12");
    test.Frames(1);
    EXPECT_EQ(Text("Coins"), "COINS");
}

// Numbers are accepted without a range check at load, and one outside the table leaves the label
// as it was. The last scene is not wrapped by SceneWith, so it has no game controller, and even
// the valid word Ok is not written.
TEST_F(LocalizedLabels, AWordOutsideTheTableOrASceneWithoutGameStateLeavesTheTextAlone) {
    Enter(1, R"({"name": "Odd", "components": [{"type": "TextLabel", "text": "kept"},
                                               {"type": "LocalizedText", "setWord": 44}]},
               {"name": "Negative", "components": [{"type": "TextLabel", "text": "kept"},
                                                    {"type": "LocalizedText", "setWord": -1}]})");
    test.Frames(2);
    EXPECT_EQ(Text("Odd"), "kept");
    EXPECT_EQ(Text("Negative"), "kept");

    test.LoadScene(R"({"objects": [{"name": "Alone", "components": [
        {"type": "TextLabel", "text": "kept"}, {"type": "LocalizedText", "setWord": "Ok"}]}]})");
    test.Frames(2);
    EXPECT_EQ(Text("Alone"), "kept");
}

// Unlike a number, a word's name is resolved while the scene is built, so a misspelling yields no
// scene at all. The builder is called directly to get at the error text; its path counts from
// zero, so components/1 is the second component.
TEST_F(LocalizedLabels, AnUnknownWordNameIsALoadErrorNamingThePlace) {
    auto result = engine::BuildSceneFromText(
        R"({"objects": [{"name": "Bad", "components": [{"type": "TextLabel"},
            {"type": "LocalizedText", "setWord": "NewGme"}]}]})",
        "bad.json", "Test", 0);
    EXPECT_EQ(result.scene, nullptr);
    EXPECT_NE(result.error.find("bad.json"), std::string::npos) << result.error;
    EXPECT_NE(result.error.find("/objects/0/components/1/setWord"), std::string::npos)
        << result.error;
    EXPECT_NE(result.error.find("NewGme"), std::string::npos) << result.error;
}

} // namespace
