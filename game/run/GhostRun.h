#pragma once
// The best run of a level or a road as the store keeps it: how it went (finished and when, how
// far it got), where its runner was along the way, and its recording (the inputs, so it can
// still be played back). The ghost is drawn from the poses, not played again: one physics
// world per scene, and a ghost that cannot touch the run.
//
// Poses are taken every kGhostPoseSteps physics steps, in centimetres, kept as the change of
// each step's change (a runner at a steady speed on flat ground changes by nothing): one byte
// for most poses, and one for a steady stretch of them. Stored as base64 text: "SWGH", a format
// version, the outcome, the poses, the runner's hidden spans, the recording, and an FNV-1a
// checksum of everything before it.
#include "engine/core/Math.h"
#include "game/run/RunRecording.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Steps between two poses: 0.04 s, so the straight line between two poses stays within a
// centimetre of a jump's arc.
constexpr std::uint32_t kGhostPoseSteps = 2;

// How a run went, as the best-run rule compares runs.
struct RunOutcome {
    bool finished = false;        // a level's finish line was reached
    std::uint32_t finishStep = 0; // physics steps from the start to the finish line
    std::int32_t farthestCm = 0;  // farthest the runner got from its start, in centimetres
    bool operator==(const RunOutcome&) const = default;
};

struct GhostPose {
    std::int32_t xCm = 0;
    std::int32_t yCm = 0;
    bool shown = true; // false while the runner is dead (falling, tumbling, waiting to continue)
    bool operator==(const GhostPose&) const = default;
};

struct GhostRun {
    RunOutcome outcome;
    std::vector<GhostPose> poses; // pose i: after i * kGhostPoseSteps steps of the run
    RunRecording recording;
    bool operator==(const GhostRun&) const = default;
};

// Where the ghost's runner was `step` steps into its run (a fraction between two steps gives
// the point between them), or nothing where it was not to be seen: dead, or past its end.
std::optional<engine::Vec2> GhostPositionAt(const GhostRun& ghost, double step);

std::string EncodeGhostRun(const GhostRun& ghost);
// The run, or nothing with one line in *error saying what is wrong with the text.
std::optional<GhostRun> DecodeGhostRun(std::string_view text, std::string* error);

} // namespace game
