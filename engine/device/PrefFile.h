#pragma once
// The store's SQLite file: one table of keys with an integer or a text each, WAL journal,
// synchronous NORMAL and no automatic checkpoint (a checkpoint stalls the commit that
// triggers it, so we fold the journal in ourselves where no frame waits). The game holds the
// file alone while it runs (exclusive locking: the journal's index lives in memory, not in a
// "-shm" file), and a new file has pages of 1 KB, so that a disk with a few KB left still
// takes a frame's commit; when it is full, the journal is folded in and cut back first.
#include "engine/device/PrefBatch.h"
#include "engine/device/PrefValue.h"
#include "engine/device/StoreLock.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefFile {
public:
    struct Opened {
        // Null when the file cannot be used at all: the store then keeps to memory.
        std::unique_ptr<PrefFile> file;
        std::map<std::string, PrefValue> values;
        // Why the file was not opened at all: another copy of the game has it, or the path is
        // not a file (a folder, a pipe, a device). Then `file` is null and `values` empty.
        std::string refusal;
    };

    // Opens or creates the file and reads every key. A damaged or foreign file is moved aside
    // to "<path>.damaged-<n>" and a fresh one takes its place; so is a journal found without
    // its file, after what it holds is recovered into the fresh one. A sound file that can be
    // read but not written (a read-only folder, a full disk) is read, and its first write
    // tries again to open it for writing. Only one store at a time opens a file (StoreLock.h):
    // the second is refused. Logs what it had to do.
    static Opened Open(const std::string& path);

    ~PrefFile();
    PrefFile(const PrefFile&) = delete;
    PrefFile& operator=(const PrefFile&) = delete;

    // Writes the batch in one transaction; on failure nothing of it is written and `error`
    // says why. May run on a worker thread (one thread at a time).
    bool Write(const PrefBatch& batch, std::string* error);
    // Folds the journal into the file and syncs it.
    bool Checkpoint(std::string* error);
    // A commit that leaves at least this many pages in the journal folds it in at once.
    void CheckpointEvery(int pages) { checkpointPages_ = pages; }

    const std::string& Path() const { return path_; }
    // Why the file was opened only for reading; empty once it is written.
    const std::string& ReadOnlyReason() const { return readOnlyReason_; }
    // Committed transactions since opening; any thread may ask.
    long Commits() const { return commits_.load(std::memory_order_relaxed); }

private:
    PrefFile(std::string path, sqlite3* db);
    static Opened OpenLocked(const std::string& path);
    bool Prepare(std::string* error);
    bool OpenForWriting(std::string* error);
    void CloseConnection();
    // Commits keys recovered from journals set aside; true once they are in the file.
    bool TakeRecovered(const std::map<std::string, PrefValue>& recovered,
                       std::map<std::string, PrefValue>& values);
    bool WriteOnce(const PrefBatch& batch, std::string* error);
    bool Step(sqlite3_stmt* statement, std::string* error);
    void Fail(std::string* error, const char* what);

    std::string path_;
    std::string readOnlyReason_;
    // Held for as long as the file is ours; null only until a write manages to take it.
    std::unique_ptr<StoreLock> lock_;
    // Null while the file is read only: the first write opens it.
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    // Pages in the journal since the last checkpoint, as SQLite reports after each commit. Not
    // known at opening (a game that was killed leaves its journal behind): the first
    // checkpoint always runs.
    int journalPages_ = 1;
    int checkpointPages_ = 1000;
    // The file is not there yet (a full disk or a read-only folder at the first start): the
    // first write makes it.
    bool makeOnWrite_ = false;
    // What the last statement stepped gave: tells a full disk from other failures.
    int lastRc_ = 0;
    std::atomic<long> commits_{0};
};

} // namespace engine
