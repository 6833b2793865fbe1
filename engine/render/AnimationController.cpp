/*
 * Reads animation controllers from JSON, picks the state that fits the current facts and works out
 * its pose at a given time. Loading goes through a cache to the parser, where Reader checks the
 * structure and stops at the first problem, so a caller gets either a complete controller or an
 * error text. Playback keeps no clock of its own: the pose follows from the state and the time
 * passed in. Frames choose the sprite, while motions build up offset, scale, rotation and alpha
 * from a rest pose.
 */
#include "engine/render/AnimationController.h"

#include "engine/core/Assets.h"
#include "engine/core/EngineState.h"
#include "engine/data/JsonText.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

namespace engine {

namespace {

using nlohmann::json;

// Reads one controller file, keeping the first error with the place it was found.
class Reader {
public:
    explicit Reader(std::string file) : file_(std::move(file)) {}

    // Returns false so that a check can report and leave in one statement. A bad value yields text
    // such as "a.json: /states/0/fps: expected a number", and an empty pointer, meaning the root,
    // is shown as "/".
    bool Fail(const std::string& pointer, const std::string& what) {
        if (error_.empty()) error_ = file_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + what;
        return false;
    }
    const std::string& Error() const { return error_; }

    // The minimum itself is allowed. On failure *out is left as it was.
    bool Number(const json& j, const std::string& pointer, float min, float* out) {
        if (!j.is_number()) return Fail(pointer, "expected a number");
        double v = j.get<double>();
        if (!std::isfinite(v) || v < min)
            return Fail(pointer, "expected a number of at least " + Format(min));
        *out = static_cast<float>(v);
        return true;
    }

    // Fills in the defaults of the motion's kind, then lets the settings present override them.
    // *out is written at the very end, so a failed read leaves it alone.
    bool Motion(const json& j, const std::string& at, AnimationMotion* out) {
        using Kind = AnimationMotion::Kind;
        if (!j.is_object()) return Fail(at, "expected a motion object");
        auto type = j.find("type");
        if (type == j.end() || !type->is_string())
            return Fail(at + "/type", "expected a motion type");
        static const std::map<std::string, Kind> kinds{
            {"bob", Kind::Bob},     {"spin", Kind::Spin}, {"pulse", Kind::Pulse},
            {"shake", Kind::Shake}, {"fade", Kind::Fade}, {"shrinkSpin", Kind::ShrinkSpin}};
        auto kind = kinds.find(type->get<std::string>());
        if (kind == kinds.end())
            return Fail(at + "/type", "unknown motion \"" + type->get<std::string>() +
                                          "\" (bob, spin, pulse, shake, fade, shrinkSpin)");
        AnimationMotion m;
        m.kind = kind->second;
        // These hold for settings the file leaves out: a bare "bob" gets amplitude 0.1 and period
        // 1. They must come before the loop below, or they would overwrite what was read.
        switch (m.kind) {
        case Kind::Bob:
            m.amplitude = 0.1f;
            m.period = 1;
            break;
        case Kind::Spin:
            m.speed = 360;
            break;
        case Kind::Pulse:
            m.amplitude = 0.2f;
            m.period = 0.5f;
            break;
        case Kind::Shake:
            m.amplitude = 15;
            m.period = 0.15f;
            break;
        case Kind::Fade:
            m.duration = 0.5f;
            break;
        case Kind::ShrinkSpin:
            m.duration = 0.6f;
            m.turns = 2;
            break;
        }
        // Each setting is accepted just for the kinds that use it, so "turns" on a "bob" is an
        // error, not silently ignored.
        for (auto& [key, value] : j.items()) {
            std::string p = at + "/" + key;
            bool ok = true;
            if (key == "type")
                continue;
            else if (key == "delay")
                ok = Number(value, p, 0, &m.delay);
            else if (key == "amplitude" &&
                     (m.kind == Kind::Bob || m.kind == Kind::Pulse || m.kind == Kind::Shake))
                ok = Number(value, p, -1e6f, &m.amplitude);
            else if (key == "period" &&
                     (m.kind == Kind::Bob || m.kind == Kind::Pulse || m.kind == Kind::Shake))
                ok = Number(value, p, 0.001f, &m.period);
            else if (key == "speed" && m.kind == Kind::Spin)
                ok = Number(value, p, -1e6f, &m.speed);
            else if (key == "duration" &&
                     (m.kind == Kind::Fade || m.kind == Kind::ShrinkSpin || m.kind == Kind::Shake))
                ok = Number(value, p, 0, &m.duration);
            else if (key == "turns" && m.kind == Kind::ShrinkSpin)
                ok = Number(value, p, -1e6f, &m.turns);
            else
                return Fail(p,
                            "\"" + type->get<std::string>() + "\" has no setting \"" + key + "\"");
            if (!ok) return false;
        }
        *out = m;
        return true;
    }

