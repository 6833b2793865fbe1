#pragma once
// The preference store: integers and texts by key, the only state that survives a restart.
// Reads and writes go to memory at once; a key never written reads as 0 or "". The frame's
// changes reach the SQLite file (WAL journal) in one transaction at the end of the frame,
// and at once on Flush (pause, background, quit). Only changed keys are written.
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Where the file's commits run. A worker thread keeps the disk out of every frame; the main
// thread form is for builds without threads (a browser) and is chosen by itself when no
// thread can be started.
enum class PrefDiskWrites { Worker, MainThread };

struct PrefStoreOptions {
    PrefDiskWrites diskWrites = PrefDiskWrites::Worker;
};

class PrefStore {
public:
    // Opens (or creates) the store file. An empty path keeps the store in memory only.
    // A damaged or foreign file is moved aside (never deleted), logged, and the store
    // starts empty. A file that cannot be used at all (no permission, held by another
    // program) is left untouched; the store then keeps to memory and logs why. A file another
    // copy of the game has open, or a path that is not a file, is not opened: see Refusal().
    static std::unique_ptr<PrefStore> Open(const std::string& path);
    static std::unique_ptr<PrefStore> Open(const std::string& path, PrefStoreOptions options);
    virtual ~PrefStore() = default;

    // A key holds an integer or a text; reading it as the other kind gives 0 or "".
    virtual int GetInt(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // A text the game can do without: kept in memory like any other, but on a disk too full
    // for a frame's changes it is left out of the file rather than holding the rest back.
    virtual void SetExpendableString(const std::string& key, const std::string& value) {
        SetString(key, value);
    }
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;

    // Every stored key and its value as text, sorted by key.
    virtual std::vector<std::pair<std::string, std::string>> Entries() const = 0;

    // End of frame: the frame's changes, if any, in one transaction.
    virtual void EndFrame() = 0;
    // Background, quit: write now and fold the journal into the file; returns once it is done.
    virtual void Flush() = 0;
    // Pause, scene load: the same writes started now, without waiting for them. The store's
    // worker does them while the frames go on; where the writes run on the main thread (a
    // build without threads) this is Flush.
    virtual void FlushInBackground() = 0;

    // Transactions committed to the file so far (after Flush: all of them). For diagnostics,
    // tests and benchmarks; a store without a file says 0.
    virtual long CommittedTransactions() const { return 0; }

    // Whether changes the game made are known not to be in the file: the disk refused them
    // (they are kept and tried again) or there is no file to take them. After Flush, whether
    // quitting now would lose something. A store kept in memory on purpose never says so.
    virtual bool HasUnwrittenChanges() const { return false; }

    // Set when another copy of the game already has the file open, or the path names no file
    // (a folder, a pipe, a device): this store then keeps to memory and writes nothing, and the
    // program should say so and stop rather than play on.
    virtual std::string Refusal() const { return {}; }
};

// The engine's store, for game code.
PrefStore& Prefs();

} // namespace engine
