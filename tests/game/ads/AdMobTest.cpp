// The road menu's adverts: the banner, the rewarded advert's 4000 coins, and the six-per-
// allowance cool-down across the 18-hour window.
#include "engine/ads/TestAdNetwork.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/device/DateTimeText.h"
#include "engine/device/Network.h"
#include "engine/ui/TextLabel.h"
#include "game/ads/AdMobBehaviour.h"
#include "game/core/GameController.h"
#include "tests/engine/device/TempFolder.h"
#include "tests/game/ui/ScreensScene.h"
#include "tests/support/DateTimeSurroundings.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Drives AdMobBehaviour against a scripted advert network, a stored preference record and a clock
// that the tests move by hand. Open() seeds the store, installs the network and loads the menu
// scene; a test then presses the buttons, runs frames and compares coins, count, window end and
// log lines. Game frames and the wall clock are separate: Seconds() and Frames() play adverts,
// while the 18-hour window moves on with Clock().Advance() followed by a frame. The scene's name
// matters as much as its content, since the same objects loaded as GrassRoad ask for no adverts.
constexpr engine::Vec2 kScreen{1920, 1080};

// A fragment of sibling objects, which SceneWith() completes into a scene. The pop-ups start
// inactive, so a later Active() that reads true means the code under test opened one. The advert
// behaviour reaches the countdown label by the path RewTimer/Label, so renaming either object
// breaks that link.
constexpr const char* kMenu = R"({"name": "PopUps",
    "components": [{"type": "MasterPopUp", "emergymanager": "Timer", "oclock": "Clock",
        "heartAnim": "HeartAnim", "lineAnim": "LineAnim", "bigExp": "Big",
        "popUpGraduate": "Graduate", "popUpAdver": "Adver", "popUpReward": "Reward",
        "popUpRewTimer": "RewTimer", "eventSystem": "Events"}]},
    {"name": "Timer"}, {"name": "Clock"},
    {"name": "HeartAnim", "active": false}, {"name": "LineAnim", "active": false},
    {"name": "Big", "active": false}, {"name": "Graduate", "active": false},
    {"name": "Adver", "active": false}, {"name": "Reward", "active": false},
    {"name": "RewTimer", "active": false, "children": [{"name": "Label",
        "components": [{"type": "TextLabel"}]}]},
    {"name": "Events", "components": [{"type": "EventSystem"}]},
    {"name": "Ads", "components": [{"type": "AdMobBehaviour", "rewTimer": "RewTimer/Label"}]})";

struct Stored {
    // 0 leaves the key unwritten rather than storing a zero, which the test for missing keys
    // outside the menu depends on. The cases below fill this struct by position, so the order of
    // the fields matters.
    int rewTaken = 0;
    // Offsets from now; nothing: the key is not there.
    std::optional<std::chrono::seconds> nextTime = std::nullopt, lastTime = std::nullopt;
    // Written after nextTime, so it wins when both are given.
    std::string rawNextTime = ""; // written as it stands when not empty
};

class AdMobTest : public ::testing::Test {
protected:
    testing_support::TestEngine test;
    engine::TestAdNetwork* network = nullptr;
    game::AdMobBehaviour* ads = nullptr;

