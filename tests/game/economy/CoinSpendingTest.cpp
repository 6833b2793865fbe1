// Spending coins in the main menu: road unlocks and the heart shop.
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/TextLabel.h"
#include "game/core/GameController.h"
#include "game/economy/Market.h"
#include "game/economy/UnlockMenuBehaviour.h"
#include "game/ui/RoadSelecMenuBehaviour.h"
#include "tests/game/economy/MenuScene.h"
#include "tests/support/Found.h"
#include "tests/support/KillSeries.h"
#include "tests/support/TestEngine.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <thread>
#include <unistd.h>

namespace {

// The menu's pop-up manager, which plays the graduation after the first road is bought.
constexpr const char* kGraduationPopUps = R"({"name": "PopUps", "components": [{"type":
    "MasterPopUp", "lineAnim": "Canvas/LineAnim", "heartAnim": "Canvas/HeartAnim",
    "emergymanager": "Canvas/Timer", "oclock": "Canvas/Clock", "bigExp": "Canvas/Welcome",
    "popUpGraduate": "Canvas/Graduate", "eventSystem": "Canvas/Events"}]},
    {"name": "LineAnim", "active": false}, {"name": "HeartAnim", "active": false},
    {"name": "Timer"}, {"name": "Clock"}, {"name": "Welcome", "active": false},
    {"name": "Graduate", "active": false}, {"name": "Events"})";

// Each test gets an engine over its own store file. Enter fills the store, loads the menu and runs
// a frame; the tests then press buttons by calling the behaviours' handlers directly, and read the
// outcome from the scene and from the store. The helpers look their object up on each call, so
// they still find the right one after Enter has replaced the scene.
class CoinSpending : public ::testing::Test {
protected:
    std::string file = (std::filesystem::temp_directory_path() /
                        ("coin_spending_" + std::to_string(::getpid()) + ".sqlite"))
                           .string();
    std::unique_ptr<testing_support::TestEngine> test;

    void SetUp() override {
        std::filesystem::remove(file);
        test = std::make_unique<testing_support::TestEngine>(file);
    }
    void TearDown() override {
        // The engine holds the store open, so it goes before the files do. The endings -wal and
        // -shm are those SQLite gives the write-ahead log and its shared-memory index.
        test.reset();
        for (const char* end : {"", "-wal", "-shm"})
            std::filesystem::remove(file + end);
    }
    void Enter(menu_test::Stored stored) {
        // The old scene goes first, so that none of its components meets the new values; the store
        // is filled before the load, so that the new components start from it.
        engine::SceneManager::UnloadAll();
        menu_test::Seed(prefs(), stored);
        test->LoadScene(menu_test::MenuScene(), "RoadSelect", 4);
        test->Frames(1);
    }
    engine::PrefStore& prefs() { return test->Engine().Prefs(); }
    engine::SceneObject& At(const std::string& path) {
        return testing_support::Found(test->Scene().Find("Canvas/" + path), path);
    }
    // Counts the parents' state too: a button whose own flag is on is not shown while its dialog
    // is closed.
    bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
    std::string Text(const std::string& path) {
        return testing_support::Found(At(path).GetComponent<engine::TextLabel>(), "TextLabel")
            .GetText();
    }
    game::UnlockMenuBehaviour& unlock() {
        return testing_support::Found(At("Unlock").GetComponent<game::UnlockMenuBehaviour>(),
                                      "game::UnlockMenuBehaviour");
    }
    game::RoadSelecMenuBehaviour& roads() {
        return testing_support::Found(At("Menu").GetComponent<game::RoadSelecMenuBehaviour>(),
                                      "game::RoadSelecMenuBehaviour");
    }
    game::Market& market() {
        return testing_support::Found(At("Shop").GetComponent<game::Market>(), "game::Market");
    }
    void OpenShop() {
        market().viewMarket();
        test->Frames(1);
    }
};

