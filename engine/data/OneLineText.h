#pragma once
// Messages about data files quote names and keys taken from the files themselves. A NUL, a
// line break or an escape sequence in one must not cut, split or colour the message's line, so
// control bytes are shown as \xNN. Applying it twice changes nothing, so a message that quotes
// another message stays readable.
#include <string>
#include <string_view>

namespace engine {

std::string OneLineText(std::string_view text);

} // namespace engine
