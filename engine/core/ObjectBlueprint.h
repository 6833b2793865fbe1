#pragma once
// Something a scene makes copies of: a template read from data (engine/data/ObjectTemplate.h).
// The scene only asks for a finished copy; how it is built (a clone of a kept prototype, or
// from the template's data) is the blueprint's business.
#include "engine/core/Math.h"

namespace engine {

class Scene;
class SceneObject;

class ObjectBlueprint {
public:
    // Builds one object tree into the scene at a world position and rotation (degrees) and runs
    // its creation: its components get OnCreate before this returns.
    virtual SceneObject& BuildInto(Scene& scene, Vec3 position, float rotation,
                                   SceneObject* parent) const = 0;

protected:
    ~ObjectBlueprint() = default;
};

} // namespace engine