TEST_F(CoinSpending, ALockedRoadOffersItsUnlockOnlyWhenTheBalanceCoversThePrice) {
    struct Case {
        int coins;
        bool offered;
    };
    // The price itself, one coin less, and well above: 25000 leaves 0, 24999 is refused and stays,
    // 90000 leaves 65000.
    for (Case c : {Case{25000, true}, Case{24999, false}, Case{90000, true}}) {
        SCOPED_TRACE(c.coins);
        Enter({.coins = c.coins});
        roads().AsphaltRoadOnSelect();
        EXPECT_TRUE(Shown("Unlock/Dialog"));
        EXPECT_EQ(Text("Unlock/Dialog/Price"), "25000");
        EXPECT_EQ(Shown("Unlock/Dialog/Ok"), c.offered);
        EXPECT_EQ(Shown("Unlock/Dialog/BuyCoins"), !c.offered);
        // Called in the refused case too, where the Ok button is hidden: the handler has to check
        // the balance itself and leave flag and coins alone.
        unlock().OkOnClick();
        EXPECT_EQ(prefs().GetInt("asphaltRoadState"), c.offered ? 1 : 0);
        EXPECT_EQ(prefs().GetInt("numberOfCoins"), c.offered ? c.coins - 25000 : c.coins);
        EXPECT_EQ(Shown("Unlock/Dialog"), !c.offered) << "a refused confirm leaves it open";
        test->Frames(1);
        EXPECT_EQ(Shown("Menu/AsphaltLock"), !c.offered);
        EXPECT_EQ(Shown("Menu/AsphaltInfo"), c.offered);
    }
}

TEST_F(CoinSpending, EachLockedRoadAsksItsOwnPrice) {
    struct Case {
        void (game::RoadSelecMenuBehaviour::*press)();
        game::Roads road;
        const char* price;
    };
    // Ten coins cover none of the prices, so each press can do no more than open the dialog with
    // its price.
    Enter({.coins = 10});
    for (Case c :
         {Case{&game::RoadSelecMenuBehaviour::AsphaltRoadOnSelect, game::AsphaltRoad, "25000"},
          Case{&game::RoadSelecMenuBehaviour::IcedRoadOnSelect, game::IcedRoad, "50000"},
          Case{&game::RoadSelecMenuBehaviour::DesertRoadOnSelect, game::DesertRoad, "75000"}}) {
        (roads().*c.press)();
        EXPECT_EQ(unlock().selectedRoad, c.road);
        EXPECT_EQ(Text("Unlock/Dialog/Price"), c.price);
        unlock().Close();
    }
    roads().GrassRoadOnSelect();
    EXPECT_TRUE(engine::SceneManager::LoadPending()) << "grass is open from the start";
}

TEST_F(CoinSpending, AnUnlockReachesTheFileWholeInOneFrame) {
    Enter({.coins = 30000});
    // Another frame and a flush write out what the seeding and the menu's start left pending.
    // Without them those writes could add to the later count, which would then say nothing about
    // the unlock.
    test->Frames(1);
    prefs().Flush();
    const long committed = prefs().CommittedTransactions();
    unlock().UnlockAsphaltRoad();
    unlock().OkOnClick();
    EXPECT_EQ(prefs().CommittedTransactions(), committed) << "nothing reaches the file mid-frame";
    test->Frames(1);
    prefs().Flush();
    // One commit for both values is the point: with two, a kill between them could leave a road
    // opened for free, or coins taken for a road still locked.
    EXPECT_EQ(prefs().CommittedTransactions(), committed + 1) << "the flag and the coins together";
    // The file is the game's alone while it runs: read once the engine has let go of it.
    test->Engine().SetPrefs(engine::PrefStore::Open(""));
    auto after = engine::PrefStore::Open(file);
    EXPECT_EQ(after->GetInt("asphaltRoadState"), 1);
    EXPECT_EQ(after->GetInt("numberOfCoins"), 5000);
}

