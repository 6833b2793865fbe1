/*
 * Plays a goal such as level:3, unlock:desert, buy:1 or a road's name by feeding pointer events to
 * the input, one step per call of BeforeFrame. A finger already down is finished first, then any
 * wait is counted down, and only then does the stage choose: InMenu starts the goal, InRun finds
 * the way out of the run, and the return to the menu ends it. Each step looks its button up
 * afresh, so one that cannot be pressed yet reads as not found. A tour is a level goal with
 * TourStep put ahead of InRun's own steps.
 */
#include "app/MenuPilot.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/InputState.h"
#include "engine/render/Animator.h"
#include "engine/ui/ActiveSwitch.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/economy/Market.h"
#include "game/economy/UnlockMenuBehaviour.h"
#include "game/ui/GameOverMenuBehaviour.h"
#include "game/ui/LeveLSaves.h"
#include "game/ui/LevelManager.h"
#include "game/ui/PauseMenuBehaviour.h"
#include "game/ui/RoadSelecMenuBehaviour.h"
#include "game/ui/SwipeMenu.h"
#include "game/ui/SwipePanel.h"
#include "game/world/FinishLine.h"

#include <charconv>
#include <cstdio>
#include <optional>

namespace {

constexpr long kMenuFinger = 77; // an id no real finger uses

// The first pressable button on screen whose click calls `operation` on an object carrying
// component T (with `arg`, when given).
template <class T>
engine::Button* FindBound(engine::Scene& scene, const std::string& operation,
                          std::optional<int> arg = std::nullopt) {
    for (engine::Button* button : scene.FindComponents<engine::Button>()) {
        // Hidden and disabled buttons are passed over, so a null result also tells the callers
        // that a panel is not up or a choice is not open.
        if (!button->IsActiveAndEnabled() || !button->IsInteractable()) continue;
        for (const auto& call : button->onClick) {
            if (call.operation != operation || !call.target || !call.target->GetComponent<T>())
                continue;
            if (arg && !(std::holds_alternative<int>(call.arg) && std::get<int>(call.arg) == *arg))
                continue;
            return button;
        }
    }
    return nullptr;
}

// A widget's middle in screen pixels.
engine::Vec2 ScreenCentre(const engine::SceneObject& object) {
    // The rectangle is in canvas units and the pointer in pixels: x 100 and width 40 at scale 2
    // give 240.
    const engine::Rect r = engine::WidgetRect(object);
    const engine::Canvas* canvas = engine::CanvasOf(object);
    const float scale = canvas ? canvas->Scale() : 1.0f;
    return {(r.x + r.w / 2) * scale, (r.y + r.h / 2) * scale};
}

// Any name but the three tested gives the asphalt road.
const char* RoadOperation(const std::string& road) {
    if (road == "grass") return "GrassRoadOnSelect";
    if (road == "desert") return "DesertRoadOnSelect";
    if (road == "iced") return "IcedRoadOnSelect";
    return "AsphaltRoadOnSelect";
}

// Compares the horizontal extent only, with one canvas unit of slack at each edge: -1 to 101 still
// counts as inside 0 to 100.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.x >= outer.x - 1 && inner.x + inner.w <= outer.x + outer.w + 1;
}

} // namespace

MenuPilot::MenuPilot(std::string goal) : goal_(std::move(goal)) {
    // A tour starts its level as level:N does.
    if (goal_.rfind("tour:", 0) == 0) {
        goal_ = "level:" + goal_.substr(5);
        tour_ = Tour::Pause;
    }
}

// Done stops any further step and makes Finished() true, just as a goal carried out does; the log
// line is what tells the two apart.
void MenuPilot::Fail(const std::string& why) {
    engine::Log::Debug("menu autopilot: " + why);
    stage_ = Stage::Done;
}

