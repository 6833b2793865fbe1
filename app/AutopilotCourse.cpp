// Reading the course: what lies ahead of the runner (ground to stand on, hazards and how they
// move), as seen through the scene's colliders.
#include "app/Autopilot.h"
#include "app/AutopilotShared.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/world/Tags.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace autopilot;

namespace {

// Hazards are watched from this far ahead (units), and forgotten after this long out of sight
// (seconds).
constexpr float kWatchAhead = 34;
constexpr double kForgetTime = 4;
// A ninja standing still is about to wake and run at us.
constexpr float kNinjaSpeed = -3.0f;

enum class Kind { Harmless, Deadly, Ninja };

// What an object is to a runner, judged as a player judges it: by what it is, not by what
// it is doing inside. The game declares which of its components are hazards.
Kind KindOf(const engine::SceneObject& object) {
    bool deadly = object.Tag() == game::kObstacleTag;
    const auto& registry = engine::ComponentRegistry::Instance();
    for (const auto& c : object.Components()) {
        const engine::HazardKind hazard = registry.HazardOf(*c);
        if (hazard == engine::HazardKind::Chaser) return Kind::Ninja; // deadly and on the move
        if (hazard == engine::HazardKind::Deadly) deadly = true;
    }
    return deadly ? Kind::Deadly : Kind::Harmless;
}

AutopilotTally::Box TallyBox(const Box& b) {
    return {b.minX, b.minY, b.maxX, b.maxY};
}

bool IsPartOf(const engine::SceneObject* object, const engine::SceneObject* root) {
    for (; object; object = object->Parent())
        if (object == root) return true;
    return false;
}
} // namespace

bool Autopilot::Grounded(const Box& runner) const {
    // From the course as last read: the road does not move, and a query of the physics world
    // every frame costs more than all of this. Standing as the plans take it: on what lies
    // under the runner's middle.
    const float middle = (runner.minX + runner.maxX) / 2;
    for (const Box& s : course_.solids)
        if (s.minX - kEdgeReach <= middle && middle <= s.maxX + kEdgeReach &&
            std::fabs(s.maxY - runner.minY) <= kStandTolerance)
            return true;
    return false;
}

Autopilot::Hazard Autopilot::Watch(const engine::Collider2D& collider, const Box& box) {
    Hazard hazard;
    hazard.box = box;
    const engine::Vec2 centre{(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2};
    const float c[2] = {centre.x, centre.y};
    auto& seen = seen_[&collider];
    if (seen.lastTime < simTime_ - kForgetTime) {
        seen = {};
        for (int axis = 0; axis < 2; ++axis)
            seen.min[axis] = seen.max[axis] = c[axis];
    } else if (simTime_ > seen.lastTime) {
        const float elapsed = static_cast<float>(simTime_ - seen.lastTime);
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
    seen.lastTime = simTime_;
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
    tally_.BeginLook();
    for (auto* collider : engine::PhysicsWorld::Of(scene).Colliders()) {
        if (!collider->IsActiveAndEnabled()) continue;
        const engine::SceneObject& object = collider->Object();
        const engine::Bounds b = collider->GetBounds();
        const Box box{b.min.x, b.min.y, b.max.x, b.max.y};
        if (object.Tag() == game::kCoinsTag)
            tally_.SeeCoin(*collider, {(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2},
                           TallyBox(runner));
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
        tally_.SeeHazard(*collider, TallyBox(box), TallyBox(runner));
        Hazard hazard = Watch(*collider, box);
        if (kind == Kind::Deadly && near && box.maxX > runner.minX &&
            std::fabs(hazard.velocity.x) + std::fabs(hazard.velocity.y) > 0.05f)
            course.swingAhead = true;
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
    tally_.EndLook(TallyBox(runner));
    std::erase_if(seen_, [this](const auto& entry) {
        return entry.second.lastTime < simTime_ - kForgetTime;
    });
    return course;
}