TEST_F(CoinSpending, OnlyTheFirstRoadBoughtGraduatesThePlayer) {
    // Enter is not used here, because this test needs the pop-up manager in the scene and the
    // graduation flag set before the load. The order of the steps is the same.
    engine::SceneManager::UnloadAll();
    menu_test::Seed(prefs(), {.coins = 80000, .hearts = 2});
    // The value runs against the name: 0 is a player who has not graduated yet, and the first
    // purchase turns it to 1.
    prefs().SetInt("notGraduated", 0);
    test->LoadScene(menu_test::MenuScene(kGraduationPopUps), "RoadSelect", 4);
    test->Frames(1);
    unlock().UnlockAsphaltRoad();
    unlock().OkOnClick();
    EXPECT_TRUE(Shown("LineAnim")) << "the graduation begins in the frame of the confirm";
    EXPECT_EQ(prefs().GetInt("notGraduated"), 1);
    // Long enough for the whole graduation, which hands its hearts out over game time: 2 + 10 = 12
    // hearts, and 80000 - 25000 = 55000 coins.
    test->Seconds(10);
    EXPECT_EQ(prefs().GetInt("numberOfHealths"), 12) << "ten hearts for graduating";
    EXPECT_EQ(prefs().GetInt("numberOfCoins"), 55000);

    unlock().UnlockIcedRoad();
    unlock().OkOnClick();
    EXPECT_EQ(prefs().GetInt("icedRoadState"), 1);
    EXPECT_FALSE(Shown("LineAnim"));
    test->Seconds(10);
    EXPECT_EQ(prefs().GetInt("numberOfHealths"), 12) << "a second road graduates nobody";
    EXPECT_EQ(prefs().GetInt("numberOfCoins"), 5000);
}

TEST_F(CoinSpending, AHeartProductIsConfirmedThenBought) {
    Enter({.coins = 80000, .hearts = 10});
    OpenShop();
    // Choosing a product fills in and opens the confirmation; coins and hearts move with
    // BuyButtonOnClick.
    market().Heart5ProductSelect();
    EXPECT_TRUE(Shown("Shop/Confirm"));
    EXPECT_EQ(Text("Shop/Confirm/Amount"), "5");
    EXPECT_EQ(Text("Shop/Confirm/Price"), "75000");
    EXPECT_TRUE(Shown("Shop/Confirm/Heart"));
    EXPECT_TRUE(Shown("Shop/Confirm/Unit"));
    market().BuyButtonOnClick();
    EXPECT_EQ(prefs().GetInt("numberOfCoins"), 5000);
    EXPECT_EQ(prefs().GetInt("numberOfHealths"), 15) << "not capped";
    EXPECT_FALSE(Shown("Shop/Confirm"));
    EXPECT_TRUE(Shown("Shop/Done"));
    market().OkMenuOnClose();
    EXPECT_FALSE(Shown("Shop/Done"));
}

TEST_F(CoinSpending, ATooLowBalanceOpensTheInfoPanelAndKeepsTheSelection) {
    // 49999 covers one heart but not three, so the same balance shows both answers.
    Enter({.coins = 49999});
    OpenShop();
    market().Heart1ProductSelect();
    EXPECT_EQ(market().selectedProduct, game::Market::product1Heart);
    // Closing the confirmation does not clear the selection, and the refused product that follows
    // does not take its place.
    market().ConfirmMenuCloseOnClick();
    market().Heart3ProductSelect();
    EXPECT_TRUE(Shown("Shop/Info"));
    EXPECT_FALSE(Shown("Shop/Confirm"));
    EXPECT_EQ(market().selectedProduct, game::Market::product1Heart);
    market().InfoMenuOnClick();
    EXPECT_FALSE(Shown("Shop/Info"));
}

TEST_F(CoinSpending, NoPurchaseWithoutTheCoins) {
    Enter({.coins = 25000, .hearts = 2});
    OpenShop();
    market().BuyButtonOnClick();
    EXPECT_EQ(prefs().GetInt("numberOfHealths"), 2) << "nothing selected yet";
    market().Heart1ProductSelect();
    // Coins spent elsewhere while the confirmation stands open.
    testing_support::Found(test->Scene().FindComponent<game::GameController>(), "GameController")
        .PlayerDecreaseCoins(1);
    // The balance covered the price when the confirmation opened and is now 24999, one short. The
    // purchase has to check again at this moment, as the earlier check is out of date.
    market().BuyButtonOnClick();
    EXPECT_EQ(prefs().GetInt("numberOfCoins"), 24999);
    EXPECT_EQ(prefs().GetInt("numberOfHealths"), 2);
    EXPECT_FALSE(Shown("Shop/Done"));
    market().closeMarket();
    EXPECT_FALSE(At("Shop").ActiveSelf());
}

