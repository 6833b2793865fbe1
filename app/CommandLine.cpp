/*
 * Turns the program's argument list into one CommandLine, or into nothing plus a one-line error at
 * the first argument it cannot accept. ParseCommandLine walks the list once, matching each flag's
 * exact spelling and taking the next argument as its value where one is needed; the small parsers
 * above it check the structured values and fill in their parts. The rules that involve two flags
 * are checked after the walk, so the order of flags does not matter to them. Names of scenes,
 * objects, components and operations are passed on as text without being looked up here.
 */
#include "app/CommandLine.h"

#include "app/AdsPilot.h"
#include "engine/ads/TestAdNetwork.h"
#include "engine/device/SteppedClock.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

// Succeeds when the whole text is one decimal number that fits a long. An empty text, a leading
// space or plus sign, trailing characters and overflow all fail; "-5" passes, so callers that need
// a lower bound test it themselves. After a failure out may still have changed: "12x" stores 12
// and returns false, so use it only on success.
bool ParseLong(const std::string& text, long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

// std::stof throws both when there is no number and when the number is out of range; the catch
// turns either into a plain false.
bool ParseFloat(const std::string& text, float& out) {
    try {
        std::size_t used = 0;
        out = std::stof(text, &used);
        // stof stops quietly at the first character it cannot use, so "0.5s" is refused by
        // comparing the length used with the text's. It also reads "inf" and "nan", which isfinite
        // keeps out of the later range checks.
        return used == text.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

// The type of the argument follows from its spelling: "true" gives a bool, "3" an int, "0.5" a
// float, and whatever is left stays text. Whole numbers are tried first because ParseFloat would
// take "3" as well and an operation would then receive a float.
engine::OperationArg ParseArg(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    long l = 0;
    if (ParseLong(text, l)) return static_cast<int>(l);
    float f = 0;
    if (ParseFloat(text, f)) return f;
    return text;
}

// FRAME:OBJECT.COMPONENT.OPERATION[=ARG]; the object may be a path with '/'.
bool ParsePress(const std::string& text, ScriptedPress& out) {
    // For "12:Canvas/Play.Button.Press=true" the frame is 12, the argument the bool true, the
    // object "Canvas/Play", the component "Button" and the operation "Press". The split is at the
    // first colon, so later ones stay in the object's path.
    const auto colon = text.find(':');
    if (colon == std::string::npos || !ParseLong(text.substr(0, colon), out.frame) || out.frame < 1)
        return false;
    std::string rest = text.substr(colon + 1);
    // The argument is cut off before the dots are looked for, so that the point in "=0.5" is not
    // mistaken for the one before the operation. Without an '=' out.arg keeps its default.
    if (auto eq = rest.find('='); eq != std::string::npos) {
        out.arg = ParseArg(rest.substr(eq + 1));
        rest = rest.substr(0, eq);
    }
    // The dots are searched from the right: the last two separate component and operation, and
    // earlier ones belong to the object's path. A dot at position 0 is refused first, so lastDot -
    // 1 below cannot wrap round.
    const auto lastDot = rest.rfind('.');
    if (lastDot == std::string::npos || lastDot == 0) return false;
    const auto midDot = rest.rfind('.', lastDot - 1);
    if (midDot == std::string::npos || midDot == 0) return false;
    out.object = rest.substr(0, midDot);
    out.component = rest.substr(midDot + 1, lastDot - midDot - 1);
    out.operation = rest.substr(lastDot + 1);
    // The object was found non-empty by the midDot test; this catches the other two parts, as in
    // "A..B" or "A.B.".
    return !out.component.empty() && !out.operation.empty();
}

// The years a headless run's clock may start in: four digits from 1970, the first year of
// the UTC count the stored times keep, to 2999 (checked before the text is turned into a
// time, so a year the C library would carry into another never gets that far).
bool ClockYearInRange(const std::string& text) {
    // Only the first four characters are judged here, so "1969-12-31T23:59:59" fails on its year,
    // while the form of the rest is left to ParseLocalTimestamp, which the caller runs after this.
    if (text.size() < 4) return false;
    int year = 0;
    for (int i = 0; i < 4; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        year = year * 10 + (text[i] - '0');
    }
    return year >= 1970 && year <= 2999;
}

// Says whether a goal is worded acceptably, so a misspelt one stops the program at its flags
// instead of in the menu. It checks the wording alone, not whether the level exists or the road is
// still locked.
bool IsMenuGoal(const std::string& goal) {
    // Each road is accepted by itself and as "unlock:" plus its name, except "unlock:grass", which
    // is refused.
    for (const char* road : {"grass", "desert", "iced", "asphalt"})
        if (goal == road || (goal == std::string("unlock:") + road && goal != "unlock:grass"))
            return true;
    if (goal == "buy:1" || goal == "buy:3" || goal == "buy:5") return true;
    if (AdsPilot::ParseAdverts(goal)) return true;
    long level = 0;
    // rfind with position 0 serves as a "starts with" test. Once a prefix matches, the number
    // decides: "level:12" passes, while "level:0", "tour:1000" and "level:" do not.
    for (const std::string kind : {"level:", "tour:"})
        if (goal.rfind(kind, 0) == 0)
            return ParseLong(goal.substr(kind.size()), level) && level >= 1 && level <= 999;
    return false;
}

// jitter:MIN-MAX[:SEED], seconds.
bool ParseJitter(const std::string& text, JitteredStep& out) {
    // "jitter:0.01-0.05:7" gives min 0.01, max 0.05 and seed 7. The seed is taken off the end
    // first; without one, out keeps its default of 1.
    const std::string prefix = "jitter:";
    if (text.rfind(prefix, 0) != 0) return false;
    std::string rest = text.substr(prefix.size());
    if (auto colon = rest.find(':'); colon != std::string::npos) {
        long seed = 0;
        // The seed must fit 32 bits, from 0 to 4294967295, so that the cast to unsigned keeps the
        // number as typed.
        if (!ParseLong(rest.substr(colon + 1), seed) || seed < 0 || seed > 0xffffffffL)
            return false;
        out.seed = static_cast<unsigned>(seed);
        rest = rest.substr(0, colon);
    }
    // The first dash is the separator, so MIN can be neither negative nor written with a negative
    // exponent: "1e-3-0.05" is split after "1e" and refused.
    const auto dash = rest.find('-');
    if (dash == std::string::npos || !ParseFloat(rest.substr(0, dash), out.min) ||
        !ParseFloat(rest.substr(dash + 1), out.max))
        return false;
    // A step of zero or less is refused, and one second is the upper limit, as for a fixed --dt.
    // Equal ends are allowed and give an even step.
    return out.min > 0 && out.max >= out.min && out.max <= 1;
}

} // namespace

// Plain text kept by hand: a flag added to ParseCommandLine shows up in --help only if it is
// written here too.
const char* UsageText() {
    return "usage: sprintway [flags]\n"
           "  --headless                 no window and no sound\n"
           "  --scene NAME|INDEX         first scene (default: the splash)\n"
           "  --frames N                 stop after N frames\n"
           "  --dt S                     fixed frame step in seconds (default 1/60 headless)\n"
           "  --dt jitter:MIN-MAX[:SEED] a random step from MIN to MAX seconds each frame,\n"
           "                             the same from run to run for one seed (default 1)\n"
           "  --prefs FILE               preference file\n"
           "  --press FRAME:OBJECT.COMPONENT.OPERATION[=ARG]\n"
           "                             call a button operation at a frame (repeatable)\n"
           "  --back FRAME               hold the back key (Escape) during that frame\n"
           "                             (repeatable)\n"
           "  --autoplay                 our own player presses jump and turbo\n"
           "  --autoplay-style holds|taps\n"
           "                             holds (default): each jump held as long as it needs,\n"
           "                             with turbo; taps: jump pressed one frame per jump,\n"
           "                             never turbo (implies --autoplay)\n"
           "  --autoplay-menu GOAL       in the main menu, start GOAL as a finger would, then\n"
           "                             play it and come back: grass, desert, iced, asphalt,\n"
           "                             level:N, unlock:ROAD, buy:1, buy:3 or buy:5; or ads:N,\n"
           "                             watch N rewarded adverts in the road menu; or tour:N,\n"
           "                             level N with a pause, a death and a paid continue\n"
           "  --clock TIME               the wall clock starts at local TIME\n"
           "                             (YYYY-MM-DDTHH:MM:SS) and moves with each frame's step\n"
           "  --set-pref KEY=VALUE       store VALUE (a whole number or a text) under KEY before\n"
           "                             the first scene (repeatable)\n"
           "  --screenshot FILE@FRAME    write a PNG of that frame (repeatable)\n"
           "  --size WxH                 window or offscreen size (default 1920x1080)\n"
           "  --fullscreen               open the window full screen (F11 or Alt+Enter switch;\n"
           "                             the last choice is kept)\n"
           "  --print-prefs              print every stored key=value, sorted, and exit\n"
           "  --stats                    print frame figures at exit\n"
           "  --assets DIR               asset folder\n"
           "  --log FILE                 write the debug log to FILE (- : the console, where a\n"
           "                             debug build writes it anyway)\n"
           "  --ads fill|no-fill|fail-show|slow\n"
           "                             how the local advert network answers (default fill)\n"
           "  --network on|off|off-until:FRAME\n"
           "                             whether the device reports a network\n"
           "  --record FILE              write the run played (its scene and inputs) to FILE\n"
           "  --replay FILE              play the run recorded in FILE instead of the player,\n"
           "                             on a store of its own; headless, stop after its last\n"
           "                             step, in a window, pause there\n"
           "  --replay-on-this-content   with --replay: play a recording made on other content\n"
           "                             of its scene too (it must still come out the same)\n"
           "  --help                     this text\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                            std::string* error) {
    CommandLine cl;
    // Callers may pass a null error when they don't want the reason. The half-filled cl is
    // dropped, so a bad flag leaves nothing of the earlier ones.
    auto fail = [&](const std::string& what) -> std::optional<CommandLine> {
        if (error) *error = what;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Takes the following argument and moves i past it, so the loop does not read it as a
        // flag. It is taken whatever it looks like: after --prefs, "--stats" is a file name. At
        // the end of the list it returns false and leaves out as it was.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (flag == "--headless") {
            cl.headless = true;
        } else if (flag == "--autoplay") {
            cl.autoplay = true;
        } else if (flag == "--print-prefs") {
            cl.printPrefs = true;
        } else if (flag == "--stats") {
            cl.stats = true;
        } else if (flag == "--fullscreen") {
            cl.fullScreen = true;
        } else if (flag == "--help" || flag == "-h") {
            cl.help = true;
        } else if (flag == "--scene") {
            if (!value(cl.scene) || cl.scene.empty())
                return fail("--scene needs a scene name or build index");
        } else if (flag == "--frames") {
            // Zero is accepted, but a negative count is not: "until quit" is the default of -1,
            // had by leaving the flag out.
            if (!value(v) || !ParseLong(v, cl.frames) || cl.frames < 0)
                return fail("--frames needs a whole number >= 0");
        } else if (flag == "--dt") {
            float dt = 0;
            JitteredStep jitter;
            // The value is tried as a jitter range, then as a plain number. If it is missing, v is
            // still empty and both branches are passed over to the error. Each form clears the
            // other, so the last --dt given decides.
            if (value(v) && ParseJitter(v, jitter)) {
                cl.jitter = jitter;
                cl.dt.reset();
            } else if (!v.empty() && ParseFloat(v, dt) && dt > 0 && dt <= 1) {
                cl.dt = dt;
                cl.jitter.reset();
            } else {
                return fail("--dt needs seconds between 0 and 1, or jitter:MIN-MAX[:SEED]");
            }
        } else if (flag == "--prefs") {
            if (!value(cl.prefs) || cl.prefs.empty()) return fail("--prefs needs a file");
        } else if (flag == "--assets") {
            if (!value(cl.assets) || cl.assets.empty()) return fail("--assets needs a folder");
        } else if (flag == "--log") {
            if (!value(cl.logFile) || cl.logFile.empty()) return fail("--log needs a file");
        } else if (flag == "--press") {
            ScriptedPress press;
            if (!value(v) || !ParsePress(v, press))
                return fail("--press needs FRAME:OBJECT.COMPONENT.OPERATION[=ARG], frame from 1");
            cl.presses.push_back(press);
        } else if (flag == "--back") {
            long frame = 0;
            if (!value(v) || !ParseLong(v, frame) || frame < 1)
                return fail("--back needs a FRAME from 1");
            cl.backFrames.push_back(frame);
        } else if (flag == "--autoplay-style") {
            if (!value(cl.autoplayStyle) ||
                (cl.autoplayStyle != "holds" && cl.autoplayStyle != "taps"))
                return fail("--autoplay-style needs holds or taps");
            // Choosing a style or a menu goal switches the autopilot on, which also makes both
            // flags clash with --replay below.
            cl.autoplay = true;
        } else if (flag == "--autoplay-menu") {
            if (!value(cl.autoplayMenu) || !IsMenuGoal(cl.autoplayMenu))
                return fail("--autoplay-menu needs grass, desert, iced, asphalt, level:N, "
                            "unlock:ROAD, buy:1|3|5, ads:N or tour:N");
            cl.autoplay = true;
        } else if (flag == "--clock") {
            if (!value(cl.clock) || !ClockYearInRange(cl.clock) ||
                !engine::ParseLocalTimestamp(cl.clock))
                return fail("--clock needs a local time YYYY-MM-DDTHH:MM:SS in the years 1970 "
                            "to 2999");
        } else if (flag == "--set-pref") {
            const auto eq = value(v) ? v.find('=') : std::string::npos;
            if (eq == std::string::npos || eq == 0) return fail("--set-pref needs KEY=VALUE");
            // The first '=' ends the key, so the value may contain more of them or be empty. It
            // starts as text and becomes an int below if it reads as one: "007" is stored as 7,
            // while 3000000000, beyond 32 bits, stays text.
            PresetPref pref{v.substr(0, eq), v.substr(eq + 1)};
            long number = 0;
            if (ParseLong(pref.value.index() == 1 ? std::get<1>(pref.value) : "", number) &&
                number >= INT32_MIN && number <= INT32_MAX)
                pref.value = static_cast<int>(number);
            cl.setPrefs.push_back(std::move(pref));
        } else if (flag == "--screenshot") {
            ScheduledScreenshot shot;
            const auto at = value(v) ? v.rfind('@') : std::string::npos;
            if (at == std::string::npos || at == 0 || !ParseLong(v.substr(at + 1), shot.frame) ||
                shot.frame < 1)
                return fail("--screenshot needs FILE@FRAME, frame from 1");
            shot.file = v.substr(0, at);
            cl.screenshots.push_back(shot);
        } else if (flag == "--size") {
            long w = 0, h = 0;
            const auto x = value(v) ? v.find('x') : std::string::npos;
            // The limits are tested while the sizes are still long, so the narrowing to int
            // afterwards loses nothing.
            if (x == std::string::npos || !ParseLong(v.substr(0, x), w) ||
                !ParseLong(v.substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192)
                return fail("--size needs WxH, each from 16 to 8192");
            cl.width = static_cast<int>(w);
            cl.height = static_cast<int>(h);
        } else if (flag == "--ads") {
            if (!value(cl.ads) || !engine::ParseTestAdMode(cl.ads))
                return fail("--ads needs fill, no-fill, fail-show or slow");
        } else if (flag == "--network") {
            const std::string prefix = "off-until:";
            if (!value(v)) return fail("--network needs on, off or off-until:FRAME");
            if (v == "on" || v == "off") {
                cl.network = v == "on";
            } else if (v.rfind(prefix, 0) == 0 &&
                       ParseLong(v.substr(prefix.size()), cl.networkOffUntilFrame) &&
                       cl.networkOffUntilFrame >= 1) {
                // Set explicitly so that a network is reported once the frame is reached, rather
                // than whatever the environment says.
                cl.network = true;
            } else {
                return fail("--network needs on, off or off-until:FRAME, frame from 1");
            }
        } else if (flag == "--record") {
            if (!value(cl.record) || cl.record.empty()) return fail("--record needs a file");
        } else if (flag == "--replay") {
            if (!value(cl.replay) || cl.replay.empty()) return fail("--replay needs a file");
        } else if (flag == "--replay-on-this-content") {
            cl.replayOnThisContent = true;
        } else {
            return fail("unknown flag " + flag + " (see --help)");
        }
    }
    // A replay plays the recording's inputs on the store it recorded: nothing else may steer.
    if (!cl.replay.empty() &&
        (cl.autoplay || !cl.prefs.empty() || !cl.setPrefs.empty() || !cl.scene.empty()))
        return fail("--replay plays the recording's scene on the store it recorded, with no "
                    "--scene, --autoplay, --prefs or --set-pref");
    // Tested after the loop, so this flag may stand before --replay on the command line.
    if (cl.replayOnThisContent && cl.replay.empty())
        return fail("--replay-on-this-content goes with --replay");
    return cl;
}
