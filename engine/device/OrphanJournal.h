#pragma once
// A journal ("-wal") found where its preference file is missing or empty, as a file lost to a
// cleaner or a copy that left half behind. SQLite, opening the path, would take the journal for
// a stale one and delete it with the progress in it. It is set aside instead, beside a new file
// of the same tables in journal mode and of the journal's page size, so that the copy opens with
// its journal and SQLite reads back every page the journal holds.
//
// The recovery survives being killed at any step: the journal is first set aside as
// "<path>.orphan-<n>", which the next start recovers from again; only once its keys are
// committed to the store is it renamed "<path>.damaged-<n>" like any damaged file.
#include <optional>
#include <string>
#include <vector>

namespace engine {

// True when "<path>-wal" holds something and `path` is missing or empty.
bool HasOrphanJournal(const std::string& path);

// Moves the journal to "<path>.orphan-<n>-wal" beside a file made by the SQL `schema` that
// opens with it. Returns "<path>.orphan-<n>", or nothing with `error` set.
std::optional<std::string> SetOrphanJournalAside(const std::string& path, const std::string& schema,
                                                 std::string* error);

// Journals set aside by an earlier start whose keys never reached the store (the game was
// killed in between), in the order they were set aside. A file made for a journal that was
// never moved beside it is removed.
std::vector<std::string> OrphanJournalsToRecover(const std::string& path);

// After its keys are committed: "<path>.orphan-<n>" and its journal become the first free
// "<path>.damaged-<m>". Returns that name, or nothing with `error` set (it is then recovered
// again on the next start, which writes the same keys).
std::optional<std::string> RetireOrphanJournal(const std::string& orphan, const std::string& path,
                                               std::string* error);

// Tests stop the game between the steps of a recovery (a kill at each one); the game sets none.
void SetOrphanRecoveryStepHook(void (*hook)(const char* step));
void OrphanRecoveryStep(const char* step);

} // namespace engine
