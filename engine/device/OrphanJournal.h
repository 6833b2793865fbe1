#pragma once
// A journal ("-wal") found where its preference file is missing or empty, as a file lost to a
// cleaner or a copy that left half behind. SQLite, opening the path, would take the journal for
// a stale one and delete it with the progress in it. It is set aside instead, like a damaged
// file, beside a new file of the same tables in journal mode and of the journal's page size, so
// that the copy opens with its journal and SQLite reads back every page the journal holds.
#include <optional>
#include <string>

namespace engine {

// True when "<path>-wal" holds something and `path` is missing or empty.
bool HasOrphanJournal(const std::string& path);

// Moves the journal (and its index) to "<path>.damaged-<n>-wal" beside a file made by the SQL
// `schema` that opens with it. Returns "<path>.damaged-<n>", or nothing with `error` set.
std::optional<std::string> SetOrphanJournalAside(const std::string& path, const std::string& schema,
                                                 std::string* error);

} // namespace engine
