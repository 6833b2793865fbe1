#pragma once
// The autopilot's hands in the main menu (--autoplay-menu): it starts what it was told to
// (a road, a level, an unlock, a heart purchase) by tapping and swiping the screen where the
// buttons are, as a finger would, and at the end of the run it started it takes the way back
// to the menu (the finish panel's button, or the game over's main-menu button). It finds the
// buttons by what they are bound to, never by calling the game behind the screen.
//
// A tour (tour:N) plays level N through every screen a run has, for frame-time and memory
// measurements in a window: a while into the run it pauses and resumes, then takes its hands
// off the runner (HandsOff) until it dies, pays hearts at the game over to go on, and plays
// on to the finish panel and back to the menu.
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
    // Whether the runner is to be left alone this frame (a tour waiting for its death).
    bool HandsOff() const { return tour_ == Tour::Die; }

private:
    enum class Stage { Menu, Run, Done };
    // A tour's steps in its run, in order.
    enum class Tour { No, Pause, Resume, Die, Continue, Finish };

    void InMenu(engine::Scene& scene);
    void InRun(engine::Scene& scene);
    // A tour's own steps in the run; false when it has none this frame (the way home then).
    bool TourStep(engine::Scene& scene);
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
    Tour tour_ = Tour::No;
    int step_ = 0;
    int waitFrames_ = 30; // let the menu settle before the first tap
    int swipes_ = 0;
    int runFrames_ = 0;
    int playedFrames_ = 0; // a tour's frames of its run in play
    // The finger this pilot moves, and its path for the frames to come.
    engine::InputState* input_ = nullptr;
    bool fingerDown_ = false;
    engine::Vec2 fingerAt_;
    engine::Vec2 fingerTo_;
    int fingerFrames_ = 0;
};
