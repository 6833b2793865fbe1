#pragma once
// Instances of a template made from its checked prototype: the same objects, components and
// scene-set values, copied rather than read again from the template's data, so that a road
// piece placed in the middle of a run costs no parsing.
#include "engine/core/Math.h"

namespace engine {

class Scene;
class SceneObject;

// Builds a copy of the prototype's tree into the scene at a position and rotation (the
// placement's, replacing the prototype's own), under parent or as a root. References from
// inside the prototype to its own objects point to the copy's. Creation has not run yet.
SceneObject& ClonePrototype(Scene& scene, const SceneObject& prototype, Vec3 position,
                            float rotation, SceneObject* parent);

} // namespace engine
