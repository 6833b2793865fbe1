// Our local advertising network: what it serves, when its events arrive, and how its adverts
// take the touches that land on them.
#include "engine/ads/TestAdNetwork.h"
#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/device/Network.h"
#include "engine/input/InputState.h"
#include "tests/support/TestEngine.h"

#include <SDL.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// At 1080 pixels high the network draws 3 pixels to a unit; the expected rectangles and the pixel
// read in the last test depend on this size.
constexpr engine::Vec2 kScreen{1920, 1080};

// Each test drives the network through the engine's frames and then compares the log of events, in
// which each handler leaves a short text in order of arrival.
class TestAdNetworkTest : public ::testing::Test {
protected:
    testing_support::TestEngine test;
    // Not owned: it points at the network last given to the engine by Use, so a pointer kept from
    // before another Use must not be relied on.
    engine::TestAdNetwork* network = nullptr;
    std::vector<std::string> events;

    void SetUp() override { Use(engine::TestAdMode::Fill); }

    // Gives the engine a fresh network in the wanted mode. The raw pointer is taken before the
    // move, since the unique_ptr is null afterwards. SetUp calls it with Fill, and tests that need
    // another mode call it again.
    void Use(engine::TestAdMode mode) {
        auto owned = std::make_unique<engine::TestAdNetwork>(mode);
        network = owned.get();
        test.Engine().SetAds(std::move(owned));
        test.EmptyScene("RoadSelect");
    }
    // The handlers are in place before the caller can ask for a load, so no event is missed. They
    // capture the fixture, which therefore has to outlive any event still to come.
    std::shared_ptr<engine::BannerView> Banner() {
        auto banner =
            network->CreateBanner("unit", engine::AdSize::Banner(), engine::AdPosition::Bottom);
        banner->handlers.onAdLoaded = [this](engine::BannerView&) { events.push_back("loaded"); };
        banner->handlers.onAdFailedToLoad = [this](engine::BannerView&, const std::string& m) {
            events.push_back("failed: " + m);
        };
        banner->handlers.onAdOpening = [this](engine::BannerView&) { events.push_back("opening"); };
        banner->handlers.onAdClosed = [this](engine::BannerView&) { events.push_back("closed"); };
        return banner;
    }
    // Logs to the same list as the banner. The amount is cut to a whole number so that the text
    // reads "reward 10 coins" rather than showing decimals.
    std::shared_ptr<engine::RewardedAd> Rewarded() {
        auto ad = network->CreateRewardedAd("unit");
        auto& h = ad->handlers;
        h.onAdLoaded = [this](engine::RewardedAd&) { events.push_back("loaded"); };
        h.onAdFailedToLoad = [this](engine::RewardedAd&, const std::string& m) {
            events.push_back("failed: " + m);
        };
        h.onAdOpening = [this](engine::RewardedAd&) { events.push_back("opening"); };
        h.onAdFailedToShow = [this](engine::RewardedAd&, const std::string& m) {
            events.push_back("not shown: " + m);
        };
        h.onUserEarnedReward = [this](engine::RewardedAd&, const engine::Reward& r) {
            events.push_back("reward " + std::to_string(static_cast<int>(r.amount)) + " " + r.type);
        };
        h.onAdClosed = [this](engine::RewardedAd&) { events.push_back("closed"); };
        return ad;
    }
    // Press and release each get a frame of their own, so that both are seen. A tap therefore
    // moves time on by two frames, which counts towards any delay a test is measuring.
    void Tap(engine::Vec2 at) {
        test.Engine().Input().PointerDown(1, at);
        test.Frames(1);
        test.Engine().Input().PointerUp(1, at);
        test.Frames(1);
    }
    static engine::Vec2 Centre(const engine::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
};

TEST_F(TestAdNetworkTest, EventsArriveInTheNextFrameNeverInsideTheCall) {
    bool initialised = false;
    network->Initialize([&] { initialised = true; });
    EXPECT_FALSE(initialised);
    test.Frames(1);
    EXPECT_TRUE(initialised);

    engine::SetNetworkReachableForTests(false);
    // Being offline is known at once, yet the failure still has to wait for the next frame, as a
    // loaded advert would.
    auto banner = Banner();
    banner->LoadAd({});
    EXPECT_TRUE(events.empty()) << "not even a failure arrives inside the call";
    test.Frames(1);
    ASSERT_EQ(events.size(), 1u);
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // with the prefix.
    EXPECT_EQ(events[0].rfind("failed: Network unreachable", 0), 0u) << events[0];
}

TEST_F(TestAdNetworkTest, BannerLoadsAfterAShortDelayAtTheBottomScaledToTheScreen) {
    auto banner = Banner();
    banner->LoadAd({});
    // The two waits bracket the delay: nothing after 0.4 seconds, loaded by 0.6. A width of 0
    // means that no banner is showing.
    test.Seconds(0.4f);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(network->VisibleBannerRect(kScreen).w, 0);
    test.Seconds(0.2f);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    // 320 x 50 units; a screen 1080 pixels high is 360 units, so 3 pixels a unit.
    const engine::Rect expected{480, 930, 960, 150};
    EXPECT_EQ(network->VisibleBannerRect(kScreen), expected);
    // The height is the same, so the scale stays at 3 pixels a unit and only the left edge moves,
    // to (2340 - 960) / 2 = 690.
    EXPECT_EQ(network->VisibleBannerRect({2340, 1080}).x, (2340 - 960) / 2.0f);

    // Hiding keeps the loaded advert: Show brings it back in the same place with no new load, and
    // the log below holds no second "loaded".
    banner->Hide();
    EXPECT_EQ(network->VisibleBannerRect(kScreen).w, 0);
    banner->Show();
    EXPECT_EQ(network->VisibleBannerRect(kScreen), expected);

    // A tap on it opens the house advert and comes back; the game below never sees it.
    Tap(Centre(expected));
    // The tap used two frames; this one more lets the closing event arrive.
    test.Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "closed"}));

    banner->Destroy();
    EXPECT_EQ(network->VisibleBannerRect(kScreen).w, 0);
    // A whole second is longer than the 0.6 a load needs, so an event still on its way would have
    // shown up; the count stays at the three from before.
    banner->LoadAd({});
    test.Seconds(1);
    EXPECT_EQ(events.size(), 3u) << "a destroyed banner sends nothing";
}

