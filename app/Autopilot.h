#pragma once
// A player of our own for headless runs (--autoplay): before every frame it looks at what
// lies ahead of the runner (ground, gaps, hazards) through the scene's colliders and presses
// and releases the HUD's jump and turbo buttons, exactly as a thumb would. It never reads or
// changes the game's state directly: what it knows of the runner's jump it learns by watching
// the runner's body move, as a player learns the feel of a game. It counts in game time
// (ticks of 1/60 s, see AutopilotShared.h), not in frames, and measures the runner's motion
// against the physics' own clock, so it plays the same at any frame rate.
//
// Its parts: AutopilotCourse.cpp reads the course ahead, AutopilotPlanner.cpp plans the jumps,
// AutopilotControls.cpp drives the buttons, and Autopilot.cpp ties them together each frame.
#include "app/AutopilotTally.h"
#include "app/LongestClearRun.h"
#include "engine/core/Math.h"

#include <deque>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {
class Button;
class Collider2D;
class Component;
class Rigidbody2D;
class Scene;
class SceneObject;
} // namespace engine
namespace game {
class Player;
} // namespace game

class Autopilot {
public:
    // How the jump button is used. Holds: each jump held as long as it needs, turbo when the
    // way is clear. Taps: the one-button player, who presses jump for one frame per jump and
    // never touches turbo; it plays on the one-button assist, where a tap counts as held
    // until the jump stops rising.
    enum class Style { Holds, Taps };
    explicit Autopilot(Style style = Style::Holds);
    // Logs how far the runner got, for content checks that read the log.
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    void BeforeFrame(engine::Scene& scene);

    // What a plan is made of, exposed for tests and benchmarks.
    struct Box {
        float minX = 0, minY = 0, maxX = 0, maxY = 0;
    };
    // Something deadly ahead, with where it will be: it moves at `velocity` and turns back
    // where it has been seen to turn (per axis; an end not yet seen is open).
    struct Hazard {
        Box box;
        engine::Vec2 velocity;
        float lo[2] = {-1e9f, -1e9f};
        float hi[2] = {1e9f, 1e9f};
    };
    struct Course {
        std::vector<Box> solids;
        std::vector<Hazard> hazards;
        float lowestGround = 0;
        float age = 0; // seconds since it was read: hazards have moved on since
        // Something swings on the stretch ahead: when we reach it decides whether a jump gets
        // through, so turbo, which would change that, waits until it is passed.
        bool swingAhead = false;
    };
    // The runner's feel, learned while watching; starts from a typical runner.
    struct Feel {
        float runSpeed = 6.5f;    // units/s on the ground, without turbo
        float jumpSpeed = 9;      // units/s while a jump rises
        int jumpFrames = 15;      // ticks a held jump keeps rising at jumpSpeed
        float riseAccel = -24.5f; // units/s² rising with the button held
        float lowAccel = -34.3f;  // rising with the button released
        float fallAccel = -36.3f; // falling
        // A tap counts as held until the jump stops rising (the one-button assist).
        bool tapHoldsToTop = false;
    };
    struct Plan {
        bool safe = false;
        float score = -1;
        int failFrame = -1; // first frame of trouble, when not safe
        int hold = 0;
        bool outscored = false; // given up: it could no longer score above the mark it was set
    };

    // Runs the runner's path from standing on the road: run for `delay` frames, then hold the
    // jump for `hold` frames (0: no jump at all) and see what it meets, up to `horizonFrames`
    // without a jump; a jump must land and stay clear until `reachFrames` at least.
    // Pure: depends only on its arguments.
    static Plan Simulate(const Course& course, const Feel& feel, Box runner, float speed, int delay,
                         int hold, int horizonFrames, int reachFrames = 0);

    const Feel& LearnedFeel() const { return feel_; }
    // The same, sharing the course's hazard positions with the other plans of a decision. With
    // a mark, a plan is given up (outscored, not safe) as soon as it can no longer score above
    // it: only a plan that does counts then.
    class Ahead;
    static constexpr float kNoMark = -std::numeric_limits<float>::infinity();
    static Plan Simulate(Ahead& ahead, const Feel& feel, Box runner, float speed, int delay,
                         int hold, int horizonFrames, int reachFrames = 0, float mark = kNoMark);
    // The timing the trouble within `reach` frames asks for: the most frames in a row in which
    // a jump start (held as long as it likes) gets through, around the start about now. It
    // belongs to the trouble, so it is the same wherever in its window the runner stands.
    // Pure, as Simulate.
    static int JumpWindow(const Course& course, const Feel& feel, const Box& runner, float speed,
                          int reach);
    // The same work a slice at a time: it takes thousands of simulated jumps, too many for the
    // frame that jumps, and the window is only reported, never acted on.
    class WindowSearch {
    public:
        WindowSearch(const Course& course, const Feel& feel, const Box& runner, float speed,
                     int reach);
        ~WindowSearch();
        // A moved search works out its hazards' places again (they point into the course).
        WindowSearch(WindowSearch&& other) noexcept;
        WindowSearch& operator=(WindowSearch&&) = delete;
        // Tries up to `starts` more jump starts; true once the window is known.
        bool Advance(int starts);
        int Result() const { return longest_; }

    private:
        Box From(int k, Course& earlier) const;
        bool Clears(int delay) const;

