#pragma once
// Hands each frame's batch to a worker thread that commits it, so a frame pays only for a
// hand-over under a lock, never for the disk. Batches that pile up while the disk is slow fold
// into one transaction of whole frames.
#include "engine/device/PrefFile.h"
#include "engine/device/PrefWriter.h"
#include "engine/device/WriteHealth.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace engine {

class ThreadedPrefWriter final : public PrefWriter {
public:
    // Takes the file and starts the worker. When no thread can be started, returns null and
    // leaves `file` with the caller, who writes on the main thread instead.
    static std::unique_ptr<ThreadedPrefWriter> Start(std::unique_ptr<PrefFile>& file);
    ~ThreadedPrefWriter() override;

    void Submit(PrefBatch batch) override;
    void EndFrame() override;
    void Flush() override;
    void FlushInBackground() override;
    std::vector<std::string> TakeProblems() override;
    long Commits() const override { return file_->Commits(); }
    bool HoldsUnwritten() const override { return unwritten_.load(std::memory_order_acquire); }

private:
    explicit ThreadedPrefWriter(std::unique_ptr<PrefFile> file);
    void Run();
    // Called with mutex_ held: hands over what the main thread holds and asks the worker to
    // write it and fold the journal in. Returns the ticket flushDone_ reaches when done.
    unsigned long AskForFlush();

    std::unique_ptr<PrefFile> file_;
    // Main thread only: batches not yet handed over, because the worker held the lock at that
    // moment (a frame never waits for it; the next frame end tries again).
    PrefBatch held_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable flushed_;
    // Everything below is guarded by mutex_.
    PrefBatch queued_;
    unsigned long flushWanted_ = 0;
    unsigned long flushDone_ = 0;
    bool stop_ = false;
    WriteHealth health_;
    std::chrono::steady_clock::time_point retryAfter_{};
    // Lets the main thread skip the lock on frames with nothing to report.
    std::atomic<bool> hasProblems_{false};
    // Set by the worker when a batch failed and went back to wait, cleared when one is written.
    std::atomic<bool> unwritten_{false};
    std::thread thread_;
};

} // namespace engine
