#include "game/world/MovingObstacle.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

namespace {
// Outward direction of each value, +x running direction, +y up.
constexpr engine::Vec2 kDirections[] = {
    {0, 0},   // Center
    {0, 1},   // Up
    {0, -1},  // Down
    {1, 0},   // Forward
    {-1, 0},  // Backward
    {-1, 1},  // UpLeft
    {1, 1},   // UpRight
    {-1, -1}, // DownLeft
    {1, -1},  // DownRight
};
} // namespace

engine::Vec2 MovingObstacle::OutwardVelocity(int dir, float speed) {
    if (dir < Up || dir > DownRight) return {0, 0};
    return kDirections[dir] * speed;
}

bool MovingObstacle::IsDirectionEnabled(int dir) const {
    switch (dir) {
    case Up:
        return isUpEnabled;
    case Down:
        return isDownEnabled;
    case Forward:
        return isForwardEnabled;
    case Backward:
        return isBacwardEnabled;
    case UpLeft:
        return isUpLeftEnabled;
    case UpRight:
        return isUpRightEnabled;
    case DownLeft:
        return isDownLeftEnabled;
    case DownRight:
        return isDownRightEnabled;
    default:
        return false;
    }
}

void MovingObstacle::OnStart() {
    engine::Rigidbody2D* body = GetComponent<engine::Rigidbody2D>();
    if (!body) body = &Object().AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::BodyType::Kinematic);
    rb = body;

    selectedDirection = Center;
    for (int dir = Up; dir <= DownRight; ++dir)
        if (IsDirectionEnabled(dir)) {
            selectedDirection = dir;
            break;
        }
    if (selectedDirection == Center)
        engine::Log::Debug("Error : A moving direction must be selected");

    // A period of zero would fire without end within one frame; such an obstacle stays put.
    if (repeatTime <= 0) {
        engine::Log::Debug("Error : A moving obstacle needs a positive repeatTime");
        return;
    }
    // The first turn (outward) comes at once, then one every repeatTime.
    swinging = true;
    nextChange = engine::Time::FixedTime();
}

void MovingObstacle::OnFixedUpdate() {
    if (!swinging) return;
    engine::Rigidbody2D* body = rb.Get();
    if (blendedStep) {
        blendedStep = false;
        if (body) body->SetVelocity(velocityAfterStep);
    }
    const double from = engine::Time::FixedTime();
    const float step = engine::Time::FixedDeltaTime();
    // Back after a time switched off: the swing goes on from here rather than catching up.
    if (nextChange + repeatTime < from) nextChange = from;
    if (nextChange >= from + step) return;
    // The step moves at the old speed up to the turn and at the new one after it (several
    // turns in one step only with a repeatTime shorter than the step).
    engine::Vec2 travelled;
    double at = from;
    while (nextChange < from + step) {
        const double turn = std::max(nextChange, from);
        if (body) travelled = travelled + body->Velocity() * static_cast<float>(turn - at);
        at = turn;
        ChangeDirection();
        nextChange += repeatTime;
    }
    if (!body) return;
    const engine::Vec2 after = body->Velocity();
    travelled = travelled + after * static_cast<float>(from + step - at);
    body->SetVelocity(travelled * (1.0f / step));
    blendedStep = true;
    velocityAfterStep = after;
}

bool MovingObstacle::SetDirection(int dir) {
    if (!IsDirectionEnabled(dir)) return false;
    if (engine::Rigidbody2D* body = rb.Get()) body->SetVelocity(OutwardVelocity(dir, moveSpeed));
    current = static_cast<CurrentDir>(dir);
    return true;
}

void MovingObstacle::ChangeDirection() {
    if (current == Center) {
        SetDirection(selectedDirection);
        return;
    }
    // The return move is the outward one reversed.
    if (engine::Rigidbody2D* body = rb.Get())
        body->SetVelocity(OutwardVelocity(current, -moveSpeed));
    current = Center;
}

SPRINTWAY_COMPONENT_NAMED(MovingObstacle, "MovingObstacle") {
    type.Field("moveSpeed", &MovingObstacle::moveSpeed)
        .Field("repeatTime", &MovingObstacle::repeatTime)
        .Field("isUpEnabled", &MovingObstacle::isUpEnabled)
        .Field("isDownEnabled", &MovingObstacle::isDownEnabled)
        .Field("isForwardEnabled", &MovingObstacle::isForwardEnabled)
        .Field("isBacwardEnabled", &MovingObstacle::isBacwardEnabled)
        .Field("isUpLeftEnabled", &MovingObstacle::isUpLeftEnabled)
        .Field("isUpRightEnabled", &MovingObstacle::isUpRightEnabled)
        .Field("isDownLeftEnabled", &MovingObstacle::isDownLeftEnabled)
        .Field("isDownRightEnabled", &MovingObstacle::isDownRightEnabled)
        .Operation("SetDirection", &MovingObstacle::SetDirection)
        .Operation("ChangeDirection", &MovingObstacle::ChangeDirection);
}

} // namespace game
