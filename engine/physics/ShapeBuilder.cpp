/*
 * Gathers the Box2D shapes of one collider, expressed in its body's frame. ToBody, AbsScale and
 * Angle convert local points and sizes, and the Add calls take the converted values without
 * scaling them again. A shape that is too small or not finite is skipped and sets a flag that
 * stays set, while the shapes around it are kept. WorldBounds then boxes in whatever was accepted.
 */
#include "engine/physics/ShapeBuilder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
bool Finite(b2Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
} // namespace

ShapeBuilder::ShapeBuilder(const ShapeFrame& frame) : frame_(frame) {
    // A capsule, the most any collider makes, is three shapes: room for them at once.
    shapes_.reserve(3);
}

// With scale (2, 1), a quarter turn and position (5, 0), the point (1, 0) scales to (2, 0), turns
// to (0, 2) and lands at (5, 2).
b2Vec2 ShapeBuilder::ToBody(Vec2 local) const {
    const float x = local.x * frame_.scale.x, y = local.y * frame_.scale.y;
    const float c = std::cos(frame_.angle), s = std::sin(frame_.angle);
    return {x * c - y * s + frame_.position.x, x * s + y * c + frame_.position.y};
}

// Sizes need magnitudes because a mirrored object has a negative scale, and a negative half width
// would be refused as too small.
Vec2 ShapeBuilder::AbsScale() const {
    return {std::fabs(frame_.scale.x), std::fabs(frame_.scale.y)};
}

void ShapeBuilder::AddBox(b2Vec2 centre, float halfWidth, float halfHeight, float angle) {
    // Box2D's polygon mass needs an area; a flat box would trip its asserts.
    if (!Finite(centre) || !std::isfinite(angle) || !(halfWidth >= kSmallestShape * 0.5f) ||
        !(halfHeight >= kSmallestShape * 0.5f) || !std::isfinite(halfWidth) ||
        !std::isfinite(halfHeight)) {
        degenerate_ = true;
        return;
    }
    b2PolygonShape box;
    box.SetAsBox(halfWidth, halfHeight, centre, angle);
    shapes_.emplace_back(box);
}

void ShapeBuilder::AddCircle(b2Vec2 centre, float radius) {
    // Written as a negated >= so that NaN, which fails every comparison, is refused too.
    if (!Finite(centre) || !(radius >= kSmallestShape * 0.5f) || !std::isfinite(radius)) {
        degenerate_ = true;
        return;
    }
    b2CircleShape circle;
    circle.m_p = centre;
    circle.m_radius = radius;
    shapes_.emplace_back(circle);
}

void ShapeBuilder::AddEdge(b2Vec2 a, b2Vec2 b) {
    if (!Finite(a) || !Finite(b) || !(b2Distance(a, b) >= kSmallestShape)) {
        degenerate_ = true;
        return;
    }
    b2EdgeShape edge;
    edge.SetTwoSided(a, b);
    shapes_.emplace_back(edge);
}

Bounds ShapeBuilder::WorldBounds(Vec2 bodyPosition, float bodyAngle) const {
    const b2Transform xf(b2Vec2(bodyPosition.x, bodyPosition.y), b2Rot(bodyAngle));
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Starts inside out, so the first point grown sets both corners.
    b2Vec2 lo(inf, inf), hi(-inf, -inf);
    auto grow = [&](b2Vec2 p, float r) {
        lo = b2Min(lo, b2Vec2(p.x - r, p.y - r));
        hi = b2Max(hi, b2Vec2(p.x + r, p.y + r));
    };
    for (const auto& shape : shapes_) {
        if (auto* polygon = std::get_if<b2PolygonShape>(&shape)) {
            for (int i = 0; i < polygon->m_count; ++i)
                grow(b2Mul(xf, polygon->m_vertices[i]), 0);
        } else if (auto* circle = std::get_if<b2CircleShape>(&shape)) {
            grow(b2Mul(xf, circle->m_p), circle->m_radius);
        } else if (auto* edge = std::get_if<b2EdgeShape>(&shape)) {
            grow(b2Mul(xf, edge->m_vertex1), 0);
            grow(b2Mul(xf, edge->m_vertex2), 0);
        }
    }
    // With no shapes the corners are still infinite; a box of no size at the body stands in for
    // them.
    if (shapes_.empty()) return {bodyPosition, bodyPosition};
    return {{lo.x, lo.y}, {hi.x, hi.y}};
}

} // namespace engine
