// The autopilot's tally of a run, and the timing window of a jump worked out from its plans.
#include "app/AutopilotTally.h"
#include "app/Autopilot.h"
#include "app/AutopilotAhead.h"
#include "app/AutopilotShared.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// A shape seen this far from where the same address was first seen is another shape.
constexpr float kSameShape = 4.0f;
// A coin that has risen this far has been picked up: it is flying to the HUD.
constexpr float kTakenRise = 0.3f;
// A coin this far behind the runner, never picked up, was missed.
constexpr float kMissedBehind = 1.0f;
// How far before and after the chosen moment a jump is tried, in frames.
constexpr int kWindowReach = 40;
// Holding a jump longer than this changes nothing: a full jump has passed its top.
constexpr int kLongestHold = 40;

} // namespace

void AutopilotTally::SeeHazard(const engine::Collider2D& collider, const Box& box,
                               const Box& runner) {
    auto [it, fresh] = hazards_.try_emplace(&collider, Hazard{box.minX, false});
    if (!fresh && std::fabs(it->second.x - box.minX) > kSameShape && it->second.passed)
        it->second = Hazard{box.minX, false};
    if (!it->second.passed && box.maxX < runner.minX) {
        it->second.passed = true;
        ++hazardsPassed_;
    }
}

void AutopilotTally::SeeCoin(const engine::Collider2D& collider, engine::Vec2 position,
                             const Box& runner) {
    auto [it, fresh] = coins_.try_emplace(&collider, Coin{position, position, false, look_});
    Coin& coin = it->second;
    if (!fresh && coin.counted && std::fabs(coin.at.x - position.x) > kSameShape &&
        position.y - coin.at.y < kTakenRise)
        coin = Coin{position, position, false, look_}; // a new coin where an old one was
    coin.last = position;
    coin.look = look_;
    if (coin.counted) return;
    if (position.y - coin.at.y >= kTakenRise) {
        coin.counted = true;
        ++coinsTaken_;
    } else if (position.x < runner.minX - kMissedBehind) {
        coin.counted = true;
        ++coinsMissed_;
    }
}

void AutopilotTally::EndLook(const Box& runner) {
    for (auto it = coins_.begin(); it != coins_.end();) {
        const Coin& coin = it->second;
        if (coin.look == look_) {
            ++it;
            continue;
        }
        if (!coin.counted) {
            if (coin.last.x < runner.maxX + kMissedBehind + 1)
                ++coinsTaken_;
            else
                ++coinsMissed_; // gone ahead of the runner: taken away before it got there
        }
        it = coins_.erase(it);
    }
}

void AutopilotTally::NoteWindow(int frames, float x) {
    char line[96];
    std::snprintf(line, sizeof line, "autopilot: jump from %.1f, window %d frames", x, frames);
    engine::Log::Debug(line);
    if (frames > 0 && (tightest_ == 0 || frames < tightest_)) tightest_ = frames;
}

std::string AutopilotTally::Summary(int jumps) const {
    return "autopilot: summary: hazards passed " + std::to_string(hazardsPassed_) +
           ", jumps made " + std::to_string(jumps) + ", coins taken " +
           std::to_string(coinsTaken_) + " of " + std::to_string(CoinsMet()) +
           ", tightest window " + std::to_string(tightest_) + " frames";
}

Autopilot::WindowSearch::WindowSearch(const Course& course, const Feel& feel, const Box& runner,
                                      float speed, int reach)
    : course_(course), feel_(feel), runner_(runner), speed_(speed), reach_(reach) {}

Autopilot::WindowSearch::~WindowSearch() = default;

Autopilot::WindowSearch::WindowSearch(WindowSearch&& other) noexcept
    : course_(std::move(other.course_)), feel_(other.feel_), runner_(other.runner_),
      speed_(other.speed_), reach_(other.reach_), backFound_(other.backFound_),
      earlier_(std::move(other.earlier_)), start_(other.start_), back_(other.back_),
      longest_(other.longest_), runs_(std::move(other.runs_)),
      clearingHold_(std::move(other.clearingHold_)) {}