    void Open(const Stored& s = {}, const std::string& scene = "RoadSelect",
              engine::TestAdTimings timings = {}) {
        engine::SceneManager::UnloadAll();
        auto owned = std::make_unique<engine::TestAdNetwork>(engine::TestAdMode::Fill, timings);
        network = owned.get();
        test.Engine().SetAds(std::move(owned));
        auto& prefs = test.Engine().Prefs();
        screens_test::Seed(prefs, {});
        prefs.SetInt("notGraduated", 1);
        if (s.rewTaken) prefs.SetInt("rewTaken", s.rewTaken);
        const auto now = test.Clock().Now();
        // Times given are stored as a store from before the UTC twins holds them: the text alone.
        if (s.nextTime) prefs.SetString("nextTime", engine::FormatDateTime(now + *s.nextTime));
        if (!s.rawNextTime.empty()) prefs.SetString("nextTime", s.rawNextTime);
        if (s.nextTime || !s.rawNextTime.empty()) prefs.DeleteKey("nextTimeUtc");
        if (s.lastTime) prefs.SetString("lastTime", engine::FormatDateTime(now + *s.lastTime));
        if (s.lastTime) prefs.DeleteKey("lastTimeUtc");
        test.LoadScene(screens_test::SceneWith(kMenu), scene, 1);
        ads = test.Scene().FindComponent<game::AdMobBehaviour>(true);
        test.Frames(1);
    }
    int Coins() { return test.Engine().Prefs().GetInt("numberOfCoins"); }
    int RewTaken() { return test.Engine().Prefs().GetInt("rewTaken"); }
    bool Active(const char* path) {
        return testing_support::Found(test.Scene().Find(path), path).ActiveSelf();
    }
    std::string Timer() {
        return testing_support::Found(test.Scene().Find("RewTimer/Label"), "RewTimer/Label")
            .GetComponent<engine::TextLabel>()
            ->GetText();
    }
    // The whole player's path: the reward button, the watch button, the advert to its end.
    void WatchOne() {
        test.Seconds(0.6f); // the advert arrives
        ads->ButtonReward();
        ASSERT_TRUE(Active("Adver"));
        ads->ShowRewardedAd();
        ASSERT_FALSE(Active("Adver"));
        test.Seconds(5.2f);
        ASSERT_FALSE(network->RewardedPlaying());
        testing_support::Found(test.Scene().Find("Reward"), "Reward").SetActive(false);
    }
};

TEST_F(AdMobTest, TheSixthRewardStartsAnEighteenHourCoolDown) {
    Open({.rewTaken = 4});
    for (int watched = 5; watched <= 6; ++watched) {
        SCOPED_TRACE(watched);
        const int coins = Coins();
        WatchOne();
        EXPECT_EQ(Coins(), coins + 4000);
        EXPECT_EQ(RewTaken(), watched);
    }
    EXPECT_EQ(ads->nextTime, test.Clock().Now() + 18h);
    test.Clock().Advance(1s);
    test.Frames(1);
    ads->ButtonReward();
    EXPECT_FALSE(Active("Adver"));
    EXPECT_TRUE(Active("RewTimer"));
    EXPECT_EQ(Timer(), "17:59:59");
    test.Clock().Advance(17h + 54min + 56s);
    test.Frames(1);
    EXPECT_EQ(Timer(), "0:05:03");

    // The window end passes: the allowance comes back.
    test.Clock().Advance(5min + 4s);
    test.Frames(1);
    EXPECT_EQ(RewTaken(), 0);
    testing_support::Found(test.Scene().Find("RewTimer"), "RewTimer").SetActive(false);
    ads->ButtonReward();
    EXPECT_TRUE(Active("Adver"));
}

TEST_F(AdMobTest, TheStoredWindowMovesOnWhenTheMenuOpens) {
    struct Case {
        const char* name;
        Stored stored;
        int rewTakenAfter;
        std::chrono::seconds nextTimeAfter; // from now
    };
    // A passed end moves on by 18 hours from its stored value, not from now: -1h becomes 17h. An
    // end at -20h reaches only -2h after one step, so it takes a second and lands on 16h. With a
    // count of 2, one passed window keeps the count and two clear it.
    const Case cases[] = {
        {"used up, window passed", {6, -1h, -30h}, 0, 17h},
        // Passed twice while open: the count stays at 0 rather than -4 and a seventh
        // advert of the allowance is never paid.
        {"open, window passed twice", {2, -20h, -40h}, 0, 16h},
        {"open, window passed once", {2, -1h, -19h}, 2, 17h},
        {"used up, window running", {6, 5h, -13h}, 6, 5h},
        {"a count below 0 from before", {-4, 5h, -13h}, 0, 5h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.stored);
        EXPECT_EQ(RewTaken(), c.rewTakenAfter);
        EXPECT_EQ(ads->nextTime, test.Clock().Now() + c.nextTimeAfter);
        // The moved window must be in the store as well as in memory, or the next opening would
        // start from the old end.
        EXPECT_EQ(test.Engine().Prefs().GetString("nextTime"),
                  engine::FormatDateTime(test.Clock().Now() + c.nextTimeAfter));
    }
}

