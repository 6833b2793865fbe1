// The run HUD and its counters: distance and best in metres, the coin balance and the run's
// gain, the hearts.
#include "engine/device/PrefStore.h"
#include "game/core/GameController.h"
#include "game/run/Player.h"
#include "tests/game/run/RunWorld.h"
#include "tests/support/WriteOrderStore.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace game;
using nlohmann::json;

namespace {

// Checks what the run's HUD labels show against the counters and stored records behind them.
// BuildOn seeds a player's prefs, builds the standard run on a chosen road and steps one frame, so
// a test starts from labels already filled in. From there a test either lets the run go on by time
// or uses StandAt to set an exact distance. BuildOn must come first, since StandAt and the checks
// need a built runner.
class RunHudTest : public runtest::RunWorldTest {
protected:
    // bestKey has to be the record key that belongs to road; the default fits only the grass road.
    // The prefs are written before Build so that the scene starts from these balances.
    void BuildOn(Roads road, int storedBest = 0, const char* bestKey = "grassRoadRecord") {
        engine::Prefs().SetInt("initialisedId", 2001);
        engine::Prefs().SetInt("numberOfHealths", 3);
        engine::Prefs().SetInt("numberOfCoins", 40);
        engine::Prefs().SetInt(bestKey, storedBest);
        json scene = runtest::StandardRun();
        for (auto& object : scene["objects"])
            if (object["name"] == "Runner")
                for (auto& component : object["components"])
                    if (component["type"] == "Player")
                        component["currentRoad"] = static_cast<int>(road);
        Build(scene);
        Frames(1);
    }
    // Puts the runner `units` right of its start and refreshes the distance labels.
    void StandAt(float units) {
        auto& t = Runner().GetTransform();
        t.SetPosition({Runner().StartPos() + units, t.Position().y, t.Position().z});
        // Called directly instead of stepping a frame, in which the runner would run on and spoil
        // the exact distance.
        Runner().UpdateHUDDistance();
    }
};

TEST_F(RunHudTest, TheFirstFrameShowsZeroTheStoredBestTheBalanceAndTheHearts) {
    BuildOn(GrassRoad, 250);
    EXPECT_EQ(LabelText("HUD/Distance"), "0M");
    EXPECT_EQ(LabelText("HUD/Best"), "250M");
    EXPECT_EQ(LabelText("HUD/Coins"), "40");
    EXPECT_EQ(LabelText("HUD/Hearts"), "3");
    EXPECT_EQ(Runner().GetCoinCounter(), 0);
}

TEST_F(RunHudTest, DistanceRoundsHalvesToTheEvenNeighbour) {
    // A best of 1000 stays above every case, so no record changes along the way.
    BuildOn(GrassRoad, 1000);
    struct Case {
        float units;
        int shown;
    };
    // Exact halves go to the even number: 2.5 shows 2 but 3.5 shows 4. 125.51 is past the half, so
    // it goes up to 126.
    for (Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{0.49f, 0}, Case{0.5f, 0}, Case{1.5f, 2},
                   Case{124.5f, 124}, Case{125.51f, 126}}) {
        StandAt(c.units);
        EXPECT_EQ(Runner().GetDistanceCounter(), c.shown) << c.units;
        EXPECT_EQ(LabelText("HUD/Distance"), std::to_string(c.shown) + "M") << c.units;
    }
}

TEST_F(RunHudTest, PassingTheBestStoresItAndBothLabelsAgree) {
    BuildOn(DesertRoad, 10, "desertRoadRecord");
    StandAt(8);
    EXPECT_EQ(LabelText("HUD/Best"), "10M");
    EXPECT_EQ(engine::Prefs().GetInt("desertRoadRecord"), 10);
    StandAt(14);
    EXPECT_EQ(LabelText("HUD/Distance"), "14M");
    EXPECT_EQ(LabelText("HUD/Best"), "14M");
    // No frame has passed since StandAt, so the refresh of the distance itself stored the new
    // best.
    EXPECT_EQ(engine::Prefs().GetInt("desertRoadRecord"), 14);
    EXPECT_EQ(engine::Prefs().GetInt("grassRoadRecord"), 0);
    // Running on, the record follows the run frame by frame.
    Seconds(1);
    EXPECT_GT(engine::Prefs().GetInt("desertRoadRecord"), 18);
    EXPECT_EQ(LabelText("HUD/Best"), LabelText("HUD/Distance"));
}

