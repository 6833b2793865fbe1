#pragma once
// The autopilot's hands in the main menu (--autoplay-menu): it starts what it was told to
// (a road, a level, an unlock, a heart purchase) by tapping and swiping the screen where the
// buttons are, as a finger would, and at the end of the run it started it takes the way back
// to the menu (the finish panel's button, or the game over's main-menu button). It finds the
// buttons by what they are bound to, never by calling the game behind the screen.
#include "engine/core/Math.h"

#include <string>

namespace engine {
class Button;
class InputState;
class Scene;
} // namespace engine

class MenuPilot {
public:
    explicit MenuPilot(std::string goal);

    void BeforeFrame(engine::Scene& scene, engine::InputState& input);

    // Whether the goal was carried out and the pilot is back in the menu.
    bool Finished() const { return stage_ == Stage::Done; }

private:
    enum class Stage { Menu, Run, Done };

    void InMenu(engine::Scene& scene);
    void InRun(engine::Scene& scene);
    // Logs where the menu opened after a run: the carousel's value and the opening locks.
    void ReportReturn(engine::Scene& scene);
    // A finger down now and up on the next frame over the button's middle.
    void Tap(engine::Button& button, const char* what);
    // A finger dragged across the level panel, a page to the left.
    void SwipeLevelsLeft(engine::Scene& scene);
    void Wait(int frames) { waitFrames_ = frames; }
    void Fail(const std::string& why);

    std::string goal_;
    Stage stage_ = Stage::Menu;
    int step_ = 0;
    int waitFrames_ = 30; // let the menu settle before the first tap
    int swipes_ = 0;
    int runFrames_ = 0;
    // The finger this pilot moves, and its path for the frames to come.
    engine::InputState* input_ = nullptr;
    bool fingerDown_ = false;
    engine::Vec2 fingerAt_;
    engine::Vec2 fingerTo_;
    int fingerFrames_ = 0;
};