TEST_F(AdMobTest, MissingTimesReadAsNow) {
    Open({});
    test.Frames(2);
    EXPECT_EQ(ads->nextTime, test.Clock().Now()) << "the window starts at the first opening";
    test.Clock().Advance(1s);
    test.Frames(1);
    EXPECT_EQ(ads->nextTime, test.Clock().Now() - 1s + 18h);
    EXPECT_EQ(RewTaken(), 0);
}

// The window survives what a player's device may change between two runs: each case uses up
// the allowance with five hours of the window left, changes the device and opens the menu
// again; the cool-down must run on, neither given back nor started again.
TEST_F(AdMobTest, TheWindowSurvivesALocaleOrZoneChangeBetweenRuns) {
    struct Case {
        const char* locale;
        const char* zone;
        const char* nextLocale;
        const char* nextZone;
    };
    for (Case c :
         {Case{"en_US.UTF-8", "UTC0", "tr_TR.UTF-8", "UTC0"},
          Case{"tr_TR.UTF-8", "UTC0", "de_DE.UTF-8", "UTC0"},
          Case{"de_DE.UTF-8", "UTC0", "C", "UTC0"}, Case{"C", "UTC0", "en_US.UTF-8", "UTC0"},
          Case{"en_US.UTF-8", "<-11>11", "en_US.UTF-8", "<+14>-14"},
          Case{"tr_TR.UTF-8", "<+14>-14", "tr_TR.UTF-8", "<-11>11"}}) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.zone + " -> " + c.nextLocale + " " +
                     c.nextZone);
        testing_support::DateTimeSurroundings device;
        if (!device.UseLocale(c.locale) || !device.UseLocale(c.nextLocale))
            GTEST_SKIP() << "a locale is not installed (scripts/setup.sh)";
        device.UseLocale(c.locale);
        device.UseZone(c.zone);
        const auto end = test.Clock().Now() + 5h;
        Open({.rewTaken = 6, .nextTime = 5h, .lastTime = -13h});
        device.UseLocale(c.nextLocale);
        device.UseZone(c.nextZone);
        test.Clock().Advance(1h);
        Open({});
        test.Frames(2);
        EXPECT_EQ(RewTaken(), 6);
        EXPECT_EQ(ads->nextTime, end);
        ads->ButtonReward();
        EXPECT_TRUE(Active("RewTimer"));
        EXPECT_EQ(Timer(), "4:00:00");
    }
}

// A store written by the C locale, whose texts carry two-digit years, read across 2069: the
// C library reads "69" as 1969, a century too early, which would give the allowance back on
// every start.
TEST_F(AdMobTest, TwoDigitYearsAround2069KeepTheirCentury) {
    testing_support::DateTimeSurroundings device;
    ASSERT_TRUE(device.UseLocale("C"));
    for (auto now : {testing_support::LocalTime(2068, 12, 31, 20, 0, 0),
                     testing_support::LocalTime(2069, 3, 5, 12, 0, 0)}) {
        SCOPED_TRACE(engine::FormatDateTime(now));
        test.Clock().Set(now);
        // A store from before the twins: the texts alone.
        test.Engine().Prefs().DeleteKey("nextTimeUtc");
        test.Engine().Prefs().DeleteKey("lastTimeUtc");
        Open({.rewTaken = 6, .nextTime = 10h, .lastTime = -8h});
        EXPECT_EQ(RewTaken(), 6);
        EXPECT_EQ(ads->nextTime, now + 10h);
        // The next run reads what this one wrote.
        test.Clock().Advance(9h);
        Open({});
        EXPECT_EQ(RewTaken(), 6);
        test.Clock().Advance(2h);
        test.Frames(1);
        EXPECT_EQ(RewTaken(), 0);
    }
}

