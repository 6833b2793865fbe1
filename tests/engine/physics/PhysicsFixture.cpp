/*
 * Builds a scene from a JSON fragment, finds its objects and recorders by name, and logs the
 * contacts a recorder hears. Lookups search the current scene on each call, and a missing name
 * throws, so a misspelt one fails the test instead of passing a null on.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/data/ComponentRegistry.h"

namespace physics_test {

SPRINTWAY_COMPONENT(ContactRecorder) {}

void ContactRecorder::Note(bool trigger, engine::Collider2D& other) {
    // Name and tag are copied into the event, so a test can still compare them after onContact
    // removes the other object.
    events.push_back({trigger, other.Object().Name(), other.Object().Tag(), &other});
    if (onContact) onContact(other);
}

engine::Scene& PhysicsTest::Load(const std::string& objectsJson) {
    return test.LoadScene("{\"objects\": [" + objectsJson + "]}");
}

engine::SceneObject& PhysicsTest::Get(const std::string& name) {
    engine::SceneObject* object = test.Scene().Find(name);
    if (!object) throw std::runtime_error("no object " + name);
    return *object;
}

ContactRecorder& PhysicsTest::Recorder(const std::string& name) {
    ContactRecorder* recorder = Get(name).GetComponent<ContactRecorder>();
    if (!recorder) throw std::runtime_error("no recorder on " + name);
    return *recorder;
}

void PhysicsTest::MoveByHand(engine::SceneObject& mover, engine::Vec2 velocity, int frames) {
    for (int i = 0; i < frames; ++i) {
        // Read afresh each frame, so whatever the last frame did to the mover is kept.
        engine::Vec3 p = mover.GetTransform().Position();
        p.x += velocity.x * testing_support::TestEngine::kStep;
        p.y += velocity.y * testing_support::TestEngine::kStep;
        mover.GetTransform().SetPosition(p);
        test.Frames(1);
    }
}

} // namespace physics_test
