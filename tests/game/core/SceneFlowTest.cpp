// Moving between scenes, the loading panel, pause and resume, and the two navigation keys.
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/PrefStore.h"
#include "game/core/CloseMenuBehaviour.h"
#include "game/core/GameController.h"
#include "game/run/Player.h"
#include "tests/game/run/RunWorld.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace game;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Scenes that can really be loaded: a small asset folder of their own, so a restart or a load
// by name goes through the same path as in the game.
class SceneFlowTest : public runtest::RunWorldTest {
protected:
    // The base set-up runs first, so the asset root and build list chosen here are what the test
    // body sees. The folder name joins the process id with the test's name, so two test processes,
    // or two tests of one process, do not write into each other's scenes.
    void SetUp() override {
        RunWorldTest::SetUp();
        root_ = fs::temp_directory_path() /
                ("sprintway-flow-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root_ / "scenes");
        engine::SetAssetRoot(root_.string());
        // Emptying the list makes indices predictable: the first scene a test adds gets build
        // index 0, the next 1.
        engine::SceneManager::SetBuildList({});
    }
    // The folder goes last, so it is still there while the base class takes its world down.
    void TearDown() override {
        RunWorldTest::TearDown();
        fs::remove_all(root_);
    }
    // Writes a scene file and adds it to the build list; returns its build index.
    int AddScene(const std::string& name, const json& data) {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before a load can read it.
        std::ofstream(root_ / "scenes" / (name + ".json")) << data.dump();
        // This is a copy of the list; the new entry counts only once the whole list is handed back
        // by SetBuildList.
        auto list = engine::SceneManager::BuildList();
        list.push_back({name, "scenes/" + name + ".json"});
        engine::SceneManager::SetBuildList(list);
        return static_cast<int>(list.size()) - 1;
    }
    // Asks for the load, runs one frame, then checks that the scene is the active one. A failed
    // ASSERT leaves only this helper, and the test body carries on after it.
    void Start(const std::string& name) {
        engine::SceneManager::LoadScene(name);
        Frames(1);
        ASSERT_EQ(engine::SceneManager::ActiveSceneName(), name);
    }
    static json ControllerScene() { return {{"objects", {runtest::GameObject()}}}; }

    fs::path root_;
};

// At 60 frames a second, the 600 paused frames add nothing to the wait. After the resume, 110
// frames make 1.83 seconds, still short of two, and 15 more make 2.08 seconds, just past it.
TEST_F(SceneFlowTest, RestartWaitsTwoSecondsOfGameTimeAndIsHeldByAPause) {
    AddScene("Course", ControllerScene());
    Start("Course");
    GameController* before = &Controller();
    // The reloaded scene's objects may reuse the old addresses: mark the old one by name.
    before->Object().SetName("OldGame");
    // The scene's name is "Course" before and after a restart, so it cannot show the reload. The
    // changed object name can: the scene file does not contain "OldGame", so the name disappears
    // with the old objects. From then on the pointer taken above must not be used.
    auto reloaded = [&] { return ActiveScene().Find("OldGame") == nullptr; };
    // The restart is asked for before the pause, so its wait is already pending when the clock
    // stops.
    before->RestartCurrentLevel();
    before->PauseGame();
    Frames(600); // ten seconds at time scale 0
    EXPECT_FALSE(reloaded());
    EXPECT_EQ(engine::Time::TimeScale(), 0);

    before->ResumeGame();
    Frames(110);
    EXPECT_FALSE(reloaded());
    Frames(15);
    EXPECT_TRUE(reloaded());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Course");
}

// With the frame run by Start, the first check comes after 56 frames (0.93 seconds) and the second
// after 66 (1.1 seconds), one on each side of the one-second wait.
TEST_F(SceneFlowTest, SplashWaitsOneSecondThenLoadsItsNextScene) {
    AddScene("Splash",
             {{"objects",
               {{{"name", "Splash"},
                 {"components", {{{"type", "SplashScreenBehaviour"}, {"NextScene", "Menu"}}}}}}}});
    // The splash loads its next scene by name, so a scene with that name must be in the build list
    // as well.
    AddScene("Menu", ControllerScene());
    Start("Splash");
    Frames(55);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Splash");
    Frames(10);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Menu");
}

TEST_F(SceneFlowTest, SplashInheritsAStoppedClock) {
    AddScene("Splash",
             {{"objects",
               {{{"name", "Splash"},
                 {"components", {{{"type", "SplashScreenBehaviour"}, {"NextScene", "Menu"}}}}}}}});
    AddScene("Menu", ControllerScene());
    // The scale is set before the load, and loading does not put it back to 1. The splash counts
    // game time, so even 180 frames, three times its wait, do not move it on.
    engine::Time::SetTimeScale(0);
    Start("Splash");
    Frames(180);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Splash");
}

TEST_F(SceneFlowTest, MainMenuRestartsTheClockAndLoadsRoadSelect) {
    AddScene("Course", ControllerScene());
    AddScene("RoadSelect", ControllerScene());
    Start("Course");
    Controller().PauseGame();
    Controller().LoadMainMenu();
    // Checked before another frame runs: the clock starts again inside the LoadMainMenu call, not
    // as an effect of the new scene. A scale left at 0 would be carried into the next scene.
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "RoadSelect");
}

