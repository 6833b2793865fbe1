#include "engine/device/OrphanJournal.h"

#include "engine/device/DamagedFile.h"

#include <sqlite3.h>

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

} // namespace

bool HasOrphanJournal(const std::string& path) {
    std::error_code ec;
    const std::string journal = path + "-wal";
    return fs::is_regular_file(journal, ec) && fs::file_size(journal, ec) > 0 && !ec &&
           IsEmptyOrMissing(path);
}

std::optional<std::string> SetOrphanJournalAside(const std::string& path, const std::string& schema,
                                                 std::string* error) {
    const std::string stub = path + ".journal-stub";
    std::error_code ec;
    fs::remove(stub, ec);
    if (!MakeStub(stub, JournalPageSize(path + "-wal"), schema, error)) {
        fs::remove(stub, ec);
        return std::nullopt;
    }
    // The stub takes the missing file's place for a moment, so the three travel aside together
    // under one free name.
    fs::rename(stub, path, ec);
    if (ec) {
        if (error) *error = "cannot place " + stub + ": " + ec.message();
        fs::remove(stub, ec);
        return std::nullopt;
    }
    return MoveDamagedFileAside(path, error);
}

} // namespace engine
