// Planning: runs the runner's path through the course ahead for each jump it could make,
// and picks the jump (or none) that keeps the most room.
#include "app/Autopilot.h"
#include "app/AutopilotAhead.h"
#include "app/AutopilotShared.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace autopilot;

namespace {

// Scoring a plan: room kept from hazards and from the ends of what it lands on count up to
// these caps; a landing needs this much room; bumping a wall or a ceiling costs this much.
constexpr float kClearanceCap = 0.8f;
constexpr float kEdgeRoomCap = 1.2f;
constexpr float kEdgeRoomMin = 0.15f;
constexpr float kBumpPenalty = 0.4f;
// How far ahead to look, in frames of running, and how near trouble must be before a jump
// over it is planned: a full jump lasts about 65 frames, but on every road and level no jump
// has cleared trouble more than 50 frames off, so further off the search would be wasted.
constexpr int kRunHorizon = 100;
constexpr int kPlanWindow = 56;
// Hold times tried, in frames, from a tap to a full jump.
constexpr int kHolds[] = {1, 4, 7, 10, 14, 18, 24, 32};
// A tap, the only jump one-button play has.
constexpr int kTap[] = {1};
// Trouble this many frames ahead or nearer is looked at every frame; further off, for as long
// as no jump over it will do, every this many frames.
constexpr int kCloseFrames = 30;
constexpr long kFarLookEvery = 4;
// With the whole horizon clear (100 frames), trouble seen next cannot be nearer than the
// window (56 frames) for this many frames.
constexpr long kClearLookEvery = 6;

} // namespace

Autopilot::Plan Autopilot::Simulate(const Course& course, const Feel& feel, Box runner, float speed,
                                    int delay, int hold, int horizonFrames, int reachFrames) {
    std::vector<Box> solids, places;
    Ahead ahead(course, runner, speed, FramesOf(delay, hold, horizonFrames, reachFrames), solids,
                places);
    return Simulate(ahead, feel, runner, speed, delay, hold, horizonFrames, reachFrames);
}

Autopilot::Plan Autopilot::Simulate(Ahead& ahead, const Feel& feel, Box runner, float speed,
                                    int delay, int hold, int horizonFrames, int reachFrames,
                                    float mark) {
    const Course& course = ahead.GetCourse();
    const std::vector<Box>& solids = ahead.Solids();
    const std::size_t hazards = ahead.HazardCount();
    Plan plan;
    plan.hold = hold;
    const float width = runner.maxX - runner.minX;
    const float height = runner.maxY - runner.minY;
    float x = runner.minX;
    float feet = runner.minY;
    float vy = 0;
    bool grounded = true;
    bool jumpStarted = false;
    bool jumped = false;
    bool toTop = false; // a tap's jump, held by the game until it stops rising
    int boostLeft = 0;
    int landedFor = -1;
    float clearance = kClearanceCap;
    float edgeRoom = kEdgeRoomCap;
    float penalty = 0;
    const int limit = FramesOf(delay, hold, horizonFrames, reachFrames);

    auto fail = [&](int frame) {
        plan.safe = false;
        plan.failFrame = frame;
        plan.score = -1;
        return plan;
    };

    for (int f = 0; f < limit; ++f) {
        // The runner's own jump rules, frame by frame.
        const bool pressed = (hold > 0 && f >= delay && f < delay + hold) || toTop;
        bool boosting = false;
        if (!pressed) {
            jumpStarted = false;
        } else if (!jumpStarted) {
            if (grounded) {
                jumpStarted = jumped = true;
                toTop = feel.tapHoldsToTop;
                grounded = false;
                boostLeft = feel.jumpFrames - 1;
                vy = feel.jumpSpeed;
                boosting = true;
                landedFor = -1;
            }
        } else if (boostLeft > 0) {
            vy = feel.jumpSpeed;
            --boostLeft;
            boosting = true;
        } else {
            jumpStarted = false;
        }
        if (!grounded && !boosting)
            vy += (vy < 0 ? feel.fallAccel : (pressed ? feel.riseAccel : feel.lowAccel)) * kFrame;
        if (toTop && !boosting && vy <= 0) toTop = false;

        // Sideways: a wall stops the runner; it slides up along it if it is rising.
        float nextX = x + speed * kFrame;
        bool againstWall = false;
        for (const Box& s : solids)
            if (s.maxY > feet + kStepTolerance && s.minY < feet + height - 0.05f &&
                x + width <= s.minX + 0.05f && nextX + width > s.minX) {
                nextX = std::min(nextX, s.minX - width);
                againstWall = true;
            }
        x = nextX;
        const float left = x + 0.02f, right = x + width - 0.02f;

        // Up and down: stand, fall off an end, land, or bump a ceiling.
        float next = grounded ? feet : feet + vy * kFrame;
        if (grounded) {
            const float middle = x + width / 2;
            float support = -1e9f;
            for (const Box& s : solids)
                if (s.minX - kEdgeReach <= middle && middle <= s.maxX + kEdgeReach &&
                    std::fabs(s.maxY - feet) <= kStandTolerance)
                    support = std::max(support, s.maxY);
            if (support > -1e9f) {
                next = support;
            } else {
                grounded = false;
                vy = 0;
            }
        } else if (vy <= 0) {
            float landing = -1e9f;
            const Box* landedOn = nullptr;
            // Feet come to rest only where the runner could stand: a landing with its middle
            // past an end slides off again.
            const float middle = x + width / 2;
            for (const Box& s : solids)
                if (s.minX - kEdgeReach <= middle && middle <= s.maxX + kEdgeReach &&
                    feet >= s.maxY - 0.06f && next <= s.maxY && s.maxY > landing) {
                    landing = s.maxY;
                    landedOn = &s;
                }
            if (landedOn) {
                next = landing;
                grounded = true;
                vy = 0;
                if (jumped && landedFor < 0) {
                    landedFor = 0;
                    edgeRoom =
                        std::min({kEdgeRoomCap, left - landedOn->minX, landedOn->maxX - right});
                }
            }
        } else {
            for (const Box& s : solids)
                if (s.minX < right && left < s.maxX && feet + height <= s.minY + 0.05f &&
                    next + height > s.minY) {
                    next = s.minY - height;
                    vy = 0;
                    penalty = std::max(penalty, kBumpPenalty);
                }
        }
        feet = next;
        if (againstWall) {
            // Pressed against a wall on the road the run stalls; in the air it slides up.
            if (grounded && (hold == 0 || f >= delay + hold)) return fail(f);
            if (!grounded) penalty = std::max(penalty, kBumpPenalty);
        }

        const Box body{x, feet, x + width, feet + height};
        if (hazards > 0) {
            const Box* places = ahead.At(f);
            for (std::size_t i = 0; i < hazards; ++i) {
                if (Overlap(body, places[2 * i + 1])) return fail(f);
                clearance = std::min(clearance, Gap(body, places[2 * i]) - kHazardMargin);
            }
        }
        if (feet < course.lowestGround - 1.5f) return fail(f);

        // The score only falls from here: the clearance and the room at the landing can only
        // shrink (the landing is final once the button is let go) and the penalty only grow.
        if (mark > kNoMark) {
            const float room = landedFor >= 0 && f >= delay + hold ? edgeRoom : kEdgeRoomCap;
            if (clearance + 0.5f * room - penalty - 0.002f * hold <= mark) {
                plan.outscored = true;
                return plan;
            }
        }

        if (landedFor >= 0 && grounded && !pressed) {
            if (++landedFor >= kSettleFrames && f >= reachFrames) break;
        }
    }
    if (hold > 0 && landedFor < kSettleFrames) return fail(limit);
    // Landing with most of the body off the end of a ledge does not hold.
    if (jumped && edgeRoom < kEdgeRoomMin) return fail(limit);
    plan.safe = true;
    plan.score = clearance + 0.5f * edgeRoom - penalty - 0.002f * hold;
    return plan;
}

