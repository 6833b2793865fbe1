/*
 * Runs queries and statements on one connection held for the probe's lifetime, so a transaction
 * begun through one Exec keeps its lock until a later Exec ends it. Separate helpers read or
 * replace a file's raw bytes without going through SQLite.
 */
#pragma once
// Looks at a store file from outside, through a second SQLite connection, the way another
// program would see it.
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <string>

namespace device_tests {

class FileProbe {
public:
    explicit FileProbe(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    ~FileProbe() { sqlite3_close_v2(db_); }
    FileProbe(const FileProbe&) = delete;
    FileProbe& operator=(const FileProbe&) = delete;

    // Gives the first column of the first row, or -1 when the statement does not prepare or yields
    // no row, so a failed lookup cannot pass for an expected non-negative value.
    long long QueryInt(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        long long value = -1;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            value = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        return value;
    }

    bool Exec(const char* sql) {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

private:
    sqlite3* db_ = nullptr;
};

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace device_tests