// The child's side of a kill: a menu with 30000 coins on disk, the asphalt road confirmed,
// then frames at a phone's pace until the parent kills it.
void ConfirmAsphaltAndPlayOn(const std::string& path, int report) {
    testing_support::TestEngine te(path);
    menu_test::Seed(te.Engine().Prefs(), {.coins = 30000});
    te.LoadScene(menu_test::MenuScene(), "RoadSelect", 4);
    te.Frames(1);
    te.Engine().Prefs().Flush(); // the balance before the unlock, on disk
    auto* unlock = testing_support::Found(te.Scene().Find("Canvas/Unlock"), "Canvas/Unlock")
                       .GetComponent<game::UnlockMenuBehaviour>();
    unlock->UnlockAsphaltRoad();
    unlock->OkOnClick();
    // The byte says whether the confirm took effect in memory, and its arrival tells the parent
    // that the confirm is done; the kill times are counted from it.
    const char confirmed = te.Engine().Prefs().GetInt("asphaltRoadState") == 1 ? 1 : 0;
    // _exit leaves without destructors or exit handlers, so the child neither tidies the store up
    // nor runs the test program's own shutdown.
    if (write(report, &confirmed, 1) != 1) _exit(3);
    // The unlock is still in memory here and reaches the file through the frames that follow, so
    // they have to go on for the kills to fall before, during and after its commit.
    testing_support::PlayOnAtPhonePace([&] { te.Frames(1); });
}

TEST(UnlockKilled, LeavesTheRoadClosedWithItsCoinsOrOpenWithTheCoinsTaken) {
    // SPRINTWAY_UNLOCK_KILLS=50 runs a fuller series; the suite runs a lighter one. Kills land
    // 0 to 100 ms after the confirm: over the next frames' commits.
    int before = 0, after = 0;
    const int kills = testing_support::RunKillSeries(
        {.sizeVariable = "SPRINTWAY_UNLOCK_KILLS", .windowSeconds = 0.1}, ConfirmAsphaltAndPlayOn,
        [&](const testing_support::KilledRound& killed) {
            auto store = engine::PrefStore::Open(
                killed.store, engine::PrefStoreOptions{engine::PrefDiskWrites::MainThread});
            const int road = store->GetInt("asphaltRoadState");
            const int coins = store->GetInt("numberOfCoins");
            // The two states a kill may leave: 0 with 30000, or 1 with 5000. A mix, such as an
            // open road with 30000 coins, means that half of the unlock was written.
            const bool closed = road == 0 && coins == 30000;
            const bool open = road == 1 && coins == 5000;
            before += closed;
            after += open;
            EXPECT_TRUE(closed || open)
                << "round " << killed.round << ", killed " << killed.secondsAfterWord
                << " s after the confirm: asphaltRoadState " << road << ", coins " << coins;
        });
    std::cout << "unlock kills: " << kills << ", " << before << " before the unlock, " << after
              << " with road and coins, " << kills - before - after << " torn\n";
}

// The child's side of a kill in the graduation: 30000 coins and 3 hearts on disk, the asphalt
// road confirmed (the graduation starts in that frame), then frames of 1/60 s at eight times a
// phone's pace, so that the 9.5 s of the graduation pass in about 1.2 s, until the kill.
void GraduateAndPlayOn(const std::string& path, int report) {
    testing_support::TestEngine te(path);
    menu_test::Seed(te.Engine().Prefs(), {.coins = 30000, .hearts = 3});
    te.LoadScene(menu_test::MenuScene(kGraduationPopUps), "RoadSelect", 4);
    te.Frames(1);
    te.Engine().Prefs().Flush();
    auto* unlock = testing_support::Found(te.Scene().Find("Canvas/Unlock"), "Canvas/Unlock")
                       .GetComponent<game::UnlockMenuBehaviour>();
    unlock->UnlockAsphaltRoad();
    unlock->OkOnClick();
    const char confirmed = te.Engine().Prefs().GetInt("notGraduated") == 1 ? 1 : 0;
    if (write(report, &confirmed, 1) != 1) _exit(3);
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        // 16667 / 8 gives 2083 microseconds a frame. Each deadline follows from the one before,
        // not from the present time, so a late frame is caught up and the pace does not drift.
        next += std::chrono::microseconds(16667 / 8);
        std::this_thread::sleep_until(next);
        te.Frames(1);
    }
}

