#pragma once
// Writes each frame's batch on the calling (main) thread: the form for builds without threads,
// and the reference the worker form is measured against.
#include "engine/device/PrefFile.h"
#include "engine/device/PrefWriter.h"
#include "engine/device/WriteHealth.h"

#include <chrono>
#include <memory>

namespace engine {

class InlinePrefWriter final : public PrefWriter {
public:
    explicit InlinePrefWriter(std::unique_ptr<PrefFile> file);
    ~InlinePrefWriter() override;

    void Submit(PrefBatch batch) override;
    void EndFrame() override;
    void Flush() override;
    void FlushInBackground() override { Flush(); }
    std::vector<std::string> TakeProblems() override;
    long Commits() const override { return file_->Commits(); }
    bool HoldsUnwritten() const override { return health_.Failing() && !pending_.empty(); }

private:
    void WritePending();

    std::unique_ptr<PrefFile> file_;
    // The frame's changes, and what failed to reach the file, kept for the next attempt.
    PrefBatch pending_;
    WriteHealth health_;
    // After a failure the frames do not retry before this (a busy or full disk must not cost
    // every frame a failed write); Flush always tries.
    std::chrono::steady_clock::time_point retryAfter_{};
};

} // namespace engine
