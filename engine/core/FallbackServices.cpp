// Stand-ins that keep the program linkable while the physics module is still being written:
// each is a weak definition, replaced by the real one as soon as its file exists. This file
// goes away once physics is in.
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

#define SPRINTWAY_WEAK __attribute__((weak))

namespace engine {

SPRINTWAY_WEAK void Physics2D::SetLayerCollisionMask(int, LayerMask) {}

struct PhysicsWorld::Impl {};
SPRINTWAY_WEAK PhysicsWorld::PhysicsWorld(Scene&) {}
SPRINTWAY_WEAK PhysicsWorld::~PhysicsWorld() {}
SPRINTWAY_WEAK void PhysicsWorld::Advance(float) {}
SPRINTWAY_WEAK void PhysicsWorld::Step() {}

} // namespace engine
