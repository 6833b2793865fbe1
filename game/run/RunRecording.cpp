/*
 * Writes a run as a compact byte string and reads it back, refusing bytes that do not fit the
 * format. The reader checks the magic, the version and the checksum first, then takes the fields
 * in the order the writer put them, so a change to one side needs the same change to the other.
 * Each count is held to its limit before its loop runs, and the first failed check ends the
 * decoding with a reason and no recording.
 */
#include "game/run/RunRecording.h"

#include "game/run/RecordingBytes.h"

#include <algorithm>
#include <limits>

namespace game {
namespace {
using namespace recording_bytes;

constexpr char kMagic[4] = {'S', 'W', 'R', 'N'};
constexpr std::uint8_t kFormatVersion = 2;
// The first format: the kinds up to the tutorial's tap, in three bits, and the tick's bit above.
constexpr std::uint8_t kFirstFormat = 1;
constexpr std::uint8_t kFirstFormatKinds = 0x7;
constexpr std::uint8_t kFirstFormatHasTick = 0x8;
constexpr std::size_t kChecksumBytes = 4;
// A jump's tick is the only event data besides its kind; the bit above the kind says it has one.
constexpr std::uint8_t kKinds = 0xf;
// JumpUp (1) is stored as 0x11 with a tick and as 0x01 without.
constexpr std::uint8_t kHasTick = 0x10;

} // namespace

std::string EncodeRunRecording(const RunRecording& r) {
    Writer w;
    for (char c : kMagic)
        w.Byte(static_cast<std::uint8_t>(c));
    w.Byte(kFormatVersion);
    w.Fixed(r.physicsVersion, 4);
    w.Fixed(r.contentVersion, 8);
    w.Text(r.scene);
    w.Var(r.settings.size());
    for (const auto& s : r.settings) {
        w.Text(s.key);
        w.Signed(s.value);
    }
    w.Var(r.steps);
    w.Fixed(r.stateHash, 8);
    w.Var(r.checkpoints.size());
    for (std::uint32_t c : r.checkpoints)
        w.Fixed(c, 4);
    // Inputs as the steps between them: a run's inputs are changes, seconds apart.
    w.Var(r.inputs.size());
    std::uint32_t last = 0;
    for (const auto& e : r.inputs) {
        // The gap is unsigned, so steps must never fall: 120, 120 and 175 are written as 120, 0
        // and 55, while a falling step would wrap round to a huge gap.
        w.Var(e.step - last);
        last = e.step;
        // A zero tick is left out and comes back as the field's default; the reader refuses a zero
        // that is written out.
        const bool tick = e.tick != 0;
        w.Byte(
            static_cast<std::uint8_t>(static_cast<std::uint8_t>(e.input) | (tick ? kHasTick : 0)));
        if (tick) w.Signed(e.tick);
    }
    return SealRunRecording(std::move(w.Bytes()));
}

std::string SealRunRecording(std::string body) {
    // Taken before the checksum bytes are added, so it covers the body alone. They go low byte
    // first: 0x11223344 is added as 44 33 22 11.
    const std::uint32_t sum = Fnv1a32(body);
    for (std::size_t i = 0; i < kChecksumBytes; ++i)
        body.push_back(static_cast<char>(static_cast<std::uint8_t>(sum >> (8 * i))));
    return body;
}

// A null error is allowed and drops the reason; on success *error is left untouched.
std::optional<RunRecording> DecodeRunRecording(std::string_view bytes, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<RunRecording> {
        if (error) *error = why;
        return std::nullopt;
    };
    if (bytes.size() < sizeof kMagic || !std::equal(kMagic, kMagic + 4, bytes.begin()))
        return fail("not a run recording");
    // The magic, version and checksum take 9 bytes. With fewer, the version would be read from the
    // checksum's bytes or past the end.
    if (bytes.size() < sizeof kMagic + 1 + kChecksumBytes) return fail("truncated recording");
    const auto version = static_cast<std::uint8_t>(bytes[sizeof kMagic]);
    if (version != kFormatVersion && version != kFirstFormat)
        return fail("recording format " + std::to_string(version) + ", this build reads " +
                    std::to_string(kFirstFormat) + " and " + std::to_string(kFormatVersion));
    // The masks must follow the file's own version: 0x09 is a JumpUp with a tick in the first
    // format, but a OneButtonOff without one in the second.
    const std::uint8_t kinds = version == kFirstFormat ? kFirstFormatKinds : kKinds;
    const std::uint8_t hasTick = version == kFirstFormat ? kFirstFormatHasTick : kHasTick;
    const std::string_view body = bytes.substr(0, bytes.size() - kChecksumBytes);
    Reader tail(bytes.substr(body.size()));
    if (static_cast<std::uint32_t>(tail.Fixed(4)) != Fnv1a32(body))
        return fail("damaged or truncated recording (its checksum does not match)");

    Reader in(body.substr(sizeof kMagic + 1));
    RunRecording r;
    auto cut = [&](const char* where) {
        // The reader starts after the magic and version, so those 5 bytes are added back to give a
        // position in the whole input.
        return fail(std::string("damaged recording: ") + where + " at byte " +
                    std::to_string(sizeof kMagic + 1 + in.Offset()));
    };
    r.physicsVersion = static_cast<std::uint32_t>(in.Fixed(4));
    r.contentVersion = in.Fixed(8);
    r.scene = in.Text(kRunSceneNameMax);
    if (!in.Ok() || r.scene.empty()) return cut("the scene name");
    const std::uint64_t settings = in.Var();
    if (!in.Ok() || settings > kRunSettingsMax) return cut("the settings");
    for (std::uint64_t i = 0; i < settings; ++i) {
        RunSetting s;
        s.key = in.Text(kRunSceneNameMax);
        const std::int64_t value = in.Signed();
        // The range is tested on the 64-bit value, before the cast to int could change it.
        if (!in.Ok() || s.key.empty() || value < std::numeric_limits<int>::min() ||
            value > std::numeric_limits<int>::max())
            return cut("a setting");
        s.value = static_cast<int>(value);
        r.settings.push_back(std::move(s));
    }
    const std::uint64_t steps = in.Var();
    if (!in.Ok() || steps > kRunStepsMax) return cut("the step count");
    r.steps = static_cast<std::uint32_t>(steps);
    r.stateHash = in.Fixed(8);
    const std::uint64_t checkpoints = in.Var();
    // The count must agree with the steps: 120 steps have 2 checkpoints, after 50 and 100, and 49
    // steps have none.
    if (!in.Ok() || checkpoints != r.steps / kRunCheckpointSteps) return cut("the checkpoints");
    for (std::uint64_t i = 0; i < checkpoints; ++i)
        r.checkpoints.push_back(static_cast<std::uint32_t>(in.Fixed(4)));
    if (!in.Ok()) return cut("the checkpoints");
    const std::uint64_t inputs = in.Var();
    if (!in.Ok() || inputs > kRunInputsMax) return cut("the input count");
    std::uint64_t step = 0;
    for (std::uint64_t i = 0; i < inputs; ++i) {
        step += in.Var();
        const std::uint8_t code = in.Byte();
        // Bits outside both masks are refused, and so are kinds 12 to 15, which fit in four bits
        // but name no input. The cast below therefore gives a declared RunInput.
        if (!in.Ok() || step > r.steps || (code & ~(hasTick | kinds)) != 0 ||
            (code & kinds) >= kRunInputKinds)
            return cut("an input");
        RunInputEvent e;
        e.step = static_cast<std::uint32_t>(step);
        e.input = static_cast<RunInput>(code & kinds);
        if (code & hasTick) {
            const std::int64_t tick = in.Signed();
            if (!in.Ok() || tick == 0 || tick < std::numeric_limits<std::int16_t>::min() ||
                tick > std::numeric_limits<std::int16_t>::max())
                return cut("an input's timing");
            e.tick = static_cast<std::int16_t>(tick);
        }
        r.inputs.push_back(e);
    }
    // A matching checksum is not enough: the fields must use up the body exactly.
    if (!in.AtEnd()) return cut("unread bytes");
    return r;
}

} // namespace game
