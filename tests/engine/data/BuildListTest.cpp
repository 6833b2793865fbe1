// The build list is data like a scene: every way build.json can be wrong gets a message that
// names the file and the place, and a bad file changes nothing the game already had.
#include "engine/data/BuildList.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/physics/ApplyBuildList.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Feeds build-list JSON to ParseBuildList and compares either the parsed list or the exact error
// text. A result carries an optional list and an error string, and a refused text leaves the list
// empty. The parsing tests need no running engine, while the tests that read a file or apply a
// list create a TestEngine first. The last test follows a list through ApplyBuildList into the
// scene names, layer names and collision masks that the engine then reports. That state is reached
// through static and free functions, so what a check sees depends on the calls made before it.
TEST(BuildList, ScenesLayersAndCollisionsAreRead) {
    auto result = engine::ParseBuildList(
        R"({"scenes": [{"name": "Splash", "file": "scenes/Splash.json"},
                       {"name": "Level1", "file": "scenes/Level1.json"}],
            "layers": ["Default", "Ground", "Player"],
            "layerCollisions": {"Player": ["Ground"]}})",
        "build.json");
    // Stops the test on a failed parse, because the next line dereferences the optional list.
    ASSERT_TRUE(result.list) << result.error;
    const engine::BuildList& list = *result.list;
    ASSERT_EQ(list.scenes.size(), 2u);
    EXPECT_EQ(list.scenes[1].name, "Level1");
    EXPECT_EQ(list.scenes[1].file, "scenes/Level1.json");
    EXPECT_EQ(list.layers, (std::vector<std::string>{"Default", "Ground", "Player"}));
    ASSERT_EQ(list.layerCollisions.size(), 1u);
    // A layer's index is its position in "layers", so "Player" is 2 and "Ground" is 1. The entry
    // is therefore stored under key 2 with the mask 1 << 1, which is 2.
    EXPECT_EQ(list.layerCollisions.at(2).bits, 1u << 1);
}

TEST(BuildList, MalformedFilesAreNamedWithTheirPlace) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Byte positions count from 1. The first text is 12 bytes long, so byte 13 is the end of the
    // input, and in the third the stray second "]" is byte 14. The last case holds the JSON escape
    // for a newline, which the message must show as \x0a so that it stays on one line.
    const Case cases[] = {
        {"{\"scenes\": [", "build.json: /: not valid JSON (byte 13)"},
        {"[]", "build.json: /: expected {\"scenes\": [...]}"},
        {R"({"scenes": []], "extra": 1})", "build.json: /: not valid JSON (byte 14)"},
        {R"({"scenes": [], "scenez": 1})", "build.json: /scenez: unknown key"},
        {R"({"layers": []})", "build.json: /scenes: expected a list of scenes"},
        {R"({"scenes": [3]})", "build.json: /scenes/0: expected {\"name\": text, \"file\": text}"},
        {R"({"scenes": [{"file": "scenes/A.json"}]})",
         "build.json: /scenes/0: a scene needs \"name\""},
        {R"({"scenes": [{"name": "A"}]})", "build.json: /scenes/0: a scene needs \"file\""},
        {R"({"scenes": [{"name": "A", "file": 7}]})",
         "build.json: /scenes/0/file: expected a text"},
        {R"({"scenes": [{"name": "", "file": "a.json"}]})",
         "build.json: /scenes/0/name: expected a text"},
        {R"({"scenes": [{"name": "A", "file": "a.json", "index": 2}]})",
         "build.json: /scenes/0/index: unknown key"},
        {R"({"scenes": [{"name": "A", "file": "a.json"}, {"name": "A", "file": "b.json"}]})",
         "build.json: /scenes/1/name: a second scene named \"A\""},
        {R"({"scenes": [], "layers": "Default"})",
         "build.json: /layers: expected up to 32 layer names"},
        {R"({"scenes": [], "layers": ["Default", 1]})", "build.json: /layers/1: expected a text"},
        {R"({"scenes": [], "layers": ["Default", "Ground", "Ground"]})",
         "build.json: /layers/2: a second layer named \"Ground\""},
        {R"({"scenes": [], "layers": ["Default"], "layerCollisions": []})",
         "build.json: /layerCollisions: expected an object of layer lists"},
        {R"({"scenes": [], "layers": ["Default"], "layerCollisions": {"Lava": []}})",
         "build.json: /layerCollisions/Lava: unknown layer \"Lava\""},
        {R"({"scenes": [], "layers": ["Default"], "layerCollisions": {"Default": "Default"}})",
         "build.json: /layerCollisions/Default: expected a list of layer names"},
        {R"({"scenes": [], "layers": ["Default"], "layerCollisions": {"Default": ["Lava"]}})",
         "build.json: /layerCollisions/Default/0: unknown layer \"Lava\""},
        {R"({"scenes": [], "layers": ["Default"], "layerCollisions": {"Default": [0]}})",
         "build.json: /layerCollisions/Default/0: expected a layer name"},
        {R"({"scenes": [{"name": "A\nB", "file": "a.json"}, {"name": "A\nB", "file": "a.json"}]})",
         "build.json: /scenes/1/name: a second scene named \"A\\x0aB\""},
    };
    for (const Case& c : cases) {
        auto result = engine::ParseBuildList(c.text, "build.json");
        EXPECT_FALSE(result.list) << c.text;
        EXPECT_EQ(result.error, c.error) << c.text;
    }
    // Builds "L0" to "L32", one name more than the limit of 32. The names all differ, so the
    // duplicate-name rule cannot be what refuses them.
    std::string thirtyThree;
    for (int i = 0; i < 33; ++i)
        thirtyThree += std::string(i ? ", " : "") + "\"L" + std::to_string(i) + "\"";
    EXPECT_EQ(
        engine::ParseBuildList(R"({"scenes": [], "layers": [)" + thirtyThree + "]}", "build.json")
            .error,
        "build.json: /layers: expected up to 32 layer names");
}

