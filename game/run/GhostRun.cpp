/*
 * Turns a best run into checksummed base64 text and back, and finds the ghost's place between two
 * stored poses. The encoder and the decoder walk the same fields in the same order and carry the
 * same running position and last change, both starting at zero, so a change to one needs the
 * matching change to the other. The decoder checks the wrapping first, then each field as it reads
 * it, and gives back either a whole run or nothing with a reason.
 */
#include "game/run/GhostRun.h"

#include "engine/data/Base64Text.h"
#include "game/run/RecordingBytes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace game {
namespace {
using namespace recording_bytes;

constexpr char kMagic[4] = {'S', 'W', 'G', 'H'};
// The decoder takes this number alone, so raising it makes the runs already stored unreadable.
constexpr std::uint8_t kFormatVersion = 1;
constexpr std::size_t kChecksumBytes = 4;
// A pose whose two changes both fit a nibble takes one byte; this byte says two numbers follow.
constexpr std::uint8_t kWidePose = 0xff;
// A stretch of poses that each change as the one before (a steady run on flat ground): this
// byte and how many more than two.
constexpr std::uint8_t kSteadyPoses = 0xfe;
// Farther than any road is long, and far inside a 32-bit number of centimetres.
constexpr std::int64_t kFarthestCm = 1000ll * 1000 * 100;
// One more than the division gives, because pose 0 is taken before the first step.
constexpr std::size_t kPosesMax = kRunStepsMax / kGhostPoseSteps + 1;
// A recording of a day's run with an input every step stays below this.
constexpr std::size_t kRecordingBytesMax = 16u << 20;

// Folds the sign into the lowest bit, so small changes either way become small numbers: 0, -1, 1,
// -2 give 0, 1, 2, 3.
std::uint64_t ZigZag(std::int64_t v) {
    return (static_cast<std::uint64_t>(v) << 1) ^ (v < 0 ? ~0ull : 0);
}

// The low bit tells the sign: 5 halves to 2, and flipping its bits gives -3.
std::int64_t UnZigZag(std::uint64_t v) {
    return static_cast<std::int64_t>(v >> 1) ^ -static_cast<std::int64_t>(v & 1);
}

} // namespace

std::optional<engine::Vec2> GhostPositionAt(const GhostRun& ghost, double step) {
    // Written as a negation so that NaN is turned away too, before the cast to an index.
    if (ghost.poses.empty() || !(step >= 0)) return std::nullopt;
    const double at = step / kGhostPoseSteps;
    const std::size_t i = static_cast<std::size_t>(at);
    if (i >= ghost.poses.size()) return std::nullopt;
    const GhostPose& a = ghost.poses[i];
    const GhostPose& b = i + 1 < ghost.poses.size() ? ghost.poses[i + 1] : a;
    // With poses two steps apart, step 5 gives 2.5: halfway from pose 2 to pose 3. Past the last
    // pose b is a, so the ghost stands there until the index runs out.
    const float t = static_cast<float>(at - static_cast<double>(i));
    // A runner put back at a save point jumps there: it is hidden on one side of the jump.
    if (!a.shown || (t > 0 && !b.shown)) return std::nullopt;
    return engine::Vec2{(a.xCm + (b.xCm - a.xCm) * t) / 100.0f,
                        (a.yCm + (b.yCm - a.yCm) * t) / 100.0f};
}