TEST_F(TestAdNetworkTest, LoadFailuresOfEveryKindComeWithAMessage) {
    struct Case {
        const char* name;
        engine::TestAdMode mode;
        bool reachable;
        float seconds;
        std::string startsWith;
    };
    // The 5.5 and 6.1 second cases bracket the slow network's delay. An empty startsWith means
    // that nothing may have arrived yet.
    for (const Case& c :
         {Case{"offline", engine::TestAdMode::Fill, false, 0.1f, "failed: Network"},
          Case{"no fill", engine::TestAdMode::NoFill, true, 0.6f, "failed: No fill"},
          Case{"slow, not yet", engine::TestAdMode::Slow, true, 5.5f, ""},
          Case{"slow", engine::TestAdMode::Slow, true, 6.1f, "loaded"}}) {
        SCOPED_TRACE(c.name);
        Use(c.mode);
        // Set for every case because the setting belongs to the whole process: the offline case
        // would otherwise leave the later ones offline.
        engine::SetNetworkReachableForTests(c.reachable);
        events.clear();
        auto ad = Rewarded();
        ad->LoadAd({});
        test.Seconds(c.seconds);
        if (c.startsWith.empty()) {
            EXPECT_TRUE(events.empty());
            EXPECT_FALSE(ad->IsLoaded());
            continue;
        }
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].rfind(c.startsWith, 0), 0u) << events[0];
        // Only a successful load leaves an advert ready to show; after a failure IsLoaded stays
        // false.
        EXPECT_EQ(ad->IsLoaded(), c.startsWith == "loaded");
    }
}

