#pragma once
// Moving the store from a folder the game used before to the one it uses now, so a player
// who updates keeps every coin. The journal files of the store move with it.
#include <string>

namespace engine {

enum class StoreRelocation {
    Moved,      // the old store is now at the new place
    NothingOld, // no store at the old place
    NewInUse,   // a store already exists at the new place: both are left as they are
    Failed,     // the old store could not be moved: it stays where it is, whole
};

// Moves oldFile (and its "-wal" and "-shm" companions) to newFile, creating newFile's folder.
// A store at the new place always wins: it holds whatever was played since the move.
StoreRelocation RelocateStore(const std::string& oldFile, const std::string& newFile);

} // namespace engine
