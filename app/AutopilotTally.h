#pragma once
// What a run asked of its player, counted as the autopilot plays it: the hazards it got past,
// the coins it took of those it came by, and the tightest timing a jump of the run needed (the
// fewest frames in a row in which pressing jump would still have cleared what lay ahead). The
// counts measure how hard a course is, so a level's difficulty is read off a run, not guessed.
#include "engine/core/Math.h"

#include <map>
#include <string>

namespace engine {
class Collider2D;
}

class AutopilotTally {
public:
    struct Box {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
    };

    // Called for every deadly shape (a pit's, a saw's, a ninja's body) and every coin as the
    // course is read; the runner's box is where it stands now.
    void SeeHazard(const engine::Collider2D& collider, const Box& box, const Box& runner);
    void SeeCoin(const engine::Collider2D& collider, engine::Vec2 position, const Box& runner);
    // Around each reading of the course: a coin gone from one reading to the next was taken if
    // it was by the runner when last seen (it may vanish at once), missed if it was behind.
    void BeginLook() { ++look_; }
    void EndLook(const Box& runner);
    // The frames in a row in which a jump cleared the trouble the autopilot jumps for from x
    // (the runner's back); logged, so a designer finds the tightest spot of a course.
    void NoteWindow(int frames, float x);

    int HazardsPassed() const { return hazardsPassed_; }
    int CoinsTaken() const { return coinsTaken_; }
    // Coins taken and coins left behind, unreached.
    int CoinsMet() const { return coinsTaken_ + coinsMissed_; }
    // 0 while no jump was needed.
    int TightestWindow() const { return tightest_; }
    // One line for the log and the console, with the jumps made.
    std::string Summary(int jumps) const;

private:
    struct Hazard {
        float x = 0; // where it was first seen: a shape made later at the same address is new
        bool passed = false;
    };
    struct Coin {
        engine::Vec2 at;   // where it was first seen
        engine::Vec2 last; // and last seen
        bool counted = false;
        long look = 0; // the reading it was last seen in
    };

    std::map<const engine::Collider2D*, Hazard> hazards_;
    std::map<const engine::Collider2D*, Coin> coins_;
    int hazardsPassed_ = 0;
    int coinsTaken_ = 0;
    int coinsMissed_ = 0;
    int tightest_ = 0;
    long look_ = 0;
};