// A jump k frames earlier is the same jump made from k frames further back, with the hazards
// k frames younger.
Autopilot::Box Autopilot::WindowSearch::From(int k, Course& earlier) const {
    earlier = course_;
    earlier.age -= static_cast<float>(k) * autopilot::kFrame;
    const float back = speed_ * autopilot::kFrame * static_cast<float>(k);
    return Box{runner_.minX - back, runner_.minY, runner_.maxX - back, runner_.maxY};
}

// A start clears if a jump from it, held for as long as a thumb likes, gets through.
// Whether some hold clears does not depend on the order they are tried in: the hold that
// cleared a neighbouring start most likely clears this one too, so holds are tried from it
// outwards. Holds differ only from their release on: trouble met while the button is still
// held meets every longer hold just the same, so none of those need trying.
bool Autopilot::WindowSearch::Clears(int delay) const {
    int first = 1;
    for (int neighbour : {delay - 1, delay + 1})
        if (neighbour >= 0 && neighbour < static_cast<int>(clearingHold_.size()) &&
            clearingHold_[static_cast<std::size_t>(neighbour)] > 0) {
            first = clearingHold_[static_cast<std::size_t>(neighbour)];
            break;
        }
    int longest = kLongestHold; // longer holds are known to meet trouble while held
    auto clears = [&](int hold) {
        if (hold < 1 || hold > longest) return false;
        const Plan plan = Simulate(*ahead_, feel_, start_, speed_, delay, hold, 0, reach_ + back_);
        if (plan.safe) {
            clearingHold_[static_cast<std::size_t>(delay)] = hold;
            return true;
        }
        if (plan.failFrame < delay + hold) longest = std::min(longest, plan.failFrame - delay);
        return false;
    };
    for (int away = 0; first - away >= 1 || first + away <= longest; ++away)
        if (clears(first + away) || (away > 0 && clears(first - away))) return true;
    return false;
}

bool Autopilot::WindowSearch::Advance(int starts) {
    // How far back is as far as the runner was running on the ground: no jump starts before
    // the last one landed.
    if (!backFound_) {
        for (int tryBack : {kWindowReach, 30, 20, 12, 6, 3, 0}) {
            start_ = From(tryBack, earlier_);
            if (tryBack == 0 || Simulate(earlier_, feel_, start_, speed_, 0, 0, tryBack).safe) {
                back_ = tryBack;
                break;
            }
        }
        backFound_ = true;
    }
    if (!ahead_) {
        // Long enough for the latest start held longest: the solids kept are those in reach.
        const int frames =
            autopilot::FramesOf(back_ + kWindowReach, kLongestHold, 0, reach_ + back_);
        ahead_ =
            std::make_unique<Ahead>(earlier_, start_, speed_, frames, aheadSolids_, aheadPlaces_);
    }
    // The window is the trouble's, not the autopilot's: a player aims for its middle, while the
    // autopilot jumps at the first start that clears, which may be a lone one at its edge. So
    // it is the longest run of starts in a row that clear, from the last landing (back_ frames
    // back) to as late as a jump still could.
    // The jump was made back_ frames after the first start: most likely inside the window.
    if (!runs_) {
        runs_.emplace(back_ + kWindowReach + 1, back_);
        clearingHold_.assign(static_cast<std::size_t>(back_ + kWindowReach + 1), 0);
    }
    const bool done = runs_->Advance(starts, [this](int delay) { return Clears(delay); });
    longest_ = runs_->Longest();
    return done;
}

int Autopilot::JumpWindow(const Course& course, const Feel& feel, const Box& runner, float speed,
                          int reach) {
    WindowSearch search(course, feel, runner, speed, reach);
    while (!search.Advance(std::numeric_limits<int>::max())) {
    }
    return search.Result();
}

void Autopilot::AdvanceWindows(int starts) const {
    // The oldest first: the log lists the jumps in the order they were made.
    while (!windows_.empty() && windows_.front().search.Advance(starts)) {
        tally_.NoteWindow(windows_.front().search.Result(), windows_.front().from);
        windows_.pop_front();
        if (starts != std::numeric_limits<int>::max()) return;
    }
}
