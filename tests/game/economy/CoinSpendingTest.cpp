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

#include <filesystem>
#include <gtest/gtest.h>
#include <iostream>
#include <unistd.h>

namespace {

// Runs the menu on an engine whose preferences live in a real SQLite file. A test seeds the store
// and loads the menu through Enter, calls the handlers behind the buttons, then reads the result
// both from the stored keys and from the panels shown. The file lets a test open a second store on
// it and see what has really been committed.
class CoinSpending : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time off each other's file; within
    // one process SetUp removes what an earlier test left.
    std::string file = (std::filesystem::temp_directory_path() /
                        ("coin_spending_" + std::to_string(::getpid()) + ".sqlite"))
                           .string();
    std::unique_ptr<testing_support::TestEngine> test;

    void SetUp() override {
        std::filesystem::remove(file);
        test = std::make_unique<testing_support::TestEngine>(file);
    }
    void TearDown() override {
        // The engine goes first, so its store is closed before the files are removed. The -wal and
        // -shm files are the ones SQLite keeps beside a database in write-ahead mode.
        test.reset();
        for (const char* end : {"", "-wal", "-shm"})
            std::filesystem::remove(file + end);
    }
    // Can be called again within a test. The old scene is unloaded before the store is seeded, so
    // its components do not run on the new values, and the seed comes before the load, so the new
    // scene starts from it.
    void Enter(menu_test::Stored stored) {
        engine::SceneManager::UnloadAll();
        menu_test::Seed(prefs(), stored);
        test->LoadScene(menu_test::MenuScene(), "RoadSelect", 4);
        test->Frames(1);
    }
    engine::PrefStore& prefs() { return test->Engine().Prefs(); }
    engine::SceneObject& At(const std::string& path) {
        return testing_support::Found(test->Scene().Find("Canvas/" + path), path);
    }
    // True only if the parents are active too, so a widget inside a closed dialog counts as
    // hidden.
    bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
    std::string Text(const std::string& path) {
        return At(path).GetComponent<engine::TextLabel>()->GetText();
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
    // The exact price is enough and leaves 0; one coin less is refused and stays 24999; 90000
    // leaves 65000.
    for (Case c : {Case{25000, true}, Case{24999, false}, Case{90000, true}}) {
        SCOPED_TRACE(c.coins);
        Enter({.coins = c.coins});
        roads().AsphaltRoadOnSelect();
        EXPECT_TRUE(Shown("Unlock/Dialog"));
        EXPECT_EQ(Text("Unlock/Dialog/Price"), "25000");
        EXPECT_EQ(Shown("Unlock/Dialog/Ok"), c.offered);
        EXPECT_EQ(Shown("Unlock/Dialog/BuyCoins"), !c.offered);
        // Called even where the Ok button is hidden, so this tests the balance check inside the
        // confirm and not just the button's visibility.
        unlock().OkOnClick();
        EXPECT_EQ(prefs().GetInt("asphaltRoadState"), c.offered ? 1 : 0);
        EXPECT_EQ(prefs().GetInt("numberOfCoins"), c.offered ? c.coins - 25000 : c.coins);
        EXPECT_EQ(Shown("Unlock/Dialog"), !c.offered) << "a refused confirm leaves it open";
        // The stored values and the dialog change within the confirm, while the menu's lock and
        // info panels are checked after a frame has passed.
        test->Frames(1);
        EXPECT_EQ(Shown("Menu/AsphaltLock"), !c.offered);
        EXPECT_EQ(Shown("Menu/AsphaltInfo"), c.offered);
    }
}

TEST_F(CoinSpending, EachLockedRoadAsksItsOwnPrice) {
    struct Case {
        // A pointer to the handler, so that the three roads share one loop and each row still
        // presses its own button.
        void (game::RoadSelecMenuBehaviour::*press)();
        game::Roads road;
        const char* price;
    };
    // Ten coins buy none of the roads, yet the dialog has to name the road and its price all the
    // same.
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
    // An open road asks for a scene load instead of opening the dialog. The request is read before
    // any frame runs, so this test needs no road scene to load.
    EXPECT_TRUE(engine::SceneManager::LoadPending()) << "grass is open from the start";
}

TEST_F(CoinSpending, AnUnlockReachesTheFileWholeInOneFrame) {
    Enter({.coins = 30000});
    test->Frames(1);
    // Writes from the seed and the first frames are flushed before the count is taken, so the
    // difference below belongs to the unlock alone.
    prefs().Flush();
    const long committed = prefs().CommittedTransactions();
    unlock().UnlockAsphaltRoad();
    unlock().OkOnClick();
    // A second store on the same file sees what is committed, not what the running engine holds in
    // memory. It is closed again before the frame that commits.
    auto before = engine::PrefStore::Open(file);
    EXPECT_EQ(before->GetInt("asphaltRoadState"), 0) << "nothing reaches the file mid-frame";
    EXPECT_EQ(before->GetInt("numberOfCoins"), 30000);
    before.reset();
    test->Frames(1);
    prefs().Flush();
    // Two transactions would leave a moment when the file holds an open road with the coins still
    // there, or the coins gone and the road closed. After the single one it holds 30000 - 25000 =
    // 5000.
    EXPECT_EQ(prefs().CommittedTransactions(), committed + 1) << "the flag and the coins together";
    auto after = engine::PrefStore::Open(file);
    EXPECT_EQ(after->GetInt("asphaltRoadState"), 1);
    EXPECT_EQ(after->GetInt("numberOfCoins"), 5000);
}

TEST_F(CoinSpending, OnlyTheFirstRoadBoughtGraduatesThePlayer) {
    engine::SceneManager::UnloadAll();
    menu_test::Seed(prefs(), {.coins = 80000, .hearts = 2});
    // Despite its name, this key goes from 0 to 1 when the player graduates.
    prefs().SetInt("notGraduated", 0);
    // Enter is not used here because the menu needs more objects. MasterPopUp finds its parts by
    // path, so the names of the objects added must match the paths in its fields.
    test->LoadScene(menu_test::MenuScene(R"({"name": "PopUps", "components": [{"type":
        "MasterPopUp", "lineAnim": "Canvas/LineAnim", "heartAnim": "Canvas/HeartAnim",
        "emergymanager": "Canvas/Timer", "oclock": "Canvas/Clock", "bigExp": "Canvas/Welcome",
        "popUpGraduate": "Canvas/Graduate", "eventSystem": "Canvas/Events"}]},
        {"name": "LineAnim", "active": false}, {"name": "HeartAnim", "active": false},
        {"name": "Timer"}, {"name": "Clock"}, {"name": "Welcome", "active": false},
        {"name": "Graduate", "active": false}, {"name": "Events"})"),
                    "RoadSelect", 4);
    test->Frames(1);
    unlock().UnlockAsphaltRoad();
    unlock().OkOnClick();
    EXPECT_TRUE(Shown("LineAnim")) << "the graduation begins in the frame of the confirm";
    EXPECT_EQ(prefs().GetInt("notGraduated"), 1);
    test->Seconds(10);
    // Two hearts and ten more make 12, so the gift passes the cap of ten at which regeneration
    // stops. The coins fall by the road's price, from 80000 to 55000.
    EXPECT_EQ(prefs().GetInt("numberOfHealths"), 12) << "ten hearts for graduating";
    EXPECT_EQ(prefs().GetInt("numberOfCoins"), 55000);

    unlock().UnlockIcedRoad();
    unlock().OkOnClick();
    EXPECT_EQ(prefs().GetInt("icedRoadState"), 1);
    EXPECT_FALSE(Shown("LineAnim"));
    // As long a wait as after the first road, so hearts handed out late would show here too. The
    // coins go from 55000 to 5000 for the iced road.
    test->Seconds(10);
    EXPECT_EQ(prefs().GetInt("numberOfHealths"), 12) << "a second road graduates nobody";
    EXPECT_EQ(prefs().GetInt("numberOfCoins"), 5000);
}

