#pragma once
// The interface languages. The settings drop-down lists them in this order and stores the
// chosen entry's index as the record's language, so the values must never be reordered.
#include "engine/data/FieldCodec.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace game::i18n {

enum language : int32_t {
    TÜRKÇE = 0,
    ENGLISH = 1,
    DEUTCH = 2,
    ESPAÑOL = 3,
    РУССКИЙ = 4,
};

inline constexpr int32_t NumberOfLanguages = 5;

} // namespace game::i18n

// Scene data may name a language as well as number it.
template <> struct engine::EnumNames<game::i18n::language> {
    static constexpr std::array<std::string_view, 5> names{"TÜRKÇE", "ENGLISH", "DEUTCH", "ESPAÑOL",
                                                           "РУССКИЙ"};
};
