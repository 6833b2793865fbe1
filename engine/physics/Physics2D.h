#pragma once
// World settings and queries for game code. Queries see only colliders that are enabled
// and on active objects; masks select layers. They work on the active scene and see objects
// where the game has just put them, even before the next physics step. Bad input (not a
// number, a line of no length) finds nothing.
#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <functional>

namespace engine {

class Collider2D;
class PhysicsWorld;

struct RaycastHit2D {
    Collider2D* collider = nullptr; // null when nothing was hit
    Vec2 point;
    Vec2 normal;
    float fraction = 0; // 0 at the start, 1 at the end of the line
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
public:
    // World gravity in m/s², typically (0, -9.81).
    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);
    // A collider (solid or trigger) overlapping the circle, or null; the earliest made when
    // several do. Shapes within Box2D's skin of about 0.01 m count. Radius in metres.
    static Collider2D* OverlapCircle(Vec2 centre, float radius, LayerMask mask);
    // The nearest collider crossed by the line from a to b; trigger areas are skipped unless
    // asked for. A shape the line starts inside is not hit.
    static RaycastHit2D Linecast(Vec2 a, Vec2 b, LayerMask mask, bool includeTriggers = false);
    // Which layers colliders on `layer` meet (from build.json's "layerCollisions"); all
    // layers by default.
    static void SetLayerCollisionMask(int layer, LayerMask mask);
    static LayerMask LayerCollisionMask(int layer);
    // Fixed physics step in seconds of scaled game time.
    static constexpr float kFixedStep = kFixedStepSeconds;

    // Called around every fixed step of any scene's world: `before` ahead of the components'
    // fixed-step work (the world's StepCount is the number of the step about to run), `after`
    // once its contacts are delivered. A run's recorder and replayer watch the steps through
    // them; empty functions remove them.
    using StepHook = std::function<void(PhysicsWorld&)>;
    static void SetStepHooks(StepHook before, StepHook after);
    static const StepHook& BeforeStepHook();
    static const StepHook& AfterStepHook();
};

} // namespace engine
