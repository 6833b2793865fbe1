#include "engine/device/OrphanJournal.h"
#include "engine/device/PathExists.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

bool IsEmptyOrMissing(const std::string& path) {
    std::error_code ec;
    const auto status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) return true;
    return fs::is_regular_file(status) && fs::file_size(path, ec) == 0 && !ec;
}

// The page size a journal's header gives (bytes 8 to 11, big-endian), or SQLite's default when
// the header is not a journal's.
int JournalPageSize(const std::string& journal) {
    unsigned char header[12] = {};
    std::ifstream in(journal, std::ios::binary);
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const unsigned magic = (unsigned{header[0]} << 24) | (unsigned{header[1]} << 16) |
                           (unsigned{header[2]} << 8) | header[3];
    const unsigned size = (unsigned{header[8]} << 24) | (unsigned{header[9]} << 16) |
                          (unsigned{header[10]} << 8) | header[11];
    const bool isJournal = in.gcount() == sizeof header && (magic | 1) == 0x377f0683u;
    const bool powerOfTwo = size >= 512 && size <= 65536 && (size & (size - 1)) == 0;
    return isJournal && powerOfTwo ? static_cast<int>(size) : 4096;
}

// A new database made by `schema`, in journal mode with the given page size, written at `stub`
// (which must have no journal beside it, or SQLite would take that one for its own). The
// journal's pages win over the stub's, so its first page only stands in when the journal has
// none: it must then describe the tables as the lost file did.
bool MakeStub(const std::string& stub, int pageSize, const std::string& schema,
              std::string* error) {
    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(stub.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const std::string sql = "PRAGMA page_size = " + std::to_string(pageSize) + "; " + schema +
                            "; PRAGMA journal_mode = WAL";
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK && error)
        *error = "cannot make a file for the journal: " + std::string(sqlite3_errstr(rc));
    sqlite3_close_v2(db);
    return rc == SQLITE_OK;
}

void (*stepHook)(const char*) = nullptr;

bool FreeWithCompanions(const std::string& name) {
    return !PathExists(name) && !PathExists(name + "-wal") && !PathExists(name + "-shm");
}

// The n of "<file>.orphan-<n>" in `name`, or 0 when it is not such a name.
int OrphanNumber(const std::string& name, const std::string& file) {
    const std::string prefix = file + ".orphan-";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
    int n = 0;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9' || n > 100000) return 0;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

} // namespace

void SetOrphanRecoveryStepHook(void (*hook)(const char* step)) {
    stepHook = hook;
}

void OrphanRecoveryStep(const char* step) {
    if (stepHook) stepHook(step);
}

bool HasOrphanJournal(const std::string& path) {
    std::error_code ec;
    const std::string journal = path + "-wal";
    return fs::is_regular_file(journal, ec) && fs::file_size(journal, ec) > 0 && !ec &&
           IsEmptyOrMissing(path);
}

std::optional<std::string> SetOrphanJournalAside(const std::string& path, const std::string& schema,
                                                 std::string* error) {
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path + ".orphan-" + std::to_string(n);
        if (FreeWithCompanions(aside)) break;
    }
    std::error_code ec;
    if (!MakeStub(aside, JournalPageSize(path + "-wal"), schema, error)) {
        fs::remove(aside, ec);
        return std::nullopt;
    }
    OrphanRecoveryStep("stub made");
    // The index belongs to the journal's old place and is made again from the journal.
    fs::remove(path + "-shm", ec);
    // One rename puts the journal beside its file: until then the next start finds it where it
    // was, after it finds it set aside.
    fs::rename(path + "-wal", aside + "-wal", ec);
    if (ec) {
        if (error) *error = "cannot move " + path + "-wal beside " + aside + ": " + ec.message();
        fs::remove(aside, ec);
        return std::nullopt;
    }
    OrphanRecoveryStep("journal set aside");
    return aside;
}

std::vector<std::string> OrphanJournalsToRecover(const std::string& path) {
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string file = target.filename().string();
    std::vector<std::pair<int, std::string>> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const int n = OrphanNumber(it->path().filename().string(), file);
        if (n == 0) continue;
        const std::string orphan = (folder / it->path().filename()).string();
        if (PathExists(orphan + "-wal")) {
            found.emplace_back(n, orphan);
        } else {
            std::error_code ignored;
            fs::remove(orphan, ignored);
        }
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> orphans;
    for (auto& [n, orphan] : found)
        orphans.push_back(std::move(orphan));
    return orphans;
}

std::optional<std::string> RetireOrphanJournal(const std::string& orphan, const std::string& path,
                                               std::string* error) {
    std::string retired;
    for (int n = 1;; ++n) {
        retired = path + ".damaged-" + std::to_string(n);
        if (FreeWithCompanions(retired)) break;
    }
    std::error_code ec;
    fs::rename(orphan, retired, ec);
    if (ec) {
        if (error) *error = "cannot rename " + orphan + " to " + retired + ": " + ec.message();
        return std::nullopt;
    }
    OrphanRecoveryStep("file retired");
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!PathExists(orphan + suffix)) continue;
        fs::rename(orphan + suffix, retired + suffix, ec);
        if (ec && error) *error = "cannot rename " + orphan + suffix + ": " + ec.message();
    }
    OrphanRecoveryStep("journal retired");
    return retired;
}

} // namespace engine
