#pragma once
// The keys a frame changed, as they must be in the file after the frame: a value to write, or
// nothing for a key to delete. Batches of later frames fold over earlier ones key by key, so
// a writer that falls behind still writes whole frames in one transaction.
#include "engine/device/PrefValue.h"

#include <map>
#include <optional>
#include <string>

namespace engine {

using PrefBatch = std::map<std::string, std::optional<PrefValue>>;

// Folds `later` over `earlier`: keys of `later` win.
inline void FoldLater(PrefBatch& earlier, PrefBatch&& later) {
    if (earlier.empty()) {
        earlier = std::move(later);
        return;
    }
    for (auto& [key, value] : later)
        earlier.insert_or_assign(key, std::move(value));
}

// Folds `earlier` under `later`: keys already in `later` win (a failed batch goes back under
// what was submitted since).
inline void FoldEarlier(PrefBatch& later, PrefBatch&& earlier) {
    for (auto& [key, value] : earlier)
        later.try_emplace(key, std::move(value));
}

} // namespace engine
