#pragma once
// How deeply a JSON text nests its lists and objects, measured on the bytes before any parse.
// A parsed value is copied, compared and printed by recursion, so a data file nested thousands
// deep would exhaust the stack long before a field could refuse it.
#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

// Deeper than any scene or template needs: 64 levels of child objects take about 130.
constexpr int kMaxJsonDepth = 512;

// The byte offset of the first bracket that opens a list or object deeper than `maxDepth`, or
// nothing. Brackets inside strings do not count. One pass, no recursion.
std::optional<std::size_t> FindTooDeep(std::string_view text, int maxDepth = kMaxJsonDepth);

} // namespace engine
