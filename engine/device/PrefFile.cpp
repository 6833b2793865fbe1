#include "engine/device/PrefFile.h"

#include "engine/core/Log.h"
#include "engine/device/DamagedFile.h"
#include "engine/device/OrphanJournal.h"
#include "engine/device/PrintableText.h"
#include "engine/device/StoreLock.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

namespace engine {
namespace {

// Marks the file as ours in its header ("Sprw"), so a foreign database is told apart from an
// empty one before anything in it is touched.
constexpr int kApplicationId = 0x53707277;
constexpr int kSchemaVersion = 1;
// Another process holding the file (a second copy of the game) must not make us call it
// damaged; waiting a little longer than a write takes is enough.
constexpr int kBusyTimeoutMs = 1000;

constexpr const char* kCreateTable = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL,"
                                     " kind TEXT NOT NULL CHECK(kind IN ('int','text')),"
                                     " int_value INTEGER, text_value TEXT) WITHOUT ROWID";
constexpr const char* kColumns[] = {"key", "kind", "int_value", "text_value"};
constexpr const char* kUpsert =
    "INSERT INTO prefs(key, kind, int_value, text_value) VALUES(?1, ?2, ?3, ?4)"
    " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind,"
    " int_value = excluded.int_value, text_value = excluded.text_value";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";

enum class Verdict { Usable, Damaged, Unavailable };

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// A statement that finalizes itself.
class Query {
public:
    Query(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Query() { sqlite3_finalize(stmt_); }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    // True while there is a row; afterwards Rc() tells whether the query ended well.
    bool Next() {
        if (rc_ != SQLITE_OK && rc_ != SQLITE_ROW) return false;
        rc_ = sqlite3_step(stmt_);
        return rc_ == SQLITE_ROW;
    }
    bool Ok() const { return rc_ == SQLITE_OK || rc_ == SQLITE_DONE || rc_ == SQLITE_ROW; }
    int Rc() const { return rc_; }
    std::string Text(int column) const {
        auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                    : std::string();
    }
    long long Int(int column) const { return sqlite3_column_int64(stmt_, column); }
    int Type(int column) const { return sqlite3_column_type(stmt_, column); }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

struct Probe {
    Verdict verdict = Verdict::Usable;
    std::string reason;
    sqlite3* db = nullptr;
    std::map<std::string, PrefValue> values;
};

std::string Describe(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db) {
        std::string detail = sqlite3_errmsg(db);
        if (!detail.empty() && detail != text) text += ": " + detail;
    }
    return text;
}

// Sets the verdict from a failed SQLite call: damage codes mean the file is not ours to use,
// anything else (busy, no permission, disk full) means it cannot be used now.
void Failed(Probe& probe, int rc, const std::string& step) {
    probe.verdict = IsDamage(rc) ? Verdict::Damaged : Verdict::Unavailable;
    probe.reason = step + ": " + Describe(probe.db, rc);
}

bool Exec(Probe& probe, const char* sql) {
    int rc = sqlite3_exec(probe.db, sql, nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    Failed(probe, rc, sql);
    return false;
}

// Runs a query of one row and one column.
bool QueryOne(Probe& probe, const char* sql, std::string* text, long long* number) {
    Query query(probe.db, sql);
    if (!query.Next()) {
        Failed(probe, query.Rc() == SQLITE_DONE ? SQLITE_CORRUPT : query.Rc(), sql);
        return false;
    }
    if (text) *text = query.Text(0);
    if (number) *number = query.Int(0);
    return true;
}

bool PassesQuickCheck(Probe& probe) {
    Query query(probe.db, "PRAGMA quick_check");
    std::vector<std::string> lines;
    while (query.Next())
        lines.push_back(query.Text(0));
    if (!query.Ok()) {
        Failed(probe, query.Rc(), "quick_check");
        return false;
    }
    if (lines.size() == 1 && lines[0] == "ok") return true;
    probe.verdict = Verdict::Damaged;
    // SQLite's report runs over several lines; the log keeps one line per event.
    probe.reason =
        "quick_check: " + (lines.empty() ? std::string("no answer") : PrintableText(lines[0]));
    if (lines.size() > 1) probe.reason += " (and " + std::to_string(lines.size() - 1) + " more)";
    return false;
}

// Ours: our mark and exactly our one table with its columns. Fresh: no mark and no tables
// (a new or empty file). Anything else belongs to someone else.
bool HasOurSchema(Probe& probe, bool* fresh) {
    long long applicationId = 0;
    long long version = 0;
    if (!QueryOne(probe, "PRAGMA application_id", nullptr, &applicationId)) return false;
    if (!QueryOne(probe, "PRAGMA user_version", nullptr, &version)) return false;

    std::vector<std::string> objects;
    {
        Query query(probe.db, "SELECT type || ' ' || name FROM sqlite_schema"
                              " WHERE substr(name, 1, 7) <> 'sqlite_'");
        while (query.Next())
            objects.push_back(query.Text(0));
        if (!query.Ok()) {
            Failed(probe, query.Rc(), "reading the schema");
            return false;
        }
    }
    *fresh = applicationId == 0 && version == 0 && objects.empty();
    if (*fresh) return true;

    probe.verdict = Verdict::Damaged;
    if (applicationId != kApplicationId) {
        probe.reason = "not a preference file (application id " + std::to_string(applicationId) +
                       (objects.empty() ? std::string() : ", holds " + objects[0]) + ")";
        return false;
    }
    if (version != kSchemaVersion) {
        probe.reason = "unknown preference file version " + std::to_string(version);
        return false;
    }
    if (objects.size() != 1 || objects[0] != "table prefs") {
        probe.reason = "unexpected tables in the preference file";
        return false;
    }
    std::vector<std::string> columns;
    {
        Query query(probe.db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
        while (query.Next())
            columns.push_back(query.Text(0));
        if (!query.Ok()) {
            Failed(probe, query.Rc(), "reading the columns");
            return false;
        }
    }
    if (columns != std::vector<std::string>(std::begin(kColumns), std::end(kColumns))) {
        probe.reason = "the prefs table has other columns";
        return false;
    }
    probe.verdict = Verdict::Usable;
    return true;
}

std::string SchemaSql() {
    return std::string("BEGIN IMMEDIATE; ") + kCreateTable +
           "; PRAGMA application_id = " + std::to_string(kApplicationId) +
           "; PRAGMA user_version = " + std::to_string(kSchemaVersion) + "; COMMIT";
}

bool CreateSchema(Probe& probe) {
    const std::string sql = SchemaSql();
    if (Exec(probe, sql.c_str())) return true;
    sqlite3_exec(probe.db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool SetJournal(Probe& probe) {
    std::string mode;
    if (!QueryOne(probe, "PRAGMA journal_mode = WAL", &mode, nullptr)) return false;
    if (mode != "wal") {
        // Some file systems cannot share memory for the journal's index; the store still
        // works with the rollback journal, only slower.
        Log::Debug("Preference file keeps journal mode " + mode);
    }
    return Exec(probe, "PRAGMA synchronous = NORMAL") &&
           Exec(probe, "PRAGMA wal_autocheckpoint = 0");
}

void LoadValues(Probe& probe, const std::string& path, bool keepWhatWasRead = false) {
    Query query(probe.db, "SELECT key, kind, int_value, text_value FROM prefs");
    while (query.Next()) {
        std::string key = query.Text(0);
        std::string kind = query.Text(1);
        if (kind == "int" && query.Type(2) == SQLITE_INTEGER && query.Int(2) >= INT_MIN &&
            query.Int(2) <= INT_MAX) {
            probe.values[key] = PrefValue::Int(static_cast<int>(query.Int(2)));
        } else if (kind == "text" && query.Type(3) == SQLITE_TEXT) {
            probe.values[key] = PrefValue::Text(query.Text(3));
        } else {
            // Left in the file untouched; the game sees the key as never written until it
            // writes it again.
            Log::Debug("Preference file " + path + ": key \"" + PrintableText(key) +
                       "\" holds an unreadable value, ignored");
        }
    }
    if (!query.Ok()) {
        Failed(probe, query.Rc(), "reading the keys");
        if (!keepWhatWasRead) probe.values.clear();
    }
}

// SQLite itself deletes a journal it finds beside a file it cannot read as a database, so a
// file that is plainly not one is judged before SQLite sees it: it and its companions go aside
// untouched.
bool LooksLikeSqlite(const std::string& path, Probe& probe) {
    static constexpr char kMagic[] = "SQLite format 3";
    std::ifstream in(path, std::ios::binary);
    if (!in) return true; // missing: SQLite creates it; unreadable: SQLite says why
    char header[sizeof kMagic] = {};
    in.read(header, sizeof header);
    const auto got = in.gcount();
    if (got == 0 || (got == sizeof header && std::equal(header, header + sizeof header, kMagic)))
        return true;
    probe.verdict = Verdict::Damaged;
    probe.reason = "not an SQLite file";
    return false;
}

// How a file is opened. Normal: read and write, the file made ours when new. The others only
// read, for a file whose journal index cannot be created (a read-only folder, a full disk):
// a read-only connection uses an index another connection left behind; exclusive locking keeps
// the index in memory (needs a writable file); an immutable open reads the main file alone,
// right only when no journal holds anything.
enum class OpenWay { Normal, ReadOnly, Exclusive, Immutable, Writing };

sqlite3* OpenConnection(const std::string& path, OpenWay way, int* rc) {
    sqlite3* db = nullptr;
    int flags = SQLITE_OPEN_READWRITE;
    std::string name = path;
    if (way == OpenWay::Normal) flags |= SQLITE_OPEN_CREATE;
    if (way == OpenWay::ReadOnly) flags = SQLITE_OPEN_READONLY;
    if (way == OpenWay::Immutable) {
        flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
        // A path is taken as it is, not as an address: "?" or "#" in it must stay letters.
        std::string escaped = "file:";
        for (char c : path) {
            if (c == '?' || c == '#' || c == '%') {
                char hex[4];
                std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
                escaped += hex;
            } else {
                escaped += c;
            }
        }
        name = escaped + "?immutable=1";
    }
    *rc = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    return db;
}

Probe ProbeFile(const std::string& path, OpenWay way = OpenWay::Normal) {
    Probe probe;
    if (way == OpenWay::Normal && !LooksLikeSqlite(path, probe)) return probe;
    int rc = SQLITE_OK;
    probe.db = OpenConnection(path, way, &rc);
    if (rc != SQLITE_OK) {
        Failed(probe, rc, "opening");
        // A file that cannot even be opened is not set aside: it may be a folder or a file
        // we may not touch.
        probe.verdict = Verdict::Unavailable;
        return probe;
    }
    sqlite3_extended_result_codes(probe.db, 1);
    sqlite3_busy_timeout(probe.db, kBusyTimeoutMs);
    // A writer keeps the journal's index in its own memory rather than in a "-shm" file of
    // 32 KB beside the store: on a nearly full disk that file alone would leave no room for
    // the journal. It has to be asked before the file is first read.
    const bool writes = way == OpenWay::Normal || way == OpenWay::Writing;
    if ((writes || way == OpenWay::Exclusive) && !Exec(probe, "PRAGMA locking_mode = EXCLUSIVE"))
        return probe;

    bool fresh = false;
    if (!PassesQuickCheck(probe) || !HasOurSchema(probe, &fresh)) return probe;
    if (fresh && way != OpenWay::Normal) {
        // Nothing of ours to read, and no right to make it ours here.
        probe.verdict = Verdict::Unavailable;
        probe.reason = "the file holds no preferences";
        return probe;
    }
    if (fresh) {
        // Small pages: a frame's commit adds a page or two of 1 KB to the journal instead of
        // 4 KB, so a disk with a few KB left still takes it. Set before anything is written,
        // and the journal mode too, so that the first tables go through the journal as well.
        if (!Exec(probe, "PRAGMA page_size = 1024") || !SetJournal(probe) || !CreateSchema(probe))
            return probe;
    } else if (writes && !SetJournal(probe)) {
        return probe;
    }
    if (way != OpenWay::Writing) LoadValues(probe, path);
    return probe;
}

// What the path is when it is there and not a file (through links), or "" for a file or nothing.
std::string NotAFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    switch (fs::status(path, ec).type()) {
    case fs::file_type::directory:
        return "a folder";
    case fs::file_type::fifo:
        return "a pipe";
    case fs::file_type::socket:
        return "a socket";
    case fs::file_type::character:
    case fs::file_type::block:
        return "a device";
    default:
        return "";
    }
}

bool IsMissingOrEmptyFile(const std::string& path) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(path, ec);
    if (status.type() == std::filesystem::file_type::not_found) return true;
    return std::filesystem::is_regular_file(status) && std::filesystem::file_size(path, ec) == 0 &&
           !ec;
}

bool HoldsSomething(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) > 0;
}

// The file is there and sound but SQLite cannot make the journal's index beside it. Reads its
// values by the first way that works; the store then writes once the disk allows it.
Probe ProbeReadOnly(const std::string& path) {
    Probe last;
    for (OpenWay way : {OpenWay::ReadOnly, OpenWay::Exclusive, OpenWay::Immutable}) {
        // An immutable read would miss what the journal holds.
        if (way == OpenWay::Immutable && HoldsSomething(path + "-wal")) break;
        Probe probe = ProbeFile(path, way);
        if (probe.verdict == Verdict::Usable) {
            sqlite3_close_v2(probe.db);
            probe.db = nullptr;
            return probe;
        }
        sqlite3_close_v2(probe.db);
        probe.db = nullptr;
        last = std::move(probe);
    }
    return last;
}

// A journal found without its file: SQLite would delete it on opening. What it holds is
// read back through the copy set aside (see OrphanJournal.h), as far as it goes.
std::map<std::string, PrefValue> RecoverFromJournal(const std::string& aside) {
    Probe probe;
    int rc = SQLITE_OK;
    probe.db = OpenConnection(aside, OpenWay::ReadOnly, &rc);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(probe.db, 1);
        LoadValues(probe, aside, /*keepWhatWasRead=*/true);
    }
    sqlite3_close_v2(probe.db);
    return std::move(probe.values);
}

void CreateFolderFor(const std::string& path) {
    std::error_code ec;
    auto folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
}

int CountJournalPages(void* self, sqlite3*, const char*, int pages) {
    *static_cast<int*>(self) = pages;
    return SQLITE_OK;
}

} // namespace

PrefFile::Opened PrefFile::Open(const std::string& path) {
    // Checked before anything opens it: reading a pipe waits for a writer that never comes,
    // and a folder or a device is nothing the store could ever be written to.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::string kind = NotAFile(path + suffix);
        if (kind.empty()) continue;
        Opened refused;
        refused.refusal = "the preference file " + path + suffix + " is " + kind + ", not a file";
        return refused;
    }
    CreateFolderFor(path);
    StoreLock::Outcome outcome = StoreLock::Outcome::Unavailable;
    std::string why;
    std::unique_ptr<StoreLock> lock = StoreLock::Take(path, &outcome, &why);
    if (outcome == StoreLock::Outcome::HeldElsewhere) {
        Opened refused;
        refused.refusal = "another copy of the game is using the preference file " + path;
        return refused;
    }
    if (!lock) {
        // Without the lock nothing is written (a second copy could be writing): the values are
        // read, and each write first tries for the lock again.
        std::unique_ptr<PrefFile> file(new PrefFile(path, nullptr));
        file->readOnlyReason_ = "it cannot be locked for writing: " + why;
        std::map<std::string, PrefValue> values;
        if (HoldsSomething(path)) {
            Probe readOnly = ProbeReadOnly(path);
            if (readOnly.verdict == Verdict::Usable) values = std::move(readOnly.values);
        } else {
            file->makeOnWrite_ = true;
        }
        return {std::move(file), std::move(values), {}};
    }
    Opened opened = OpenLocked(path);
    if (opened.file) opened.file->lock_ = std::move(lock);
    return opened;
}

PrefFile::Opened PrefFile::OpenLocked(const std::string& path) {
    std::map<std::string, PrefValue> recovered;
    // Journals an earlier start set aside and was killed before it had written their keys.
    std::vector<std::string> orphans = OrphanJournalsToRecover(path);
    for (const std::string& orphan : orphans) {
        for (auto& [key, value] : RecoverFromJournal(orphan))
            recovered.insert_or_assign(key, std::move(value));
        Log::Debug("Preference file " + path + ": recovering the keys of " + orphan +
                   "-wal, set aside by an earlier start");
    }
    if (HasOrphanJournal(path)) {
        std::string error;
        auto aside = SetOrphanJournalAside(path, SchemaSql(), &error);
        if (!aside) {
            Log::Debug("Preference file " + path +
                       " is missing beside its journal, and the journal cannot be set aside (" +
                       error + "); preferences stay in memory only");
            return {};
        }
        auto fromJournal = RecoverFromJournal(*aside);
        Log::Debug("Preference file " + path + " is missing beside its journal; moved it to " +
                   *aside + "-wal and recovered " + std::to_string(fromJournal.size()) +
                   " keys from it");
        for (auto& [key, value] : fromJournal)
            recovered.insert_or_assign(key, std::move(value));
        orphans.push_back(*aside);
    }
    OrphanRecoveryStep("keys read");
    // A second round only if the first file was damaged and set aside.
    for (int round = 0; round < 2; ++round) {
        Probe probe = ProbeFile(path);
        if (probe.verdict == Verdict::Usable) {
            std::string error;
            std::unique_ptr<PrefFile> file(new PrefFile(path, probe.db));
            if (!file->Prepare(&error)) {
                Log::Debug("Preference file " + path + " cannot be used (" + error +
                           "); preferences stay in memory only");
                return {nullptr, std::move(recovered), {}};
            }
            if (!orphans.empty() && file->TakeRecovered(recovered, probe.values)) {
                OrphanRecoveryStep("keys committed");
                // Only now may the journals look like any damaged file: their keys are safe.
                for (const std::string& orphan : orphans) {
                    std::string retireError;
                    if (!RetireOrphanJournal(orphan, path, &retireError))
                        Log::Debug("Preference file " + path + ": " + retireError);
                }
            }
            return {std::move(file), std::move(probe.values), {}};
        }
        sqlite3_close_v2(probe.db);
        if (probe.verdict == Verdict::Unavailable) {
            // A sound file whose journal index cannot be made here (a read-only folder, a full
            // disk): the player keeps their progress, and what changes waits to be written.
            if (HoldsSomething(path)) {
                Probe readOnly = ProbeReadOnly(path);
                if (readOnly.verdict == Verdict::Usable) {
                    std::unique_ptr<PrefFile> file(new PrefFile(path, nullptr));
                    file->readOnlyReason_ = "its values are read, but " + probe.reason;
                    return {std::move(file), std::move(readOnly.values), {}};
                }
            } else if (IsMissingOrEmptyFile(path)) {
                // A first start on a full disk or in a read-only folder: the file is made by the
                // first write the disk takes, with everything changed until then.
                std::unique_ptr<PrefFile> file(new PrefFile(path, nullptr));
                file->readOnlyReason_ = "it cannot be made: " + probe.reason;
                file->makeOnWrite_ = true;
                return {std::move(file), std::move(recovered), {}};
            }
            Log::Debug("Preference file " + path + " cannot be used (" + probe.reason +
                       "); preferences stay in memory only");
            return {nullptr, std::move(recovered), {}};
        }
        std::string error;
        auto aside = MoveDamagedFileAside(path, &error);
        if (!aside) {
            Log::Debug("Preference file " + path + " is damaged (" + probe.reason +
                       ") and cannot be set aside (" + error +
                       "); preferences stay in memory only");
            return {};
        }
        Log::Debug("Preference file " + path + " is damaged (" + probe.reason + "); moved to " +
                   *aside + ", starting empty");
    }
    Log::Debug("Preference file " + path +
               " is damaged again after setting it aside; preferences stay in memory only");
    return {};
}

bool PrefFile::TakeRecovered(const std::map<std::string, PrefValue>& recovered,
                             std::map<std::string, PrefValue>& values) {
    PrefBatch batch;
    for (const auto& [key, value] : recovered)
        batch.emplace(key, value);
    std::string error;
    // Folded into the file as well, so that the journals set aside are the only copy of nothing.
    if (!Write(batch, &error) || !Checkpoint(&error)) {
        Log::Debug("Preference file " + path_ + ": the recovered keys cannot be written (" + error +
                   "); they are recovered again at the next start");
        for (const auto& [key, value] : recovered)
            values.insert_or_assign(key, value);
        return false;
    }
    for (const auto& [key, value] : recovered)
        values.insert_or_assign(key, value);
    return true;
}

PrefFile::PrefFile(std::string path, sqlite3* db) : path_(std::move(path)), db_(db) {
    if (db_) sqlite3_wal_hook(db_, &CountJournalPages, &journalPages_);
}

PrefFile::~PrefFile() {
    CloseConnection();
}

void PrefFile::CloseConnection() {
    for (sqlite3_stmt** statement : {&begin_, &commit_, &rollback_, &upsert_, &erase_}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool PrefFile::OpenForWriting(std::string* error) {
    if (!lock_) {
        StoreLock::Outcome outcome = StoreLock::Outcome::Unavailable;
        lock_ = StoreLock::Take(path_, &outcome, error);
        if (!lock_) return false;
    }
    Probe probe = ProbeFile(path_, makeOnWrite_ ? OpenWay::Normal : OpenWay::Writing);
    if (probe.verdict != Verdict::Usable) {
        sqlite3_close_v2(probe.db);
        if (error) *error = probe.reason;
        return false;
    }
    db_ = probe.db;
    sqlite3_wal_hook(db_, &CountJournalPages, &journalPages_);
    if (!Prepare(error)) {
        CloseConnection();
        return false;
    }
    journalPages_ = 1;
    readOnlyReason_.clear();
    makeOnWrite_ = false;
    return true;
}

bool PrefFile::Prepare(std::string* error) {
    struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {{&begin_, "BEGIN IMMEDIATE"},
                      {&commit_, "COMMIT"},
                      {&rollback_, "ROLLBACK"},
                      {&upsert_, kUpsert},
                      {&erase_, kErase}};
    for (auto& s : statements) {
        int rc =
            sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr);
        if (rc != SQLITE_OK) {
            *error = std::string(s.sql) + ": " + Describe(db_, rc);
            return false;
        }
    }
    return true;
}

void PrefFile::Fail(std::string* error, const char* what) {
    if (error) *error = std::string(what) + ": " + Describe(db_, sqlite3_extended_errcode(db_));
}

bool PrefFile::Step(sqlite3_stmt* statement, std::string* error) {
    int rc = sqlite3_step(statement);
    lastRc_ = rc;
    bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
    if (!ok && error) *error = Describe(db_, rc);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return ok;
}

bool PrefFile::Write(const PrefBatch& batch, std::string* error) {
    if (batch.empty()) return true;
    if (!db_ && !OpenForWriting(error)) return false;
    if (WriteOnce(batch, error)) return true;
    // A full disk: the journal's pages since the last fold are the only room we can give back.
    // Folded into the file (whose pages are rewritten in place) and cut to nothing, they leave
    // space for this batch.
    if ((lastRc_ & 0xff) != SQLITE_FULL) return false;
    std::string foldError;
    if (journalPages_ > 0 && Checkpoint(&foldError) && WriteOnce(batch, error)) return true;
    if ((lastRc_ & 0xff) != SQLITE_FULL) return false;
    // Still too full: what the game can do without stays out, and the rest goes in. The file
    // keeps the earlier value of a key left out (or none); memory keeps the new one.
    PrefBatch kept;
    for (const auto& [key, value] : batch)
        if (!value || !value->expendable) kept.emplace(key, value);
    if (kept.size() == batch.size()) return false;
    return WriteOnce(kept, error);
}

bool PrefFile::WriteOnce(const PrefBatch& batch, std::string* error) {
    if (!Step(begin_, error)) return false;
    bool ok = true;
    for (const auto& [key, value] : batch) {
        sqlite3_stmt* statement = value ? upsert_ : erase_;
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (value && value->kind == PrefValue::Kind::Int) {
            sqlite3_bind_text(statement, 2, "int", 3, SQLITE_STATIC);
            sqlite3_bind_int(statement, 3, value->intValue);
        } else if (value) {
            sqlite3_bind_text(statement, 2, "text", 4, SQLITE_STATIC);
            sqlite3_bind_text(statement, 4, value->text.data(),
                              static_cast<int>(value->text.size()), SQLITE_STATIC);
        }
        if (!Step(statement, error)) {
            ok = false;
            break;
        }
    }
    if (ok) ok = Step(commit_, error);
    if (!ok) {
        const int failed = lastRc_;
        // A failed statement or commit can leave the transaction open; none of the batch stays.
        if (!sqlite3_get_autocommit(db_)) Step(rollback_, nullptr);
        lastRc_ = failed;
        return false;
    }
    commits_.fetch_add(1, std::memory_order_relaxed);
    if (journalPages_ >= checkpointPages_) return Checkpoint(error);
    return true;
}

bool PrefFile::Checkpoint(std::string* error) {
    // Nothing committed since the last fold: a scene load or a pause with no changes costs no
    // disk sync.
    if (journalPages_ == 0 || !db_) return true;
    int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        Fail(error, "checkpoint");
        return false;
    }
    journalPages_ = 0;
    return true;
}

} // namespace engine