// Stored window ends that no clock of this game wrote: none gives the allowance back. Years
// ahead (a clock once set wrong, then corrected) the wait is one window from now, not years;
// a clock set back by some hours keeps its long countdown.
TEST_F(AdMobTest, AnUntrustedWindowEndGivesNoAllowanceAndLocksNothingForYears) {
    testing_support::DateTimeSurroundings device;
    if (!device.UseLocale("en_US.UTF-8")) GTEST_SKIP() << "en_US is not installed";
    struct Case {
        const char* name;
        Stored stored;
        std::chrono::seconds expectedAhead;
        const char* timer;
    };
    const Case cases[] = {
        {"unreadable", {.rewTaken = 6, .rawNextTime = "tomorrow-ish"}, 18h, "18:00:00"},
        {"more than a century ago",
         {.rewTaken = 6, .rawNextTime = "03/05/1901 12:00:00 PM"},
         18h,
         "18:00:00"},
        {"five years ahead",
         {.rewTaken = 6, .nextTime = std::chrono::hours(5 * 8766)},
         18h,
         "18:00:00"},
        {"a clock set back by twelve hours", {.rewTaken = 6, .nextTime = 30h}, 30h, "30:00:00"},
        {"just under 36 hours ahead",
         {.rewTaken = 6, .nextTime = 35h + 59min},
         35h + 59min,
         "35:59:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test.Engine().Prefs().DeleteKey("nextTimeUtc");
        engine::Log::StartCapture();
        Open(c.stored);
        test.Frames(2);
        const auto lines = engine::Log::StopCapture();
        EXPECT_EQ(RewTaken(), 6);
        EXPECT_EQ(ads->nextTime, test.Clock().Now() + c.expectedAhead);
        ads->ButtonReward();
        EXPECT_EQ(Timer(), c.timer);
        const bool trusted = c.stored.nextTime == c.expectedAhead;
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) {
                                    return line.find("nextTime") != std::string::npos;
                                }),
                  trusted ? 0 : 1)
            << testing::PrintToString(lines);
    }
}

TEST_F(AdMobTest, RewardIsTheGamesOwnAndPaidOncePerAdvert) {
    engine::TestAdTimings timings;
    // An amount and a unit unlike the game's own, so a payment taken from the network's figures
    // could not come to 4000 coins.
    timings.reward = {37.5, "gems"};
    Open({}, "RoadSelect", timings);
    test.Seconds(0.6f);
    // Kept before showing, because the behaviour may hold the next advert by the time the late
    // report is made, and that report has to come from the one already paid.
    auto watched = ads->rewardedAd;
    engine::Log::StartCapture();
    ads->ShowRewardedAd();
    test.Seconds(5.2f);
    // The network reports the same reward again, late.
    watched->handlers.onUserEarnedReward(*watched, {37.5, "gems"});
    const auto lines = engine::Log::StopCapture();
    EXPECT_EQ(Coins(), 4000);
    EXPECT_EQ(RewTaken(), 1);
    // The network's figures still reach the log, though they do not decide the payment.
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "HandleRewardedAdRewarded event received for 37.5 gems"),
              lines.end());
    EXPECT_TRUE(Active("Reward"));
}

