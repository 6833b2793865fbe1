#pragma once
// A key as one step of a JSON pointer ("/objects/0/name"), so load errors name the place
// even when a key holds '/' or '~'.
#include <string>

namespace engine {

std::string EscapePointer(const std::string& key);

} // namespace engine
