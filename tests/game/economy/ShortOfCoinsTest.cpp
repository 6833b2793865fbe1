// The shipped menu when coins are missing: the unlock dialog and the shop's info panel tell how
// many, offer the rewarded advert through the same button as the menu's while the allowance is
// open, and follow the balance once the advert has paid; during the cool-down the reward button
// counts down to the next allowance.
#include "engine/ads/TestAdNetwork.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/device/DateTimeText.h"
#include "engine/device/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/ads/AdMobBehaviour.h"
#include "tests/game/ui/ScreensScene.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Runs the real RoadSelect scene against a scripted advert network and a prepared store. Open
// fills the store, loads the scene and leaves the menu ready; the tests then press buttons by
// scene path and read back labels, visibility and stored coins. The coin balance in the store is
// the state that ties it together: the reward raises it, the panels follow it and an unlock spends
// it. Taps and clock changes are followed by at least one frame, so that the interface can react
// before it is read.
constexpr const char* kDialog = "PopUpCanvas/PopUps/Unlock/Dialog/Box/";
constexpr const char* kInfo = "PopUpCanvas/PopUps/Shop/Info/Box/";
constexpr const char* kRoads = "MenuCanvas/Carousel/Pages/RoadPage/";

// What the store holds before the menu loads. A field left out means no coins, no rewards taken
// and no cool-down, so each test names only what it depends on.
struct Stored {
    int coins = 0;
    int rewTaken = 0;
    std::chrono::seconds coolDownLeft = 0s; // with rewTaken 6: until the next allowance
};

class ShortOfCoins : public ::testing::Test {
protected:
    testing_support::TestEngine test;
    // Not owned: the engine holds the network once Open has handed it over, and each Open points
    // this at the new one.
    engine::TestAdNetwork* network = nullptr;

    void Open(const Stored& s) {
        auto owned = std::make_unique<engine::TestAdNetwork>(engine::TestAdMode::Fill);
        // Taken before the move below, which leaves owned empty.
        network = owned.get();
        test.Engine().SetAds(std::move(owned));
        auto& prefs = test.Engine().Prefs();
        screens_test::Seed(prefs, {.language = 1});
        prefs.SetInt("numberOfCoins", s.coins);
        prefs.SetInt("fTime", 2);
        prefs.SetInt("notGraduated", 1);
        prefs.SetInt("rewTaken", s.rewTaken);
        // Without a cool-down neither time is written. With one, both are measured from the test's
        // clock, so 2 h 5 min 3 s puts nextTime exactly that far ahead and the countdown text can
        // be compared to the second.
        if (s.coolDownLeft > 0s) {
            prefs.SetString("nextTime",
                            engine::FormatDateTime(test.Clock().Now() + s.coolDownLeft));
            prefs.SetString("lastTime", engine::FormatDateTime(test.Clock().Now()));
        }
        // Loaded only after the store is complete, so the menu starts from these values.
        engine::SceneManager::LoadScene("RoadSelect");
        test.Frames(2);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "RoadSelect");
    }
    // Looks the path up in the current scene on each call, so nothing is kept from a scene that an
    // earlier Open loaded.
    engine::SceneObject& At(const std::string& path) {
        return testing_support::Found(test.Scene().Find(path), path);
    }
    bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
    std::string Text(const std::string& path) {
        return testing_support::Found(At(path).GetComponent<engine::TextLabel>(), "TextLabel")
            .GetText();
    }
    // A finger's tap on a button: its bindings, then a frame.
    void Tap(const std::string& path) {
        engine::SceneObject& object = At(path);
        ASSERT_TRUE(object.ActiveInHierarchy()) << path << " is not on screen";
        // The button's handlers are called directly, with no touch position involved. That is why
        // the visibility check comes first: without it a button on a closed panel could be pressed
        // too.
        engine::InvokeAll(
            testing_support::Found(object.GetComponent<engine::Button>(), path + " button")
                .onClick);
        test.Frames(1);
    }
    int Coins() { return test.Engine().Prefs().GetInt("numberOfCoins"); }
    // From the offer to the reward pop-up's OK, as a player watches one advert.
    void WatchFromOffer() {
        // The offer must already be open, so callers tap an advert button first. The 5.5 seconds
        // have to outlast the advert, which the check on the network confirms before OK is
        // pressed.
        ASSERT_TRUE(Shown("PopUps/Adver"));
        Tap("PopUps/Adver/Box/Watch");
        test.Seconds(5.5f);
        ASSERT_FALSE(network->RewardedPlaying());
        Tap("PopUps/Reward/Box/Ok");
    }
};

