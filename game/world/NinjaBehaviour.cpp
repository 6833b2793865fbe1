/*
 * Runs a chaser whose waking state is nothing more than whether its sprite is enabled. OnStart
 * gathers the components, places the ground probe and hides the sprite; the player entering its
 * trigger shows it and turns the body dynamic, and from then on a collision with the player kills.
 * Each physics step looks for an obstacle, refreshes onGround and sets the running speed, so the
 * first look relies on the ground result of the step before. A NinjasToStart event puts an active
 * ninja back into hiding, ready to be woken again.
 */
#include "game/world/NinjaBehaviour.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SoundEffects.h"
#include "game/run/Player.h"
#include "game/run/RunEvents.h"
#include "game/world/Tags.h"

namespace game {

namespace {
// Climbs the parent chain from the collider's object, so shapes on the owner's children count as
// its own too.
bool BelongsTo(const engine::Collider2D& collider, const engine::SceneObject& owner) {
    for (const engine::SceneObject* o = &collider.Object(); o; o = o->Parent())
        if (o == &owner) return true;
    return false;
}
} // namespace

void NinjaBehaviour::OnCreate() {
    // Only ninjas on the road as it is now go back; one on a piece not yet shown stays put.
    toStart_ = GetScene().Events().Subscribe<NinjasToStart>([this](const NinjasToStart&) {
        if (Object().ActiveInHierarchy()) ResetNinjaPosition();
    });
}

void NinjaBehaviour::OnStart() {
    rb = GetComponent<engine::Rigidbody2D>();
    anim = GetComponent<engine::Animator>();
    playerCollider = GetComponent<engine::CapsuleCollider2D>();
    sprite = GetComponent<engine::SpriteRenderer>();
    player = GetScene().FindComponent<Player>(true);

    // Needs playerCollider from above: without the capsule the probe stays where the scene put it.
    InitializeGroundCheck();
    if (sprite) sprite->SetEnabled(false);
    resetPosition = GetTransform().Position();
}

void NinjaBehaviour::InitializeGroundCheck() {
    if (!groundCheck || !playerCollider) return;
    engine::Bounds b = playerCollider->GetBounds();
    engine::Transform& t = groundCheck->GetTransform();
    // The probe sits groundCheckOffset above the capsule's lowest point. OnFixedUpdate adds that
    // offset to the radius, so with 0.1 for each the circle has radius 0.2 and reaches 0.1 below
    // the feet.
    t.SetPosition({b.Center().x, b.min.y + groundCheckOffset, t.Position().z});
}

void NinjaBehaviour::OnFixedUpdate() {
    CheckObstacleExists();

    onGround = false;
    if (engine::SceneObject* probe = groundCheck.Get()) {
        engine::Vec2 centre = probe->GetTransform().Position().XY();
        onGround = engine::Physics2D::OverlapCircle(centre, groundCheckOffset + groundCheckRadius,
                                                    whatIsGround) != nullptr;
    }
    engine::Animator* animator = anim.Get();
    if (onGround) {
        velocity_x = velocityX;
        if (animator) animator->SetBool("isRunning", true);
        // Keeps the body's y speed, so a jump begun by the check at the top of this step is not
        // cancelled here.
        if (engine::Rigidbody2D* body = rb.Get())
            body->SetVelocity({velocity_x, body->Velocity().y});
    } else {
        // In the air the ninja keeps its momentum.
        if (animator) animator->SetBool("isRunning", false);
        velocity_x = 0;
    }

    if (canDetectObstacles) CheckObstacleExists();
}

void NinjaBehaviour::CheckObstacleExists() {
    // Only a ninja on the ground jumps, so in the air the line need not be cast at all.
    if (!onGround) return;
    const engine::SceneObject* start = sightStart.Get();
    const engine::SceneObject* end = sightEnd.Get();
    if (!start || !end) return;
    engine::Vec2 from = start->GetTransform().Position().XY();
    engine::Vec2 to = end->GetTransform().Position().XY();
    // Obstacles are trigger areas, so the line sees triggers too. It looks past the ninja's own
    // shapes (its waking area reaches out along the line), never past anything else.
    engine::RaycastHit2D hit;
    // After a hit on itself the line restarts 0.01 units further on: a hit 0.5 along a line of
    // length 2 resumes at 0.51. Four such hits end the search.
    for (int skipped = 0; skipped < 4; ++skipped) {
        hit = engine::Physics2D::Linecast(from, to, engine::LayerMask{}, true);
        if (!hit || !BelongsTo(*hit.collider, Object())) break;
        engine::Vec2 along = to - from;
        float length = along.Length();
        if (length <= 0) return;
        from = hit.point + along * (0.01f / length);
        // Clears the ninja's own hit, so running out of tries leaves nothing for the tag test
        // below.
        hit = {};
    }
    if (hit && HasTag(*hit.collider, kObstacleTag)) Jump();
}

void NinjaBehaviour::Jump() {
    if (engine::Rigidbody2D* body = rb.Get()) body->SetVelocity({velocityX, velocityY});
}

void NinjaBehaviour::OnTriggerEnter(engine::Collider2D& other) {
    if (!IsPlayer(other)) return;
    // It shows itself once, when it wakes; a second touch of its waking area is no new swoop.
    if (!IsAwake()) PlaySoundEffect(GetScene(), SoundEffect::NinjaSwoop);
    // Enabling the sprite is what makes IsAwake true, so the sound test has to come before it.
    if (sprite) sprite->SetEnabled(true);
    if (engine::Rigidbody2D* body = rb.Get()) body->SetBodyType(engine::BodyType::Dynamic);
}

void NinjaBehaviour::OnCollisionEnter(engine::Collider2D& other) {
    if (!IsPlayer(other) || !IsAwake() || !player) return;
    player->Die();
}

// Without a sprite renderer the ninja never counts as awake, so it cannot kill and each entry of
// the player plays the sound again.
bool NinjaBehaviour::IsAwake() const {
    const engine::SpriteRenderer* shown = sprite.Get();
    return shown && shown->Enabled();
}

void NinjaBehaviour::ResetNinjaPosition() {
    GetTransform().SetPosition(resetPosition);
    if (sprite) sprite->SetEnabled(false);
    if (engine::Rigidbody2D* body = rb.Get()) {
        body->SetBodyType(engine::BodyType::Kinematic);
        body->SetVelocity({0, 0});
    }
}

SPRINTWAY_COMPONENT_NAMED(NinjaBehaviour, "NinjaBehaviour") {
    type.Hazard(engine::HazardKind::Chaser)
        .Field("velocityX", &NinjaBehaviour::velocityX)
        .Field("velocityY", &NinjaBehaviour::velocityY)
        .Field("groundCheck", &NinjaBehaviour::groundCheck)
        .Field("groundCheckRadius", &NinjaBehaviour::groundCheckRadius)
        .Field("whatIsGround", &NinjaBehaviour::whatIsGround)
        .Field("groundCheckOffset", &NinjaBehaviour::groundCheckOffset)
        .Field("sightStart", &NinjaBehaviour::sightStart)
        .Field("sightEnd", &NinjaBehaviour::sightEnd)
        .Field("canDetectObstacles", &NinjaBehaviour::canDetectObstacles)
        .Operation("ResetNinjaPosition", &NinjaBehaviour::ResetNinjaPosition);
}

} // namespace game
