// A store left where earlier versions kept it moves to today's place with its journal, once,
// and a store already at today's place is never overwritten.
#include "engine/device/StoreRelocation.h"
#include "engine/core/Engine.h"
#include "engine/device/PrefStore.h"
#include "tests/engine/device/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

using device_tests::TempFolder;
using engine::RelocateStore;
using engine::StoreRelocation;
namespace fs = std::filesystem;

void WriteCoins(const std::string& path, int coins) {
    auto store = engine::PrefStore::Open(path);
    store->SetInt("numberOfCoins", coins);
    store->Flush();
}
int ReadCoins(const std::string& path) {
    return engine::PrefStore::Open(path)->GetInt("numberOfCoins");
}

class StoreRelocationTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder.Ok()); }
    TempFolder folder;
    std::string oldFile = folder.File("Sprintway/Sprintway/prefs.sqlite");
    std::string newFile = folder.File("sprintway/prefs.sqlite");
};

TEST_F(StoreRelocationTest, TheOldStoreMovesWithItsJournal) {
    fs::create_directories(fs::path(oldFile).parent_path());
    WriteCoins(oldFile, 1234);
    // A journal that was not yet folded into the file holds the last changes: it must come too.
    std::ofstream(oldFile + "-wal") << "journal";
    EXPECT_EQ(RelocateStore(oldFile, newFile), StoreRelocation::Moved);
    EXPECT_FALSE(fs::exists(oldFile));
    EXPECT_FALSE(fs::exists(oldFile + "-wal"));
    EXPECT_TRUE(fs::exists(newFile + "-wal"));
    fs::remove(newFile + "-wal");
    EXPECT_EQ(ReadCoins(newFile), 1234);
    // Done once: the next start finds nothing to move.
    EXPECT_EQ(RelocateStore(oldFile, newFile), StoreRelocation::NothingOld);
}

TEST_F(StoreRelocationTest, AStoreAtTheNewPlaceWins) {
    fs::create_directories(fs::path(oldFile).parent_path());
    fs::create_directories(fs::path(newFile).parent_path());
    WriteCoins(oldFile, 10);
    WriteCoins(newFile, 20);
    EXPECT_EQ(RelocateStore(oldFile, newFile), StoreRelocation::NewInUse);
    EXPECT_EQ(ReadCoins(newFile), 20);
    EXPECT_EQ(ReadCoins(oldFile), 10) << "the old store is left alone, not lost";
}

TEST_F(StoreRelocationTest, NothingToMoveAndNowhereToMoveTo) {
    EXPECT_EQ(RelocateStore(oldFile, newFile), StoreRelocation::NothingOld);
    EXPECT_FALSE(fs::exists(newFile));

    // The new place's folder is a file: the old store stays whole where it was.
    fs::create_directories(fs::path(oldFile).parent_path());
    WriteCoins(oldFile, 77);
    std::ofstream(folder.File("sprintway")) << "not a folder";
    EXPECT_EQ(RelocateStore(oldFile, newFile), StoreRelocation::Failed);
    EXPECT_EQ(ReadCoins(oldFile), 77);
}

// What a player meets on Linux: the first start of this version finds the old store under
// the user's data folder, moves it to the game's own folder and tidies the empty old ones.
TEST_F(StoreRelocationTest, TheFirstStartMovesThePlayersStore) {
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::string saved = before ? before : "";
    setenv("XDG_DATA_HOME", folder.File("").c_str(), 1);
    fs::create_directories(fs::path(oldFile).parent_path());
    WriteCoins(oldFile, 4000);

    const std::string path = engine::DefaultPrefsPath();
    EXPECT_EQ(fs::path(path), fs::path(newFile));
    EXPECT_EQ(ReadCoins(path), 4000);
    EXPECT_FALSE(fs::exists(folder.File("Sprintway"))) << "the emptied old folders are removed";
    EXPECT_EQ(engine::DefaultPrefsPath(), path) << "and later starts find it in place";
    EXPECT_FALSE(fs::exists(folder.File("Sprintway")));

    if (before)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

} // namespace