TEST_F(CoinSpending, AHeartProductIsConfirmedThenBought) {
    Enter({.coins = 80000, .hearts = 10});
    OpenShop();
    market().Heart5ProductSelect();
    EXPECT_TRUE(Shown("Shop/Confirm"));
    EXPECT_EQ(Text("Shop/Confirm/Amount"), "5");
    EXPECT_EQ(Text("Shop/Confirm/Price"), "75000");
    EXPECT_TRUE(Shown("Shop/Confirm/Heart"));
    EXPECT_TRUE(Shown("Shop/Confirm/Unit"));
    // Coins and hearts change within this call: 80000 - 75000 = 5000 and 10 + 5 = 15, with no
    // frame in between.
    market().BuyButtonOnClick();
    EXPECT_EQ(prefs().GetInt("numberOfCoins"), 5000);
    EXPECT_EQ(prefs().GetInt("numberOfHealths"), 15) << "not capped";
    EXPECT_FALSE(Shown("Shop/Confirm"));
    EXPECT_TRUE(Shown("Shop/Done"));
    market().OkMenuOnClose();
    EXPECT_FALSE(Shown("Shop/Done"));
}

TEST_F(CoinSpending, ATooLowBalanceOpensTheInfoPanelAndKeepsTheSelection) {
    // Enough for one heart, not for three.
    Enter({.coins = 49999});
    OpenShop();
    market().Heart1ProductSelect();
    EXPECT_EQ(market().selectedProduct, game::Market::product1Heart);
    market().ConfirmMenuCloseOnClick();
    market().Heart3ProductSelect();
    EXPECT_TRUE(Shown("Shop/Info"));
    EXPECT_FALSE(Shown("Shop/Confirm"));
    // Neither closing the confirmation nor the refused press changes the selection, so a product
    // the player cannot pay for does not become the selected one.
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
    test->Scene().FindComponent<game::GameController>()->PlayerDecreaseCoins(1);
    // The balance is checked again at the purchase: the 25000 coins held at the selection are
    // 24999 by now, so nothing is taken and no heart is added.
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
    auto* unlock = te.Scene().Find("Canvas/Unlock")->GetComponent<game::UnlockMenuBehaviour>();
    unlock->UnlockAsphaltRoad();
    unlock->OkOnClick();
    // This byte tells the parent that the unlock is done in memory. No frame has run since the
    // confirm, so its commit is still to come, and the kill is timed from here.
    const char confirmed = te.Engine().Prefs().GetInt("asphaltRoadState") == 1 ? 1 : 0;
    // _exit skips destructors, so a child that cannot report does not write its store on the way
    // out.
    if (write(report, &confirmed, 1) != 1) _exit(3);
    testing_support::PlayOnAtPhonePace([&] { te.Frames(1); });
}

