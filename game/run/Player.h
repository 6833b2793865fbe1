#pragma once
// The runner. It runs right on its own at a constant speed, jumps while the jump button is
// held (higher the longer, up to jumpTime), falls faster than it rises, and runs at turbo
// speed while the turbo button is held and the gauge lasts; the gauge refills with distance.
// It also keeps the run HUD and counters, and handles death, respawn and save points.
// Everything runs once per rendered frame, scaled by the frame's game-time step.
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

    // Controls: the on-screen buttons' press and release.
    void JumpButtonDown() { isJumpButtonDown = true; }
    void JumpButtonUp() { isJumpButtonDown = false; }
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
    bool OnGround() const { return onGround; }
    bool InStopMode() const { return inStopMode; }
    float StartPos() const { return startPos; }
    float VelocityInXDir() const { return velocityInXDir; }
    engine::Collider2D* MainCollider() const { return mainCollider; }
    engine::Collider2D* CircleCollider() const { return circleCollider; }

private:
    void Jump2();
    void TurboMode();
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
