// The progress record: first run, re-initialisation, the equals-1 rule for flags, refusals
// and what they write, and the stone road's odd corner.
#include "engine/device/PrefStore.h"
#include "game/core/GameController.h"
#include "tests/game/run/RunWorld.h"
#include "tests/support/WriteOrderStore.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace game;
using nlohmann::json;

namespace {

// Runs the game controller over a stored progress record and checks both what its getters answer
// and what is left in the store. Most tests fill the store, build a world with Load, plant a
// foreign value under the language key, act, and then read the keys back. The plant has to follow
// Load, because the controller takes its values into memory there and a save writes them out
// again. The marker initialisedId is kept out of this key list, since the tests set and check it
// separately.
const char* const kRecordKeys[] = {
    "numberOfCoins",   "numberOfHealths",  "grassRoadState",   "stoneRoadState",
    "desertRoadState", "icedRoadState",    "asphaltRoadState", "grassRoadRecord",
    "stoneRoadRecord", "desertRoadRecord", "icedRoadRecord",   "asphaltRoadRecord",
    "audioState",      "soundState",       "language",         "firstRunHint"};

using testing_support::WriteOrderStore;

class ProgressRecordTest : public runtest::RunWorldTest {
protected:
    // Builds a world holding just the game object over the store as it stands at that moment, so
    // anything the controller should find must be stored before this call.
    GameController& Load() {
        Build({{"objects", {runtest::GameObject()}}});
        return Controller();
    }
    // A key the controller only ever writes from memory: if it changes back, a save ran.
    void PlantSaveDetector() { engine::Prefs().SetInt("language", 77); }
    // Holds only while the controller's own language is not 77. Once a save has run this stays
    // true, so a second check in the same test needs a fresh plant.
    bool SaveRan() { return engine::Prefs().GetInt("language") != 77; }
    // Clears the whole record first, so that a loop's earlier round leaves nothing behind. Keys
    // not given stay missing and read 0 instead of the first-run defaults: an empty map means no
    // hearts and a closed grass road. The key healthsOwed is not cleared here.
    void StoreInitialised(const std::map<std::string, int>& values) {
        engine::Prefs().SetInt("initialisedId", 2001);
        for (const char* key : kRecordKeys)
            engine::Prefs().DeleteKey(key);
        for (const auto& [key, value] : values)
            engine::Prefs().SetInt(key, value);
    }
};

TEST_F(ProgressRecordTest, FirstRunWritesTheDefaultsAndTheMarker) {
    auto& gc = Load();
    EXPECT_EQ(gc.GetNumberOfCoins(), 0);
    EXPECT_EQ(gc.GetNumberOfHealths(), 3);
    EXPECT_TRUE(gc.GetIsRoadAvailable(GrassRoad));
    for (Roads road : {StoneRoad, DesertRoad, IcedRoad, AsphaltRoad}) {
        EXPECT_FALSE(gc.GetIsRoadAvailable(road)) << road;
        EXPECT_EQ(gc.GetRoadBest(road), 0) << road;
    }
    EXPECT_EQ(gc.GetGrassRoadBest(), 0);
    EXPECT_TRUE(gc.GetAudioState());
    EXPECT_TRUE(gc.GetSounState());
    EXPECT_EQ(gc.GetLanguage(), 0);

    auto& prefs = engine::Prefs();
    EXPECT_EQ(prefs.GetInt("initialisedId"), 2001);
    // GetInt reads 0 for a missing key too, so only HasKey can show that the zeros were really
    // written.
    for (const char* key : kRecordKeys)
        EXPECT_TRUE(prefs.HasKey(key)) << key;
    EXPECT_EQ(prefs.GetInt("numberOfHealths"), 3);
    EXPECT_EQ(prefs.GetInt("grassRoadState"), 1);
    EXPECT_EQ(prefs.GetInt("desertRoadState"), 0);
    EXPECT_EQ(prefs.GetInt("audioState"), 1);
    EXPECT_EQ(prefs.GetInt("soundState"), 1);
}

TEST_F(ProgressRecordTest, FirstRunWritesTheMarkerOnlyAfterTheWholeRecord) {
    // A record cut off part way must read as never initialised: the marker goes last.
    auto store = std::make_unique<WriteOrderStore>();
    // Moving the unique_ptr hands over the pointer and leaves the store where it is, so this
    // reference stays good for as long as the engine keeps the store.
    const std::vector<std::string>& writes = store->writes;
    engine_->SetPrefs(std::move(store));
    Load();
    const auto marker = std::find(writes.begin(), writes.end(), "initialisedId");
    ASSERT_NE(marker, writes.end()) << "the marker is written";
    // The search ends at the marker and returns it when nothing was found, so a key written only
    // afterwards counts as missing.
    for (const char* key : kRecordKeys)
        EXPECT_NE(std::find(writes.begin(), marker, key), marker)
            << key << " is written before the marker";
    EXPECT_EQ(std::count(writes.begin(), writes.end(), "initialisedId"), 1);
}

TEST_F(ProgressRecordTest, AnyOtherMarkerReinitialisesAndLosesTheProgress) {
    // The near misses on both sides, the negated value, and 0, which a missing marker would also
    // read.
    for (int marker : {2000, 0, -2001, 2002, 1}) {
        SCOPED_TRACE(marker);
        StoreInitialised({{"numberOfCoins", 500}, {"grassRoadRecord", 42}, {"desertRoadState", 1}});
        // Has to come after StoreInitialised, which has just written the valid marker 2001.
        engine::Prefs().SetInt("initialisedId", marker);
        auto& gc = Load();
        EXPECT_EQ(gc.GetNumberOfCoins(), 0);
        EXPECT_EQ(gc.GetGrassRoadBest(), 0);
        EXPECT_FALSE(gc.GetIsRoadAvailable(DesertRoad));
        EXPECT_EQ(engine::Prefs().GetInt("numberOfCoins"), 0);
        EXPECT_EQ(engine::Prefs().GetInt("initialisedId"), 2001);
    }
}

TEST_F(ProgressRecordTest, AnInitialisedStoreIsLoadedAsItStands) {
    StoreInitialised({{"numberOfCoins", 1234},
                      {"numberOfHealths", -5},
                      {"icedRoadState", 1},
                      {"asphaltRoadRecord", 777},
                      {"language", 9}});
    auto& gc = Load();
    EXPECT_EQ(gc.GetNumberOfCoins(), 1234);
    EXPECT_EQ(gc.GetNumberOfHealths(), -5); // taken as stored, without range checks
    EXPECT_TRUE(gc.GetIsRoadAvailable(IcedRoad));
    EXPECT_FALSE(gc.GetIsRoadAvailable(GrassRoad)); // missing reads 0
    EXPECT_EQ(gc.GetAsphaltRoadBest(), 777);
    EXPECT_EQ(gc.GetLanguage(), 9);
}

// A stored 2 is not kept: it loads as false, and the next save of any setting turns it into 0 in
// the store.
TEST_F(ProgressRecordTest, OnlyAStoredOneIsTrueAndTheNextSaveWritesZero) {
    for (int stored : {2, -1, 0, 1}) {
        SCOPED_TRACE(stored);
        StoreInitialised(
            {{"desertRoadState", stored}, {"audioState", stored}, {"soundState", stored}});
        auto& gc = Load();
        EXPECT_EQ(gc.GetIsRoadAvailable(DesertRoad), stored == 1);
        EXPECT_EQ(gc.GetAudioState(), stored == 1);
        EXPECT_EQ(gc.GetSounState(), stored == 1);
        gc.SetLanguage(1); // any save writes the whole record
        EXPECT_EQ(engine::Prefs().GetInt("desertRoadState"), stored == 1 ? 1 : 0);
        EXPECT_EQ(engine::Prefs().GetInt("audioState"), stored == 1 ? 1 : 0);
    }
}

// Only a balance below the price is refused. Paying 100 out of 100 leaves 0, and a price of 0 on
// an empty balance is accepted and still saves.
TEST_F(ProgressRecordTest, DecreaseCoinsRefusesBelowThePriceAndSavesNothing) {
    struct Case {
        int balance, price;
        bool accepted;
        int after;
    };
    for (Case c : {Case{99, 100, false, 99}, Case{100, 100, true, 0}, Case{250, 100, true, 150},
                   Case{0, 0, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.balance << " pays " << c.price);
        StoreInitialised({{"numberOfCoins", c.balance}});
        auto& gc = Load();
        PlantSaveDetector();
        EXPECT_EQ(gc.PlayerDecreaseCoins(c.price), c.accepted);
        EXPECT_EQ(gc.GetNumberOfCoins(), c.after);
        EXPECT_EQ(SaveRan(), c.accepted);
        EXPECT_EQ(engine::Prefs().GetInt("numberOfCoins"), c.after);
    }
}

// Unlike a refused payment in coins, a refused heart still writes the record. A count below zero
// is left alone: -2 stays -2 and is not raised to 0.
TEST_F(ProgressRecordTest, DecreaseHealthSavesEvenWhenNoHeartIsLeft) {
    struct Case {
        int hearts;
        bool taken;
        int after;
    };
    for (Case c : {Case{0, false, 0}, Case{1, true, 0}, Case{3, true, 2}, Case{-2, false, -2}}) {
        SCOPED_TRACE(c.hearts);
        StoreInitialised({{"numberOfHealths", c.hearts}});
        auto& gc = Load();
        PlantSaveDetector();
        EXPECT_EQ(gc.PlayerDecreaseHealth(), c.taken);
        EXPECT_EQ(gc.GetNumberOfHealths(), c.after);
        EXPECT_TRUE(SaveRan());
        EXPECT_EQ(engine::Prefs().GetInt("numberOfHealths"), c.after);
    }
}

TEST_F(ProgressRecordTest, AddingNothingOrLessChangesAndWritesNothing) {
    StoreInitialised({{"numberOfCoins", 10}, {"numberOfHealths", 2}});
    auto& gc = Load();
    // One plant covers the four calls below, so a save by any of them would show.
    PlantSaveDetector();
    gc.PlayerAddCoins(0);
    gc.PlayerAddCoins(-5);
    gc.PlayerAddHealth(0);
    gc.PlayerAddHealth(-1);
    EXPECT_EQ(gc.GetNumberOfCoins(), 10);
    EXPECT_EQ(gc.GetNumberOfHealths(), 2);
    EXPECT_FALSE(SaveRan());

    gc.PlayerAddCoins(4000);
    gc.PlayerAddHealth(100); // no upper bound
    EXPECT_EQ(engine::Prefs().GetInt("numberOfCoins"), 4010);
    EXPECT_EQ(engine::Prefs().GetInt("numberOfHealths"), 102);
}

// Plain subtraction would turn 50 coins at a price of -100 into 150, so a negative price must be
// refused before the balance is touched.
TEST_F(ProgressRecordTest, ANegativePriceIsRefusedAndPaysNothing) {
    StoreInitialised({{"numberOfCoins", 50}});
    auto& gc = Load();
    PlantSaveDetector();
    EXPECT_FALSE(gc.PlayerDecreaseCoins(-100));
    EXPECT_EQ(gc.GetNumberOfCoins(), 50);
    EXPECT_FALSE(SaveRan());
}

// The coins start 1000 below the top and are given 4000, the hearts start 1 below and are given 5.
// Both must end exactly at 2147483647, where an unchecked sum would overflow a 32-bit int.
TEST_F(ProgressRecordTest, BalancesStopAtTheTopInsteadOfWrappingRound) {
    const int top = std::numeric_limits<int32_t>::max();
    StoreInitialised({{"numberOfCoins", top - 1000}, {"numberOfHealths", top - 1}});
    auto& gc = Load();
    gc.PlayerAddCoins(4000);
    gc.PlayerAddHealth(5);
    EXPECT_EQ(gc.GetNumberOfCoins(), top);
    EXPECT_EQ(gc.GetNumberOfHealths(), top);
    EXPECT_EQ(engine::Prefs().GetInt("numberOfCoins"), top);
}

// The stone road's flag is set, saved and read like the others, while its best reads 0 even over a
// stored 9, and setting it changes neither memory nor store.
TEST_F(ProgressRecordTest, TheStoneRoadIsStoredButItsBestIsNeverShown) {
    StoreInitialised({{"stoneRoadRecord", 9}});
    auto& gc = Load();
    EXPECT_EQ(gc.GetRoadBest(StoneRoad), 0);

    PlantSaveDetector();
    gc.SetRoadBest(StoneRoad, 50);
    EXPECT_FALSE(SaveRan()) << "no best of the stone road changes, so nothing is written";
    EXPECT_EQ(engine::Prefs().GetInt("stoneRoadRecord"), 9);
    EXPECT_EQ(gc.GetRoadBest(StoneRoad), 0);

    EXPECT_FALSE(gc.GetIsRoadAvailable(StoneRoad));
    gc.SetRoadAvailable(StoneRoad, true);
    EXPECT_TRUE(gc.GetIsRoadAvailable(StoneRoad));
    EXPECT_EQ(engine::Prefs().GetInt("stoneRoadState"), 1);
}

TEST_F(ProgressRecordTest, EachRoadHasItsOwnFlagAndBest) {
    struct Case {
        Roads road;
        const char* stateKey;
        const char* recordKey;
    };
    for (Case c : {Case{GrassRoad, "grassRoadState", "grassRoadRecord"},
                   Case{DesertRoad, "desertRoadState", "desertRoadRecord"},
                   Case{IcedRoad, "icedRoadState", "icedRoadRecord"},
                   Case{AsphaltRoad, "asphaltRoadState", "asphaltRoadRecord"}}) {
        SCOPED_TRACE(c.stateKey);
        StoreInitialised({});
        auto& gc = Load();
        gc.SetRoadAvailable(c.road, true);
        gc.SetRoadBest(c.road, 300);
        // The lower value replaces the higher, so 300 followed by 120 leaves 120. A caller that
        // wants to keep a record must compare before it calls.
        gc.SetRoadBest(c.road, 120); // no maximum is kept: the caller decides
        PlantSaveDetector();
        gc.SetRoadBest(c.road, 120);
        EXPECT_FALSE(SaveRan()) << "the same best again writes nothing";
        EXPECT_TRUE(gc.GetIsRoadAvailable(c.road));
        EXPECT_EQ(gc.GetRoadBest(c.road), 120);
        EXPECT_EQ(engine::Prefs().GetInt(c.stateKey), 1);
        EXPECT_EQ(engine::Prefs().GetInt(c.recordKey), 120);
        // A best that landed on the wrong road would make this sum differ from 0. The stone road
        // is left out because its best reads 0 whatever is stored.
        int others = 0;
        for (Roads r : {GrassRoad, DesertRoad, IcedRoad, AsphaltRoad})
            if (r != c.road) others += gc.GetRoadBest(r);
        EXPECT_EQ(others, 0);
    }
}

TEST_F(ProgressRecordTest, RoadsOutsideTheListAreIgnored) {
    auto& gc = Load();
    const Roads unknown = static_cast<Roads>(7);
    PlantSaveDetector();
    gc.SetRoadAvailable(unknown, true);
    EXPECT_TRUE(SaveRan()); // the flag's setter saves in every case
    // The save just seen has overwritten the first plant, so the detector must be set again before
    // the next call.
    PlantSaveDetector();
    gc.SetRoadBest(unknown, 99);
    EXPECT_FALSE(SaveRan()); // no best changed
    EXPECT_FALSE(gc.GetIsRoadAvailable(unknown));
    EXPECT_EQ(gc.GetRoadBest(unknown), 0);
    EXPECT_EQ(gc.GetGrassRoadBest(), 0);
}

// No explicit save stands between the two loads: each setter has already written the record, and
// the second controller knows the 30 coins only from the store.
TEST_F(ProgressRecordTest, EverySceneReadsTheRecordAgain) {
    auto& first = Load();
    first.PlayerAddCoins(30);
    first.SetSoundState(false);
    auto& second = Load();
    EXPECT_EQ(second.GetNumberOfCoins(), 30);
    EXPECT_FALSE(second.GetSounState());
}

// Hearts a graduation still owed when the game stopped come at the next start, once; a count
// no graduation could have left (below zero, above its ten) gives nothing or at most ten.
TEST_F(ProgressRecordTest, HeartsStillOwedAreGivenOnceAtTheNextStart) {
    struct Case {
        int owed;
        int heartsAfter;
    };
    // Starting from 3 hearts, 7 owed gives 10, while 0 and -4 give nothing. Two thousand million
    // is cut to ten, which makes 13.
    for (Case c : {Case{7, 10}, Case{0, 3}, Case{-4, 3}, Case{2000000000, 13}}) {
        SCOPED_TRACE(c.owed);
        StoreInitialised({{"numberOfHealths", 3}});
        // Stored before Load because the debt is paid while the controller starts.
        engine::Prefs().SetInt("healthsOwed", c.owed);
        EXPECT_EQ(Load().GetNumberOfHealths(), c.heartsAfter);
        EXPECT_EQ(engine::Prefs().GetInt("numberOfHealths"), c.heartsAfter);
        EXPECT_FALSE(engine::Prefs().HasKey("healthsOwed"));
        // The first load removed the key, so a second start finds no debt and the count stays the
        // same.
        EXPECT_EQ(Load().GetNumberOfHealths(), c.heartsAfter) << "given once";
    }
    // Owed hearts are struck off as they are given.
    StoreInitialised({{"numberOfHealths", 3}});
    auto& controller = Load();
    controller.PlayerOweHealth(10);
    // One heart moves from the debt to the balance: 10 owed becomes 9 and 3 hearts become 4. Both
    // are read from the store, so a stop at this point loses none of the 13.
    controller.PlayerAddOwedHealth(1);
    EXPECT_EQ(engine::Prefs().GetInt("healthsOwed"), 9);
    EXPECT_EQ(engine::Prefs().GetInt("numberOfHealths"), 4);
}

} // namespace
