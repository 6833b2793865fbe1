#pragma once
// Where the store's frame batches go on their way to disk: written on the main thread, or
// handed to a worker so that no frame waits on the disk.
#include "engine/device/PrefBatch.h"

#include <string>
#include <vector>

namespace engine {

class PrefWriter {
public:
    virtual ~PrefWriter() = default;
    // One frame's changes; they reach the file in one transaction (possibly together with
    // neighbouring frames, never split).
    virtual void Submit(PrefBatch batch) = 0;
    // Every frame end, after the frame's Submit if it changed anything: the writer passes on
    // what it holds, without ever waiting for the disk.
    virtual void EndFrame() = 0;
    // Returns once everything submitted is committed (or has failed) and the journal is
    // folded into the file.
    virtual void Flush() = 0;
    // Starts what Flush does and returns at once (a writer without a thread waits after all).
    virtual void FlushInBackground() = 0;
    // Lines for the debug log about failed or recovered writes; called on the main thread.
    virtual std::vector<std::string> TakeProblems() = 0;
    // Transactions committed so far; safe to ask from the main thread at any time.
    virtual long Commits() const = 0;
    // Whether the last attempt to write failed and its changes are kept for the next one; after
    // Flush, whether anything submitted is still not in the file. Main thread, at any time.
    virtual bool HoldsUnwritten() const = 0;
};

} // namespace engine
