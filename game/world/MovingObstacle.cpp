#include "game/world/MovingObstacle.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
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
    rb = GetComponent<engine::Rigidbody2D>();
    if (!rb) rb = &Object().AddComponent<engine::Rigidbody2D>();
    rb->SetBodyType(engine::BodyType::Kinematic);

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
    InvokeRepeating("ChangeDirection", 0, repeatTime);
}

bool MovingObstacle::SetDirection(int dir) {
    if (!IsDirectionEnabled(dir)) return false;
    if (rb) rb->SetVelocity(OutwardVelocity(dir, moveSpeed));
    current = static_cast<CurrentDir>(dir);
    return true;
}

void MovingObstacle::ChangeDirection() {
    if (current == Center) {
        SetDirection(selectedDirection);
        return;
    }
    // The return move is the outward one reversed.
    if (rb) rb->SetVelocity(OutwardVelocity(current, -moveSpeed));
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