// Only presses. With fingerFrames_ at 1, the next BeforeFrame counts it down to 0 and lifts at the
// same point. Needs input_, which BeforeFrame sets before any step runs.
void MenuPilot::Tap(engine::Button& button, const char* what) {
    engine::Log::Debug(std::string("menu autopilot: tap ") + what + " \"" + button.Object().Name() +
                       "\"");
    fingerAt_ = fingerTo_ = ScreenCentre(button.Object());
    fingerFrames_ = 1;
    input_->PointerDown(kMenuFinger, fingerAt_);
    fingerDown_ = true;
}

void MenuPilot::SwipeLevelsLeft(engine::Scene& scene) {
    auto* panel = scene.FindComponent<game::SwipePanel>();
    engine::ScrollView* view =
        panel && panel->scrollbar ? panel->scrollbar->GetComponent<engine::ScrollView>() : nullptr;
    if (!view) return Fail("no level panel to swipe");
    const engine::Vec2 centre = ScreenCentre(view->Object());
    const engine::Canvas* canvas = engine::CanvasOf(view->Object());
    const float width = engine::WidgetRect(view->Object()).w * (canvas ? canvas->Scale() : 1.0f);
    engine::Log::Debug("menu autopilot: swipe the level panel");
    // From a quarter of the width right of the middle to a quarter left of it, half the panel in
    // all. On a panel 800 pixels wide that is 400 pixels over 12 frames.
    fingerAt_ = {centre.x + width * 0.25f, centre.y};
    fingerTo_ = {centre.x - width * 0.25f, centre.y};
    fingerFrames_ = 12;
    input_->PointerDown(kMenuFinger, fingerAt_);
    fingerDown_ = true;
}

void MenuPilot::BeforeFrame(engine::Scene& scene, engine::InputState& input) {
    input_ = &input;
    // A finger on its way: move it, lift it at the end.
    if (fingerDown_) {
        if (--fingerFrames_ > 0) {
            // Covers a share of what is left, which comes out as equal steps: with 12 frames the
            // first move is 1/12 of the path, the next 1/11 of the remaining 11/12, again 1/12.
            // The lift below makes the twelfth step.
            fingerAt_ = fingerAt_ + (fingerTo_ - fingerAt_) * (1.0f / (fingerFrames_ + 1));
            input.PointerMove(kMenuFinger, fingerAt_);
            return;
        }
        input.PointerMove(kMenuFinger, fingerTo_);
        input.PointerUp(kMenuFinger, fingerTo_);
        fingerDown_ = false;
        return;
    }
    // Reached only with the finger up, so a Wait set together with a tap starts counting after the
    // lift.
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    const bool inMenu = scene.FindComponent<game::RoadSelecMenuBehaviour>() != nullptr;
    if (stage_ == Stage::Menu && inMenu) return InMenu(scene);
    if (stage_ == Stage::Run && !inMenu) return InRun(scene);
    // The menu seen again in the Run stage means the run is over. The wait set when the stage
    // changes gives the old menu time to go; without it, the menu just tapped could be taken for
    // the return.
    if (stage_ == Stage::Run && inMenu) {
        ReportReturn(scene);
        stage_ = Stage::Done;
    }
}

void MenuPilot::ReportReturn(engine::Scene& scene) {
    // Where the carousel opened and which level locks are playing their opening, for the
    // scenarios that check the way back from a run.
    std::string line = "menu autopilot: back in the menu";
    auto* menu = scene.FindComponent<game::SwipeMenu>();
    const engine::ScrollView* view =
        menu && menu->scrollbar ? menu->scrollbar->GetComponent<engine::ScrollView>() : nullptr;
    if (view) {
        char at[32];
        std::snprintf(at, sizeof at, ", carousel at %.2f", view->ScrollbarValue());
        line += at;
    }
    if (auto* levels = scene.FindComponent<game::LeveLSaves>()) {
        // Locks are numbered from 0, as in `locks`; empty entries and locks not on screen are
        // passed over.
        for (std::size_t i = 0; i < levels->locks.size(); ++i) {
            const engine::SceneObject* lock = levels->locks[i].Get();
            const auto* animator = lock ? lock->GetComponent<engine::Animator>() : nullptr;
            if (lock && lock->ActiveInHierarchy() && animator && animator->GetBool("isTriggered"))
                line += ", lock " + std::to_string(i) + " opening";
        }
    }
    engine::Log::Debug(line);
}