    // Builds the state aside and moves it to *out once all keys have passed. Unknown keys are
    // errors, so a new setting needs a branch here.
    bool State(const json& j, const std::string& at, AnimationState* out) {
        if (!j.is_object()) return Fail(at, "expected a state object");
        AnimationState s;
        auto name = j.find("name");
        if (name == j.end() || !name->is_string() || name->get<std::string>().empty())
            return Fail(at + "/name", "every state needs a name");
        s.name = name->get<std::string>();
        for (auto& [key, value] : j.items()) {
            std::string p = at + "/" + key;
            if (key == "name") continue;
            if (key == "when") {
                if (!value.is_object()) return Fail(p, "expected flags, as {\"isRunning\": true}");
                for (auto& [flag, wanted] : value.items()) {
                    if (!wanted.is_boolean()) return Fail(p + "/" + flag, "expected true or false");
                    // A flag wanted false is stored as well: it is a condition of its own, unlike
                    // a flag that is not listed.
                    s.when[flag] = wanted.get<bool>();
                }
            } else if (key == "vertical") {
                // A value that is not a string becomes empty and so ends in the error below.
                std::string v = value.is_string() ? value.get<std::string>() : "";
                if (v == "up")
                    s.vertical = VerticalMotion::Up;
                else if (v == "down")
                    s.vertical = VerticalMotion::Down;
                else if (v == "still")
                    s.vertical = VerticalMotion::Still;
                else
                    return Fail(p, "expected \"up\", \"down\" or \"still\"");
            } else if (key == "tilted") {
                if (!value.is_boolean()) return Fail(p, "expected true or false");
                s.tilted = value.get<bool>();
            } else if (key == "frames") {
                if (!value.is_array()) return Fail(p, "expected a list of sprite files");
                for (std::size_t i = 0; i < value.size(); ++i) {
                    if (!value[i].is_string() || value[i].get<std::string>().empty())
                        return Fail(p + "/" + std::to_string(i), "expected a sprite file");
                    s.frames.push_back(value[i].get<std::string>());
                }
            } else if (key == "fps") {
                if (!Number(value, p, 0.001f, &s.fps)) return false;
            } else if (key == "loop") {
                if (!value.is_boolean()) return Fail(p, "expected true or false");
                s.loop = value.get<bool>();
            } else if (key == "phasePerUnit") {
                if (!Number(value, p, 0, &s.phasePerUnit)) return false;
            } else if (key == "motion") {
                // One motion may stand without a list. In a list the index joins the error's
                // place, as in "/states/0/motion/1".
                if (value.is_array()) {
                    for (std::size_t i = 0; i < value.size(); ++i) {
                        AnimationMotion m;
                        if (!Motion(value[i], p + "/" + std::to_string(i), &m)) return false;
                        s.motions.push_back(m);
                    }
                } else {
                    AnimationMotion m;
                    if (!Motion(value, p, &m)) return false;
                    s.motions.push_back(m);
                }
            } else {
                return Fail(p, "unknown state setting \"" + key + "\"");
            }
        }
        *out = std::move(s);
        return true;
    }