        Course course_;
        Feel feel_;
        Box runner_;
        float speed_;
        int reach_;
        bool backFound_ = false;
        Course earlier_;
        Box start_{};
        int back_ = 0;
        int longest_ = 0;
        // Every jump of the window starts from the same place over the same course: where the
        // hazards are, frame by frame, is worked out once for all of them.
        std::vector<Box> aheadSolids_, aheadPlaces_;
        std::unique_ptr<Ahead> ahead_;
        std::optional<LongestClearRun> runs_; // over the starts, once back_ is known
        // By start, the hold that cleared it (0: none found, or not asked).
        mutable std::vector<int> clearingHold_;
    };
    int JumpsStarted() const { return jumpsStarted_; }
    // The tally so far, with the window of every jump made.
    const AutopilotTally& Tally() const {
        FinishWindows();
        return tally_;
    }

private:
    struct Controls {
        engine::Button* jump = nullptr;
        engine::Button* turbo = nullptr;
        game::Player* player = nullptr; // only when the HUD has no buttons
        engine::SceneObject* runner = nullptr;
    };
    // A hazard as watched over several frames: how it moves and where it turns back.
    struct Seen {
        engine::Vec2 centre;
        engine::Vec2 velocity;
        double lastTime = -1e9; // physics time when last seen
        float min[2] = {0, 0}, max[2] = {0, 0};
        bool loKnown[2] = {false, false}, hiKnown[2] = {false, false};
        int sign[2] = {0, 0};
    };

    // The hold times a decision tries, in frames.
    std::span<const int> Holds() const;
    // The jump as the game takes it: held, or a tap still rising on the one-button assist.
    bool JumpInEffect() const { return jumpDown_ || tapRising_; }
    void FindControls(engine::Scene& scene);
    void SetJump(bool down);
    void SetTurbo(bool down);
    void ReleaseAll();
    // The runner's body and colliders, looked up again only when it gains a component.
    void FindRunnerParts();
    engine::Collider2D* RunnerCollider() const;
    bool Grounded(const Box& runner) const;
    void Learn(float vy, bool grounded);
    // Reads the course ahead and keeps watching the hazards further on.
    Course LookAhead(engine::Scene& scene, const Box& runner, float speed);
    Hazard Watch(const engine::Collider2D& collider, const Box& box);
    void Decide(const Course& course, const Box& runner, float speed);
    // Works the windows of the jumps made on, a few starts a frame, and tallies those found.
    void AdvanceWindows(int starts) const;
    void FinishWindows() const { AdvanceWindows(std::numeric_limits<int>::max()); }
    void DriveTurbo(bool clearAhead, bool grounded, float vx);
    // Notes how far the physics moved on since the last new state we saw: a jump can only
    // leave the road at a state we see, so that is how long waiting for the next chance takes.
    void MeasureChances();
    // Ticks until the next chance to jump, from the longest recent wait for one.
    int TicksToNextChance() const;

    // Tells us when the scene we play goes: a new scene may well sit where the old one was,
    // so its address alone cannot tell.
    class SceneWatch;
    void Attach(engine::Scene& scene);

    engine::Scene* scene_ = nullptr;
    SceneWatch* watch_ = nullptr; // lives in scene_ while sceneGone_ is false
    bool sceneGone_ = true;
    Style style_ = Style::Holds;
    Controls controls_;
    std::size_t runnerPartsAmong_ = 0; // components on the runner when its parts were found
    engine::Rigidbody2D* runnerBody_ = nullptr;
    std::vector<engine::Collider2D*> runnerColliders_;
    float startX_ = 0; // where the runner stood when we first saw it
    Feel feel_;
    std::map<const engine::Collider2D*, Seen> seen_;
    double playTime_ = 0; // game time since we began playing
    long frame_ = 0;      // ticks of it
    // Decisions follow the physics: a jump leaves the road at a step, and only a new state
    // can change what is best, so they are timed in ticks of the state's time and made once
    // per state.
    long stateTick_ = 0;
    double decidedState_ = -1e9; // physics time of the state last decided on
    double simTime_ = 0;         // the physics' time of the state seen this frame
    double courseTime_ = -1e9;
    double pressedAt_ = 0; // game time of the jump's press
    double lastLook_ = -1e9;
    double lastState_ = -1e9; // physics time of the last new state seen
    // The latest waits between new states, seconds (a ring).
    static constexpr int kChancesKept = 32;
    float chanceGaps_[kChancesKept] = {};
    int nextGap_ = 0;
    bool jumpDown_ = false;
    bool tapRising_ = false; // a tap's jump has yet to stop rising
    bool turboDown_ = false;
    bool firstLook_ = false; // the first look since the jump's press
    int planHold_ = 0;       // frames to hold it for
    double boostTime_ = 0;   // physics time this jump was seen rising at the jump speed
    Course course_;
    std::vector<Box> planSolids_, planPlaces_; // room the plans of every decision reuse
    long courseFrame_ = -1000;                 // when course_ was read
    long nextDecision_ = 0;                    // in ticks of the state's time
    long turboSince_ = 0;
    long turboRestUntil_ = 0;
    float lastVy_ = 0;
    bool lastAirborne_ = false;
    bool lastBoost_ = false;
    int jumpsStarted_ = 0;
    // Windows of jumps made, still being worked out, with where each jump started from. The
    // tally is only ever read through Tally(), which finishes them first.
    struct PendingWindow {
        WindowSearch search;
        float from = 0;
    };
    mutable std::deque<PendingWindow> windows_;
    mutable AutopilotTally tally_;
};
