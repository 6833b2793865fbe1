#pragma once
// One writer per store: a second copy of the game on the same store would write its own stale
// record over the first one's (a road opened and never paid for). The writer holds a lock on
// "<path>.lock" beside the store for as long as it has the store open; the lock goes with the
// process, so a killed game leaves nothing to clean up. Where there is no such lock (a
// browser, one game per tab and no shared files), taking it always succeeds.
#include <memory>
#include <string>

namespace engine {

class StoreLock {
public:
    enum class Outcome { Held, HeldElsewhere, Unavailable };

    // The lock for the store at `storePath`, or null: another process (or another store in
    // this one) holds it, or the lock file cannot be made (`why` says which).
    static std::unique_ptr<StoreLock> Take(const std::string& storePath, Outcome* outcome,
                                           std::string* why);
    // The lock file of the store at `storePath`.
    static std::string FileFor(const std::string& storePath) { return storePath + ".lock"; }
    ~StoreLock();
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

private:
    explicit StoreLock(int handle) : handle_(handle) {}
    [[maybe_unused]] int handle_ = -1; // none in the browser, where one tab is one process
};

} // namespace engine
