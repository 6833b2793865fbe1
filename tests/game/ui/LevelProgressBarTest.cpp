// A level's HUD shows the way to the finish line where an endless road shows the best distance.
#include "game/ui/LevelProgressBar.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "tests/game/run/RunWorld.h"
#include "tests/support/Found.h"

using nlohmann::json;

namespace {

// Adds a progress bar and a best-distance icon to the standard run, then compares the bar's fill
// with the runner's real position.
class LevelProgressBarTest : public runtest::RunWorldTest {
protected:
    // The road and the finish line are set apart from each other, so a test can give one without
    // the other. The scene has to be edited before Build, which makes the objects from it.
    void BuildRun(const char* road, bool withFinish) {
        json scene = runtest::StandardRun();
        for (auto& object : scene["objects"]) {
            if (object["name"] == "Runner")
                for (auto& component : object["components"])
                    if (component["type"] == "Player") component["currentRoad"] = road;
            if (object["name"] == "HUD") {
                object["children"].push_back({{"name", "BestIcon"}});
                object["children"].push_back(
                    {{"name", "Progress"},
                     {"components",
                      {{{"type", "LevelProgressBar"},
                        {"fill", "/HUD/Progress/Fill"},
                        {"bestLabel", "/HUD/Best"},
                        {"bestIcon", "/HUD/BestIcon"}}}},
                     {"children",
                      {{{"name", "Fill"},
                        {"components", {{{"type", "UiImage"}, {"fillHorizontal", true}}}}}}}});
            }
        }
        // Puts the line at x = 60, the figure the expected fill is worked out from.
        if (withFinish)
            scene["objects"].push_back({{"name", "Finish"},
                                        {"position", {60, 0, 0}},
                                        {"components", {{{"type", "FinishLine"}}}}});
        Build(scene);
        // After this frame the bar has chosen which of the two displays is shown.
        Frames(1);
    }
    bool Shown(const char* path) { return Object(path).ActiveSelf(); }
    float Fill() {
        return testing_support::Found(Object("HUD/Progress/Fill").GetComponent<engine::UiImage>(),
                                      "UiImage")
            .Fill();
    }
};

TEST_F(LevelProgressBarTest, ALevelShowsTheWayToTheFinishInPlaceOfTheBestDistance) {
    BuildRun("StoneRoad", true);
    EXPECT_TRUE(Shown("HUD/Progress"));
    EXPECT_FALSE(Shown("HUD/Best"));
    EXPECT_FALSE(Shown("HUD/BestIcon"));
    EXPECT_NEAR(Fill(), 0, 0.01f);
    Seconds(5);
    // Share of the way covered, counted from the runner's start and not from x = 0: a start at 10
    // and a runner at 35 would give 25 / 50 = 0.5.
    const float done = (RunnerX() - Runner().StartPos()) / (60 - Runner().StartPos());
    // Makes sure the runner has moved far enough for the comparison to mean something.
    EXPECT_GT(done, 0.3f);
    EXPECT_NEAR(Fill(), done, 0.01f);
    Seconds(10); // past the finish (the finish line here stops no one)
    // Beyond the line the share passes 1, but the fill is held at exactly 1.
    EXPECT_EQ(Fill(), 1);
}

TEST_F(LevelProgressBarTest, AnEndlessRoadKeepsItsBestDistance) {
    // Neither a finish line nor the stone road is enough alone; the bar needs both, as in the test
    // above.
    for (const auto& [road, finish] : {std::pair{"GrassRoad", false}, std::pair{"StoneRoad", false},
                                       std::pair{"GrassRoad", true}}) {
        SCOPED_TRACE(std::string(road) + (finish ? " with a finish" : ""));
        BuildRun(road, finish);
        EXPECT_FALSE(Shown("HUD/Progress"));
        EXPECT_TRUE(Shown("HUD/Best"));
        EXPECT_TRUE(Shown("HUD/BestIcon"));
    }
}

} // namespace
