#pragma once
// A scene's Box2D world: fixed steps from accumulated scaled time, body and shape creation
// queued while a step runs, and contact delivery after each step.
#include "engine/core/Math.h"

#include <memory>

class b2World;

namespace engine {

class Scene;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld();

    // Adds scaled seconds and runs as many fixed steps as are due (none at time scale 0).
    void Advance(float scaledSeconds);
    // One fixed step, with transform sync before and contact delivery after.
    void Step();

    b2World& World();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
