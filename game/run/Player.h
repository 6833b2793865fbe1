#pragma once
// The runner. It runs right on its own at a constant speed, jumps while the jump button is
// held (higher the longer, up to jumpTime), falls faster than it rises, and runs at turbo
// speed while the turbo button is held and the gauge lasts; the gauge refills with distance.
// It also keeps the run HUD and counters, and handles death, respawn and save points.
// What moves the body (the jump, the extra gravity, the run and turbo speeds, the gauge) runs
// at every physics step, and a held button is measured in game time from when it came, so a
// run takes the same path at any frame rate; the HUD follows once per frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/core/Roads.h"

#include <string>

namespace engine {
class Animator;
class Collider2D;
class Rigidbody2D;
class SceneObject;
class SoundSource;
class TextLabel;
class UiImage;
} // namespace engine

namespace game {

class BackgroundMusicController;
class CameraBehaviour;
class GameController;
class GameOverController;

class Player : public engine::Component {
public:
    // Scene-set tuning.
    float velocityX = 5;                        // normal run speed, units/s
    float velocityY = 8;                        // upward speed held during a jump, units/s
    float jumpTime = 0.3f;                      // longest a held button keeps the jump rising, s
    engine::SceneObject* groundCheck = nullptr; // ground probe point, a child of the runner
    float groundCheckRadius = 0.1f;
    engine::LayerMask whatIsGround{1u << 1};
    float turboVelocity = 6;
    float turboCollectDistance = 5;
    float turboCollectUnit = 0.05f;
    float fallMultiplier = 2.2f;
    float lowJumpMultiplier = 2;
    engine::UiImage* turboIndicator = nullptr;

    // Scene-set HUD.
    engine::TextLabel* hudDistance = nullptr;
    engine::TextLabel* hudDistanceBest = nullptr;
    engine::TextLabel* hudCoin = nullptr;
    engine::TextLabel* hudHeart = nullptr;
    Roads currentRoad = GrassRoad;

    // Read by obstacles, traps and ninjas.
    bool inDieMode = false;
    engine::Vec3 savePoint;
    engine::SoundSource* deathsound = nullptr;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;

    // Controls: the on-screen buttons' press and release.
    void JumpButtonDown();
    void JumpButtonUp();
    void TurboButtonDown();
    void TurboButtonUp();
    void setVelocityInXDir(float vX) { velocityInXDir = vX; }
    // Vanishing trap: freezes the runner with its main collider off.
    void setPlayerStop(bool inStop);
    // Finish line: freezes the runner with its main collider on.
    void FinishStop();

    // HUD and counters.
    void UpdateHUDDistance();
    void UpdateHUDCoins();
    void UpdateHUDHeart();
    std::string CoinCounter();
    int GetCoinCounter() const { return coinCounter; }
    int GetDistanceCounter() const { return distanceCounter; }

    // Death, respawn and save points.
    void Die();
    void DisappearDie();
    void SetRespawnPoint(engine::Vec3 position);
    void RespawnPlayer();
    void ResetAllNinjaPositions();

    // Read-only views of the run state (HUD tests, benchmarks, the level validator).
    float Turbo() const { return turbo; }
    bool TurboShowing() const { return isTurboOn && turbo > 0 && !inStopMode && !inDieMode; }
    bool OnGround() const { return onGround; }
    bool JumpButtonHeld() const { return isJumpButtonDown; }
    bool InStopMode() const { return inStopMode; }
    float StartPos() const { return startPos; }
    float VelocityInXDir() const { return velocityInXDir; }
    engine::Collider2D* MainCollider() const { return mainCollider; }
    engine::Collider2D* CircleCollider() const { return circleCollider; }

private:
    void Jump2(double stepStart, float step);
    // Seconds of [from, from + step] during which the jump button was held.
    float HeldJumpTime(double from, float step) const;
    // One-button play: the jump under way counts as held until it stops rising.
    void HoldJumpToTop();
    void EndHoldAtTop();
    void TurboMode(float step);
    // Stop mode holds the body where it is, against gravity too.
    void HoldStill(bool still);
    void ClampToStart();
    void CollectTurbo();
    void ShowTurbo();
    void SetRunning(bool running);
    // Back to the upright, solid body of a living runner after it was taken off the road.
    void ResetBodyAfterDeath();
    engine::Sequence myPlay();
    engine::Sequence FallRest();

    float velocityInXDir = 0;
    bool onGround = false;
    bool isJumpButtonDown = false;
    bool isJumpStarted = false;
    float jumpTimeCounter = 0;
    // The latest hold of the jump button in game time (its end is far off while held), and
    // how far after the start of its first step the jump's press came: the jump's steps
    // count the hold from there.
    double jumpHoldStart = -1e300;
    double jumpHoldEnd = -1e300;
    double jumpShift = 0;
    double jumpHoldLateBy = 0;
    double jumpStartedAt = 0;   // start of the jump's first step
    float jumpHeldCredited = 0; // rising time the jump's steps have taken the hold for
    bool holdToTop = false;     // one-button play: a jump under way, held for the player
    bool heldStill = false;
    float stillGravityScale = 1;
    float groundCheckOffset = 0.1f;
    bool isTurboOn = false;
    bool isTurboInUse = false;
    float turbo = 1;
    float turboSpendRate = 10;
    bool isTurboCollectStarted = false;
    float turboCollectStartPos = 0;
    bool inStopMode = false;
    float startPos = 0;
    int startCoin = 0;
    int distanceCounter = 0;
    int coinCounter = 0;

    engine::Rigidbody2D* body = nullptr;
    engine::Animator* animator = nullptr;
    engine::Collider2D* mainCollider = nullptr;
    engine::Collider2D* circleCollider = nullptr;
    GameController* gameController = nullptr;
    CameraBehaviour* cameraBehaviour = nullptr;
    GameOverController* gameOverController = nullptr;
    BackgroundMusicController* musicController = nullptr;
};

} // namespace game
