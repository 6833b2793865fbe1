#pragma once
// Moves its object back and forth along one of eight directions: outward for repeatTime, back
// for repeatTime, and so on around its starting point. Deadliness comes from other components
// on the same object. The turns are timed on the physics steps, and a turn that falls inside
// a step gives that step the blend of both speeds, so the swing is the same at any frame rate
// and never drifts from its centre.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"

#include <cstdint>

namespace engine {
class Rigidbody2D;
}

namespace game {

class MovingObstacle : public engine::Component {
public:
    enum CurrentDir : int32_t {
        Center = 0,
        Up = 1,
        Down = 2,
        Forward = 3,
        Backward = 4,
        UpLeft = 5,
        UpRight = 6,
        DownLeft = 7,
        DownRight = 8
    };

    // Scene-set values.
    float moveSpeed = 1.0f;  // units/s along each moving axis
    float repeatTime = 1.0f; // seconds of game time between direction changes
    bool isUpEnabled = false;
    bool isDownEnabled = false;
    bool isForwardEnabled = false;
    bool isBacwardEnabled = false;
    bool isUpLeftEnabled = false;
    bool isUpRightEnabled = false;
    bool isDownLeftEnabled = false;
    bool isDownRightEnabled = false;

    CurrentDir current = Center;
    engine::ObjectRef<engine::Rigidbody2D> rb;
    int32_t selectedDirection = Center;

    void OnStart() override;
    void OnFixedUpdate() override;

    // Starts the outward move in `dir` (1..8) if that direction is enabled.
    bool SetDirection(int dir);
    // The repeating step: outward from the centre, or back towards it.
    void ChangeDirection();

    // Outward velocity of a direction for a speed; (0, 0) for Center or out of range.
    static engine::Vec2 OutwardVelocity(int dir, float speed);
    bool IsDirectionEnabled(int dir) const;

private:
    bool swinging = false;
    double nextChange = 0; // game time of the next turn
    // A step that held a turn moved at the blend; the next one moves at the speed after it.
    bool blendedStep = false;
    engine::Vec2 velocityAfterStep;
};

} // namespace game
