#pragma once
// The texts of every word in every language, one constant table shared by all labels.
// Row by row: the cell of language L and word W is element L * NumberOfWords + W.
#include "game/i18n/Language.h"
#include "game/i18n/Word.h"

#include <array>
#include <string_view>

namespace game::i18n {

using WordTable = std::array<std::string_view, NumberOfLanguages * NumberOfWords>;

extern const WordTable wordTable;

// The cell of one language and word; both must be in range.
inline std::string_view WordText(language lang, word w) {
    return wordTable[static_cast<std::size_t>(lang) * NumberOfWords + static_cast<std::size_t>(w)];
}

} // namespace game::i18n