void MenuPilot::InMenu(engine::Scene& scene) {
    // "level:12" splits into "level" and "12"; a goal without a colon, such as "grass", is all
    // kind and leaves `what` empty.
    const auto colon = goal_.find(':');
    const std::string kind = goal_.substr(0, colon);
    const std::string what = colon == std::string::npos ? "" : goal_.substr(colon + 1);

    if (kind == "level") {
        int level = 0;
        std::from_chars(what.data(), what.data() + what.size(), level);
        if (step_ == 0) {
            // To the level page, unless the menu opened there.
            ++step_;
            // Tried once, as step_ has already moved on. With no such button to press, the next
            // frame goes straight to looking for the level.
            if (engine::Button* right = FindBound<game::SwipeMenu>(scene, "ButtonRight")) {
                Tap(*right, "the way to the levels");
                Wait(40);
            }
            return;
        }
        engine::Button* button = FindBound<game::LevelManager>(scene, "LevelGo", level);
        if (!button) return Fail("level " + what + " is not open");
        auto* panel = scene.FindComponent<game::SwipePanel>();
        const engine::SceneObject* view = panel ? panel->scrollbar.Get() : nullptr;
        // A button scrolled out of the panel can still be active, so FindBound returns it, but a
        // tap at its middle would miss the visible panel. Swiping goes on until it lies within the
        // view.
        if (view && !Inside(engine::WidgetRect(button->Object()), engine::WidgetRect(*view))) {
            // Eight swipes are allowed; a button still outside after them ends the pilot instead
            // of swiping for ever.
            if (++swipes_ > 8) return Fail("level " + what + " never came into view");
            SwipeLevelsLeft(scene);
            Wait(60);
            return;
        }
        Tap(*button, "level");
        stage_ = Stage::Run;
        Wait(30);
        return;
    }
    if (kind == "unlock") {
        // Two taps on separate frames: the road's button first, then, after a wait for the unlock
        // menu, its OK.
        if (step_ == 0) {
            engine::Button* road =
                FindBound<game::RoadSelecMenuBehaviour>(scene, RoadOperation(what));
            if (!road) return Fail("no button for the " + what + " road");
            Tap(*road, "road");
            ++step_;
            Wait(15);
            return;
        }
        engine::Button* ok = FindBound<game::UnlockMenuBehaviour>(scene, "OkOnClick");
        if (!ok) return Fail("the " + what + " road cannot be unlocked");
        Tap(*ok, "unlock");
        // The finger is still down here. BeforeFrame lifts it on the next frame all the same,
        // because it handles the finger before it looks at the stage.
        stage_ = Stage::Done;
        return;
    }
    if (kind == "buy") {
        const char* product = what == "1"   ? "Heart1ProductSelect"
                              : what == "3" ? "Heart3ProductSelect"
                                            : "Heart5ProductSelect";
        engine::Button* next = nullptr;
        const char* label = "";
        // One tap per step: open the shop, pick the hearts, buy, close the message. Each case only
        // picks the button; the shared tail taps it and moves step_ on.
        switch (step_) {
        case 0:
            for (engine::Button* b : scene.FindComponents<engine::Button>()) {
                // The shop's button is known by the switch it carries, whose target holds the
                // Market, not by an onClick call. If several match, the last one is used.
                auto* opens =
                    b->IsActiveAndEnabled() ? b->GetComponent<engine::ActiveSwitch>() : nullptr;
                if (opens && opens->target && opens->target->GetComponent<game::Market>()) next = b;
            }
            label = "the shop";
            break;
        case 1:
            next = FindBound<game::Market>(scene, product);
            label = "hearts";
            break;
        case 2:
            next = FindBound<game::Market>(scene, "BuyButtonOnClick");
            label = "buy";
            // Has its own message, since a buy button that cannot be pressed means the purchase is
            // not open, not that the button is lacking.
            if (!next) return Fail("the hearts cannot be bought");
            break;
        default:
            next = FindBound<game::Market>(scene, "OkMenuOnClose");
            label = "done";
            stage_ = Stage::Done;
            break;
        }
        if (!next) return Fail(std::string("no button for ") + label);
        Tap(*next, label);
        ++step_;
        Wait(15);
        return;
    }
    // A road.
    engine::Button* road = FindBound<game::RoadSelecMenuBehaviour>(scene, RoadOperation(kind));
    if (!road) return Fail("no button for the " + kind + " road");
    Tap(*road, "road");
    stage_ = Stage::Run;
    Wait(30);
}