std::string EncodeGhostRun(const GhostRun& g) {
    Writer w;
    for (char c : kMagic)
        w.Byte(static_cast<std::uint8_t>(c));
    w.Byte(kFormatVersion);
    w.Byte(g.outcome.finished ? 1 : 0);
    w.Var(g.outcome.finishStep);
    w.Signed(g.outcome.farthestCm);
    w.Var(kGhostPoseSteps);
    w.Var(g.poses.size());
    // The position and the change of the pose before. For x at 0, 10, 20, 30 the changes are 0,
    // 10, 10, 10, and what gets written is how those change: 0, 10, then a steady stretch of two.
    std::int64_t x = 0, y = 0, dx = 0, dy = 0;
    for (std::size_t i = 0; i < g.poses.size();) {
        const GhostPose& p = g.poses[i];
        const std::int64_t ndx = p.xCm - x, ndy = p.yCm - y;
        const std::uint64_t ddx = ZigZag(ndx - dx), ddy = ZigZag(ndy - dy);
        if (ddx == 0 && ddy == 0) {
            // A steady stretch: the poses that go on as this one does, counted.
            std::size_t n = 1;
            while (i + n < g.poses.size() && g.poses[i + n].xCm - g.poses[i + n - 1].xCm == dx &&
                   g.poses[i + n].yCm - g.poses[i + n - 1].yCm == dy)
                ++n;
            if (n >= 2) {
                w.Byte(kSteadyPoses);
                w.Var(n - 2);
                i += n;
                // Catches up with the last pose of the stretch; dx and dy already hold its change.
                x = g.poses[i - 1].xCm, y = g.poses[i - 1].yCm;
                continue;
            }
        }
        // Changes from -7 to 7 cm fold to at most 14, so the largest packed byte is 0xee and
        // neither marker byte can be mistaken for a pose.
        if (ddx < 15 && ddy < 15) {
            w.Byte(static_cast<std::uint8_t>(ddx << 4 | ddy));
        } else {
            w.Byte(kWidePose);
            w.Var(ddx);
            w.Var(ddy);
        }
        x = p.xCm, y = p.yCm, dx = ndx, dy = ndy;
        ++i;
    }
    // Where the runner disappears and comes back, as the poses between such changes.
    std::vector<std::uint64_t> changes;
    // The decoder also starts from shown. Poses 5 to 8 hidden give the gaps 5 and 4; a run hidden
    // from pose 0 starts with a gap of 0.
    bool shown = true;
    std::size_t last = 0;
    for (std::size_t i = 0; i < g.poses.size(); ++i)
        if (g.poses[i].shown != shown) {
            changes.push_back(i - last);
            last = i;
            shown = g.poses[i].shown;
        }
    w.Var(changes.size());
    for (std::uint64_t gap : changes)
        w.Var(gap);
    w.Text(EncodeRunRecording(g.recording));
    std::string body = std::move(w.Bytes());
    // Taken before the checksum's own bytes are added, low byte first.
    const std::uint32_t sum = Fnv1a32(body);
    for (std::size_t i = 0; i < kChecksumBytes; ++i)
        body.push_back(static_cast<char>(static_cast<std::uint8_t>(sum >> (8 * i))));
    return engine::EncodeBase64(body);
}

