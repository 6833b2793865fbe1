#pragma once
// Setting a damaged file aside: it is renamed, never deleted, so whatever it still holds can be
// recovered by hand.
#include <optional>
#include <string>

namespace engine {

// Renames `path` (and its "-wal" and "-shm" companions, when present) to the first free
// "<path>.damaged-<n>", n = 1, 2, ... Returns the new name, or nothing with `error` set.
std::optional<std::string> MoveDamagedFileAside(const std::string& path, std::string* error);

} // namespace engine
