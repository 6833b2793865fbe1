#pragma once
// The runner's jump: it rises at the jump speed while the button is held, up to jumpTime,
// falls faster than it rises, and a short hold cuts the rise short. A held button is measured
// in game time from when it came, and the jump is worked out per physics step, so it takes the
// same path at any frame rate. In one-button play a tap counts as held until the jump stops
// rising.
namespace game {

class Player;

class HeldJump {
public:
    explicit HeldJump(Player& runner) : runner(runner) {}

    void ButtonDown();
    void ButtonUp();
    // Each physics step, before anything else moves: a one-button hold ends at the top.
    void EndHoldAtTop();
    // The jump over the physics step starting at stepStart (game time) and `step` seconds long.
    void Step(double stepStart, float step);
    // A death ends the jump under way (a practice respawn comes back on the ground).
    void EndJump() { isJumpStarted = false; }

    bool isJumpButtonDown = false;

private:
    // Seconds of [from, from + step] during which the jump button was held.
    float HeldJumpTime(double from, float step) const;
    // One-button play: the jump under way counts as held until it stops rising.
    void HoldJumpToTop();

    Player& runner;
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
};

} // namespace game