TEST_F(ShortOfCoins, TheUnlockDialogTellsWhatIsMissingAndOffersTheAdvert) {
    // The missing amount is the price less the balance: 25000 - 13000 = 12000 for AsphaltRoad,
    // 75000 - 0 for DesertRoad and 50000 - 49999 = 1 for IcedRoad, the smallest shortage there can
    // be.
    struct Case {
        const char* road;
        int coins;
        const char* missing;
    };
    for (Case c : {Case{"AsphaltRoad", 13000, "12000"}, Case{"DesertRoad", 0, "75000"},
                   Case{"IcedRoad", 49999, "1"}}) {
        SCOPED_TRACE(c.road);
        Open({.coins = c.coins});
        test.Seconds(0.6f); // the advert arrives
        Tap(std::string(kRoads) + c.road);
        EXPECT_FALSE(Shown(std::string(kDialog) + "OkButton"));
        EXPECT_TRUE(Shown(std::string(kDialog) + "BuyCoins"));
        EXPECT_EQ(Text(std::string(kDialog) + "BuyCoins/Missing"), c.missing);
        EXPECT_TRUE(Shown(std::string(kDialog) + "BuyCoins/MissingCoin"));
        EXPECT_EQ(At(std::string(kDialog) + "BuyCoins").GetComponent<engine::Button>(), nullptr)
            << "the notice is no button";
        EXPECT_TRUE(Shown(std::string(kDialog) + "BuyCoins/Advert"));
        Tap(std::string(kDialog) + "BuyCoins/Advert");
        EXPECT_TRUE(Shown("PopUps/Adver")) << "the same offer as the menu's button";
        // Clears the menu with its open dialog and offer, so the next case starts from a newly
        // loaded scene.
        engine::SceneManager::UnloadAll();
    }
}

TEST_F(ShortOfCoins, AnAdvertWatchedFromTheDialogLetsTheRoadBeUnlocked) {
    // One reward of 4000 brings this to exactly 25000, the price of the road. It tests the
    // boundary where the balance just suffices, and the unlock then leaves 0.
    Open({.coins = 21000});
    test.Seconds(0.6f);
    Tap(std::string(kRoads) + "AsphaltRoad");
    ASSERT_EQ(Text(std::string(kDialog) + "BuyCoins/Missing"), "4000");
    Tap(std::string(kDialog) + "BuyCoins/Advert");
    WatchFromOffer();
    EXPECT_EQ(Coins(), 25000);
    EXPECT_TRUE(Shown(std::string(kDialog) + "OkButton")) << "the dialog follows the balance";
    EXPECT_FALSE(Shown(std::string(kDialog) + "BuyCoins"));
    Tap(std::string(kDialog) + "OkButton");
    EXPECT_EQ(test.Engine().Prefs().GetInt("asphaltRoadState"), 1);
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ShortOfCoins, TheShopsInfoPanelTellsWhatIsMissingAndClosesOnceItIsEarned) {
    // OneHeart costs 25000, so 3000 are missing; the reward of 4000 lifts the balance to 26000,
    // past the price.
    Open({.coins = 22000});
    test.Seconds(0.6f);
    Tap("MenuCanvas/TopBar/ShopButton");
    Tap("PopUpCanvas/PopUps/Shop/Box/OneHeart");
    ASSERT_TRUE(Shown("PopUpCanvas/PopUps/Shop/Info"));
    EXPECT_EQ(Text(std::string(kInfo) + "Missing"), "3000");
    EXPECT_TRUE(Shown(std::string(kInfo) + "Coin"));
    Tap(std::string(kInfo) + "Advert");
    WatchFromOffer();
    EXPECT_FALSE(Shown("PopUpCanvas/PopUps/Shop/Info")) << "nothing missing any more";
    // The same button that opened the info panel now leads to the confirmation, because the
    // balance covers the price.
    Tap("PopUpCanvas/PopUps/Shop/Box/OneHeart");
    EXPECT_TRUE(Shown("PopUpCanvas/PopUps/Shop/Confirm"));
}

TEST_F(ShortOfCoins, DuringTheCoolDownNoAdvertIsOfferedAndTheMenuButtonCountsDown) {
    // Six rewards taken and a nextTime still ahead together make the cool-down.
    Open({.coins = 0, .rewTaken = 6, .coolDownLeft = 2h + 5min + 3s});
    EXPECT_EQ(Text("Ads/RewardButton/Face/Play"), "2:05:03");
    EXPECT_TRUE(Shown("Ads/RewardButton/Face/Clock"));
    EXPECT_FALSE(Shown("Ads/RewardButton/Face/Coin"));
    test.Clock().Advance(1h);
    test.Frames(1);
    EXPECT_EQ(Text("Ads/RewardButton/Face/Play"), "1:05:03");
    Tap("Ads/RewardButton");
    EXPECT_TRUE(Shown("PopUps/RewTimer")) << "the tap still opens the timer";
    EXPECT_EQ(Text("PopUps/RewTimer/Box/Time"), "1:05:03") << "the button and the pop-up agree";
    Tap("PopUps/RewTimer/Box/Close");

    Tap(std::string(kRoads) + "AsphaltRoad");
    EXPECT_TRUE(Shown(std::string(kDialog) + "BuyCoins"));
    EXPECT_FALSE(Shown(std::string(kDialog) + "BuyCoins/Advert")) << "no offer it cannot keep";

    // The window ends: the offer is back on the button and in the dialog.
    test.Clock().Advance(2h);
    // Two hours exceed the 1:05:03 that was left. The dialog opened during the cool-down has not
    // been closed, so the last check shows that it brings the advert button back by itself.
    test.Frames(2);
    EXPECT_EQ(Text("Ads/RewardButton/Face/Play"), "+4000");
    EXPECT_TRUE(Shown("Ads/RewardButton/Face/Coin"));
    EXPECT_TRUE(Shown(std::string(kDialog) + "BuyCoins/Advert"));
}

} // namespace
