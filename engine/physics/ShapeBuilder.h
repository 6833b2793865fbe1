#pragma once
// Turns a collider's description into Box2D shapes in its body's frame. The frame maps the
// collider object's local units (before scale) into the body: scale, then turn, then shift.
// Shapes too small for Box2D to handle are left out and reported, never passed on.
#include "engine/core/Math.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>
#include <variant>
#include <vector>

namespace engine {

struct ShapeFrame {
    Vec2 scale{1, 1};
    float angle = 0; // radians, collider object relative to the body
    Vec2 position;   // collider object's origin in the body's frame
};

using BodyShape = std::variant<b2PolygonShape, b2CircleShape, b2EdgeShape>;

class ShapeBuilder {
public:
    explicit ShapeBuilder(const ShapeFrame& frame);

    // A local point in the body's frame.
    b2Vec2 ToBody(Vec2 local) const;
    // Scale magnitudes and the turn of the collider relative to the body.
    Vec2 AbsScale() const;
    float Angle() const { return frame_.angle; }

    // Shapes in the body's frame, sizes already scaled.
    void AddBox(b2Vec2 centre, float halfWidth, float halfHeight, float angle);
    void AddCircle(b2Vec2 centre, float radius);
    void AddEdge(b2Vec2 a, b2Vec2 b);

    const std::vector<BodyShape>& Shapes() const { return shapes_; }
    // Some part was too small (or not a number) and was left out.
    bool Degenerate() const { return degenerate_; }

    // World box around the shapes for a body placed at `bodyPosition`, turned by
    // `bodyAngle` radians; the polygon skin is not counted.
    Bounds WorldBounds(Vec2 bodyPosition, float bodyAngle) const;

private:
    ShapeFrame frame_;
    std::vector<BodyShape> shapes_;
    bool degenerate_ = false;
};

// The shapes may be smaller than this (metres) in no direction.
inline constexpr float kSmallestShape = 0.001f;

} // namespace engine
