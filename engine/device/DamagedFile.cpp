#include "engine/device/DamagedFile.h"
#include "engine/device/PathExists.h"

#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// SQLite keeps a journal and an index beside the file; they travel with it so that the copy
// set aside opens as it was and no stale journal is replayed into the fresh file.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

bool NameIsFree(const std::string& aside) {
    if (PathExists(aside)) return false;
    for (const char* suffix : kCompanions)
        if (PathExists(aside + suffix)) return false;
    return true;
}

} // namespace

std::optional<std::string> MoveDamagedFileAside(const std::string& path, std::string* error) {
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path + ".damaged-" + std::to_string(n);
        if (NameIsFree(aside)) break;
    }
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) {
        if (error) *error = "cannot rename " + path + " to " + aside + ": " + ec.message();
        return std::nullopt;
    }
    for (const char* suffix : kCompanions) {
        if (!PathExists(path + suffix)) continue;
        fs::rename(path + suffix, aside + suffix, ec);
        if (ec) {
            // The main file is already aside; a companion left behind would be read into the
            // fresh file, so it must not stay under the old name.
            if (error) *error = "cannot rename " + path + suffix + ": " + ec.message();
            return std::nullopt;
        }
    }
    return aside;
}

} // namespace engine