    // Each failure uses the comma operator: Fail records the error, then null is returned.
    std::shared_ptr<AnimationController> Controller(const json& root) {
        if (!root.is_object()) return Fail("", "expected an object with \"states\""), nullptr;
        auto controller = std::make_shared<AnimationController>();
        auto states = root.find("states");
        if (states == root.end() || !states->is_array() || states->empty())
            return Fail("/states", "expected a list of at least one state"), nullptr;
        for (std::size_t i = 0; i < states->size(); ++i) {
            std::string at = "/states/" + std::to_string(i);
            AnimationState s;
            if (!State((*states)[i], at, &s)) return nullptr;
            // Names must be unique because "default" refers to a state by name.
            for (auto& earlier : controller->states)
                if (earlier.name == s.name)
                    return Fail(at + "/name", "a second state named \"" + s.name + "\""), nullptr;
            controller->states.push_back(std::move(s));
        }
        // Runs after the states are read, since "default" is looked up among them. It is stored as
        // an index: naming the third state gives 2.
        for (auto& [key, value] : root.items()) {
            if (key == "states") continue;
            if (key != "default")
                return Fail("/" + key, "unknown setting \"" + key + "\""), nullptr;
            if (!value.is_string()) return Fail("/default", "expected a state name"), nullptr;
            const auto& all = controller->states;
            const std::string wanted = value.get<std::string>();
            auto it = std::find_if(all.begin(), all.end(),
                                   [&](const AnimationState& s) { return s.name == wanted; });
            if (it == all.end())
                return Fail("/default", "no state named \"" + value.get<std::string>() + "\""),
                       nullptr;
            controller->defaultState = static_cast<int>(it - all.begin());
        }
        return controller;
    }

private:
    // %g keeps limits short in messages: 0.001 stays "0.001" and a million becomes "1e+06".
    static std::string Format(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
        return text;
    }
    std::string file_;
    std::string error_;
};

// All conditions must hold together, and a state without conditions fits any facts. A flag that is
// absent, or a missing flag table, counts as false, so a state wanting that flag false still fits.
bool Holds(const AnimationState& state, const AnimationFacts& facts) {
    for (auto& [flag, wanted] : state.when) {
        bool value = false;
        if (facts.flags) {
            auto it = facts.flags->find(flag);
            value = it != facts.flags->end() && it->second;
        }
        if (value != wanted) return false;
    }
    if (state.vertical && *state.vertical != facts.vertical) return false;
    if (state.tilted && *state.tilted != facts.tilted) return false;
    return true;
}

// Runs from 0 to 1 and stays there. A duration of zero counts as finished at once, which also
// avoids dividing by zero.
float Progress(float time, float duration) {
    if (duration <= 0) return 1;
    return std::clamp(time / duration, 0.0f, 1.0f);
}

// Works on top of what earlier motions left in the pose: offsets and rotations add up, scale and
// alpha multiply. Two fades that are each at 0.5 therefore give 0.25.
void Apply(const AnimationMotion& m, float time, AnimationPose& pose) {
    using Kind = AnimationMotion::Kind;
    constexpr float kTau = 2 * std::numbers::pi_v<float>;
    float t = time - m.delay;
    // Until its delay has passed a motion adds nothing, and its own time starts at 0 after it.
    if (t < 0) return;
    switch (m.kind) {
    case Kind::Bob:
        // With amplitude 0.1 and period 1, the offset is 0.1 at 0.25 s, back to 0 at 0.5 s and
        // -0.1 at 0.75 s.
        pose.offset.y += m.amplitude * std::sin(kTau * t / m.period);
        break;
    case Kind::Spin:
        // Whole turns are dropped to keep the angle small: 360 degrees per second for 1.25 s is
        // 450, which leaves 90. A negative speed keeps its sign.
        pose.rotation += std::fmod(m.speed * t, 360.0f);
        break;
    case Kind::Pulse: {
        // The cosine term swings between 0 and 1, so the pulse starts at normal size. Amplitude
        // 0.2 and period 0.5 reach 1.2 at 0.25 s and are back to 1 at 0.5 s.
        float grow = 1 + m.amplitude * (0.5f - 0.5f * std::cos(kTau * t / m.period));
        // An amplitude below -1 would make the scale negative and mirror the sprite; it stops at
        // nothing instead.
        pose.scale = pose.scale * std::max(grow, 0.0f);
        break;
    }
    case Kind::Shake: {
        // With a duration the swing dies down evenly to nothing; without one it goes on at full
        // strength.
        float left = m.duration > 0 ? 1 - Progress(t, m.duration) : 1;
        pose.rotation += m.amplitude * left * std::sin(kTau * t / m.period);
        break;
    }
    case Kind::Fade:
        pose.alpha *= 1 - Progress(t, m.duration);
        break;
    case Kind::ShrinkSpin: {
        // Size and turn share one progress. With duration 0.6 and 2 turns, 0.15 s gives progress
        // 0.25: three quarters of the size and 180 degrees.
        float p = Progress(t, m.duration);
        pose.scale = pose.scale * (1 - p);
        pose.rotation += std::fmod(p * m.turns * 360.0f, 360.0f);
        break;
    }
    }
}

// Results by file name, failed ones included.
struct ControllerCache {
    std::map<std::string, ControllerParse> parsed;
};
std::map<std::string, ControllerParse>& Cache() {
    return EngineState<ControllerCache>().parsed;
}

} // namespace

// The first fitting state wins, so list order is priority: a state with few conditions hides more
// specific ones placed after it. The default is used when none fits.
int AnimationController::Pick(const AnimationFacts& facts) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (Holds(states[i], facts)) return static_cast<int>(i);
    return defaultState;
}