std::span<const int> Autopilot::Holds() const {
    if (style_ == Style::Taps) return kTap;
    return kHolds;
}

void Autopilot::Decide(const Course& course, const Box& runner, float speed) {
    // The longest plan tried: a full jump at the next chance.
    const int wait = TicksToNextChance();
    int frames = kRunHorizon;
    for (int hold : Holds())
        frames = std::max(frames, FramesOf(wait, hold, kRunHorizon, kPlanWindow + 10));
    Ahead ahead(course, runner, speed, frames, planSolids_, planPlaces_);
    const Plan run = Simulate(ahead, feel_, runner, speed, 0, 0, kRunHorizon);
    const bool clearAhead = run.safe;
    if (clearAhead || run.failFrame > kPlanWindow) {
        // Trouble beyond the window is looked at again by the time it comes into it, even if
        // it comes at us twice as fast as we run.
        const long beyond = (run.failFrame - kPlanWindow) / 2;
        nextDecision_ =
            stateTick_ + (clearAhead ? kClearLookEvery : std::clamp(beyond, 1L, kClearLookEvery));
        DriveTurbo(clearAhead && !course.swingAhead, true, speed);
        return;
    }
    DriveTurbo(false, true, speed);
    // Far from the trouble a look every other frame is enough (the comparison below looks two
    // frames on); close to it, every frame.
    nextDecision_ = stateTick_ + (run.failFrame > kCloseFrames ? 2 : 1);
    // A jump must take us past the trouble, not land before it.
    const int reach = run.failFrame + 10;
    // Once one jump is safe, only a better one matters (the longest lasting unsafe one is only
    // wanted while none is safe), so a plan that cannot beat it is given up early.
    Plan now, bestEffort;
    for (int hold : Holds()) {
        const Plan p = Simulate(ahead, feel_, runner, speed, 0, hold, kRunHorizon, reach,
                                now.safe ? now.score : kNoMark);
        if (p.outscored) continue;
        if (p.safe && p.score > now.score) now = p;
        if (!p.safe && p.failFrame >= bestEffort.failFrame) bestEffort = p;
    }
    if (!now.safe) {
        // Still far and no jump will do yet: the way opens as we come nearer, and looking for
        // it every few frames finds it in time (the nearer trouble is watched every frame).
        if (run.failFrame > kCloseFrames) nextDecision_ = stateTick_ + kFarLookEvery;
        if (run.failFrame <= 3 && bestEffort.failFrame >= run.failFrame) {
            // Nothing is safe and trouble is here: the jump that lasts longest.
            planHold_ = bestEffort.hold;
            SetJump(true);
        }
        return;
    }
    // Jump now, or wait for the next chance? Whichever leaves more room; ties go to now. One
    // jump at the next chance that scores above the best now is enough to wait. The next
    // chance comes when the next frame shows a new state: two ticks on at a fast frame rate,
    // more at a slow one.
    for (int hold : Holds()) {
        const Plan q =
            Simulate(ahead, feel_, runner, speed, wait, hold, kRunHorizon, reach, now.score);
        if (q.safe && q.score > now.score) return;
    }
    windows_.push_back({WindowSearch(course, feel_, runner, speed, reach), runner.minX});
    planHold_ = now.hold;
    SetJump(true);
}
