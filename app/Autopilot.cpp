#include "app/Autopilot.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/OperationCall.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Fingers of our own, far from any real one, so the buttons treat us like a thumb.
constexpr long kJumpFinger = 70001;
constexpr long kTurboFinger = 70002;

constexpr float kFrame = 1.0f / 60.0f;
// Extra room kept around anything deadly.
constexpr float kHazardMargin = 0.12f;
// How close a step up may be and still be walked onto, and how far a foot may be from a
// surface and still stand on it.
constexpr float kStepTolerance = 0.12f;
constexpr float kStandTolerance = 0.1f;
// Scoring a plan: room kept from hazards and from the ends of what it lands on count up to
// these caps; a landing needs this much room; bumping a wall or a ceiling costs this much.
constexpr float kClearanceCap = 0.8f;
constexpr float kEdgeRoomCap = 1.2f;
constexpr float kEdgeRoomMin = 0.15f;
constexpr float kBumpPenalty = 0.4f;
// Frames after a landing that must be free of trouble for a jump to count as safe.
constexpr int kSettleFrames = 8;
// How far ahead to look, in frames of running, and how near trouble must be before a jump
// over it is planned: a full jump lasts about 65 frames, but on every road and level no jump
// has cleared trouble more than 50 frames off, so further off the search would be wasted.
constexpr int kRunHorizon = 100;
constexpr int kPlanWindow = 56;
// Hold times tried, in frames, from a tap to a full jump.
constexpr int kHolds[] = {1, 4, 7, 10, 14, 18, 24, 32};
// Turbo: at most this long at a time, then a rest.
constexpr long kTurboFrames = 240;
constexpr long kTurboRest = 180;
// Trouble this many frames ahead or nearer is looked at every frame; further off, for as long
// as no jump over it will do, every this many frames.
constexpr int kCloseFrames = 30;
constexpr long kFarLookEvery = 4;
// With the whole horizon clear (100 frames), trouble seen next cannot be nearer than the
// window (56 frames) for this many frames.
constexpr long kClearLookEvery = 6;
// Frames between two readings of the course ahead.
constexpr long kReadEvery = 6;
// Hazards are watched from this far ahead (units), and forgotten after this many frames
// out of sight.
constexpr float kWatchAhead = 34;
constexpr long kForgetFrames = 240;
// A ninja standing still is about to wake and run at us.
constexpr float kNinjaSpeed = -3.0f;

using Box = Autopilot::Box;

bool Overlap(const Box& a, const Box& b) {
    return a.minX < b.maxX && b.minX < a.maxX && a.minY < b.maxY && b.minY < a.maxY;
}

float Gap(const Box& a, const Box& b) {
    const float dx = std::max({0.0f, b.minX - a.maxX, a.minX - b.maxX});
    const float dy = std::max({0.0f, b.minY - a.maxY, a.minY - b.maxY});
    return std::sqrt(dx * dx + dy * dy);
}

Box Grow(Box b, float by) {
    return {b.minX - by, b.minY - by, b.maxX + by, b.maxY + by};
}

// A centre moving at v from c, turning back at lo and hi (either may be open).
float Swing(float c, float v, float t, float lo, float hi) {
    float p = c + v * t;
    const bool loOpen = lo < -1e8f;
    const bool hiOpen = hi > 1e8f;
    if (!loOpen && !hiOpen && hi - lo > 0.05f) {
        const float span = hi - lo;
        float u = std::fmod(p - lo, 2 * span);
        if (u < 0) u += 2 * span;
        return lo + (u > span ? 2 * span - u : u);
    }
    if (!loOpen && p < lo) return 2 * lo - p;
    if (!hiOpen && p > hi) return 2 * hi - p;
    return p;
}