TEST(UnlockKilled, LeavesTheRoadClosedWithItsCoinsOrOpenWithTheCoinsTaken) {
    // SPRINTWAY_UNLOCK_KILLS=50 runs a fuller series; the suite runs a lighter one. Kills land
    // 0 to 100 ms after the confirm: over the next frames' commits.
    int before = 0, after = 0;
    // The series runs the function above as the child and hands each killed store to the lambda,
    // which reads what survived on disk.
    const int kills = testing_support::RunKillSeries(
        {.sizeVariable = "SPRINTWAY_UNLOCK_KILLS", .windowSeconds = 0.1}, ConfirmAsphaltAndPlayOn,
        [&](const testing_support::KilledRound& killed) {
            auto store = engine::PrefStore::Open(
                killed.store, engine::PrefStoreOptions{engine::PrefDiskWrites::MainThread});
            const int road = store->GetInt("asphaltRoadState");
            const int coins = store->GetInt("numberOfCoins");
            // Two states are whole: road 0 with 30000 coins, or road 1 with 5000. Road 1 with
            // 30000 would be a free road, and road 0 with 5000 would be coins lost.
            const bool closed = road == 0 && coins == 30000;
            const bool open = road == 1 && coins == 5000;
            before += closed;
            after += open;
            EXPECT_TRUE(closed || open)
                << "round " << killed.round << ", killed " << killed.secondsAfterWord
                << " s after the confirm: asphaltRoadState " << road << ", coins " << coins;
        });
    // The two counts show on which side of the commit the kills landed. Rounds in neither state
    // are counted as torn and have already failed the check above.
    std::cout << "unlock kills: " << kills << ", " << before << " before the unlock, " << after
              << " with road and coins, " << kills - before - after << " torn\n";
}

} // namespace
