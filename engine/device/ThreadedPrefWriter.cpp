/*
 * Moves preference batches from the main thread to one worker that writes them to the file. A
 * batch goes from held_, which needs no lock, to queued_ under mutex_, and Run takes it from there
 * to write with the lock released. Flushes are counted with tickets, so a caller can wait until
 * the worker has passed its own request. A failed batch returns to queued_ and is retried after a
 * pause, or sooner for a flush or the shutdown.
 */
#include "engine/device/ThreadedPrefWriter.h"

#include <system_error>

namespace engine {
namespace {
// After a failed write the worker waits this long before trying again, unless a flush asks.
constexpr std::chrono::seconds kRetryPause{1};
} // namespace

std::unique_ptr<ThreadedPrefWriter> ThreadedPrefWriter::Start(std::unique_ptr<PrefFile>& file) {
    std::unique_ptr<ThreadedPrefWriter> writer(new ThreadedPrefWriter(std::move(file)));
    try {
        // The thread starts only after construction, so Run sees finished members; its raw pointer
        // stays good because the destructor joins before they go.
        writer->thread_ = std::thread([w = writer.get()] { w->Run(); });
    } catch (const std::system_error&) {
        file = std::move(writer->file_);
        return nullptr;
    }
    return writer;
}

ThreadedPrefWriter::ThreadedPrefWriter(std::unique_ptr<PrefFile> file) : file_(std::move(file)) {
    // No frame waits for the worker's checkpoints, but a flush (pause, quit) does wait for the
    // journal left over: keep it short.
    file_->CheckpointEvery(100);
    if (!file_->ReadOnlyReason().empty()) {
        health_.Failed(file_->Path(), file_->ReadOnlyReason());
        hasProblems_.store(true, std::memory_order_release);
    }
}

ThreadedPrefWriter::~ThreadedPrefWriter() {
    // Not joinable means Start could not create the thread and has already taken the file back.
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        FoldLater(queued_, std::move(held_));
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void ThreadedPrefWriter::Submit(PrefBatch batch) {
    FoldLater(held_, std::move(batch));
}

void ThreadedPrefWriter::EndFrame() {
    if (held_.empty()) return;
    {
        std::unique_lock lock(mutex_, std::try_to_lock);
        // If the worker has the lock, the batch stays in held_ and later frames fold onto it.
        if (!lock) return;
        FoldLater(queued_, std::move(held_));
    }
    held_.clear();
    wake_.notify_one();
}

void ThreadedPrefWriter::Flush() {
    std::unique_lock lock(mutex_);
    const unsigned long ticket = AskForFlush();
    // Returns once the worker has made its attempt, even a failed one; failure shows in
    // TakeProblems and HoldsUnwritten.
    flushed_.wait(lock, [&] { return flushDone_ >= ticket; });
}

void ThreadedPrefWriter::FlushInBackground() {
    // The worker holds the lock only to swap batches, never while it writes: a pause waits for
    // a hand-over at most, not for the disk.
    std::lock_guard lock(mutex_);
    AskForFlush();
}

unsigned long ThreadedPrefWriter::AskForFlush() {
    FoldLater(queued_, std::move(held_));
    held_.clear();
    const unsigned long ticket = ++flushWanted_;
    wake_.notify_one();
    return ticket;
}

std::vector<std::string> ThreadedPrefWriter::TakeProblems() {
    if (!hasProblems_.load(std::memory_order_acquire)) return {};
    std::unique_lock lock(mutex_, std::try_to_lock);
    // hasProblems_ is still set here, so a later call tries again.
    if (!lock) return {};
    hasProblems_.store(false, std::memory_order_relaxed);
    return health_.TakeProblems();
}

void ThreadedPrefWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        const bool stopping = stop_;
        const bool flushing = flushWanted_ > flushDone_;
        const bool waitingToRetry =
            health_.Failing() && std::chrono::steady_clock::now() < retryAfter_;
        const bool writeNow = !queued_.empty() && (!waitingToRetry || flushing || stopping);
        if (!writeNow && !flushing && !stopping) {
            if (waitingToRetry && !queued_.empty())
                wake_.wait_until(lock, retryAfter_);
            else
                wake_.wait(lock);
            continue;
        }

        // Read under the same lock as the batch. If flushWanted_ rose from 1 to 3 before this, one
        // pass answers both flushes; a request made during the write gets a higher ticket and
        // another pass.
        const unsigned long ticket = flushWanted_;
        PrefBatch batch = std::move(queued_);
        queued_.clear();
        lock.unlock();
        std::string writeError;
        const bool written = file_->Write(batch, &writeError);
        std::string checkpointError;
        const bool checkpointed = !(flushing || stopping) || file_->Checkpoint(&checkpointError);
        lock.lock();

        if (written) {
            // A flush with nothing to write proves nothing about the disk.
            if (!batch.empty()) health_.Succeeded();
        } else {
            // Goes beneath whatever was queued during the write, so newer changes stay later.
            FoldEarlier(queued_, std::move(batch));
            health_.Failed(file_->Path(), writeError);
            retryAfter_ = std::chrono::steady_clock::now() + kRetryPause;
        }
        if (!checkpointed) health_.Failed(file_->Path(), checkpointError);
        // Batches queued during a successful write do not count as unwritten.
        unwritten_.store(!queued_.empty() && !written, std::memory_order_release);
        if (health_.HasProblems()) hasProblems_.store(true, std::memory_order_release);
        if (flushing) {
            flushDone_ = ticket;
            flushed_.notify_all();
        }
        if (stopping) return;
    }
}

} // namespace engine