AnimationPose PoseAt(const AnimationState& state, float time) {
    AnimationPose pose;
    PoseInto(state, time, pose);
    return pose;
}

void PoseInto(const AnimationState& state, float time, AnimationPose& pose) {
    if (const std::string* frame = FrameAt(state, time)) {
        // A pose reused from frame to frame mostly keeps its sprite, and comparing first spares
        // the string assignment.
        if (pose.sprite != *frame) pose.sprite = *frame;
    } else {
        pose.sprite.clear();
    }
    MotionInto(state, time, pose);
}

// Points into the state's own list, so the result holds only while that list is alive and
// unchanged. Null means the state has no frames.
const std::string* FrameAt(const AnimationState& state, float time) {
    if (state.frames.empty()) return nullptr;
    // Negative time would give a negative index.
    time = std::max(time, 0.0f);
    auto count = static_cast<long>(state.frames.size());
    auto index = static_cast<long>(std::floor(time * state.fps));
    // With 4 frames at 10 fps, 0.57 s gives index 5: a looping state wraps to frame 1, any other
    // stays on the last, frame 3.
    index = state.loop ? index % count : std::min(index, count - 1);
    return &state.frames[static_cast<std::size_t>(index)];
}

// Leaves the sprite alone, so motions can be refreshed apart from frames.
void MotionInto(const AnimationState& state, float time, AnimationPose& pose) {
    time = std::max(time, 0.0f);
    static const AnimationPose kAtRest;
    // Apply builds on what it finds, so without this reset a reused pose would drift further with
    // each call.
    pose.offset = kAtRest.offset;
    pose.scale = kAtRest.scale;
    pose.rotation = kAtRest.rotation;
    pose.alpha = kAtRest.alpha;
    for (auto& motion : state.motions)
        Apply(motion, time, pose);
}

// Sets either the controller or the error. Text that is not valid JSON is reported at the root, in
// the same form that Reader uses.
ControllerParse ParseAnimationController(std::string_view text, const std::string& file) {
    ControllerParse result;
    json root;
    std::string problem;
    if (!ParseJsonText(text, root, &problem)) {
        result.error = file + ": /: " + problem;
        return result;
    }
    Reader reader(file);
    result.controller = reader.Controller(root);
    if (!result.controller) result.error = reader.Error();
    return result;
}

// Reads and parses a file once; later calls get a copy of the result that shares the same
// controller.
ControllerParse LoadAnimationController(const std::string& file) {
    auto& cache = Cache();
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    ControllerParse result;
    auto text = ReadAsset(file);
    if (!text)
        result.error = file + ": /: missing or unreadable";
    else
        result = ParseAnimationController(*text, file);
    // Failures are kept too, so a file that was missing or broken stays so until the cache is
    // cleared.
    cache[file] = result;
    return result;
}

// Later loads read their files again. Controllers already handed out live on through their shared
// pointers and do not change.
void ClearAnimationControllerCache() {
    Cache().clear();
}

} // namespace engine