TEST_F(RunHudTest, ARunBelowTheBestLeavesItAlone) {
    BuildOn(IcedRoad, 500, "icedRoadRecord");
    Seconds(3);
    EXPECT_GT(Runner().GetDistanceCounter(), 10);
    EXPECT_EQ(engine::Prefs().GetInt("icedRoadRecord"), 500);
    EXPECT_EQ(LabelText("HUD/Best"), "500M");
}

TEST_F(RunHudTest, OnTheStoneRoadTheBestAlwaysShowsZero) {
    BuildOn(StoneRoad, 30, "stoneRoadRecord");
    Seconds(2);
    EXPECT_GT(Runner().GetDistanceCounter(), 5);
    // The label shows 0 although 30 is stored, and the stored value must survive the run.
    EXPECT_EQ(LabelText("HUD/Best"), "0M");
    EXPECT_EQ(engine::Prefs().GetInt("stoneRoadRecord"), 30);
}

// The record is written when a best grows, not on every frame that asks: a level run (the
// stone road) never writes it, a road run ahead of its best once per metre gained.
TEST_F(RunHudTest, TheRecordIsWrittenOnlyWhenABestGrows) {
    struct Case {
        Roads road;
        const char* bestKey;
        int storedBest;
    };
    for (Case c : {Case{StoneRoad, "stoneRoadRecord", 30}, Case{GrassRoad, "grassRoadRecord", 0},
                   Case{AsphaltRoad, "asphaltRoadRecord", 1000}}) {
        SCOPED_TRACE(c.bestKey);
        auto store = std::make_unique<testing_support::WriteOrderStore>();
        // Moving the unique_ptr hands over ownership but leaves the store where it is, so this
        // reference still reads its list once the engine holds it.
        const std::vector<std::string>& writes = store->writes;
        engine_->SetPrefs(std::move(store));
        BuildOn(c.road, c.storedBest, c.bestKey);
        // Taken after BuildOn, so the seeding and the first frame's writes are not counted.
        const auto before = writes.size();
        const int shownBest = Controller().GetRoadBest(c.road);
        Seconds(2);
        const int ran = Runner().GetDistanceCounter();
        ASSERT_GT(ran, 5);
        const auto records = std::count(writes.begin() + static_cast<long>(before), writes.end(),
                                        std::string(c.bestKey));
        const bool grows = c.road != StoneRoad && ran > shownBest;
        // One write per metre: from a shown best of 0, a run of 12 metres makes 12 writes and
        // leaves 12 stored. Against a best of 1000 there are none.
        EXPECT_EQ(records, grows ? ran - shownBest : 0);
        EXPECT_EQ(engine::Prefs().GetInt(c.bestKey), grows ? ran : c.storedBest);
    }
}

TEST_F(RunHudTest, CoinsGainedAreTheBalanceMinusTheBalanceAtStart) {
    BuildOn(GrassRoad);
    Controller().PlayerAddCoins(25);
    Frames(1);
    EXPECT_EQ(LabelText("HUD/Coins"), "65");
    EXPECT_EQ(Runner().GetCoinCounter(), 25);
    ASSERT_TRUE(Controller().PlayerDecreaseCoins(60));
    // The gain may go negative: 40 + 25 - 60 leaves 5, which is 35 below the starting 40.
    EXPECT_EQ(Runner().CoinCounter(), "-35"); // refreshed by the call itself
    EXPECT_EQ(LabelText("HUD/Coins"), "5");
}

TEST_F(RunHudTest, HeartsAreShownAtTheFirstFrameAndOnRespawnOnly) {
    BuildOn(GrassRoad);
    Controller().PlayerAddHealth(2);
    Frames(10);
    EXPECT_EQ(LabelText("HUD/Hearts"), "3");
    Runner().Die();
    // Long enough for the death to play out before the run is continued.
    Seconds(2.1f);
    Controller().ContinueToPlay();
    // The 3 seeded hearts plus the 2 added, shown without another frame.
    EXPECT_EQ(LabelText("HUD/Hearts"), "5");
}

TEST_F(RunHudTest, AFrozenRunnerKeepsItsDistance) {
    BuildOn(GrassRoad);
    Seconds(1);
    Runner().FinishStop();
    // Read after the stop, so it is the final distance that the move to 40 must not change.
    const int distance = Runner().GetDistanceCounter();
    StandAt(40);
    EXPECT_EQ(Runner().GetDistanceCounter(), distance);
}

} // namespace
