#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>

namespace engine {

SPRINTWAY_COMPONENT(CircleCollider2D) {
    type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

// A circle stays round under an uneven scale: the larger scale decides its radius.
void CircleCollider2D::BuildShapes(ShapeBuilder& builder) const {
    const Vec2 scale = builder.AbsScale();
    builder.AddCircle(builder.ToBody(offset), radius.Get() * std::max(scale.x, scale.y));
}

} // namespace engine
