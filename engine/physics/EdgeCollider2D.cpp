/*
 * Registers a collider's two end points as data fields and builds one edge from them, adding the
 * offset to each before ToBody is applied.
 */
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ShapeBuilder.h"

namespace engine {

SPRINTWAY_COMPONENT(EdgeCollider2D) {
    type.Base<Collider2D>()
        .Field("pointA", &EdgeCollider2D::pointA)
        .Field("pointB", &EdgeCollider2D::pointB);
}

void EdgeCollider2D::BuildShapes(ShapeBuilder& builder) const {
    builder.AddEdge(builder.ToBody(offset.Get() + pointA.Get()),
                    builder.ToBody(offset.Get() + pointB.Get()));
}

} // namespace engine