// The client keeps a rewarded advert after its menu went; its late events reach neither the
// old adverts component nor the one of the menu opened since.
TEST_F(AdMobTest, AnAdvertsLateEventsAfterItsMenuWentFindNoOne) {
    Open();
    test.Seconds(0.6f);
    auto watched = ads->rewardedAd;
    Open();
    engine::Log::StartCapture();
    watched->handlers.onUserEarnedReward(*watched, {10, "coins"});
    watched->handlers.onAdClosed(*watched);
    const auto lines = engine::Log::StopCapture();
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(RewTaken(), 0);
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(AdMobTest, WatchingBeforeTheAdvertArrivedPaysNothing) {
    Open();
    // Only the opening frame has run, so the advert is still on its way. Watching closes the
    // pop-up all the same.
    ads->ButtonReward();
    ads->ShowRewardedAd();
    EXPECT_FALSE(Active("Adver"));
    // Long enough for an advert to load and play through, so a late start or a late payment would
    // show here.
    test.Seconds(6);
    EXPECT_FALSE(network->RewardedPlaying());
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(RewTaken(), 0);
    ASSERT_NE(ads->rewardedAd, nullptr);
    EXPECT_TRUE(ads->rewardedAd->IsLoaded()) << "the next advert was asked for";
}

TEST_F(AdMobTest, OutsideTheMenuNoBannerStaysNothingIsAskedForOrWritten) {
    // The scene still contains the advert behaviour; only the name differs from the menu's.
    Open({}, "GrassRoad");
    test.Seconds(2);
    EXPECT_EQ(network->VisibleBannerRect(kScreen).w, 0);
    EXPECT_EQ(ads->rewardedAd, nullptr);
    for (const char* key : {"rewTaken", "nextTime", "lastTime"})
        EXPECT_FALSE(test.Engine().Prefs().HasKey(key)) << key;
}

TEST_F(AdMobTest, BannerStaysAtTheBottomOfTheMenuUntilARunStarts) {
    Open();
    test.Seconds(0.6f);
    // Centred on the bottom edge: (1920 - 960) / 2 = 480 from the left and 1080 - 150 = 930 from
    // the top. A width of 0 stands for no visible banner.
    EXPECT_EQ(network->VisibleBannerRect(kScreen), (engine::Rect{480, 930, 960, 150}));
    ads->HideBanner();
    EXPECT_EQ(network->VisibleBannerRect(kScreen).w, 0);
}

TEST_F(AdMobTest, AMenuOpenedOfflineAsksAgainOnceTheNetworkComes) {
    // Switched off before the menu opens, so that its very first requests fail.
    engine::SetNetworkReachableForTests(false);
    engine::Log::StartCapture();
    Open();
    test.Seconds(1);
    EXPECT_FALSE(ads->internetConnection);
    engine::SetNetworkReachableForTests(true);
    test.Seconds(3);
    const auto lines = engine::Log::StopCapture();
    // Counts lines that begin with the prefix, which leaves the wording after "Network" free and
    // keeps the rewarded advert's lines out of the banner's count.
    auto count = [&](const std::string& prefix) {
        return std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
    };
    // Exactly one failure each during the offline second, then one load each: the behaviour waits
    // for the network instead of asking on every frame.
    EXPECT_EQ(count("HandleRewardedAdFailedToLoad event received with message: Network"), 1);
    EXPECT_EQ(count("HandleFailedToReceiveAd event received with message: Network"), 1);
    EXPECT_EQ(count("HandleRewardedAdLoaded event received"), 1);
    EXPECT_EQ(count("HandleAdLoaded event received"), 1);
    EXPECT_TRUE(ads->internetConnection);
    EXPECT_EQ(network->VisibleBannerRect(kScreen).w, 960);
}

TEST_F(AdMobTest, EveryEventWritesItsLogLine) {
    // Outside the menu the behaviour asks for no adverts of its own, so the captured lines come
    // only from the direct calls below.
    Open({}, "GrassRoad");
    auto banner = engine::Ads().CreateBanner("", {}, engine::AdPosition::Bottom);
    auto rewarded = engine::Ads().CreateRewardedAd("");
    engine::Log::StartCapture();
    ads->HandleOnAdLoaded(*banner);
    ads->HandleOnAdFailedToLoad(*banner, "No fill");
    ads->HandleOnAdOpened(*banner);
    ads->HandleOnAdClosed(*banner);
    ads->HandleOnAdLeavingApplication(*banner);
    ads->HandleRewardedAdLoaded(*rewarded);
    ads->HandleRewardedAdFailedToLoad(*rewarded, "No fill");
    ads->HandleRewardedAdOpening(*rewarded);
    ads->HandleRewardedAdFailedToShow(*rewarded, "Busy");
    ads->HandleRewardedAdClosed(*rewarded);
    ads->HandleUserEarnedReward(*rewarded, {10, "coins"});
    // Compared as a whole, so order, wording and the absence of extra lines all count. A whole
    // amount prints as 10, without decimals.
    const std::vector<std::string> expected = {
        "HandleAdLoaded event received",
        "HandleFailedToReceiveAd event received with message: No fill",
        "HandleAdOpened event received",
        "HandleAdClosed event received",
        "HandleAdLeavingApplication event received",
        "HandleRewardedAdLoaded event received",
        "HandleRewardedAdFailedToLoad event received with message: No fill",
        "HandleRewardedAdOpening event received",
        "HandleRewardedAdFailedToShow event received with message: Busy",
        "HandleRewardedAdClosed event received",
        "HandleRewardedAdRewarded event received for 10 coins",
    };
    EXPECT_EQ(engine::Log::StopCapture(), expected);
}

// The cool-down steps every frame and saves its three keys every step; only what changed
// reaches the disk, so an open menu costs the store nothing once its window is set.
TEST(AdMobStoreWrites, AMenuLeftOpenWritesItsWindowOnceThenNothing) {
    // Declared before the engine so that it is destroyed after it, once the store no longer uses
    // the file in the folder.
    device_tests::TempFolder folder;
    ASSERT_TRUE(folder.Ok());
    testing_support::TestEngine test(folder.File("prefs.sqlite"));
    test.Engine().SetAds(std::make_unique<engine::TestAdNetwork>());
    screens_test::Seed(test.Engine().Prefs(), {});
    test.LoadScene(screens_test::SceneWith(kMenu), "RoadSelect", 1);
    test.Frames(2);
    // The first step after the clock moved past the first opening sets the window.
    test.Clock().Advance(1s);
    test.Frames(1);
    auto& prefs = test.Engine().Prefs();
    prefs.Flush();
    EXPECT_EQ(prefs.GetString("nextTime"), engine::FormatDateTime(test.Clock().Now() - 1s + 18h));
    // Read after Flush(), so that no pending write from the setup is counted against the idle
    // time.
    const long settled = prefs.CommittedTransactions();
    // 600 frames with the clock moving each second: the behaviour sees new times throughout, yet
    // nothing it saves may differ.
    for (int second = 0; second < 10; ++second) {
        test.Clock().Advance(1s);
        test.Frames(60);
    }
    prefs.Flush();
    EXPECT_EQ(prefs.CommittedTransactions(), settled) << "ten seconds of an open menu";
}

TEST(Countdown, ReadsHoursUnpaddedThenTwoDigitMinutesAndSeconds) {
    using std::chrono::seconds;
    EXPECT_EQ(game::FormatCountdown(seconds{17 * 3600 + 5 * 60 + 3}), "17:05:03");
    EXPECT_EQ(game::FormatCountdown(seconds{18 * 3600}), "18:00:00");
    EXPECT_EQ(game::FormatCountdown(seconds{59}), "0:00:59");
    // Nothing is clamped below zero. -63 seconds splits into 0 hours, -1 minute and -3 seconds,
    // and each part keeps its own sign in front of its two digits.
    EXPECT_EQ(game::FormatCountdown(seconds{-63}), "0:-01:-03");
}

} // namespace