TEST(BuildList, AFileThatCannotBeReadSaysWhere) {
    testing_support::TestEngine test;
    auto result = engine::LoadBuildListFile("missing/build.json");
    EXPECT_FALSE(result.list);
    // Searching backwards from position 0 can match only at the start, so this is a prefix check
    // that leaves the end of the message open.
    EXPECT_EQ(result.error.rfind("missing/build.json: cannot read ", 0), 0u) << result.error;
}

TEST(BuildList, TheGamesOwnFileBecomesTheEnginesLists) {
    testing_support::TestEngine test; // which loads assets/build.json
    EXPECT_EQ(engine::SceneManager::BuildIndexOf("Splash"), 0);
    EXPECT_EQ(engine::SceneManager::BuildIndexOf("Level1"), 1);
    // Asks only that the layer is known and is not layer 0; an unknown name would give -1 and fail
    // too.
    EXPECT_GE(engine::LayerIndex("Player"), 1);

    // Applying another list replaces the layers and the matrix, not only what it names.
    auto other = engine::ParseBuildList(
        R"({"scenes": [{"name": "Only", "file": "scenes/Only.json"}],
            "layers": ["Default", "Lava"], "layerCollisions": {"Lava": ["Default"]}})",
        "other.json");
    ASSERT_TRUE(other.list) << other.error;
    // Layer 0 is "Default", which the new list does not use as a key in "layerCollisions". If
    // applying merely patched the named layers, this zero mask would survive and the final check
    // would catch it.
    engine::Physics2D::SetLayerCollisionMask(0, engine::LayerMask{0});
    engine::ApplyBuildList(*other.list);
    // An unlisted name gives -1. "Splash" must be gone and "Only" must take index 0, which rules
    // out appending to the old list.
    EXPECT_EQ(engine::SceneManager::BuildIndexOf("Splash"), -1);
    EXPECT_EQ(engine::SceneManager::BuildIndexOf("Only"), 0);
    EXPECT_EQ(engine::LayerIndex("Player"), -1);
    EXPECT_EQ(engine::LayerIndex("Lava"), 1);
    // "Lava" is layer 1 and lists "Default", layer 0, so its mask is 1 << 0, which is 1.
    EXPECT_EQ(engine::Physics2D::LayerCollisionMask(1).bits, 1u);
    EXPECT_EQ(engine::Physics2D::LayerCollisionMask(0), engine::LayerMask{});
}

} // namespace
