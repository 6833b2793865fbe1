#pragma once
// Texts from outside (stored values, addresses) shown in the debug log: control characters and
// other unprintable bytes appear as \xNN so a log line stays one line, and a very long text is
// cut after `maxLength` bytes with "..." added.
#include <string>
#include <string_view>

namespace engine {

std::string PrintableText(std::string_view text, size_t maxLength = 200);

} // namespace engine