Box HazardAt(const Autopilot::Hazard& h, float t) {
    const float cx = (h.box.minX + h.box.maxX) / 2, cy = (h.box.minY + h.box.maxY) / 2;
    const float dx = Swing(cx, h.velocity.x, t, h.lo[0], h.hi[0]) - cx;
    const float dy = Swing(cy, h.velocity.y, t, h.lo[1], h.hi[1]) - cy;
    return {h.box.minX + dx, h.box.minY + dy, h.box.maxX + dx, h.box.maxY + dy};
}

enum class Kind { Harmless, Deadly, Ninja };

// What an object is to a runner, judged as a player judges it: by what it is, not by what
// it is doing inside.
Kind KindOf(const engine::SceneObject& object) {
    bool deadly = object.Tag() == "Obstacle";
    for (const auto& c : object.Components()) {
        const std::string& type = c->TypeName();
        if (type == "NinjaBehaviour") return Kind::Ninja; // deadly and on the move
        if (type == "ObstacleBehaviour" || type == "DisappearTrigger") deadly = true;
    }
    return deadly ? Kind::Deadly : Kind::Harmless;
}

bool IsPartOf(const engine::SceneObject* object, const engine::SceneObject* root) {
    for (; object; object = object->Parent())
        if (object == root) return true;
    return false;
}

// How many frames a plan is followed for (see Simulate).
int FramesOf(int delay, int hold, int horizonFrames, int reachFrames) {
    return hold > 0 ? std::max(delay + hold + 150, reachFrames + kSettleFrames) : horizonFrames;
}

} // namespace

// What the plans of one decision share: they all start from the same place at the same speed
// over the same course, so where each hazard is frame by frame is worked out once for all of
// them, and the solids out of the runner's reach are left out of every one.
class Autopilot::Ahead {
public:
    // `solids` and `places` are room the plans' data is kept in (cleared here), so that a
    // decision after decision reuses the same memory.
    Ahead(const Course& course, const Box& runner, float speed, int frames,
          std::vector<Box>& solids, std::vector<Box>& places)
        : course_(course), count_(course.hazards.size()), solids_(solids), places_(places) {
        solids_.clear();
        places_.clear();
        // Out of reach: ends a runner cannot get to in `frames` frames at this speed, whichever
        // way it goes, even pushed back by every wall (a wall moves it back by 0.05 at most),
        // with a unit to spare for rounding. Such a solid meets no test of a plan.
        const float travel = std::fabs(speed) * kFrame * static_cast<float>(std::max(frames, 0));
        const float pushedBack = 0.05f * static_cast<float>(course.solids.size() + 1);
        const float from = runner.minX - travel - pushedBack - 1;
        const float to = runner.maxX + travel + 1;
        for (const Box& s : course.solids)
            if (!(s.maxX <= from || s.minX >= to)) solids_.push_back(s);
        places_.reserve(2 * count_ * static_cast<std::size_t>(std::clamp(frames, 0, 400)));
    }
    const Course& GetCourse() const { return course_; }
    // The solids within reach, in the course's order.
    const std::vector<Box>& Solids() const { return solids_; }
    std::size_t HazardCount() const { return count_; }
    // Every hazard at the end of frame f, in pairs: where it is, and that grown by the margin
    // kept from it.
    const Box* At(int f) {
        if (f >= frames_) Reach(f);
        return places_.data() + 2 * static_cast<std::size_t>(f) * count_;
    }

private:
    void Reach(int f) {
        for (; frames_ <= f; ++frames_) {
            const float t = course_.age + (frames_ + 1) * kFrame;
            for (const Hazard& h : course_.hazards) {
                const Box box = HazardAt(h, t);
                places_.push_back(box);
                places_.push_back(Grow(box, kHazardMargin));
            }
        }
    }

