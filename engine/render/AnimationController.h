#pragma once
// An animation controller file (assets/animations/*.json): states picked by named boolean
// flags, each showing a frame sequence and/or simple procedural motion.
//
//   {"default": "idle",
//    "states": [
//      {"name": "vanish", "when": {"isDisappear": true},
//       "frames": ["sprites/runner/vanish.svg"],
//       "motion": {"type": "shrinkSpin", "duration": 0.6}},
//      {"name": "run", "when": {"isRunning": true},
//       "frames": ["sprites/runner/run1.svg", "sprites/runner/run2.svg"], "fps": 12},
//      {"name": "jump", "vertical": "up", "frames": ["sprites/runner/jump.svg"]},
//      {"name": "idle", "frames": ["sprites/runner/run1.svg"]}]}
//
// Each frame the first state whose conditions all hold is shown; when none holds, "default".
// Conditions: "when" (flags; a flag never set reads false), "vertical" ("up", "down" or
// "still": how the object is moving), "tilted" (whether it is turned more than 20 degrees,
// a tumbling body). A state without conditions always holds.
// Frames: "frames" (sprite files), "fps" (default 12), "loop" (default true; otherwise the
// last frame stays). A state without frames leaves the sprite as it is. "phasePerUnit"
// (seconds per world unit, default 0) starts the state that far along for each unit of the
// object's x, so a row of coins spins one after another instead of all at once.
// Motion: "motion", one object or a list, each {"type": ..., "delay": seconds} plus:
//   bob        "amplitude" (units, 0.1), "period" (s, 1): up and down
//   spin       "speed" (degrees per second, 360)
//   pulse      "amplitude" (0.2), "period" (s, 0.5): grows by up to amplitude and back
//   shake      "amplitude" (degrees, 15), "period" (s, 0.15), "duration" (s, 0 = forever)
//   fade       "duration" (s, 0.5): to invisible
//   shrinkSpin "duration" (s, 0.6), "turns" (2): shrinks to nothing while turning
#include "engine/core/Math.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class VerticalMotion { Still, Up, Down };

struct AnimationMotion {
    enum class Kind { Bob, Spin, Pulse, Shake, Fade, ShrinkSpin };
    Kind kind = Kind::Bob;
    float delay = 0;
    float amplitude = 0;
    float period = 1;
    float speed = 0;
    float duration = 0;
    float turns = 0;
};

struct AnimationState {
    std::string name;
    std::map<std::string, bool> when;
    std::optional<VerticalMotion> vertical;
    std::optional<bool> tilted;
    std::vector<std::string> frames;
    float fps = 12;
    bool loop = true;
    float phasePerUnit = 0;
    std::vector<AnimationMotion> motions;
};

// What the object looks like at a moment: the frame to show (empty: leave the sprite) and the
// look-only offset, scale, turn and opacity.
struct AnimationPose {
    std::string sprite;
    Vec2 offset;
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
};

// What the controller's conditions look at.
struct AnimationFacts {
    const std::map<std::string, bool>* flags = nullptr;
    VerticalMotion vertical = VerticalMotion::Still;
    bool tilted = false;
};

class AnimationController {
public:
    std::vector<AnimationState> states;
    int defaultState = -1; // index into states, -1: none

    // Index of the state to show, or -1 when nothing holds and there is no default.
    int Pick(const AnimationFacts& facts) const;
};

// The pose of a state `time` seconds after it was entered.
AnimationPose PoseAt(const AnimationState& state, float time);
// The same, written over `pose`: the frame's name is copied only when it changes, so a pose
// kept from frame to frame costs no allocation.
void PoseInto(const AnimationState& state, float time, AnimationPose& pose);
// Its two halves: the frame the state shows then (null: none, the sprite stays as it is), and
// the motion, written over every part of `pose` but the frame.
const std::string* FrameAt(const AnimationState& state, float time);
void MotionInto(const AnimationState& state, float time, AnimationPose& pose);

struct ControllerParse {
    std::shared_ptr<const AnimationController> controller; // null on error
    std::string error;                                     // "file: /pointer: what"
};

// A pure function of the bytes; every mistake names the file and the place.
ControllerParse ParseAnimationController(std::string_view text, const std::string& file);
// Reads (once, then cached) a controller file through the asset root.
ControllerParse LoadAnimationController(const std::string& file);
void ClearAnimationControllerCache();

} // namespace engine
