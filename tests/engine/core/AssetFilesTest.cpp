// What scene data may make the game open: files inside the asset folder, and nothing else, even
// by way of a link; and never something that is not a file, which could hang the game.
#include "engine/core/Assets.h"
#include "engine/data/SceneLoader.h"
#include "tests/engine/device/TempFolder.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Builds a real asset folder with a second folder beside it, then asks for files by links, pipes,
// folders and odd names. Most names are tried twice: straight through ReadAsset, and as a template
// named in a scene, where the refusal must come back as an error text. SetUp points the engine at
// the temporary root, so it has to run after the engine member exists.
class AssetFiles : public testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here skips the test body, so no test runs without its folder.
        ASSERT_TRUE(folder.Ok());
        fs::create_directories(root + "/templates");
        fs::create_directories(outside);
        Write(root + "/templates/piece.json", R"({"name": "Piece"})");
        Write(outside + "/secret.json", R"({"name": "Secret"})");
        engine::SetAssetRoot(root);
    }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::string LoadError(const std::string& templateFile) {
        auto result = engine::BuildSceneFromText(
            R"({"objects": [{"template": ")" + templateFile + R"("}]})", "scene.json", "S", 0);
        EXPECT_EQ(result.scene, nullptr);
        return result.error;
    }

    testing_support::TestEngine test;
    device_tests::TempFolder folder;
    // Both paths are built from the folder, so it must stay declared above them.
    std::string root = folder.File("assets");
    std::string outside = folder.File("elsewhere");
};

TEST_F(AssetFiles, LinksInsideTheFolderAreFollowedAndLinksOutOfItRefused) {
    fs::create_symlink(root + "/templates/piece.json", root + "/templates/same.json");
    // A relative target is resolved from the link's own directory, here the root.
    fs::create_symlink("templates/piece.json", root + "/relative.json");
    fs::create_symlink(outside + "/secret.json", root + "/templates/secret.json");
    // Climbs from templates to the root, then to the folder that holds it, and down into the
    // neighbour.
    fs::create_symlink("../../elsewhere/secret.json", root + "/templates/climb.json");
    // Here the link is a directory in the middle of the path; the last name is an ordinary file,
    // so checking only that one would miss it.
    fs::create_directory_symlink(outside, root + "/linked");
    // Points inside the root, but at a file that does not exist.
    fs::create_symlink(root + "/templates/gone.json", root + "/templates/dangling.json");

    EXPECT_TRUE(engine::ReadAsset("templates/same.json"));
    EXPECT_TRUE(engine::ReadAsset("relative.json"));
    for (const char* refused : {"templates/secret.json", "templates/climb.json",
                                "linked/secret.json", "templates/dangling.json"}) {
        EXPECT_FALSE(engine::ReadAsset(refused)) << refused;
        EXPECT_NE(LoadError(refused).find("cannot read"), std::string::npos) << refused;
    }
}

// If links are resolved in the file's path but not in the root's, the two no longer share a
// beginning, and each file would look as if it lay outside.
TEST_F(AssetFiles, ARootThatIsItselfALinkStillReadsItsOwnFiles) {
    const std::string alias = folder.File("alias");
    fs::create_directory_symlink(root, alias);
    engine::SetAssetRoot(alias);
    EXPECT_TRUE(engine::ReadAsset("templates/piece.json"));
}

TEST_F(AssetFiles, APipeOrAFolderIsRefusedWithoutOpeningIt) {
    // Opening a pipe for reading waits for a writer that never comes: the test would hang.
    ASSERT_EQ(mkfifo((root + "/templates/pipe.json").c_str(), 0600), 0);
    // The link stays inside the root, so only the kind of its target can get it refused.
    fs::create_symlink(root + "/templates/pipe.json", root + "/templates/to-pipe.json");
    for (const char* refused :
         {"templates/pipe.json", "templates/to-pipe.json", "templates", "templates/"}) {
        EXPECT_FALSE(engine::ReadAsset(refused)) << refused;
        EXPECT_NE(LoadError(refused).find("cannot read"), std::string::npos) << refused;
    }
    // An absolute path to a device that never runs out of bytes: reading it to the end would not
    // finish.
    EXPECT_FALSE(engine::ReadAsset("/dev/zero"));
}

TEST_F(AssetFiles, ControlBytesInANameArePrintedEscapedOnOneLine) {
    // After C++ and then JSON unescaping, the name holds a real zero byte and a real newline; the
    // message must show them as \x00 and \x0a.
    const std::string error = LoadError("templates/a\\u0000b\\n.json");
    EXPECT_EQ(error.find('\0'), std::string::npos);
    EXPECT_EQ(error.find('\n'), std::string::npos);
    EXPECT_NE(error.find("templates/a\\x00b\\x0a.json: cannot read"), std::string::npos) << error;

    // Keys from the scene text go through the same escaping. An escape byte printed raw could
    // change the terminal's colours.
    auto result = engine::BuildSceneFromText("{\"objects\": [], \"a\\u0000\\u001b[31m\": 1}",
                                             "scene.json", "S", 0);
    EXPECT_EQ(result.error, "scene.json: /a\\x00\\x1b[31m: unknown key");
}

} // namespace