TEST_F(SceneFlowTest, LevelsLoadByBuildIndex) {
    AddScene("Menu", ControllerScene());
    // Menu took index 0, so this is 1. Loading it cannot be mistaken for staying in the first
    // scene.
    const int level = AddScene("Level1", ControllerScene());
    Start("Menu");
    Controller().LoadScene(level);
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Level1");
    EXPECT_EQ(engine::SceneManager::ActiveSceneBuildIndex(), level);
}

TEST_F(SceneFlowTest, LoadingPanelCoversTheScreenUntilTheNextScene) {
    AddScene("Menu", ControllerScene());
    Start("Menu");
    auto& panel = Object("Game/Loading");
    EXPECT_FALSE(panel.ActiveSelf());
    Controller().StartSequence(Controller().LoadingScreen());
    EXPECT_TRUE(panel.ActiveSelf()); // at once, inside the call that starts it
    // Hidden again by hand, so the next check shows that LoadScreenExample brings the panel up by
    // itself.
    panel.SetActive(false);
    Controller().LoadScreenExample();
    EXPECT_TRUE(panel.ActiveSelf());
}

TEST_F(SceneFlowTest, FirstFrameLogsTheRunMode) {
    AddScene("Menu", ControllerScene());
    for (int mode : {0, 1}) {
        engine::Prefs().SetInt("RoadType", mode);
        // Capture begins before the load, so lines written in the scene's first frame are
        // included. The count compares whole lines, such as "RoadType =0", and two frames are run
        // so that a line repeated in the second would make the count 2.
        engine::Log::StartCapture();
        engine::SceneManager::LoadScene("Menu");
        Frames(2);
        auto lines = engine::Log::StopCapture();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "RoadType =" + std::to_string(mode)), 1)
            << mode;
    }
}

TEST_F(SceneFlowTest, NavigationKeysSurviveSceneLoads) {
    AddScene("Menu", ControllerScene());
    Start("Menu");
    EXPECT_EQ(Controller().GetRoadType(), 0); // empty store
    EXPECT_FALSE(Controller().ProbQuitCheck());
    Controller().SetRoadType(1);
    Controller().ProbQuitSet(1);
    // The reload replaces the scene's objects, so the values read below have to come from the
    // preference store and not from a field of the earlier controller.
    engine::SceneManager::LoadScene("Menu");
    Frames(1);
    EXPECT_EQ(Controller().GetRoadType(), 1);
    EXPECT_TRUE(Controller().ProbQuitCheck());
    EXPECT_EQ(engine::Prefs().GetInt("RoadType"), 1);
}

TEST_F(SceneFlowTest, ProbQuitIsSetOnlyByAStoredOne) {
    AddScene("Menu", ControllerScene());
    Start("Menu");
    // The values 2, -1 and 11 are not zero, yet must read as unset: the check is for exactly 1,
    // not for any non-zero number. The store still keeps each value as it was given.
    for (int stored : {0, 1, 2, -1, 11}) {
        Controller().ProbQuitSet(stored);
        EXPECT_EQ(Controller().ProbQuitCheck(), stored == 1) << stored;
        EXPECT_EQ(engine::Prefs().GetInt("ProbQuit"), stored);
    }
}

TEST_F(SceneFlowTest, QuittingEndsTheProgram) {
    AddScene("Menu",
             {{"objects",
               {runtest::GameObject(),
                {{"name", "ClosePanel"}, {"components", {{{"type", "CloseMenuBehaviour"}}}}}}}});
    Start("Menu");
    auto* close = ActiveScene().FindComponent<CloseMenuBehaviour>();
    ASSERT_NE(close, nullptr);
    // This hides the panel without asking for a quit. The component outlives the hiding, so the
    // same pointer serves for CloseApp.
    close->CloseMenuOnClick();
    EXPECT_FALSE(Object("ClosePanel").ActiveSelf());
    EXPECT_FALSE(engine_->QuitRequested());
    close->CloseApp();
    // Quitting raises a flag on the engine that the test can read; the test process itself goes
    // on.
    EXPECT_TRUE(engine_->QuitRequested());
}

TEST_F(SceneFlowTest, ControllerQuitEndsTheProgram) {
    AddScene("Menu", ControllerScene());
    Start("Menu");
    Controller().QuitApplication();
    EXPECT_TRUE(engine_->QuitRequested());
}

} // namespace