TEST_F(TestAdNetworkTest, RewardedAdvertPaysOnlyWhenPlayedToTheEnd) {
    struct Case {
        const char* name;
        float closeAfter; // seconds; negative: never closed
        bool byBackKey;
        std::vector<std::string> after;
    };
    // Only the advert left to run has a reward in its log. Both early ways out still end in
    // "closed", so a game cannot take that event as proof of payment.
    for (const Case& c :
         {Case{"watched", -1, false, {"loaded", "opening", "reward 10 coins", "closed"}},
          Case{"closed early", 2, false, {"loaded", "opening", "closed"}},
          Case{"closed by the back key", 2, true, {"loaded", "opening", "closed"}}}) {
        SCOPED_TRACE(c.name);
        Use(engine::TestAdMode::Fill);
        // The log belongs to the fixture and still holds the last case's events.
        events.clear();
        auto ad = Rewarded();
        ad->LoadAd({});
        test.Seconds(0.6f);
        ASSERT_TRUE(ad->IsLoaded());
        ad->Show();
        // Showing uses the loaded advert up at once, before any frame has run, so a second Show
        // would need another load.
        EXPECT_FALSE(ad->IsLoaded());
        test.Frames(1);
        EXPECT_TRUE(network->CoversScreen());
        // One frame into an advert of about five seconds; the bound leaves room for that frame.
        EXPECT_GT(network->RewardedSecondsLeft(), 4.9f);
        if (c.closeAfter >= 0 && c.byBackKey) {
            test.Seconds(c.closeAfter);
            // The advert takes the key by clearing its held state during the frame, which is what
            // the check two lines on reads.
            test.Engine().Input().SetBackHeld(true);
            test.Frames(1);
            EXPECT_FALSE(test.Engine().Input().BackHeld()) << "the game never sees the key";
        } else if (c.closeAfter >= 0) {
            test.Seconds(c.closeAfter);
            // The button's place is asked of the network for this screen size, so the test holds
            // if the layout changes.
            Tap(Centre(network->CloseButtonRect(kScreen)));
        } else {
            // Touches anywhere but on the close button change nothing.
            Tap({960, 540});
            // With the tap's two frames before it, this wait runs just past the end of the advert.
            test.Seconds(5);
        }
        test.Frames(2);
        EXPECT_FALSE(network->CoversScreen());
        EXPECT_EQ(events, c.after);
    }
}

TEST_F(TestAdNetworkTest, AdvertThatCannotShowSaysWhy) {
    struct Case {
        const char* name;
        engine::TestAdMode mode;
        float loadFor;
        std::string message;
    };
    for (const Case& c :
         {Case{"not loaded yet", engine::TestAdMode::Fill, 0, "not shown: The advert is not ready"},
          Case{"fail-show", engine::TestAdMode::FailShow, 0.6f,
               "not shown: The advert could not be shown"}}) {
        SCOPED_TRACE(c.name);
        Use(c.mode);
        auto ad = Rewarded();
        ad->LoadAd({});
        // A wait of 0 leaves the load unfinished, so Show comes too early; 0.6 seconds is enough
        // for the fail-show case to have loaded first.
        test.Seconds(c.loadFor);
        // Drops the "loaded" of the second case, so that what follows comes from Show.
        events.clear();
        ad->Show();
        ad.reset(); // the game asks for its next advert at once: the answer still comes
        test.Frames(1);
        EXPECT_FALSE(network->CoversScreen());
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), c.message);
    }
}

// Stands for the game's pause button: the engine's tests know no game component.
class PauseOnPress : public engine::Component {
public:
    // Time scale 0 is the mark the test looks for: it shows that a press reached the menu.
    void Pause() { engine::Time::SetTimeScale(0); }
};
// Registers the type and its operation by name, which is how the scene text below creates the
// component and how the button's onClick calls it.
SPRINTWAY_COMPONENT(PauseOnPress) {
    type.Operation("Pause", &PauseOnPress::Pause);
}

TEST_F(TestAdNetworkTest, PlayingAdvertOutlivesTheGamesHandleAndBlocksTheMenu) {
    // A full-screen button under the advert: pressing it pauses the game.
    test.LoadScene(R"({"objects": [{"name": "Game", "components": [{"type": "PauseOnPress"}]},
        {"name": "Events", "components": [{"type": "EventSystem"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [{"name": "Button",
          "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
            {"type": "UiImage", "raycastTarget": true}, {"type": "Button", "onClick": [{"target": "Game",
             "component": "PauseOnPress", "operation": "Pause"}]}]}]}]})",
                   "RoadSelect");
    test.Frames(1);
    auto ad = Rewarded();
    ad->LoadAd({});
    test.Seconds(0.6f);
    ad->Show();
    ad.reset(); // the game has moved on to its next advert
    test.Frames(1);
    // The button's anchors run from 0 to 1 on both axes, so this point lies on it, and only the
    // advert above can keep the tap from it.
    Tap({300, 700});
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f) << "the menu under the advert got the tap";
    test.Seconds(5.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "reward 10 coins", "closed"}));
    // The same tap now pauses the game, which proves that the button works; with a dead button the
    // earlier check would pass for the wrong reason.
    Tap({300, 700});
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    // The time scale is shared by the whole process, so it is put back for the tests that follow.
    engine::Time::SetTimeScale(1);
}

