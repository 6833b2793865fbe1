// The program finds its assets beside itself, under its install prefix, or in the tree it
// was built from, in that order, so an installed copy never reads a build machine's folder.
#include "app/AssetLocation.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class AssetLocation : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() /
                ("sprintway-assets-" + std::to_string(::getpid()) +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "usr" / "games");
    }
    void TearDown() override { fs::remove_all(root_); }
    void MakeAssets(const fs::path& folder) {
        fs::create_directories(folder);
        std::ofstream(folder / "build.json") << "{}";
    }
    std::string Games() const { return (root_ / "usr" / "games").string() + "/"; }
    fs::path root_;
};

TEST_F(AssetLocation, InstalledProgramReadsItsPrefixsShareFolder) {
    MakeAssets(root_ / "usr" / "share" / "games" / "sprintway");
    EXPECT_EQ(FindAssetRoot(Games(), "/src/assets"),
              (root_ / "usr" / "share" / "games" / "sprintway").string());
}

TEST_F(AssetLocation, AssetsBesideTheProgramComeFirst) {
    MakeAssets(root_ / "usr" / "share" / "games" / "sprintway");
    MakeAssets(root_ / "usr" / "games" / "assets");
    EXPECT_EQ(FindAssetRoot(Games(), "/src/assets"), (root_ / "usr" / "games" / "assets").string());
}

TEST_F(AssetLocation, WithoutBuildListAFolderDoesNotCountAndTheBuiltInOneStands) {
    // An empty folder of the right name (a half-removed install) is no asset folder.
    fs::create_directories(root_ / "usr" / "share" / "games" / "sprintway");
    EXPECT_EQ(FindAssetRoot(Games(), "/src/assets"), "/src/assets");
    EXPECT_EQ(FindAssetRoot("", "/src/assets"), "/src/assets");
}

} // namespace