std::optional<GhostRun> DecodeGhostRun(std::string_view text, std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<GhostRun> {
        if (error) *error = why;
        return std::nullopt;
    };
    const std::optional<std::string> decoded = engine::DecodeBase64(text);
    if (!decoded) return fail("not a stored run (not base64 text)");
    const std::string_view bytes = *decoded;
    if (bytes.size() < sizeof kMagic || !std::equal(kMagic, kMagic + 4, bytes.begin()))
        return fail("not a stored run");
    // Must come before the version is indexed and the checksum's length is subtracted, which would
    // wrap on a shorter text.
    if (bytes.size() < sizeof kMagic + 1 + kChecksumBytes) return fail("truncated stored run");
    // Looked at before the checksum, so another format is reported as such and not as damage.
    const auto version = static_cast<std::uint8_t>(bytes[sizeof kMagic]);
    if (version != kFormatVersion)
        return fail("stored run format " + std::to_string(version) + ", this build reads " +
                    std::to_string(kFormatVersion));
    const std::string_view body = bytes.substr(0, bytes.size() - kChecksumBytes);
    Reader tail(bytes.substr(body.size()));
    if (static_cast<std::uint32_t>(tail.Fixed(4)) != Fnv1a32(body))
        return fail("damaged or truncated stored run (its checksum does not match)");

    Reader in(body.substr(sizeof kMagic + 1));
    auto cut = [&](const char* where) {
        return fail(std::string("damaged stored run: ") + where + " at byte " +
                    std::to_string(sizeof kMagic + 1 + in.Offset()));
    };
    GhostRun g;
    const std::uint8_t finished = in.Byte();
    const std::uint64_t finishStep = in.Var();
    const std::int64_t farthest = in.Signed();
    // The ranges are checked while the numbers are still 64 bits wide; the casts below would cut a
    // larger one down unnoticed.
    if (!in.Ok() || finished > 1 || finishStep > kRunStepsMax || farthest < -kFarthestCm ||
        farthest > kFarthestCm)
        return cut("the outcome");
    g.outcome = {finished == 1, static_cast<std::uint32_t>(finishStep),
                 static_cast<std::int32_t>(farthest)};
    if (in.Var() != kGhostPoseSteps || !in.Ok()) return cut("the pose spacing");
    const std::uint64_t poses = in.Var();
    if (!in.Ok() || poses > kPosesMax) return cut("the pose count");
    std::int64_t x = 0, y = 0, dx = 0, dy = 0;
    while (g.poses.size() < poses) {
        const std::uint8_t packed = in.Byte();
        std::uint64_t ddx = packed >> 4, ddy = packed & 15, repeat = 1;
        if (packed == kWidePose) ddx = in.Var(), ddy = in.Var();
        if (packed == kSteadyPoses) ddx = ddy = 0, repeat = in.Var() + 2;
        // Each change stays within the road's length, so adding them up never overflows.
        if (!in.Ok() || ddx > 4 * kFarthestCm || ddy > 4 * kFarthestCm ||
            repeat > poses - g.poses.size())
            return cut("a pose");
        // A change can swing from one limit to the other, twice kFarthestCm, and folding the sign
        // doubles that: hence the four above. A steady stretch adds zero here, so the last change
        // repeats.
        dx += UnZigZag(ddx), dy += UnZigZag(ddy);
        for (std::uint64_t k = 0; k < repeat; ++k) {
            x += dx, y += dy;
            if (std::llabs(dx) > kFarthestCm || std::llabs(dy) > kFarthestCm ||
                std::llabs(x) > kFarthestCm || std::llabs(y) > kFarthestCm)
                return cut("a pose");
            g.poses.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), true});
        }
    }
    const std::uint64_t changes = in.Var();
    if (!in.Ok() || changes > poses) return cut("the hidden spans");
    std::uint64_t at = 0;
    std::vector<std::uint64_t> flips;
    for (std::uint64_t i = 0; i < changes; ++i) {
        const std::uint64_t gap = in.Var();
        // Only the first gap may be 0, so the flips rise strictly, and each stays below the pose
        // count.
        if (!in.Ok() || (i > 0 && gap == 0) || gap >= poses - at) return cut("the hidden spans");
        at += gap;
        flips.push_back(at);
    }
    bool shown = true;
    std::size_t next = 0;
    for (std::size_t k = 0; k < g.poses.size(); ++k) {
        // Comparing with the next flip alone is enough, as no two flips share a pose.
        if (next < flips.size() && flips[next] == k) shown = !shown, ++next;
        g.poses[k].shown = shown;
    }
    const std::string recording = in.Text(kRecordingBytesMax);
    if (!in.Ok()) return cut("the recording");
    std::string why;
    auto run = DecodeRunRecording(recording, &why);
    if (!run) return fail("damaged stored run: its recording: " + why);
    g.recording = std::move(*run);
    // Bytes left over mean the fields were not laid out as read here, even though the checksum
    // matched.
    if (!in.AtEnd()) return cut("unread bytes");
    return g;
}

} // namespace game