TEST_F(TestAdNetworkTest, NetworkCanComeBackAtAFrame) {
    // The limit is an absolute frame number, so it is counted from the current frame; ten frames
    // later the count reaches it and the network is back.
    engine::SetNetworkOffUntilFrame(engine::Time::FrameCount() + 10);
    EXPECT_FALSE(engine::NetworkReachable());
    test.Frames(10);
    EXPECT_TRUE(engine::NetworkReachable());
    // Frame 0 has already passed, so no offline spell is left over for later tests.
    engine::SetNetworkOffUntilFrame(0);
}

// A banner's pictures and texts are made a piece a frame while it loads: here its picture files
// are gone by the time it first shows, and its play button still does.
TEST_F(TestAdNetworkTest, ABannersArtIsMadeWhileItLoads) {
    namespace fs = std::filesystem;
    // Read before the root is changed: it is both the source of the copies and the value to
    // restore at the end.
    const fs::path game = engine::AssetRoot();
    // The process id keeps test programs running at the same time out of each other's folder.
    const fs::path scratch =
        fs::temp_directory_path() / ("sprintway-banner-" + std::to_string(::getpid()));
    // The test deletes these files later, so it works on copies and leaves the game's own assets
    // alone.
    for (const char* file :
         {"sprites/runner/run1.svg", "sprites/runner/run2.svg", "sprites/runner/run3.svg",
          "sprites/runner/run4.svg", "sprites/roads/desert/tile.svg", "sprites/ui/button_green.svg",
          "fonts/DejaVuSans-Bold.ttf"}) {
        // copy_file does not make missing folders.
        fs::create_directories((scratch / file).parent_path());
        fs::copy_file(game / file, scratch / file, fs::copy_options::overwrite_existing);
    }
    engine::SetAssetRoot(scratch.string());
    // A software renderer draws into plain memory, so the test needs no window and can read the
    // pixels. RGBA32 means the bytes lie in the order red, green, blue, alpha on every machine.
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();

    auto banner = Banner();
    banner->LoadAd({});
    // Twenty frames stay within the loading delay. Draw is called although no banner shows yet,
    // because here it is the only call that gives the network a renderer to make its pictures
    // with.
    for (int frame = 0; frame < 20; ++frame) {
        test.Frames(1);
        network->Draw(renderer, kScreen);
    }
    ASSERT_TRUE(events.empty()) << "still loading";
    // From here on a picture not yet made cannot be read from the disk. The font file stays.
    fs::remove_all(scratch / "sprites");
    test.Seconds(0.5f);
    ASSERT_EQ(events, std::vector<std::string>{"loaded"});
    // Cleared to black, so that any green found below was drawn by the next call.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    network->Draw(renderer, kScreen);
    // SDL gathers drawing commands and may run them later; without the flush the surface could
    // still be black when it is read.
    SDL_RenderFlush(renderer);
    // The play button's green, left of its text: 3 pixels a unit, the button 84 x 30 units at
    // 92 units from the banner's right end, its middle 45 units below the banner's top.
    const auto* row = static_cast<const Uint8*>(screen->pixels) + 999 * screen->pitch;
    // Four bytes a pixel. Column 1200 is 240 pixels, or 80 units, left of the banner's right end
    // at 1440, and row 999 is 69 pixels below its top at 930.
    const Uint8* pixel = row + 1200 * 4;
    // A margin of 40 asks for a clearly green pixel without tying the test to an exact shade.
    EXPECT_GT(pixel[1], pixel[0] + 40) << "green over red";
    EXPECT_GT(pixel[1], pixel[2] + 40) << "green over blue";

    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
    // The root is put back before its folder is deleted, so that it never names a folder that is
    // gone.
    engine::SetAssetRoot(game.string());
    fs::remove_all(scratch);
}

} // namespace