TEST(GraduationKilled, HeartsNotYetGivenAreGivenAtTheNextStart) {
    // SPRINTWAY_GRADUATION_KILLS=60 runs a fuller series; the suite runs a lighter one. Kills
    // land over the 10.5 s of game time after the confirm: the unlock's commit, the line
    // animation, each of the ten hearts and the pop-up after them.
    int beforeConfirm = 0, noHeartYet = 0, amongHearts = 0, allGiven = 0, lost = 0;
    const int kills = testing_support::RunKillSeries(
        {.sizeVariable = "SPRINTWAY_GRADUATION_KILLS", .windowSeconds = 10.5 / 8},
        GraduateAndPlayOn, [&](const testing_support::KilledRound& killed) {
            // Copied out so that the store is closed at the end of the block; the engine started
            // further down opens the same file.
            int road = 0, coins = 0, hearts = 0, owed = 0, graduated = 0;
            {
                auto store = engine::PrefStore::Open(
                    killed.store, engine::PrefStoreOptions{engine::PrefDiskWrites::MainThread});
                road = store->GetInt("asphaltRoadState");
                coins = store->GetInt("numberOfCoins");
                hearts = store->GetInt("numberOfHealths");
                owed = store->GetInt("healthsOwed");
                graduated = store->GetInt("notGraduated");
            }
            const std::string where = "round " + std::to_string(killed.round) + ", killed " +
                                      std::to_string(killed.secondsAfterWord) +
                                      " s after the confirm: road " + std::to_string(road) +
                                      ", coins " + std::to_string(coins) + ", hearts " +
                                      std::to_string(hearts) + ", owed " + std::to_string(owed);
            // A closed road means the unlock was not committed, so nothing that belongs to it may
            // be there either. With no graduation on disk there is nothing owed, and the round
            // ends here.
            if (road == 0) {
                ++beforeConfirm;
                EXPECT_TRUE(coins == 30000 && hearts == 3 && owed == 0 && graduated == 0) << where;
                return;
            }
            // Ten hearts are owed from the unlock's commit on, and each one given has to lower the
            // debt in the same commit. After four, for example, 7 + 6 = 13; a heart counted twice
            // or dropped would break the sum.
            EXPECT_TRUE(coins == 5000 && graduated == 1 && hearts + owed == 13) << where;
            if (hearts == 3)
                ++noHeartYet;
            else if (hearts < 13)
                ++amongHearts;
            else
                ++allGiven;
            // The next start of the menu gives what was still owed.
            testing_support::TestEngine again(killed.store);
            // The pop-up manager is in this scene as well, and a single frame is enough: the debt
            // is paid at once, not spread over seconds as in the graduation.
            again.LoadScene(menu_test::MenuScene(kGraduationPopUps), "RoadSelect", 4);
            again.Frames(1);
            const int after = again.Engine().Prefs().GetInt("numberOfHealths");
            EXPECT_EQ(after, 13) << where;
            // The key is removed once paid, so a further start finds no debt to pay again.
            EXPECT_FALSE(again.Engine().Prefs().HasKey("healthsOwed")) << where;
            lost += 13 - after;
        });
    std::cout << "graduation kills: " << kills << ", " << beforeConfirm
              << " before the unlock's commit, " << noHeartYet << " before the first heart, "
              << amongHearts << " among the hearts, " << allGiven << " after the tenth; " << lost
              << " hearts lost after the next start\n";
}

} // namespace
