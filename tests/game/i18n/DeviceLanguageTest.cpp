// A first start speaks the device's language when the game has it; a stored choice stays.
#include "game/i18n/DeviceLanguage.h"
#include "engine/device/PrefStore.h"
#include "engine/device/PreferredLanguages.h"
#include "tests/game/ui/ScreensScene.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace game::i18n;

// Checks the choice of a first language in three steps: picking from the device's ordered list,
// cutting a locale name down to its language, and loading a scene that stores the result. Device
// order decides, so French is passed over and Spanish taken before English is reached. A list
// without a match, or an empty one, gives TÜRKÇE.
TEST(DeviceLanguage, TheFirstLanguageOfTheDeviceThatTheGameSpeaksWins) {
    struct Case {
        std::vector<std::string> device;
        language expected;
    };
    const Case cases[] = {
        {{"de"}, DEUTCH},
        {{"fr", "es", "en"}, ESPAÑOL},
        {{"en", "ru"}, ENGLISH},
        {{"ru"}, РУССКИЙ},
        {{"tr"}, TÜRKÇE},
        {{"fr", "pt"}, TÜRKÇE},
        {{}, TÜRKÇE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device.empty() ? "nothing" : c.device.front());
        EXPECT_EQ(LanguageForDevice(c.device), c.expected);
    }
}

// Region and encoding are dropped after either separator and capitals are lowered. C and POSIX
// name no language, so they give an empty text, as an empty locale does.
TEST(DeviceLanguage, ALocaleNameGivesItsLanguage) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de"}, {"es-MX", "es"}, {"ru_RU", "ru"}, {"EN", "en"}, {"C", ""},
        {"C.UTF-8", ""},       {"POSIX", ""},   {"", ""},
    };
    for (auto [locale, language] : cases)
        EXPECT_EQ(engine::LanguageOfLocale(locale), language) << locale;
}

// The game state on its own, as every scene holds it.
const std::string kScene = screens_test::SceneWith("");

// Each block has its own engine, and the preferred languages are set before the scene loads, since
// loading is what stores the choice.
TEST(DeviceLanguage, AFirstStartTakesTheDevicesLanguageAndAStoredOneStays) {
    {
        testing_support::TestEngine test;
        engine::SetPreferredLanguagesForTests(std::vector<std::string>{"fr", "ru", "en"});
        test.LoadScene(kScene);
        EXPECT_EQ(test.Engine().Prefs().GetInt("language"), РУССКИЙ);
    }
    {
        testing_support::TestEngine test;
        engine::SetPreferredLanguagesForTests(std::vector<std::string>{"ja"});
        test.LoadScene(kScene);
        EXPECT_EQ(test.Engine().Prefs().GetInt("language"), TÜRKÇE) << "none of the five";
    }
    {
        testing_support::TestEngine test;
        screens_test::Seed(test.Engine().Prefs(), {.language = ENGLISH});
        engine::SetPreferredLanguagesForTests(std::vector<std::string>{"de"});
        test.LoadScene(kScene);
        EXPECT_EQ(test.Engine().Prefs().GetInt("language"), ENGLISH) << "the player's choice";
    }
}

} // namespace