    const Course& course_;
    std::size_t count_;
    std::vector<Box>& solids_;
    std::vector<Box>& places_; // frame by frame, every hazard
    int frames_ = 0;           // frames worked out so far
};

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
        const bool pressed = hold > 0 && f >= delay && f < delay + hold;
        bool boosting = false;
        if (!pressed) {
            jumpStarted = false;
        } else if (!jumpStarted) {
            if (grounded) {
                jumpStarted = jumped = true;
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
            float support = -1e9f;
            for (const Box& s : solids)
                if (s.minX < right && left < s.maxX && std::fabs(s.maxY - feet) <= kStandTolerance)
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
            for (const Box& s : solids)
                if (s.minX < right && left < s.maxX && feet >= s.maxY - 0.06f && next <= s.maxY &&
                    s.maxY > landing) {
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

void Autopilot::FindControls(engine::Scene& scene) {
    controls_ = {};
    for (auto* button : scene.FindComponents<engine::Button>(true)) {
        for (const auto& call : button->onPress) {
            if (call.operation == "JumpButtonDown") {
                controls_.jump = button;
                controls_.runner = call.target;
            } else if (call.operation == "TurboButtonDown") {
                controls_.turbo = button;
            }
        }
    }
    if (controls_.jump) return;
    // No HUD: press the runner's controls by their names, as the buttons would.
    for (auto* component : scene.AllComponents())
        if (engine::IsComponentOfType(*component, "Player")) {
            controls_.player = component;
            controls_.runner = &component->Object();
            return;
        }
}

void Autopilot::SetJump(bool down) {
    if (down == jumpDown_) return;
    jumpDown_ = down;
    if (controls_.jump) {
        if (down)
            controls_.jump->Press(kJumpFinger);
        else
            controls_.jump->Release(kJumpFinger, true);
    } else if (controls_.player) {
        engine::ComponentRegistry::Instance().Call(*controls_.player,
                                                   down ? "JumpButtonDown" : "JumpButtonUp");
    }
    if (down) {
        holdFrames_ = 0;
        boostFrames_ = 0;
        ++jumpsStarted_;
    }
}

void Autopilot::SetTurbo(bool down) {
    if (down == turboDown_) return;
    turboDown_ = down;
    if (controls_.turbo) {
        if (down)
            controls_.turbo->Press(kTurboFinger);
        else
            controls_.turbo->Release(kTurboFinger, true);
    } else if (controls_.player) {
        engine::ComponentRegistry::Instance().Call(*controls_.player,
                                                   down ? "TurboButtonDown" : "TurboButtonUp");
    }
    if (down) turboSince_ = frame_;
}

void Autopilot::ReleaseAll() {
    SetJump(false);
    SetTurbo(false);
    lastAirborne_ = false;
}

void Autopilot::FindRunnerParts() {
    const engine::SceneObject& runner = *controls_.runner;
    runnerPartsAmong_ = runner.Components().size();
    runnerBody_ = runner.GetComponent<engine::Rigidbody2D>();
    runnerColliders_ = runner.GetComponents<engine::Collider2D>();
}

engine::Collider2D* Autopilot::RunnerCollider() const {
    for (auto* c : runnerColliders_)
        if (c->Enabled() && !c->isTrigger) return c;
    return nullptr;
}

bool Autopilot::Grounded(const Box& runner) const {
    // From the course as last read: the road does not move, and a query of the physics world
    // every frame costs more than all of this.
    for (const Box& s : course_.solids)
        if (s.minX < runner.maxX - 0.02f && runner.minX + 0.02f < s.maxX &&
            std::fabs(s.maxY - runner.minY) <= kStandTolerance)
            return true;
    return false;
}

void Autopilot::Learn(float vy, bool grounded) {
    const float dt = engine::Time::DeltaTime();
    // The first look after a press sees the speed the jump rises at.
    if (jumpDown_ && holdFrames_ == 0 && vy > feel_.jumpSpeed * 0.5f) feel_.jumpSpeed = vy;
    const bool boost = jumpDown_ && std::fabs(vy - feel_.jumpSpeed) < 0.02f;
    if (boost) ++boostFrames_;
    // The rise ended while the button was still held: that was the whole jump time.
    if (jumpDown_ && lastBoost_ && !boost && boostFrames_ >= 2) feel_.jumpFrames = boostFrames_;

    if (dt > 0 && lastAirborne_ && !grounded && !lastBoost_ && !boost) {
        const float a = (vy - lastVy_) / dt;
        auto blend = [a](float& value) {
            if (a < 0 && a > -200) value += (a - value) * 0.1f;
        };
        if (lastVy_ < 0)
            blend(feel_.fallAccel);
        else if (lastVy_ > 0 && jumpDown_)
            blend(feel_.riseAccel);
        else if (lastVy_ > 0)
            blend(feel_.lowAccel);
    }
    lastVy_ = vy;
    lastAirborne_ = !grounded;
    lastBoost_ = boost;
}

Autopilot::Hazard Autopilot::Watch(const engine::Collider2D& collider, const Box& box) {
    Hazard hazard;
    hazard.box = box;
    const engine::Vec2 centre{(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2};
    const float c[2] = {centre.x, centre.y};
    auto& seen = seen_[&collider];
    if (seen.lastFrame == 0 || seen.lastFrame < frame_ - kForgetFrames) {
        seen = {};
        for (int axis = 0; axis < 2; ++axis)
            seen.min[axis] = seen.max[axis] = c[axis];
    } else if (frame_ > seen.lastFrame) {
        const float elapsed = static_cast<float>(frame_ - seen.lastFrame) * kFrame;
        seen.velocity = (centre - seen.centre) * (1.0f / elapsed);
        const float v[2] = {seen.velocity.x, seen.velocity.y};
        for (int axis = 0; axis < 2; ++axis) {
            const int sign = v[axis] > 0.05f ? 1 : (v[axis] < -0.05f ? -1 : 0);
            // A turn seen: that end of its swing is known.
            if (seen.sign[axis] > 0 && sign < 0) seen.hiKnown[axis] = true;
            if (seen.sign[axis] < 0 && sign > 0) seen.loKnown[axis] = true;
            if (sign != 0) seen.sign[axis] = sign;
            seen.min[axis] = std::min(seen.min[axis], c[axis]);
            seen.max[axis] = std::max(seen.max[axis], c[axis]);
        }
    }
    seen.centre = centre;
    seen.lastFrame = frame_;
    hazard.velocity = seen.velocity;
    if (auto* body = collider.AttachedBody()) {
        const engine::Vec2 v = body->Velocity();
        if (std::fabs(v.x) + std::fabs(v.y) > 0.01f) hazard.velocity = v;
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (seen.loKnown[axis]) hazard.lo[axis] = seen.min[axis];
        if (seen.hiKnown[axis]) hazard.hi[axis] = seen.max[axis];
    }
    return hazard;
}

Autopilot::Course Autopilot::LookAhead(engine::Scene& scene, const Box& runner, float speed) {
    Course course;
    course.lowestGround = runner.minY;
    const Box window{runner.minX - 3, runner.minY - 12, runner.maxX + speed * 1.8f + 4,
                     runner.maxY + 8};
    // Hazards are watched from further off, so their swing is known before we reach them.
    Box watch = window;
    watch.maxX = runner.maxX + kWatchAhead;
    const int runnerLayer = controls_.runner->Layer();
    const engine::LayerMask solidMask = engine::Physics2D::LayerCollisionMask(runnerLayer);
    // The physics world lists its colliders in the order the scene made them, without a search
    // through every component of the scene by type.
    for (auto* collider : scene.Physics().Colliders()) {
        if (!collider->IsActiveAndEnabled()) continue;
        const engine::SceneObject& object = collider->Object();
        const engine::Bounds b = collider->GetBounds();
        const Box box{b.min.x, b.min.y, b.max.x, b.max.y};
        if (!Overlap(box, watch) || IsPartOf(&object, controls_.runner)) continue;
        const Kind kind = KindOf(object);
        const bool near = Overlap(box, window);
        if (kind == Kind::Harmless) {
            if (!near || collider->isTrigger || !solidMask.Contains(object.Layer())) continue;
            course.solids.push_back(box);
            if (box.maxY <= runner.minY + kStandTolerance)
                course.lowestGround = std::min(course.lowestGround, box.maxY);
            continue;
        }
        if (kind == Kind::Ninja && collider->isTrigger) continue; // its waking area
        Hazard hazard = Watch(*collider, box);
        if (!near) continue;
        if (kind == Kind::Ninja) {
            // A ninja runs along the road at us: a column from the road up to a little above
            // its head (it may leap at an obstacle), dropping onto the road if it is falling.
            if (std::fabs(hazard.velocity.x) < 0.3f) hazard.velocity.x = kNinjaSpeed;
            hazard.velocity.y = 0;
            hazard.box.minY = std::min(hazard.box.minY, runner.minY);
            hazard.box.maxY += 0.8f;
            hazard.lo[0] = hazard.lo[1] = -1e9f;
            hazard.hi[0] = hazard.hi[1] = 1e9f;
        }
        course.hazards.push_back(hazard);
    }
    std::erase_if(seen_, [this](const auto& entry) {
        return entry.second.lastFrame < frame_ - kForgetFrames;
    });
    return course;
}

void Autopilot::Decide(const Course& course, const Box& runner, float speed) {
    // The longest plan tried: a full jump two frames from now.
    int frames = kRunHorizon;
    for (int hold : kHolds)
        frames = std::max(frames, FramesOf(2, hold, kRunHorizon, kPlanWindow + 10));
    Ahead ahead(course, runner, speed, frames, planSolids_, planPlaces_);
    const Plan run = Simulate(ahead, feel_, runner, speed, 0, 0, kRunHorizon);
    const bool clearAhead = run.safe;
    if (clearAhead || run.failFrame > kPlanWindow) {
        // Trouble beyond the window is looked at again by the time it comes into it, even if
        // it comes at us twice as fast as we run.
        const long beyond = (run.failFrame - kPlanWindow) / 2;
        nextDecision_ =
            frame_ + (clearAhead ? kClearLookEvery : std::clamp(beyond, 1L, kClearLookEvery));
        DriveTurbo(clearAhead, true, speed);
        return;
    }
    DriveTurbo(false, true, speed);
    // Far from the trouble a look every other frame is enough (the comparison below looks two
    // frames on); close to it, every frame.
    nextDecision_ = frame_ + (run.failFrame > kCloseFrames ? 2 : 1);
    // A jump must take us past the trouble, not land before it.
    const int reach = run.failFrame + 10;
    // Once one jump is safe, only a better one matters (the longest lasting unsafe one is only
    // wanted while none is safe), so a plan that cannot beat it is given up early.
    Plan now, bestEffort;
    for (int hold : kHolds) {
        const Plan p = Simulate(ahead, feel_, runner, speed, 0, hold, kRunHorizon, reach,
                                now.safe ? now.score : kNoMark);
        if (p.outscored) continue;
        if (p.safe && p.score > now.score) now = p;
        if (!p.safe && p.failFrame >= bestEffort.failFrame) bestEffort = p;
    }
    if (!now.safe) {
        // Still far and no jump will do yet: the way opens as we come nearer, and looking for
        // it every few frames finds it in time (the nearer trouble is watched every frame).
        if (run.failFrame > kCloseFrames) nextDecision_ = frame_ + kFarLookEvery;
        if (run.failFrame <= 3 && bestEffort.failFrame >= run.failFrame) {
            // Nothing is safe and trouble is here: the jump that lasts longest.
            planHold_ = bestEffort.hold;
            SetJump(true);
        }
        return;
    }
    // Jump now, or wait two frames? Whichever leaves more room; ties go to now. One jump two
    // frames on that scores above the best now is enough to wait.
    for (int hold : kHolds) {
        const Plan q =
            Simulate(ahead, feel_, runner, speed, 2, hold, kRunHorizon, reach, now.score);
        if (q.safe && q.score > now.score) return;
    }
    planHold_ = now.hold;
    SetJump(true);
}

void Autopilot::DriveTurbo(bool clearAhead, bool grounded, float vx) {
    if (!controls_.turbo && !controls_.player) return;
    if (turboDown_) {
        const long held = frame_ - turboSince_;
        const bool empty = held > 20 && vx <= feel_.runSpeed + 0.1f;
        if (!clearAhead || held > kTurboFrames || empty) {
            SetTurbo(false);
            turboRestUntil_ = frame_ + kTurboRest;
        }
    } else if (clearAhead && grounded && frame_ >= turboRestUntil_) {
        SetTurbo(true);
    }
}

class Autopilot::SceneWatch : public engine::Component {
public:
    explicit SceneWatch(bool& gone) : gone_(&gone) {}
    ~SceneWatch() override {
        if (gone_) *gone_ = true;
    }
    void Detach() { gone_ = nullptr; }

private:
    bool* gone_;
};

void Autopilot::Attach(engine::Scene& scene) {
    if (watch_ && !sceneGone_) watch_->Detach();
    scene_ = &scene;
    watch_ = &scene.CreateObject("AutopilotWatch").AddComponent<SceneWatch>(sceneGone_);
    sceneGone_ = false;
    jumpDown_ = turboDown_ = false;
    seen_.clear();
    nextDecision_ = 0;
    courseFrame_ = -1000;
    FindControls(scene);
    runnerPartsAmong_ = 0;
    runnerBody_ = nullptr;
    runnerColliders_.clear();
    if (controls_.runner) startX_ = controls_.runner->GetTransform().Position().x;
}

Autopilot::~Autopilot() {
    if (sceneGone_) return;
    watch_->Detach();
    if (!controls_.runner) return;
    if (!controls_.runner->ActiveInHierarchy()) {
        engine::Log::Debug("autopilot: the runner is gone");
        return;
    }
    // The same whole units, halves to even, as a distance label counts.
    const float travelled = controls_.runner->GetTransform().Position().x - startX_;
    std::string line =
        "autopilot: ran " + std::to_string(static_cast<long>(std::nearbyint(travelled))) + " units";
    if (auto* hud = scene_->Find("HUD/Distance"))
        if (auto* label = hud->GetComponent<engine::TextLabel>())
            line += ", the HUD shows " + label->GetText();
    engine::Log::Debug(line);
}

void Autopilot::BeforeFrame(engine::Scene& scene) {
    if (sceneGone_ || scene_ != &scene) Attach(scene);
    ++frame_;
    if (!controls_.runner) return;
    engine::SceneObject* runner = controls_.runner;
    // Components are only ever added to an object, never taken off one.
    if (runner->Components().size() != runnerPartsAmong_) FindRunnerParts();
    engine::Rigidbody2D* body = runnerBody_;
    engine::Collider2D* collider = runner->ActiveInHierarchy() ? RunnerCollider() : nullptr;
    if (!collider || !body) {
        // Gone (dying, the game-over screen) or held by a trap: let go of everything.
        ReleaseAll();
        return;
    }
    const engine::Bounds b = collider->GetBounds();
    const Box box{b.min.x, b.min.y, b.max.x, b.max.y};
    const engine::Vec2 v = body->Velocity();
    const float speed = std::max(0.0f, v.x > 0.5f ? v.x : (turboDown_ ? v.x : feel_.runSpeed));
    // Reading the course is the costly part: it is read every few frames, and in between the
    // hazards are taken to have moved on as they were moving.
    if (frame_ - courseFrame_ >= kReadEvery) {
        course_ = LookAhead(scene, box, speed);
        courseFrame_ = frame_;
    }
    course_.age = static_cast<float>(frame_ - courseFrame_) * kFrame;
    const bool grounded = Grounded(box);
    Learn(v.y, grounded);
    if (grounded && !turboDown_ && !jumpDown_ && v.x > 0.5f) feel_.runSpeed = v.x;

    if (jumpDown_) {
        ++holdFrames_;
        if (holdFrames_ >= planHold_) SetJump(false);
    }
    if (grounded && !jumpDown_ && frame_ >= nextDecision_) Decide(course_, box, speed);
}
