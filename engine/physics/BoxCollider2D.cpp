/*
 * Describes the box to the builder by half extents with the sign dropped: a width of -2 at scale 3
 * gives a half width of 3.
 */
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ShapeBuilder.h"

#include <cmath>

namespace engine {

SPRINTWAY_COMPONENT(BoxCollider2D) {
    type.Base<Collider2D>().Field("size", &BoxCollider2D::size);
}

void BoxCollider2D::BuildShapes(ShapeBuilder& builder) const {
    const Vec2 scale = builder.AbsScale();
    builder.AddBox(builder.ToBody(offset), std::fabs(size.Get().x) * scale.x * 0.5f,
                   std::fabs(size.Get().y) * scale.y * 0.5f, builder.Angle());
}

} // namespace engine
