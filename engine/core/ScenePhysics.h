#pragma once
// What a scene asks of its physics world, which lives in the layer above: the world is made
// with the scene (its steps' clock starts then) and goes after the scene's objects, and its
// steps are the clock the scene's sequences wait on. The world itself is PhysicsWorld
// (engine/physics), reached from a scene with PhysicsWorld::Of.
namespace engine {

class ScenePhysics {
public:
    virtual ~ScenePhysics() = default;
    // Fixed steps run so far.
    virtual long StepCount() const = 0;
    // Game time at which the next step starts (during a step's fixed-step work: that step's).
    virtual double NextStepTime() const = 0;
};

} // namespace engine
