#include "engine/device/StoreRelocation.h"

#include "engine/core/Log.h"
#include "engine/device/StoreLock.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

const char* const kCompanions[] = {"", "-wal", "-shm"};

// A rename, or where the two places are on different disks a copy and then a removal.
bool MoveFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (!ec) return true;
    if (!fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec)) return false;
    fs::remove(from, ec);
    return true;
}

} // namespace

StoreRelocation RelocateStore(const std::string& oldFile, const std::string& newFile) {
    std::error_code ec;
    if (oldFile == newFile || !fs::is_regular_file(oldFile, ec)) return StoreRelocation::NothingOld;
    if (fs::exists(newFile, ec) || ec) return StoreRelocation::NewInUse;
    const fs::path target(newFile);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);

    // The journals go first and the main file last: until the main file has moved, the
    // old place still holds a whole store, and a second try starts over from there.
    std::vector<std::string> moved;
    for (const char* suffix : {kCompanions[1], kCompanions[2], kCompanions[0]}) {
        const std::string from = oldFile + suffix;
        if (!fs::exists(from, ec)) continue;
        if (!MoveFile(from, newFile + suffix)) {
            for (const std::string& back : moved)
                MoveFile(newFile + back, oldFile + back);
            Log::Debug("Cannot move the store from " + oldFile + " to " + newFile);
            return StoreRelocation::Failed;
        }
        moved.push_back(suffix);
    }
    // The old place's lock file guarded nothing but the store that has gone.
    fs::remove(StoreLock::FileFor(oldFile), ec);
    Log::Debug("Moved the store from " + oldFile + " to " + newFile);
    return StoreRelocation::Moved;
}

} // namespace engine
