/*
 * Works out radius and straight length from the scaled size, then hands the builder three shapes,
 * or one circle when hardly any straight part is left.
 */
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ShapeBuilder.h"

#include <cmath>

namespace engine {

SPRINTWAY_COMPONENT(CapsuleCollider2D) {
    type.Base<Collider2D>()
        .Field("size", &CapsuleCollider2D::size)
        .Field("horizontal", &CapsuleCollider2D::horizontal);
}

// The straight part is a box as wide as the capsule, the ends are two circles on its axis.
void CapsuleCollider2D::BuildShapes(ShapeBuilder& builder) const {
    const Vec2 scale = builder.AbsScale();
    const float width = std::fabs(size.Get().x) * scale.x;
    const float height = std::fabs(size.Get().y) * scale.y;
    const float radius = (horizontal ? height : width) * 0.5f;
    // Upright, 0.5 by 1 at scale 1: radius 0.25 and halfStraight 0.25, so the tips lie 0.5 from
    // the centre.
    const float halfStraight = (horizontal ? width : height) * 0.5f - radius;
    const b2Vec2 centre = builder.ToBody(offset);
    const float angle = builder.Angle();
    const b2Vec2 axis = horizontal ? b2Vec2(std::cos(angle), std::sin(angle))
                                   : b2Vec2(-std::sin(angle), std::cos(angle));
    // The negated comparison also catches NaN, which fails every >=. A capsule wider than it is
    // long has a negative halfStraight and ends here too.
    if (!(halfStraight >= kSmallestShape * 0.5f)) {
        builder.AddCircle(centre, radius);
        return;
    }
    if (horizontal)
        builder.AddBox(centre, halfStraight, radius, angle);
    else
        builder.AddBox(centre, radius, halfStraight, angle);
    builder.AddCircle(centre + halfStraight * axis, radius);
    builder.AddCircle(centre - halfStraight * axis, radius);
}

} // namespace engine
