#pragma once
// Shared pieces of the physics tests: a component that writes down every contact it is told
// about, and a fixture with a headless engine (and so the default world settings).
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "tests/support/TestEngine.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace physics_test {

struct ContactEvent {
    bool trigger = false;
    std::string otherObject;
    std::string otherTag;
    engine::Collider2D* other = nullptr;
};

class ContactRecorder : public engine::Component {
public:
    std::vector<ContactEvent> events;
    // Runs after the event is written down; lets a test act from inside a handler.
    std::function<void(engine::Collider2D& other)> onContact;

    void OnTriggerEnter(engine::Collider2D& other) override { Note(true, other); }
    void OnCollisionEnter(engine::Collider2D& other) override { Note(false, other); }

private:
    void Note(bool trigger, engine::Collider2D& other);
};

class PhysicsTest : public ::testing::Test {
protected:
    engine::Scene& Load(const std::string& objectsJson);
    engine::SceneObject& Get(const std::string& name);
    ContactRecorder& Recorder(const std::string& name);
    void Frames(int count) { test.Frames(count); }
    // Runs frames, moving `mover` by hand by velocity × frame time before each one.
    void MoveByHand(engine::SceneObject& mover, engine::Vec2 velocity, int frames);

    testing_support::TestEngine test;
};

} // namespace physics_test