bool MenuPilot::TourStep(engine::Scene& scene) {
    // Frames into the run at which the tour pauses, and how long it stands paused.
    constexpr int kPauseAt = 120;
    constexpr int kPausedFor = 60;
    switch (tour_) {
    // Frames at time scale 0 are not counted, as the test stops before the increment. From the
    // 120th played frame on, it tries each frame until the pause button can be pressed.
    case Tour::Pause:
        // Counted in play: the level's tutorial stands the run still at first.
        if (engine::Time::TimeScale() <= 0 || ++playedFrames_ < kPauseAt) return true;
        if (engine::Button* pause =
                FindBound<game::PauseMenuBehaviour>(scene, "PauseButtonOnClick")) {
            Tap(*pause, "pause");
            tour_ = Tour::Resume;
            Wait(kPausedFor);
        }
        return true;
    case Tour::Resume:
        if (engine::Button* resume =
                FindBound<game::PauseMenuBehaviour>(scene, "ContinueButtonOnClick")) {
            Tap(*resume, "the pause menu's continue");
            engine::Log::Debug("menu autopilot: hands off the runner");
            // From here HandsOff() is true and the program stops calling the run's autopilot, so
            // the runner is left to die.
            tour_ = Tour::Die;
            Wait(30);
        }
        return true;
    // With the pay button up, one tap is enough. Otherwise the continue button is tapped first,
    // and the Continue step comes back here for the pay button. Returning true while neither is up
    // keeps InRun from taking the game over's main-menu button and ending the tour early.
    case Tour::Die:
    case Tour::Continue:
        // The game over may offer the price at once, or first its buttons.
        if (engine::Button* pay =
                FindBound<game::GameOverMenuBehaviour>(scene, "UseHeartOkOnClick")) {
            Tap(*pay, "the game over's pay");
            tour_ = Tour::Finish;
            Wait(30);
        } else if (engine::Button* go =
                       FindBound<game::GameOverMenuBehaviour>(scene, "ContinueOnClick")) {
            Tap(*go, "the game over's continue");
            tour_ = Tour::Continue;
            Wait(30);
        }
        return true;
    case Tour::No:
    // Returning false hands the rest of the run to InRun, which takes the finish panel or a second
    // game over back to the menu.
    case Tour::Finish:
        return false;
    }
    return false;
}

// One tap at most per call, as there is one finger. The stage stays Run: a button still there
// after the wait is tapped again, and BeforeFrame notices when the menu is back.
void MenuPilot::InRun(engine::Scene& scene) {
    ++runFrames_;
    if (TourStep(scene)) return;
    if (engine::Button* done = FindBound<game::FinishLine>(scene, "Done")) {
        Tap(*done, "the finish panel's");
        Wait(30);
        return;
    }
    if (engine::Button* home = FindBound<game::GameOverMenuBehaviour>(scene, "MainMenuOnClick")) {
        Tap(*home, "the game over's");
        Wait(30);
        return;
    }
    // The game over may first ask whether to pay hearts to go on: say no.
    if (engine::Button* no =
            FindBound<game::GameOverMenuBehaviour>(scene, "ConfirmMenuCloseOnClick")) {
        Tap(*no, "the game over's");
        Wait(30);
    }
}
