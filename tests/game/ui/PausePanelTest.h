#pragma once
// A grass road run holding the pause button and panel as the game ships them
// (templates/ui/pause.json), for the tests of the panel and of its pages; the panel's parts are
// named by their paths under "Pause/".
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/core/GameController.h"
#include "tests/game/ui/ScreensScene.h"
#include "tests/support/Found.h"
#include "tests/support/TestEngine.h"

#include <gtest/gtest.h>
#include <string>

namespace screens_test {

class PausePanelTest : public ::testing::Test {
protected:
    testing_support::TestEngine test;

    // Writes the record into the store and enters the run; its first frame has run.
    void EnterRun(const StoredRecord& record = {}) {
        Seed(test.Engine().Prefs(), record);
        test.LoadScene(SceneWith(R"({"template": "templates/ui/pause.json"})"), "GrassRoad", 5);
        test.Frames(1);
    }
    engine::SceneObject& At(const std::string& path) {
        return testing_support::Found(test.Scene().Find("Pause/" + path), path);
    }
    bool Shown(const std::string& path) { return At(path).ActiveInHierarchy(); }
    // Taps the button, which must be on screen.
    void Tap(const std::string& path) {
        engine::SceneObject& object = At(path);
        ASSERT_TRUE(object.ActiveInHierarchy()) << path << " is not on screen";
        engine::InvokeAll(
            testing_support::Found(object.GetComponent<engine::Button>(), "Button").onClick);
    }
    game::GameController& Controller() {
        return testing_support::Found(test.Scene().FindComponent<game::GameController>(),
                                      "game::GameController");
    }
};

} // namespace screens_test
